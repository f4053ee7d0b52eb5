// The program at home on a Japanese desktop: Qt's own texts in Japanese,
// save dialogs that start in a real folder and explain a failure in
// Japanese, plain menu separators, clickable labels that say so, reasons for
// the refusals that make no beep, and portrait lists that follow the folder
// and the character.
#include <QtTest>

#include "abilities/form_ability.h"
#include "abilities/race_tables.h"
#include "portrait/form_port.h"
#include "sheet/form_text_sheet.h"
#include "sheet/output_menu.h"
#include "sheet/save_feedback.h"
#include "shell/app.h"
#include "shell/click_hints.h"
#include "shell/controls.h"
#include "shell/forms.h"
#include "shell/globals.h"
#include "shell/mdi_form_kt.h"
#include "shell/refusal.h"
#include "shell/ui_seam.h"
#include "skills/form_exp.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

// Every slot works on the one program that initTestCase starts, so the forms, the character, the
// temporary folders and the recorded message boxes carry over from slot to slot. Qt Test runs the
// slots in the order they are declared. A slot that changes shared state puts it back or is placed
// where later slots expect that state: silentRefusalReasons restores the human race, and
// dialogStartFolder leaves a Documents folder in the temporary home.
class TestDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void qtTextsJapanese();
    void separatorsArePlain_data();
    void separatorsArePlain();
    void clickableLabels_data();
    void clickableLabels();
    void silentRefusalReasons();
    void statusBarClears();

    void dialogFolderRule_data();
    void dialogFolderRule();
    void dialogStartFolder();
    void saveErrorReason_data();
    void saveErrorReason();
    void failedSaveMessage_data();
    void failedSaveMessage();

    void copiedPictureInBothLists();
    void sheetPortraitInPortraitWindow();

private:
    // initTestCase creates this folder inside the temporary program folder and puts blue.bmp in it
    // before the program starts. The portrait tests expect both portrait lists to show that file.
    QString portraits() const { return m_dir.path() + QStringLiteral("/Characters/Portraits"); }
    // Asks the text save dialog once; the folder it suggested.
    QString askedFolder();

    // m_dir serves as the program folder and m_home stands in for the user's home. m_boxes gets
    // one "title|text" entry for each message box the program asks to show, and init clears it
    // before every slot.
    QTemporaryDir m_dir;
    QTemporaryDir m_home;
    QStringList m_boxes;
};

// The environment and the hooks are set before StartProgram, so the program sees the temporary
// home and the captured dialogs from its first moment.
void TestDesktop::initTestCase()
{
    QVERIFY(m_dir.isValid() && m_home.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Characters/Portraits")));
    // A real 8×8 BMP, so the portrait folder holds one readable picture before the program first
    // lists it.
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QVERIFY(img.save(portraits() + QStringLiteral("/blue.bmp"), "BMP"));
    // The documents folder is looked up under this home, never the real one.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // Settings read from the user's config folder also come from inside the temporary home.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/config")));
    SetProgramFolder(m_dir.path());
    // Each box is recorded instead of shown, and the answer is always Ok, so no dialog waits for a
    // person and failedSaveMessage can check the exact wording.
    uiHooks().message = [this](const QString &title, const QString &text, MsgButtons, MsgIcon) {
        m_boxes << title + QLatin1Char('|') + text;
        return MsgAnswer::Ok;
    };
    uiHooks().beep = [] {};
    StartProgram();
    // Runs the timers that start-up queued, so the first slot finds the forms already refreshed.
    KTimer::drainPending();
}

void TestDesktop::init()
{
    m_boxes.clear();
    // Removes any dialog answer that an earlier slot left behind, so it cannot answer a later
    // slot's save dialog.
    outputHooks().saveDialog = nullptr;
}

void TestDesktop::qtTextsJapanese()
{
    // Must load Qt's Japanese catalogue. The button box and the line edit are built after this
    // call and take their texts from it.
    QVERIFY(InstallQtTranslations());
    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    QVERIFY(box.button(QDialogButtonBox::Save)->text().contains(QStringLiteral("保存")));
    // The text boxes' context menu.
    QLineEdit edit(QStringLiteral("x"));
    // createStandardContextMenu hands ownership of the menu to the caller, and unique_ptr deletes
    // it when the slot ends.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction *a : menu->actions()) {
        if (!a->isSeparator())
            texts << a->text();
    }
    // Requires the Japanese "copy" entry to be present and the English one to be gone. On failure
    // the message lists every entry.
    QVERIFY2(!texts.filter(QStringLiteral("コピー")).isEmpty(), qPrintable(texts.join(QLatin1Char(','))));
    QVERIFY2(texts.filter(QStringLiteral("Copy")).isEmpty(), qPrintable(texts.join(QLatin1Char(','))));
}

