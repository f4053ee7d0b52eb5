// File faults in-process: every disk change failing in turn (the countdown
// injector), a full file system, a file-size limit, and entries in the
// characters folder that are no files. After each failure every character
// file is exactly as it was or exactly as the command meant to leave it, and
// nothing else is left in the folder.
#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

#include "sheet/char_files.h"
#include "sheet/form_text_sheet.h"
#include "sheet/sheet_export.h"
#include "shell/app.h"
#include "shell/chara_file.h"
#include "shell/controls.h"
#include "shell/forms.h"
#include "shell/globals.h"
#include "shell/safe_write.h"
#include "shell/ui_seam.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Runs queued events and fires the first pending KTimer, round after round, until none is pending.
// Events are processed first in each round so that a handler which starts a timer is seen before
// the check. The cap of 1000 rounds stops a timer that keeps re-arming itself from hanging the
// test.
void drainTimers()
{
    for (int n = 0; n < 1000; ++n) {
        QCoreApplication::processEvents();
        KTimer *t = KTimer::firstPending();
        if (!t)
            return;
        t->fire();
    }
}

using Snapshot = QMap<QString, QByteArray>;

// The commands under test. stage() and run() switch on them, and the data rows carry them as plain
// ints that everyStepFailingInTurn casts back.
enum class Op { SaveNew, Overwrite, Renumber, Delete, Output };

} // namespace

// All slots share one started program and its globals, such as Chara and the sheet form. init()
// resets the fault injector, the recorded message boxes and the folder before each slot, so a test
// sees only what it writes itself.
class TestFileFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void everyStepFailingInTurn_data();
    void everyStepFailingInTurn();
    void fullFileSystem();
    void fileSizeLimit();
    void entriesThatAreNoFiles();
    void overwriteFollowsTheFileItWasLoadedFrom();
    void overwriteOfAVanishedFileSavesANewOne();
    void deleteHitsOnlyTheSelectedFile();
    void outputNeverReplacesLinksOrCharacters();
    void staleLockIsTakenOver();

private:
    // The Portraits subfolder inside it is created at start, and both clearFolder and snapshot
    // leave it out.
    QString folder() const { return m_dir.filePath(QStringLiteral("Characters")); }
    QString path(const QString &name) const { return folder() + QLatin1Char('/') + name; }
    void clearFolder();
    void writeCharacter(const QString &name, const QString &chara, int number);
    Snapshot snapshot() const;
    void stage(Op op);
    void run(Op op);
    FormTextSheet *sheet();

    // Program folder for the whole run. It is removed with everything under it when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // Every message box the program shows, as "title|text", appended by the message hook. An empty
    // list after a command means it ran without prompting.
    QStringList m_boxes;
    // Set once fullFileSystem has mounted a tmpfs over the folder. The mount then stays for the
    // slots that follow and is only undone in cleanupTestCase.
    bool m_mounted = false;
};

// Drains timers after fetching the form, so work queued while it was created or shown has finished
// before the caller presses anything.
FormTextSheet *TestFileFaults::sheet()
{
    FormTextSheet *s = formTextSheet();
    drainTimers();
    return s;
}

void TestFileFaults::initTestCase()
{
    // fileSizeLimit expects a write past RLIMIT_FSIZE to fail with EFBIG rather than raising
    // SIGXFSZ, whose default action ends the process.
    IgnoreFileSizeSignal();
    // The folder must exist before SetProgramFolder and StartProgram look for it.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Characters/Portraits")));
    SetProgramFolder(m_dir.path());
    // Known codes are skipped (いいえ), unexpected ones continued (はい).
    uiHooks().message = [this](const QString &title, const QString &text, MsgButtons, MsgIcon) {
        m_boxes << title + QLatin1Char('|') + text;
        // The delete confirmation is answered Yes so that CommandD_Click goes on to delete.
        if (title == QStringLiteral("削除の確認"))
            return MsgAnswer::Yes;
        return title == QStringLiteral("修正不能のエラー") ? MsgAnswer::Yes : MsgAnswer::No;
    };
    // Silenced so a failed command makes no sound during the run.
    uiHooks().beep = [] {};
    // Started once for every slot. Later slots therefore inherit Chara, the selected row and any
    // open forms.
    StartProgram();
    drainTimers();
}

