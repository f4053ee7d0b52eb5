// Undo, redo and the recovery file in-process: one step per action, typing
// into one box merged, the items' state and captions, a hundred and more
// steps, and recovery files that are damaged or replaced safely.
#include <QtTest>

#include "abilities/form_ability.h"
#include "profile/form_base.h"
#include "shell/app.h"
#include "shell/chara_file.h"
#include "shell/controls.h"
#include "shell/edit_history.h"
#include "shell/globals.h"
#include "shell/mdi_form_kt.h"
#include "shell/random.h"
#include "shell/recovery.h"
#include "shell/ui_seam.h"

#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QUndoStack>
#include <unistd.h>

namespace {
// Searches every QAction under the main window by object name, and returns null when no action has
// that name.
QAction *item(const QString &name)
{
    for (QAction *a : mdiFormKT()->findChildren<QAction *>())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// The end of one user action: its refreshes run, then the history compares.
void settle()
{
    // Timers run first, so the history compares the record after the refreshes. The second round
    // runs any timer queued during the first, so the step count has settled before the test reads
    // it.
    KTimer::drainPending();
    SettleEditHistory();
    KTimer::drainPending();
    SettleEditHistory();
}

void click(const QString &menuItem)
{
    // trigger runs the item's handler as a menu click would. settle then closes the action.
    item(menuItem)->trigger();
    settle();
}
} // namespace

// The slots share one started program, the character Chara and the history stack. Step counts are
// therefore measured against a value read when each slot begins.
class TestEditHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Characters/Portraits")));
        // Redirects the data folder into the temporary folder, where changesReachTheRecoveryFile
        // expects the recovery file under data/ktcmt.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
        uiHooks().beep = [] {};
        SetProgramFolder(m_dir.path());
        // A fixed seed makes the rolled character the same on every run.
        SeedRandom(9);
        StartProgram();
        // Runs the work queued at start-up before the first slot reads the menus.
        settle();
    }

    void menuAfterTheExistingOnes()
    {
        const QList<QAction *> menus = mdiFormKT()->menuBar()->actions();
        // The Edit menu comes last, after the menus that were already there.
        QCOMPARE(menus.last()->objectName(), QStringLiteral("MenuEdit"));
        QCOMPARE(menus.last()->text(), QStringLiteral("編集(&E)"));
        QCOMPARE(item(QStringLiteral("MenuUndo"))->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
        QCOMPARE(item(QStringLiteral("MenuRedo"))->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
        // Nothing was there to restore: a fresh data folder.
        QVERIFY(!item(QStringLiteral("MenuRestore"))->isEnabled());
        // Undo is disabled, and its caption has no step name in brackets.
        QVERIFY(!item(QStringLiteral("MenuUndo"))->isEnabled());
        QCOMPARE(item(QStringLiteral("MenuUndo"))->text(), QStringLiteral("元に戻す(&U)"));
    }

    void oneStepPerActionUndoneAndRedone()
    {
        FormAbility *abi = formAbility();
        const QByteArray start = RecordToBytes(Chara);
        const int steps = EditHistoryStack()->count();
        // Marks the start of an action tied to that control. settle below ends it and records one
        // step if the record changed.
        NoteUserAction(abi->CommandRun);
        abi->CommandRun->click();
        settle();
        const QByteArray rolled = RecordToBytes(Chara);
        QVERIFY(rolled != start);
        QCOMPARE(EditHistoryStack()->count(), steps + 1);
        // The caption names the step. Here 新規作成 comes from the CommandRun action.
        QCOMPARE(item(QStringLiteral("MenuUndo"))->text(), QStringLiteral("元に戻す（新規作成）(&U)"));

        click(QStringLiteral("MenuUndo"));
        QVERIFY(RecordToBytes(Chara) == start);
        // Applying the step pushed nothing of its own.
        QCOMPARE(EditHistoryStack()->count(), steps + 1);
        QVERIFY(item(QStringLiteral("MenuRedo"))->isEnabled());
        QCOMPARE(item(QStringLiteral("MenuRedo"))->text(), QStringLiteral("やり直し（新規作成）(&R)"));
        // Undo also refreshes the form, so the ability box shows the restored value.
        QCOMPARE(abi->TextAb[0]->text(), QString::number(Chara.BaseValue[0]));

        click(QStringLiteral("MenuRedo"));
        QVERIFY(RecordToBytes(Chara) == rolled);
        QVERIFY(!item(QStringLiteral("MenuRedo"))->isEnabled());
    }

    void typingIntoOneBoxIsOneStep()
    {
        FormBase *base = formBase();
        KText *name = base->TextChara[0];
        const QString before = Chara.Name;
        const int steps = EditHistoryStack()->count();
        for (const QString &t : {QStringLiteral("ア"), QStringLiteral("アイ"), QStringLiteral("アイウ")}) {
            // Typing into the box that holds the open step adds to that step. Three typings and
            // the Enter below make one step.
            NoteUserAction(name, ActionKind::Typing);
            name->typeText(t);
            settle();
        }
        // Confirm closes the step, so the next typing into the same box opens a new one.
        NoteUserAction(name, ActionKind::Confirm);
        name->pressKey(QChar(13));
        settle();
        QCOMPARE(Chara.Name, QStringLiteral("アイウ"));
        QCOMPARE(EditHistoryStack()->count(), steps + 1);
        QCOMPARE(item(QStringLiteral("MenuUndo"))->text(), QStringLiteral("元に戻す（名前）(&U)"));
        // Confirmed: the next typing into the same box is a step of its own.
        NoteUserAction(name, ActionKind::Typing);
        name->typeText(QStringLiteral("エ"));
        settle();
        QCOMPARE(EditHistoryStack()->count(), steps + 2);
        click(QStringLiteral("MenuUndo"));
        QCOMPARE(Chara.Name, QStringLiteral("アイウ"));
        // The first undo takes back エ. This second one takes back the merged step, down to the
        // name from before the slot.
        click(QStringLiteral("MenuUndo"));
        QCOMPARE(Chara.Name, before);
        QCOMPARE(name->text(), before);
        // A new action after an undo drops the steps that could be redone.
        NoteUserAction(name, ActionKind::Typing);
        name->typeText(QStringLiteral("オ"));
        settle();
        QVERIFY(!item(QStringLiteral("MenuRedo"))->isEnabled());
        // Trace: after the two undos the index stands at steps. The new typing drops the two steps
        // that could be redone and pushes one, so the count is steps+1.
        QCOMPARE(EditHistoryStack()->count(), steps + 1);
    }

    void desktopTypingIsOneStep()
    {
        // The desktop's own event loop: each key is followed by idle time,
        // in which the history compares the record.
        MDIFormKT *main = mdiFormKT();
        main->activateWindow();
        // Keys only reach the box once the main window is active.
        QVERIFY(QTest::qWaitForWindowActive(main));
        FormBase *base = formBase();
        main->focusChild(base);
        QLineEdit *box = base->TextChara[1]->lineEdit();
        box->setFocus();
        // Runs a local event loop for 20 ms, so timers and idle processing happen as on the
        // desktop, without NoteUserAction or settle.
        auto idle = [] {
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        };
        idle();
        const int at = EditHistoryStack()->index();
        // The selection is replaced by the typed keys, so the name ends in "xyz" whatever it held
        // before.
        box->selectAll();
        for (const char c : {'x', 'y', 'z'}) {
            QTest::keyClick(box, c);
            idle();
        }
        QTest::keyClick(box, Qt::Key_Return);
        idle();
        QVERIFY(Chara.CommonName.endsWith(QStringLiteral("xyz")));
        // Index and count are both at+1, so the keys and Enter made one step and left nothing to
        // redo.
        QCOMPARE(EditHistoryStack()->index(), at + 1);
        QCOMPARE(EditHistoryStack()->count(), at + 1);
        QCOMPARE(item(QStringLiteral("MenuUndo"))->text(), QStringLiteral("元に戻す（通名）(&U)"));
        // Ctrl+Z outside a text box takes the step back.
        base->ComboSex->setFocus();
        // Ctrl+Z on the combo box goes to the Edit menu's shortcut, because the combo box is not a
        // text box.
        QTest::keyClick(base->ComboSex, Qt::Key_Z, Qt::ControlModifier);
        idle();
        idle();
        QCOMPARE(EditHistoryStack()->index(), at);
        QVERIFY(!Chara.CommonName.endsWith(QStringLiteral("xyz")));
    }

    void aHundredAndMoreSteps()
    {
        FormAbility *abi = formAbility();
        QList<QByteArray> records{RecordToBytes(Chara)};
        // i%2 alternates between indices 7 and 3, so each of the 120 actions differs from the one
        // before it.
        for (int i = 0; i < 120; ++i) {
            NoteUserAction(abi->ComboAge);
            abi->ComboAge->userSelect(i % 2 ? 3 : 7);
            settle();
            records << RecordToBytes(Chara);
        }
        // Each undo must restore the record saved just before its step, and the age combo box must
        // follow. All 120 steps must therefore be kept.
        for (int i = 120; i > 0; --i) {
            QVERIFY(item(QStringLiteral("MenuUndo"))->isEnabled());
            click(QStringLiteral("MenuUndo"));
            QVERIFY2(RecordToBytes(Chara) == records[i - 1], qPrintable(QString::number(i)));
            QCOMPARE(abi->ComboAge->listIndex(), int(Chara.AgeClass));
        }
    }

    void recoveryFileReadsOnlyAWholeRecord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        // A valid record; each bad row below changes one field or one byte of it.
        CharaRecord r;
        r.Name = QStringLiteral("リカバリ");
        r.Race = 3;
        const QByteArray good = RecordToBytes(r);
        QTest::newRow("whole record") << good << true;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("cut short") << good.left(good.size() - 1) << false;
        QTest::newRow("bytes after the record") << good + QByteArray("x") << false;
        CharaRecord bad = r;
        bad.Race = 42;
        QTest::newRow("race outside the list") << RecordToBytes(bad) << false;
        bad = r;
        bad.SkillLevel[2] = 99;
        QTest::newRow("skill level past 20") << RecordToBytes(bad) << false;
        QTest::newRow("text length past the end") << QByteArray("\xff\xff\x41", 3) << false;
    }
    void recoveryFileReadsOnlyAWholeRecord()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        const QString path = m_dir.filePath(QStringLiteral("probe/recovery.ktc"));
        // WriteFileAtomically returns 0 on success. It also has to create the probe folder, which
        // nothing else creates.
        QCOMPARE(WriteFileAtomically(path, bytes), 0);
        const std::optional<CharaRecord> rec = ReadRecoveryFile(path);
        QCOMPARE(rec.has_value(), readable);
        // A record that is read must write back to exactly the same bytes.
        if (rec)
            QVERIFY(RecordToBytes(*rec) == bytes);
    }

    void atomicWriteReplacesALinkNotItsTarget()
    {
        const QString target = m_dir.filePath(QStringLiteral("elsewhere.ktc"));
        QFile t(target);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("keep");
        t.close();
        const QString path = m_dir.filePath(QStringLiteral("link/recovery.ktc"));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("link"))));
        // The recovery path is a symbolic link to a file that holds "keep".
        QVERIFY(QFile::link(target, path));
        QCOMPARE(WriteFileAtomically(path, QByteArray("new")), 0);
        QFile back(target);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("keep"));
        // The write replaced the link itself with a regular file, and the target kept its
        // contents.
        QVERIFY(!QFileInfo(path).isSymLink());
        // No temporary file is left beside it.
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("link"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void staleTemporariesOfAKilledWriteAreRemoved()
    {
        const QString folder = m_dir.filePath(QStringLiteral("stale"));
        QVERIFY(QDir().mkpath(folder));
        auto make = [&](const QString &name, int ageSeconds) {
            QFile f(folder + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            f.flush(); // a later flush would set the time anew
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        };
        make(QStringLiteral("recovery.ktc"), 3600);
        make(QStringLiteral(".recovery.ktc.a1B2c3"), 3600);        // left by a killed write
        make(QStringLiteral(".recovery.ktc.d4E5f6"), 0);           // another copy writing now
        make(QStringLiteral(".other.ktc.g7H8i9"), 3600);           // not ours
        // Only old temporaries named after recovery.ktc are removed. The fresh one and the
        // temporary of another file stay, so the age limit lies between 0 and 3600 seconds.
        RemoveStaleTemporaries(folder + QStringLiteral("/recovery.ktc"));
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QCOMPARE(left, QStringList({QStringLiteral(".other.ktc.g7H8i9"), QStringLiteral(".recovery.ktc.d4E5f6"),
                                    QStringLiteral("recovery.ktc")}));
    }

    void failedWriteLeavesTheOldFile()
    {
        // The superuser writes past folder permissions, so the write below would succeed.
        if (::geteuid() == 0)
            QSKIP("the superuser writes into a read-only folder");
        const QString dir = m_dir.filePath(QStringLiteral("locked"));
        const QString path = dir + QStringLiteral("/recovery.ktc");
        QCOMPARE(WriteFileAtomically(path, QByteArray("old")), 0);
        // Without write permission on the folder, no temporary file can be created and no rename
        // can take place.
        QVERIFY(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QVERIFY(WriteFileAtomically(path, QByteArray("new")) != 0);
        // Write permission is restored, so the folder and the temporary directory can be removed
        // afterwards.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
    }

    void refusedRenameLeavesNothingBehind()
    {
        // A folder standing where the file should be: the rename is refused
        // (also for the superuser), the error is reported, the folder and
        // what it holds stay, and no temporary file is left.
        const QString dir = m_dir.filePath(QStringLiteral("blocked"));
        const QString path = dir + QStringLiteral("/recovery.ktc");
        // mkpath turns recovery.ktc itself into a folder.
        QVERIFY(QDir().mkpath(path));
        QFile inner(path + QStringLiteral("/keep"));
        QVERIFY(inner.open(QIODevice::WriteOnly));
        inner.close();
        QVERIFY(WriteFileAtomically(path, QByteArray("new")) != 0);
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QFile::exists(path + QStringLiteral("/keep")));
        // The folder holds nothing but the recovery.ktc folder, so no temporary file is left.
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("recovery.ktc")});
        // Reading a folder gives no record.
        QVERIFY(!ReadRecoveryFile(path).has_value());
    }

    void changesReachTheRecoveryFile()
    {
        RecoveryKeeper &k = RecoveryKeeper::instance();
        // Baseline count of the keeper's writes; a later, higher count shows a new write took
        // place.
        const int writes = k.writes();
        FormAbility *abi = formAbility();
        NoteUserAction(abi->CommandRun);
        abi->CommandRun->click();
        settle();
        // Written on its own thread within about a second.
        QTRY_VERIFY_WITH_TIMEOUT(k.writes() > writes, 5000);
        const QByteArray now = RecordToBytes(Chara);
        auto onDisk = [] {
            QFile f(RecoveryFilePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // The file on disk holds exactly the bytes of the current record.
        QTRY_VERIFY_WITH_TIMEOUT(onDisk() == now, 5000);
        // The file lies under the redirected data folder, in ktcmt.
        QCOMPARE(QFileInfo(RecoveryFilePath()).absolutePath(), m_dir.filePath(QStringLiteral("data/ktcmt")));
    }

private:
    // Serves as the program folder and holds the redirected data folder and the probe folders for
    // the file tests.
    QTemporaryDir m_dir;
};

// Creates the application and runs the slots in the order they are declared.
QTEST_MAIN(TestEditHistory)
#include "test_edit_history.moc"