void TestDesktop::separatorsArePlain_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("names");
    // Each row names a window and the object names of separators that must appear in its menus.
    QTest::newRow("main window") << "MDIFormKT"
                                 << QStringList{"MenuBar101", "MenuBar103", "MenuBar201", "MenuBar202", "MenuBar102"};
    QTest::newRow("sheet window") << "FormTextSheet"
                                  << QStringList{"MenuBar1", "MenuBar2", "MenuListBar", "MenuOutputBar1", "MenuOutputBar2"};
}

void TestDesktop::separatorsArePlain()
{
    QFETCH(QString, form);
    QFETCH(QStringList, names);
    // qobject_cast gives null for a missing window or one that is not a QMainWindow, and the
    // QVERIFY then fails.
    auto *w = qobject_cast<QMainWindow *>(formByName(form));
    QVERIFY(w);
    QStringList found;
    for (QAction *top : w->menuBar()->actions()) {
        // Searches one level below the menu bar, in each top menu's own actions.
        for (QAction *a : top->menu()->actions()) {
            if (!a->isSeparator())
                continue;
            // A text on a separator is drawn beside its line.
            QVERIFY2(a->text().isEmpty(), qPrintable(a->objectName()));
            found << a->objectName();
        }
    }
    // Every listed separator must be present; extra separators do not fail the check.
    for (const QString &n : names)
        QVERIFY2(found.contains(n), qPrintable(n));
}

void TestDesktop::clickableLabels_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("says");
    // The last column is a word the control's tooltip must contain, naming what a click does.
    // "LabelArm(1)" is used as the object name as it stands.
    QTest::newRow("skill type") << "FormExp" << "LabelSType" << "一般技能";
    QTest::newRow("experience mode") << "FormExp" << "LabelExpS" << "総経験点";
    QTest::newRow("weapon page") << "FormEquip" << "LabelW" << "武器２";
    QTest::newRow("off hand") << "FormEquip" << "LabelLeft" << "盾";
    QTest::newRow("arm") << "FormEquip" << "LabelArm(1)" << "利腕";
    QTest::newRow("portrait window picture") << "FormPort" << "ImagePort" << "肖像を外します";
    QTest::newRow("sheet picture") << "FormTextSheet" << "ImagePort" << "肖像を外します";
}

void TestDesktop::clickableLabels()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, says);
    // findChild searches the window's whole tree of children by object name.
    auto *c = formByName(form)->findChild<QWidget *>(control);
    QVERIFY(c);
    QCOMPARE(c->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY2(c->toolTip().startsWith(QStringLiteral("クリックすると")), qPrintable(c->toolTip()));
    QVERIFY2(c->toolTip().contains(says), qPrintable(c->toolTip()));
}

void TestDesktop::silentRefusalReasons()
{
    FormExp *exp = formExp();
    QCOMPARE(exp->SkillType, 0);
    QCOMPARE(exp->TotalExpMode, 0);
    // No experience held: the level bar stops at the level the skill has.
    exp->ComboSkill->setListIndex(0);
    exp->TextExp->typeText(QStringLiteral("0"));
    exp->TextExp->pressKey(QChar(13));
    QCOMPARE(exp->HScrollLv->value(), exp->HScrollLv->maximum());
    // Cleared, so the status bar can only show the reason raised by the step below.
    RefusalNotice::instance()->clear();
    // A single step past the maximum is refused, and the reason goes to the main window's status
    // bar.
    exp->HScrollLv->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(mdiFormKT()->statusBar()->currentMessage(), QStringLiteral("経験点が足りません"));
    // A dwarf cannot take ソーサラー at all.
    formAbility()->ComboLace->setListIndex(RaceDwarf);
    // Runs the refreshes queued by the race change before the skill is picked, so the skill list
    // and the limits follow the dwarf.
    KTimer::drainPending();
    exp->ComboSkill->setListIndex(3);
    RefusalNotice::instance()->clear();
    exp->HScrollLv->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(mdiFormKT()->statusBar()->currentMessage(), QStringLiteral("この種族はこの技能を習得できません"));
    // Puts the character back to human and runs the refreshes, so later slots start from a human
    // character.
    formAbility()->ComboLace->setListIndex(RaceHuman);
    KTimer::drainPending();
}