void TestFileFaults::init()
{
    // Resets the injector so a countdown left by a failed slot cannot fire in the next one.
    faultInjector() = {};
    m_boxes.clear();
    clearFolder();
}

void TestFileFaults::cleanupTestCase()
{
    // Unmounts before the temporary directory is removed, so that its removal does not run into a
    // mount point.
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {folder()});
}

void TestFileFaults::clearFolder()
{
    QDir d(folder());
    // Hidden and System are included so dot files such as .filler and .ktcmt.lock, fifos, sockets
    // and dangling links are listed and removed too. A plain unlink is tried whenever
    // QFile::remove reports failure.
    for (const QString &n : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (n != QLatin1String("Portraits"))
            QVERIFY(QFile::remove(d.filePath(n)) || ::unlink(QFile::encodeName(d.filePath(n)).constData()) == 0);
    }
}

// The file name and the stored number are set separately, so stage() can make a file whose number
// and name disagree with its place in the list.
void TestFileFaults::writeCharacter(const QString &name, const QString &chara, int number)
{
    CharaRecord rec;
    rec.Name = chara;
    rec.CharaNo = Integer(number);
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A tail after the record, which every write keeps.
    QVERIFY(f.write(RecordToBytes(rec) + QByteArray("tail")) > 0);
}

// Maps each entry name, apart from Portraits, to its full bytes. An entry that cannot be opened
// still gets a marker value, so it counts in both the size and the content checks.
Snapshot TestFileFaults::snapshot() const
{
    Snapshot s;
    QDir d(folder());
    for (const QString &n : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (n == QLatin1String("Portraits"))
            continue;
        QFile f(d.filePath(n));
        s[n] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return s;
}

// The folder each operation starts from: three characters, the third
// misnumbered and misnamed so that a list pass renumbers and renames it.
void TestFileFaults::stage(Op op)
{
    clearFolder();
    writeCharacter(QStringLiteral("KTC01-01.ktc"), QStringLiteral("一"), 1);
    writeCharacter(QStringLiteral("KTC01-02.ktc"), QStringLiteral("二"), 2);
    if (op == Op::Renumber)
        writeCharacter(QStringLiteral("KTC01-05.ktc"), QStringLiteral("三"), 5);
    if (op == Op::Output) {
        QFile out(path(QStringLiteral("sheet.txt")));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write("old output") == 10);
    }
    // Taken only after the files exist, so the form starts from the staged folder.
    FormTextSheet *s = sheet();
    // Cleared again so that none of the staging below, including its list pass, counts toward an
    // injected failure.
    faultInjector() = {};
    // The renumbering pass is the command under test itself.
    if (op != Op::Renumber)
        s->RefreshList();
    drainTimers();
    if (op == Op::Overwrite) {
        // Rows 1 and 2 are the two files in name order. Loading 二 here makes CommandW_Click target
        // KTC01-02.ktc.
        s->ListC->setListIndex(2); // 二
        s->CommandC_Click();       // 呼出
        drainTimers();
        // The edited name makes the overwritten bytes differ from the old ones, which
        // everyStepFailingInTurn requires.
        Chara.Name = QStringLiteral("二改");
    } else if (op == Op::Delete) {
        s->ListC->setListIndex(1); // 一
        drainTimers();
    } else if (op == Op::SaveNew) {
        // A fresh record holding only a name, saved through row 0 as a new character.
        Chara = CharaRecord();
        Chara.Name = QStringLiteral("新");
        s->ListC->setListIndex(0);
        drainTimers();
    }
    // Only prompts shown by run() are left to check.
    m_boxes.clear();
}

void TestFileFaults::run(Op op)
{
    FormTextSheet *s = sheet();
    // Each case is the single command whose disk changes are counted. Output writes 3000 bytes
    // over the 10-byte "old output", so it is sure to change the folder.
    switch (op) {
    case Op::SaveNew:
        s->CommandC_Click();
        break;
    case Op::Overwrite:
        s->CommandW_Click();
        break;
    case Op::Renumber:
        s->RefreshList();
        break;
    case Op::Delete:
        s->CommandD_Click();
        break;
    case Op::Output:
        SaveFileAtomically(path(QStringLiteral("sheet.txt")), QByteArray(3000, 'n'), nullptr);
        break;
    }
    drainTimers();
}

