#include "shell/app.h"

#include "sheet/open_character.h"
#include "shell/app_folder.h"
#include "shell/app_icon.h"
#include "shell/app_style.h"
#include "shell/edit_history.h"
#include "shell/font_table.h"
#include "shell/forms.h"
#include "shell/mdi_form_kt.h"
#include "shell/refusal.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace {
QString &folderOverride()
{
    static QString f;
    return f;
}
}

QString ProgramFolder()
{
    return ChooseAppFolder(folderOverride(), QCoreApplication::applicationDirPath(), UserDataFolder()).folder;
}

void SetProgramFolder(const QString &folder)
{
    folderOverride() = folder;
}

void InstallFontSubstitutes()
{
    ResolveFontStandIns();
}

bool InstallQtTranslations()
{
    // The program is Japanese whatever the desktop's language, so Qt's own
    // texts (file and print dialogs, context menus, standard buttons) are too.
    static QTranslator *qtTexts = nullptr;
    if (qtTexts)
        return true;
    auto *t = new QTranslator(qApp);
    if (!t->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    qtTexts = t;
    return true;
}

void StartProgram()
{
    InstallFontSubstitutes();
    InstallQtTranslations();
    RefusalNotice::instance()->watchApplicationInput();
    InstallAppStyle();
    InstallAppIcon();
    mdiFormKT()->MDIForm_Load();
    // The record the start-up leaves is the history's first one.
    StartEditHistory();
}

int RunKtcmt(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        // Answered without a display: the GUI application could not start.
        const QByteArray a(argv[i]);
        if (a == "-h" || a == "--help" || a == "-v" || a == "--version") {
            QCoreApplication core(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("ktcmt"));
            QCoreApplication::setApplicationVersion(QStringLiteral(KTCMT_VERSION));
            CharacterFileArgument(QCoreApplication::arguments());
        }
    }
    QApplication app(argc, argv);
    // Lower case: the user's data folder is ~/.local/share/ktcmt.
    QApplication::setApplicationName(QStringLiteral("ktcmt"));
    QApplication::setApplicationVersion(QStringLiteral(KTCMT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KTCMT_DESKTOP_ID));
    const QString file = CharacterFileArgument(QApplication::arguments());
    // Chosen once: the windows see one AppPath for the whole run.
    const AppFolderChoice folder = ChooseAppFolder(QString(), QCoreApplication::applicationDirPath(), UserDataFolder());
    QString failed;
    if (!PrepareAppFolder(folder, &failed))
        std::fprintf(stderr, "ktcmt: cannot create %s\n", qPrintable(failed));
    SetProgramFolder(folder.folder);
    StartProgram();
    if (!file.isEmpty())
        OpenCharacterFile(file);
    return app.exec();
}

QString CharacterFileArgument(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("KestrelＲＰＧキャラクター作成支援ツール"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE.ktc"), QStringLiteral("a character file to show in the sheet window"),
                                 QStringLiteral("[FILE.ktc]"));
    // Prints and ends the program for --help, --version and unknown options.
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        std::fprintf(stderr, "ktcmt: one character file at a time; showing %s\n", qPrintable(files.first()));
    return files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();
}