void TestDesktop::statusBarClears()
{
    RefusalNotice *n = RefusalNotice::instance();
    n->clear();
    {
        // Beep is called while an Input is in scope, and the reason stays on the status bar after
        // that scope ends.
        const RefusalNotice::Input input;
        Beep(QStringLiteral("理由"));
    }
    QCOMPARE(mdiFormKT()->statusBar()->currentMessage(), QStringLiteral("理由"));
    // The sheet window shows its bar only while there is a reason.
    QVERIFY(!formTextSheet()->statusBar()->isHidden());
    {
        // An input that ran no handler (a click on nothing) keeps it.
        const RefusalNotice::Input input;
    }
    QCOMPARE(n->reason(), QStringLiteral("理由"));
    {
        // An input that runs a handler clears the reason when its scope ends. Both status bars are
        // checked after the scope closes.
        const RefusalNotice::Input input;
        formExp()->LabelSType->click();
        formExp()->LabelSType->click();
    }
    QCOMPARE(mdiFormKT()->statusBar()->currentMessage(), QString());
    QVERIFY(formTextSheet()->statusBar()->isHidden());
}

void TestDesktop::dialogFolderRule_data()
{
    // The "HOME" marker in the expected column is replaced by the temporary home at the
    // comparison. For example, "last folder gone" has a missing last folder and an existing
    // absolute "/" as documents, so "/" is expected.
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("expected");
    const QString tmp = QDir::tempPath();
    QTest::newRow("last folder first") << tmp << "/" << tmp;
    QTest::newRow("last folder gone") << tmp + "/no such folder" << "/" << "/";
    QTest::newRow("documents missing: home") << QString() << tmp + "/no such folder" << "HOME";
    QTest::newRow("relative documents ignored") << QString() << "Documents" << "HOME";
    QTest::newRow("relative last ignored") << "out" << tmp << tmp;
}

void TestDesktop::dialogFolderRule()
{
    QFETCH(QString, last);
    QFETCH(QString, documents);
    QFETCH(QString, expected);
    const QString home = m_home.path();
    // The rule being checked: use the last folder if it is absolute and exists, otherwise the
    // documents folder on the same terms, otherwise home.
    QCOMPARE(SaveDialogFolder(last, documents, home), expected == "HOME" ? home : expected);
}

QString TestDesktop::askedFolder()
{
    QString suggested;
    // Records the suggested path and answers as a cancel, so nothing is written.
    outputHooks().saveDialog = [&](const QString &, const QString &path, const QStringList &) -> std::optional<SaveChoice> {
        suggested = path;
        return std::nullopt;
    };
    // Opens the text save dialog of the sheet window through the hook set above.
    MenuOutputText_Click(formTextSheet());
    outputHooks().saveDialog = nullptr;
    return QFileInfo(suggested).absolutePath();
}

void TestDesktop::dialogStartFolder()
{
    // Without a documents folder: home, not the program's folder.
    QCOMPARE(askedFolder(), m_home.path());
    // With HOME pointing at the temporary home, a Documents folder created there becomes the
    // documents folder.
    QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("Documents")));
    QCOMPARE(askedFolder(), m_home.path() + QStringLiteral("/Documents"));
    // A save elsewhere: the next dialog starts there.
    const QString other = m_home.path() + QStringLiteral("/出力");
    QVERIFY(QDir().mkpath(other));
    outputHooks().saveDialog = [&](const QString &, const QString &, const QStringList &) -> std::optional<SaveChoice> {
        // The path is answered as the chosen file, so the sheet is really written there.
        return SaveChoice{other + QStringLiteral("/sheet.txt"), 0};
    };
    MenuOutputText_Click(formTextSheet());
    // The file's existence shows the save took place; the next dialog then starts in that folder.
    QVERIFY(QFile::exists(other + QStringLiteral("/sheet.txt")));
    QCOMPARE(askedFolder(), other);
}

void TestDesktop::saveErrorReason_data()
{
    QTest::addColumn<int>("err");
    QTest::addColumn<QString>("reason");
    // Error numbers that share a cause share a text, as EACCES and EPERM do, or ENOENT and
    // ENOTDIR. A number without its own row falls back to the system's text in the local encoding.
    QTest::newRow("no space") << ENOSPC << "ディスクの空き容量が足りません。";
    QTest::newRow("quota") << EDQUOT << "ディスクの使用量の上限に達しています。";
    QTest::newRow("permission") << EACCES << "このフォルダーに保存する権限がありません。";
    QTest::newRow("not permitted") << EPERM << "このフォルダーに保存する権限がありません。";
    QTest::newRow("read-only") << EROFS << "読み取り専用の場所には保存できません。";
    QTest::newRow("missing folder") << ENOENT << "保存先のフォルダーが見つかりません。";
    QTest::newRow("file as folder") << ENOTDIR << "保存先のフォルダーが見つかりません。";
    QTest::newRow("name too long") << ENAMETOOLONG << "ファイル名が長すぎます。";
    QTest::newRow("size limit") << EFBIG << "ファイルの大きさの上限を超えます。";
    QTest::newRow("link never written through") << ELOOP << "シンボリックリンクを通しては保存しません。";
    QTest::newRow("other: the system's text") << ETXTBSY << QString::fromLocal8Bit(std::strerror(ETXTBSY));
}