void TestFileFaults::everyStepFailingInTurn_data()
{
    // Each row pairs a command with the errno that the injected failure returns.
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("err");
    QTest::newRow("保存 on a full disk") << int(Op::SaveNew) << ENOSPC;
    QTest::newRow("保存 with an I/O error") << int(Op::SaveNew) << EIO;
    QTest::newRow("上書 on a full disk") << int(Op::Overwrite) << ENOSPC;
    QTest::newRow("上書 over the size limit") << int(Op::Overwrite) << EFBIG;
    QTest::newRow("renumbering pass with an I/O error") << int(Op::Renumber) << EIO;
    QTest::newRow("renumbering pass, permission denied") << int(Op::Renumber) << EACCES;
    QTest::newRow("削除 with an I/O error") << int(Op::Delete) << EIO;
    QTest::newRow("output file on a full disk") << int(Op::Output) << ENOSPC;
}

// First the command runs once without faults to record the folder it should leave. Then, for step
// 1, 2, 3 and so on, the folder is staged again and the step-th disk change is made to fail with
// err. The loop ends at the first step that no longer fires, meaning the command makes fewer
// changes than that. Example: a command with four changes fails at steps 1 to 4 and completes
// cleanly at step 5.
void TestFileFaults::everyStepFailingInTurn()
{
    QFETCH(int, op);
    QFETCH(int, err);
    const Op o = Op(op);
    stage(o);
    const Snapshot before = snapshot();
    run(o);
    const Snapshot after = snapshot();
    // Without a change the old-or-new checks below would pass whatever happened.
    QVERIFY2(before != after, "the command changes nothing without faults");
    // A cleared injector must never fire.
    QCOMPARE(faultInjector().fired, 0);

    int step = 1;
    for (; step < 100; ++step) {
        stage(o);
        faultInjector() = {step, err, 0};
        run(o);
        // Read before the reset on the next line clears the count.
        const bool fired = faultInjector().fired > 0;
        faultInjector() = {};
        const Snapshot now = snapshot();
        if (!fired) {
            // With no failure injected, the run must match the clean run byte for byte.
            QCOMPARE(now, after);
            break;
        }
        // Every file holds exactly the bytes of a file before the command or
        // of one after it (a later step of the command, such as the rename
        // of the pass, may have failed and been reported), and nothing else
        // is there: no temporary, empty or partial file, none lost.
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            // A file is accepted if its bytes equal any file before or after, not just the one
            // under the same name. A failed rename can therefore leave 三's old bytes in place.
            bool known = false;
            for (const QByteArray &b : after)
                known = known || b == it.value();
            for (const QByteArray &b : before)
                known = known || b == it.value();
            QVERIFY2(known, qPrintable(QStringLiteral("step %1: %2 is neither old nor new").arg(step).arg(it.key())));
        }
        // For example, 保存 goes from 2 files to 3 and 削除 from 2 to 1, so a file count of 2 or 3, or
        // of 2 or 1, is allowed. Any other count means a leftover or lost file.
        QVERIFY2(now.size() == before.size() || now.size() == after.size(),
                 qPrintable(QStringLiteral("step %1: %2 files").arg(step).arg(now.size())));
        // Output calls SaveFileAtomically directly with no reason out-parameter, so it is not
        // required to show a box.
        if (o != Op::Output)
            QVERIFY2(!m_boxes.isEmpty(), qPrintable(QStringLiteral("step %1: no prompt").arg(step)));
        m_boxes.clear();
    }
    // Step 1 must have fired, so the command's disk changes went through the injector at all.
    QVERIFY(step > 1);
}

