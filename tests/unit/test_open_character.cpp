// A character file given on the command line: shown in the sheet window in
// sheet mode as a list selection shows it, loadable with 呼出, and never a
// way to write over a listed character.
#include <QtTest>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "sheet/char_files.h"
#include "sheet/form_text_sheet.h"
#include "sheet/open_character.h"
#include "shell/app.h"
#include "shell/chara_file.h"
#include "shell/controls.h"
#include "shell/forms.h"
#include "shell/globals.h"
#include "shell/mdi_form_kt.h"
#include "shell/ui_seam.h"

namespace {
// Timers and posted events until both run dry, activation included.
void settle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        KTimer::drainPending();
    }
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

class TestOpenCharacter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fileElsewhereIsShownWithoutANumber();
    void fileOfTheFolderKeepsItsRow();
    void shownAgainAfterALateActivation();
    void unreadableGoesThroughThePrompt_data();
    void unreadableGoesThroughThePrompt();

private:
    void write(const QString &path, const QString &name, Integer number);
    QString chars(const QString &name) const { return m_dir.filePath(QStringLiteral("Characters/") + name); }

    QTemporaryDir m_dir;
    QStringList m_boxes;
};

void TestOpenCharacter::write(const QString &path, const QString &name, Integer number)
{
    CharaRecord rec;
    rec.Name = name;
    rec.CharaNo = number;
    WriteRecordFile(path, rec);
}

void TestOpenCharacter::initTestCase()
{
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Characters/Portraits")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("elsewhere")));
    SetProgramFolder(m_dir.path());
    // いいえ skips a failed file step; はい goes on past an unexpected one.
    uiHooks().message = [this](const QString &title, const QString &, MsgButtons, MsgIcon) {
        m_boxes << title;
        return title == QStringLiteral("修正不能のエラー") ? MsgAnswer::Yes : MsgAnswer::No;
    };
    uiHooks().beep = [] {};
    write(chars(QStringLiteral("KTC01-01.ktc")), QStringLiteral("アリス"), 1);
    StartProgram();
    settle();
}

void TestOpenCharacter::fileElsewhereIsShownWithoutANumber()
{
    // Saved elsewhere with the number of the folder's first character.
    const QString guest = m_dir.filePath(QStringLiteral("elsewhere/guest.ktc"));
    write(guest, QStringLiteral("ゲスト"), 1);
    const QString edited = Chara.Name;
    const QByteArray alice = bytesOf(chars(QStringLiteral("KTC01-01.ktc")));

    OpenCharacterFile(guest);
    settle();
    FormTextSheet *sheet = formTextSheet();
    QVERIFY(sheet->isVisible());
    QCOMPARE(int(SheetMode), 1);
    QCOMPARE(CharaWork.Name, QStringLiteral("ゲスト"));
    QCOMPARE(int(CharaWork.CharaNo), 0);
    QVERIFY(sheet->TextSheet->text().contains(QStringLiteral("ゲスト")));
    QCOMPARE(sheet->CommandC->text(), QStringLiteral("呼出"));
    QVERIFY(sheet->CommandC->isEnabled());
    QVERIFY(!sheet->CommandW->isEnabled());
    QVERIFY(!sheet->CommandD->isEnabled());
    QCOMPARE(sheet->ListC->listIndex(), -1);
    QCOMPARE(Chara.Name, edited);
    QVERIFY(m_boxes.isEmpty());

    // 呼出 makes it the character being edited, as a character without a
    // file: no 上書 over アリス's file, and 保存 adds it beside her.
    sheet->CommandC->click();
    settle();
    QCOMPARE(Chara.Name, QStringLiteral("ゲスト"));
    QCOMPARE(int(Chara.CharaNo), 0);
    QVERIFY(!sheet->CommandW->isEnabled());
    QCOMPARE(sheet->CommandC->text(), QStringLiteral("保存"));
    sheet->CommandC->click();
    settle();
    QCOMPARE(bytesOf(chars(QStringLiteral("KTC01-01.ktc"))), alice);
    QCOMPARE(ListCharacterFiles(m_dir.filePath(QStringLiteral("Characters"))),
             QStringList({QStringLiteral("KTC01-01.ktc"), QStringLiteral("KTC01-02.ktc")}));
    CharaRecord saved;
    ReadRecordFile(chars(QStringLiteral("KTC01-02.ktc")), saved);
    QCOMPARE(saved.Name, QStringLiteral("ゲスト"));
    QVERIFY(m_boxes.isEmpty());
}

void TestOpenCharacter::fileOfTheFolderKeepsItsRow()
{
    OpenCharacterFile(chars(QStringLiteral("KTC01-01.ktc")));
    settle();
    FormTextSheet *sheet = formTextSheet();
    QCOMPARE(int(SheetMode), 1);
    QCOMPARE(CharaWork.Name, QStringLiteral("アリス"));
    QCOMPARE(int(CharaWork.CharaNo), 1);
    const int row = sheet->ListC->listIndex();
    QVERIFY(row >= 0);
    QCOMPARE(sheet->ListC->rowData(row), 1);
    QVERIFY(sheet->CommandD->isEnabled());
    QVERIFY(sheet->TextSheet->text().contains(QStringLiteral("アリス")));
    QVERIFY(m_boxes.isEmpty());
}

void TestOpenCharacter::shownAgainAfterALateActivation()
{
    // A window manager may activate the sheet window only after it showed
    // the file; the list pass of that activation must not hide the file.
    const QString guest = m_dir.filePath(QStringLiteral("elsewhere/late.ktc"));
    write(guest, QStringLiteral("レイト"), 0);
    OpenCharacterFile(guest);
    ActivateTopLevel(mdiFormKT());
    settle();
    FormTextSheet *sheet = formTextSheet();
    if (sheet->isActiveWindow())
        QSKIP("the sheet window could not be kept inactive here");
    QCOMPARE(CharaWork.Name, QStringLiteral("レイト"));
    ActivateTopLevel(sheet);
    settle();
    if (!sheet->isActiveWindow())
        QSKIP("this platform does not activate windows");
    QCOMPARE(CharaWork.Name, QStringLiteral("レイト"));
    QCOMPARE(sheet->CommandC->text(), QStringLiteral("呼出"));
    // Any later activation is a person coming back: the list shows the edited character.
    ActivateTopLevel(mdiFormKT());
    settle();
    ActivateTopLevel(sheet);
    settle();
    QCOMPARE(CharaWork.Name, Chara.Name);
}

void TestOpenCharacter::unreadableGoesThroughThePrompt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("missing file") << "missing" << "ファイルエラー";
    QTest::newRow("a folder named like a character file") << "folder" << "パスエラー";
    // Reading a pipe would wait for a writer for ever.
    QTest::newRow("a named pipe never blocks the start") << "fifo" << "パスエラー";
}

void TestOpenCharacter::unreadableGoesThroughThePrompt()
{
    QFETCH(QString, kind);
    QFETCH(QString, prompt);
    const QString path = m_dir.filePath(QStringLiteral("elsewhere/") + kind + QStringLiteral(".ktc"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    m_boxes.clear();
    OpenCharacterFile(path);
    settle();
    QVERIFY(!m_boxes.isEmpty());
    QCOMPARE(m_boxes.first(), prompt);
    QCOMPARE(int(SheetMode), 1);
    QVERIFY(formTextSheet()->isVisible());
    // Nothing was made in its place.
    QCOMPARE(QFileInfo::exists(path), kind != QLatin1String("missing"));
}

QTEST_MAIN(TestOpenCharacter)
#include "test_open_character.moc"