void TestDesktop::saveErrorReason()
{
    QFETCH(int, err);
    QFETCH(QString, reason);
    // Looks the reason up by number alone, with no text.
    QCOMPARE(SaveErrorReason(err, QString()), reason);
    // As a file's error string carries it.
    const QString sys = QString::fromLocal8Bit(std::strerror(err));
    // SaveErrorFromText must turn the system's message back into the same number.
    QCOMPARE(SaveErrorReason(SaveErrorFromText(sys), sys), reason);
    // Qt words a few of them itself, in its translated catalogue.
    const QString qt = QCoreApplication::translate("QIODevice", std::strerror(err));
    QCOMPARE(SaveErrorReason(SaveErrorFromText(qt), qt), reason);
    // With error number 0, the text passed in is returned unchanged.
    QCOMPARE(SaveErrorReason(0, QStringLiteral("何か")), QStringLiteral("何か"));
}

void TestDesktop::failedSaveMessage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << QStringLiteral("/no such folder/sheet.txt") << "保存先のフォルダーが見つかりません。";
    // A name of 300 characters is longer than a single name may be on common Linux file systems,
    // which allow 255 bytes.
    QTest::newRow("name too long") << QStringLiteral("%1/%2.txt").arg(QDir::tempPath(), QString(300, QLatin1Char('a')))
                                   << "ファイル名が長すぎます。";
}

void TestDesktop::failedSaveMessage()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // Answers the dialog with the failing path, so the save is attempted and fails.
    outputHooks().saveDialog = [&](const QString &, const QString &, const QStringList &) -> std::optional<SaveChoice> {
        return SaveChoice{path, 0};
    };
    MenuOutputText_Click(formTextSheet());
    // Exactly one box is shown. Its title is 保存エラー, and its text names the file and then gives the
    // reason after "\r".
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes.first().startsWith(QStringLiteral("保存エラー|ファイル(")), qPrintable(m_boxes.first()));
    QVERIFY2(m_boxes.first().endsWith(QStringLiteral(")を保存できませんでした。\r") + reason), qPrintable(m_boxes.first()));
}

void TestDesktop::copiedPictureInBothLists()
{
    KFileList *port = formPort()->FilePL;
    KFileList *sheet = formTextSheet()->FilePL;
    const int before = port->count();
    QCOMPARE(sheet->count(), before);
    // A row is selected before the folder changes, to show that the selection follows the file and
    // not its row number.
    port->setCurrentRow(0);
    QVERIFY(QFile::copy(portraits() + QStringLiteral("/blue.bmp"), portraits() + QStringLiteral("/added.jpg")));
    // QTRY keeps processing events for up to five seconds while the folder watch refreshes both
    // lists.
    QTRY_COMPARE(port->count(), before + 1);
    QTRY_COMPARE(sheet->count(), before + 1);
    // added.jpg sorts before blue.bmp, so it takes row 0.
    QCOMPARE(port->item(0)->text(), QStringLiteral("added.jpg"));
    // The picture chosen before stays chosen.
    QCOMPARE(port->fileName(), QStringLiteral("blue.bmp"));
    QVERIFY(QFile::remove(portraits() + QStringLiteral("/added.jpg")));
    // Removing the copy brings both lists back to their first count.
    QTRY_COMPARE(port->count(), before);
    QTRY_COMPARE(sheet->count(), before);
}

void TestDesktop::sheetPortraitInPortraitWindow()
{
    FormTextSheet *sheet = formTextSheet();
    FormPort *port = formPort();
    // Starts with no picture in the portrait window, so the picture checked below can only have
    // come from the sheet.
    port->ImagePort->clearPicture();
    sheet->FilePL->show();
    const int row = int(sheet->FilePL->row(sheet->FilePL->findItems(QStringLiteral("blue.bmp"), Qt::MatchExactly).first()));
    // userSelect acts as a person's choice, so the list's click handling runs even for an entry
    // that is already current.
    sheet->FilePL->userSelect(row);
    QCOMPARE(Chara.PortraitFile, QStringLiteral("blue.bmp"));
    QCOMPARE(port->ImagePort->picturePath(), portraits() + QStringLiteral("/blue.bmp"));
    // Removed in the sheet (the edited character's row selected): gone there too.
    sheet->ListC->setListIndex(0);
    // Clicking the sheet's picture removes the portrait, as its tooltip says.
    sheet->ImagePort->click();
    QCOMPARE(Chara.PortraitFile, QString());
    QCOMPARE(port->ImagePort->picturePath(), QString());
}

// Creates the application and runs the slots in the order they are declared.
QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