void TestFileFaults::fullFileSystem()
{
    // Mounting needs root. Otherwise the slot is skipped, not failed.
    if (::geteuid() != 0)
        QSKIP("mounting a small file system needs root; the fault script covers it where permitted");
    if (!m_mounted) {
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=256k"), QStringLiteral("tmpfs"), folder()}) != 0)
            QSKIP("mounting a tmpfs is not permitted here");
        m_mounted = true;
        // The fresh tmpfs hides what was in the folder, so Portraits has to be made again on it.
        QVERIFY(QDir(folder()).mkpath(QStringLiteral("Portraits")));
    }
    writeCharacter(QStringLiteral("KTC01-01.ktc"), QStringLiteral("一"), 1);
    writeCharacter(QStringLiteral("KTC01-02.ktc"), QStringLiteral("二"), 2);
    // Lists the two files, loads 二 from row 2 and edits it, so CommandW_Click has a file to
    // overwrite.
    FormTextSheet *s = sheet();
    s->RefreshList();
    drainTimers();
    s->ListC->setListIndex(2);
    s->CommandC_Click();
    drainTimers();
    Chara.Name = QStringLiteral("二改");
    // Fill the file system to the brim.
    {
        QFile filler(path(QStringLiteral(".filler")));
        // Unbuffered, so each write reaches the file system and a short write shows the moment
        // space runs out.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        // Whole blocks are written until one falls short, then single bytes until not even one
        // fits. No byte is left free for the commands that follow.
        while (filler.write(block) == block.size()) {
        }
        while (filler.write(block.left(1)) == 1) {
        }
    }
    // Taken with .filler in place, so each check below means nothing was added, shortened or
    // removed.
    const Snapshot before = snapshot();
    m_boxes.clear();
    s->CommandW_Click(); // 上書
    drainTimers();
    // The failed overwrite has to leave the old 二 and leave no temporary file behind.
    QCOMPARE(snapshot(), before);
    // The collected boxes must include the unexpected-error text with this code. All of them are
    // printed if they do not.
    QVERIFY2(m_boxes.join(QLatin1Char('\n')).contains(QStringLiteral("予期せぬエラー(61)")), qPrintable(m_boxes.join(QLatin1Char('\n'))));
    m_boxes.clear();
    // Row 0 with a fresh record saves a new character, which must also fail and leave the folder
    // as it was.
    Chara = CharaRecord();
    Chara.Name = QStringLiteral("新");
    s->ListC->setListIndex(0);
    drainTimers();
    s->CommandC_Click(); // 保存
    drainTimers();
    QCOMPARE(snapshot(), before);
    QVERIFY(m_boxes.join(QLatin1Char('\n')).contains(QStringLiteral("予期せぬエラー(61)")));
    QString reason;
    int e = 0;
    // A direct write must report failure and give ENOSPC as its errno.
    QVERIFY(!SaveFileAtomically(path(QStringLiteral("out.txt")), QByteArray(8192, 'o'), &reason, &e));
    QCOMPARE(e, ENOSPC);
    QCOMPARE(snapshot(), before);

    // Space freed: the same commands simply work.
    QVERIFY(QFile::remove(path(QStringLiteral(".filler"))));
    m_boxes.clear();
    // Chara and row 0 are unchanged from the failed attempt. With space free the same click saves
    // silently under the next free name, KTC01-03.ktc.
    s->CommandC_Click();
    drainTimers();
    QCOMPARE(m_boxes, QStringList());
    QCOMPARE(ListCharacterFiles(folder()),
             QStringList({QStringLiteral("KTC01-01.ktc"), QStringLiteral("KTC01-02.ktc"), QStringLiteral("KTC01-03.ktc")}));
    CharaRecord back;
    ReadRecordFile(path(QStringLiteral("KTC01-03.ktc")), back);
    QCOMPARE(back.Name, QStringLiteral("新"));
}

void TestFileFaults::fileSizeLimit()
{
    writeCharacter(QStringLiteral("KTC01-01.ktc"), QStringLiteral("一"), 1);
    const Snapshot before = snapshot();
    // Only the soft limit is lowered, to 600 bytes, and the old limits are kept to restore.
    struct rlimit old {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
    struct rlimit small = old;
    small.rlim_cur = 600;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    CharaRecord big;
    big.Name = QStringLiteral("大");
    big.Description = QString(400, QChar(0x3042)); // 800 bytes in code page 932
    // The record is over 600 bytes while the file it replaces was written before the limit, so
    // this overwrite fails partway.
    WriteRecordFile(path(QStringLiteral("KTC01-01.ktc")), big);
    QString reason;
    int e = 0;
    const bool written = SaveFileAtomically(path(QStringLiteral("big.txt")), QByteArray(1000, 'b'), &reason, &e);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Both writes failed, yet KTC01-01.ktc keeps its old bytes and no big.txt or partial file is
    // left.
    QCOMPARE(snapshot(), before);
    QVERIFY(m_boxes.join(QLatin1Char('\n')).contains(QStringLiteral("予期せぬエラー(61)")));
    QVERIFY(!written);
    QCOMPARE(e, EFBIG);
}

void TestFileFaults::entriesThatAreNoFiles()
{
    writeCharacter(QStringLiteral("KTC01-01.ktc"), QStringLiteral("一"), 1);
    // Reading through this link never ends, because /dev/zero yields zeros without limit.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("KTC01-02.ktc"))));
    {
        QFile sparse(path(QStringLiteral("KTC01-03.ktc")));
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // 3 << 30 is 3221225472 bytes, 3 GiB. The resize extends the file without writing its
        // data.
        QVERIFY(sparse.resize(qint64(3) << 30));
    }
    // Opening a fifo for reading blocks until a writer opens it, and this fifo never gets one.
    QVERIFY(::mkfifo(QFile::encodeName(path(QStringLiteral("KTC01-04.ktc"))).constData(), 0644) == 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    const QByteArray sockPath = QFile::encodeName(path(QStringLiteral("KTC01-05.ktc")));
    // The address was zero-filled and memcpy copies no terminator, so the path must be strictly
    // shorter than sun_path to stay terminated.
    QVERIFY(size_t(sockPath.size()) < sizeof addr.sun_path);
    std::memcpy(addr.sun_path, sockPath.constData(), size_t(sockPath.size()));
    QVERIFY(::bind(sock, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0);

    // Each such entry read directly is a file error, at once.
    for (const QString &n : {QStringLiteral("KTC01-02.ktc"), QStringLiteral("KTC01-04.ktc"), QStringLiteral("KTC01-05.ktc")}) {
        m_boxes.clear();
        CharaRecord rec;
        QElapsedTimer t;
        t.start();
        ReadListedFile(path(n), rec);
        QVERIFY2(t.elapsed() < 5000, qPrintable(n));
        QVERIFY2(!m_boxes.isEmpty(), qPrintable(n));
    }
    // The sparse file is read as far as a record goes.
    m_boxes.clear();
    CharaRecord rec;
    const ListedFile f = ReadListedFile(path(QStringLiteral("KTC01-03.ktc")), rec);
    QVERIFY(f.complete);
    QCOMPARE(m_boxes, QStringList());

    // The list pass goes over all of them without hanging or growing.
    FormTextSheet *s = sheet();
    s->RefreshList();
    drainTimers();
    // A lower bound only, since the check is that the pass gets through these entries rather than
    // how many rows they produce.
    QVERIFY(s->ListC->count() >= 3);
    // The size is unchanged, so the pass neither rewrote nor extended the 3 GiB file.
    QCOMPARE(QFileInfo(path(QStringLiteral("KTC01-03.ktc"))).size(), qint64(3) << 30);
    ::close(sock);
    clearFolder();
}

void TestFileFaults::overwriteFollowsTheFileItWasLoadedFrom()
{
    writeCharacter(QStringLiteral("KTC01-01.ktc"), QStringLiteral("一"), 1);
    writeCharacter(QStringLiteral("KTC01-02.ktc"), QStringLiteral("二"), 2);
    writeCharacter(QStringLiteral("KTC01-03.ktc"), QStringLiteral("三"), 3);
    FormTextSheet *s = sheet();
    s->RefreshList();
    drainTimers();
    // Row 2 is 二, loaded from KTC01-02.ktc.
    s->ListC->setListIndex(2); // 二
    s->CommandC_Click();
    drainTimers();
    Chara.Name = QStringLiteral("二改");
    // Another program deletes the first character: 二 is now second in name
    // order but still under its name, 三 holds nothing of 二.
    const QByteArray third = snapshot().value(QStringLiteral("KTC01-03.ktc"));
    QVERIFY(QFile::remove(path(QStringLiteral("KTC01-01.ktc"))));
    // ... and renames 三 to the freed name, 二 after it.
    QVERIFY(QFile::rename(path(QStringLiteral("KTC01-03.ktc")), path(QStringLiteral("KTC01-01.ktc"))));
    // It must write to the file that still holds 二, without a prompt, and leave 三 and the file
    // count alone.
    s->CommandW_Click();
    drainTimers();
    QCOMPARE(m_boxes, QStringList());
    CharaRecord a, b;
    ReadRecordFile(path(QStringLiteral("KTC01-01.ktc")), a);
    ReadRecordFile(path(QStringLiteral("KTC01-02.ktc")), b);
    QCOMPARE(a.Name, QStringLiteral("三"));
    QCOMPARE(b.Name, QStringLiteral("二改"));
    // The number follows the file the record was written to.
    QCOMPARE(Chara.CharaNo, Integer(2));
    QCOMPARE(ListCharacterFiles(folder()).size(), 2);
    Q_UNUSED(third);
}

void TestFileFaults::overwriteOfAVanishedFileSavesANewOne()
{
    writeCharacter(QStringLiteral("KTC01-01.ktc"), QStringLiteral("一"), 1);
    writeCharacter(QStringLiteral("KTC01-02.ktc"), QStringLiteral("二"), 2);
    FormTextSheet *s = sheet();
    s->RefreshList();
    drainTimers();
    // Loads 一 from KTC01-01.ktc.
    s->ListC->setListIndex(1); // 一
    s->CommandC_Click();
    drainTimers();
    Chara.Name = QStringLiteral("一改");
    // Its file is replaced by another character under the same name.
    QVERIFY(QFile::remove(path(QStringLiteral("KTC01-01.ktc"))));
    // Same name, same number 1, different content.
    writeCharacter(QStringLiteral("KTC01-01.ktc"), QStringLiteral("別"), 1);
    const QByteArray other = snapshot().value(QStringLiteral("KTC01-01.ktc"));
    // The file no longer holds what was loaded. The overwrite must leave it byte for byte and save
    // 一改 as a new file, KTC01-03.ktc, number 3.
    s->CommandW_Click();
    drainTimers();
    QCOMPARE(snapshot().value(QStringLiteral("KTC01-01.ktc")), other);
    CharaRecord c;
    ReadRecordFile(path(QStringLiteral("KTC01-03.ktc")), c);
    QCOMPARE(c.Name, QStringLiteral("一改"));
    QCOMPARE(Chara.CharaNo, Integer(3));
}

void TestFileFaults::deleteHitsOnlyTheSelectedFile()
{
    writeCharacter(QStringLiteral("KTC01-01.ktc"), QStringLiteral("一"), 1);
    writeCharacter(QStringLiteral("KTC01-02.ktc"), QStringLiteral("二"), 2);
    writeCharacter(QStringLiteral("KTC01-03.ktc"), QStringLiteral("三"), 3);
    FormTextSheet *s = sheet();
    s->RefreshList();
    drainTimers();
    // 二 is selected while it still lives in KTC01-02.ktc.
    s->ListC->setListIndex(2); // 二
    drainTimers();
    // Renumbered underneath: 一 gone, 二 and 三 moved down one name.
    QVERIFY(QFile::remove(path(QStringLiteral("KTC01-01.ktc"))));
    QVERIFY(QFile::rename(path(QStringLiteral("KTC01-02.ktc")), path(QStringLiteral("KTC01-01.ktc"))));
    QVERIFY(QFile::rename(path(QStringLiteral("KTC01-03.ktc")), path(QStringLiteral("KTC01-02.ktc"))));
    m_boxes.clear();
    // The confirmation must name 二. Afterwards only 三 is left, under the first name, so the file
    // removed is the one holding 二 and not the one at the selected name.
    s->CommandD_Click();
    drainTimers();
    QVERIFY2(!m_boxes.isEmpty() && m_boxes.first().contains(QStringLiteral("キャラクター（二）")), qPrintable(m_boxes.join(QLatin1Char('\n'))));
    QCOMPARE(ListCharacterFiles(folder()), QStringList({QStringLiteral("KTC01-01.ktc")}));
    CharaRecord left;
    ReadRecordFile(path(QStringLiteral("KTC01-01.ktc")), left);
    QCOMPARE(left.Name, QStringLiteral("三"));

    // Selected, then gone: nothing is deleted and the list is refreshed.
    writeCharacter(QStringLiteral("KTC01-02.ktc"), QStringLiteral("四"), 2);
    s->RefreshList();
    drainTimers();
    // Row 2 is 四 in KTC01-02.ktc, which is then replaced by 五 under the same name.
    s->ListC->setListIndex(2); // 四
    drainTimers();
    QVERIFY(QFile::remove(path(QStringLiteral("KTC01-02.ktc"))));
    writeCharacter(QStringLiteral("KTC01-02.ktc"), QStringLiteral("五"), 2);
    m_boxes.clear();
    // No confirmation is shown and both files survive, while the refresh leaves three rows for the
    // two files.
    s->CommandD_Click();
    drainTimers();
    QCOMPARE(m_boxes, QStringList());
    QCOMPARE(ListCharacterFiles(folder()).size(), 2);
    QCOMPARE(s->ListC->count(), 3);
}

void TestFileFaults::outputNeverReplacesLinksOrCharacters()
{
    writeCharacter(QStringLiteral("KTC01-01.ktc"), QStringLiteral("一"), 1);
    const QByteArray character = snapshot().value(QStringLiteral("KTC01-01.ktc"));
    QVERIFY(QFile::link(path(QStringLiteral("KTC01-01.ktc")), path(QStringLiteral("link.txt"))));
    QVERIFY(QFile::copy(path(QStringLiteral("KTC01-01.ktc")), path(QStringLiteral("renamed.txt"))));
    int e = 0;
    // The path is a symbolic link, so the write fails with ELOOP and the link itself stays in
    // place.
    QVERIFY(!SaveFileAtomically(path(QStringLiteral("link.txt")), "text", nullptr, &e));
    QCOMPARE(e, ELOOP);
    // The target holds a character record under an output name, so the write fails with
    // ErrCharacterFile and the copy keeps its bytes.
    QVERIFY(!SaveFileAtomically(path(QStringLiteral("renamed.txt")), "text", nullptr, &e));
    QCOMPARE(e, ErrCharacterFile);
    QVERIFY(QFileInfo(path(QStringLiteral("link.txt"))).isSymLink());
    QCOMPARE(snapshot().value(QStringLiteral("KTC01-01.ktc")), character);
    QCOMPARE(snapshot().value(QStringLiteral("renamed.txt")), character);
    // A plain earlier output is replaced.
    QVERIFY(SaveFileAtomically(path(QStringLiteral("sheet.txt")), "one", nullptr, &e));
    QVERIFY(SaveFileAtomically(path(QStringLiteral("sheet.txt")), "two", nullptr, &e));
    QCOMPARE(snapshot().value(QStringLiteral("sheet.txt")), QByteArray("two"));
}

void TestFileFaults::staleLockIsTakenOver()
{
    // The lock of a copy of the program that died: a process id that runs no
    // program, this machine's name.
    QFile lock(path(QStringLiteral(".ktcmt.lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // Three lines: a process id, the program name and this host name.
    lock.write("999999\nktcmt\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    FormTextSheet *s = sheet();
    s->RefreshList();
    drainTimers();
    Chara = CharaRecord();
    Chara.Name = QStringLiteral("鍵");
    // Row 0 with a fresh record saves a new character, which needs the folder lock.
    s->ListC->setListIndex(0);
    drainTimers();
    QElapsedTimer t;
    t.start();
    s->CommandC_Click();
    drainTimers();
    // Five seconds is far below any wait for the lock's owner to let go.
    QVERIFY2(t.elapsed() < 5000, "waited for a dead program's lock");
    // The folder was empty, so the new character takes the first name. The taken-over lock is
    // removed once the save is done.
    QCOMPARE(ListCharacterFiles(folder()), QStringList({QStringLiteral("KTC01-01.ktc")}));
    QVERIFY(!QFile::exists(path(QStringLiteral(".ktcmt.lock"))));
    QCOMPARE(m_boxes, QStringList());
}

QTEST_MAIN(TestFileFaults)
#include "test_file_faults.moc"
