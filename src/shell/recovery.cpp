#include "shell/recovery.h"

#include "abilities/race_tables.h"
#include "languages/lang_tables.h"
#include "shell/chara_file.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

QString RecoveryFilePath()
{
    // The user's data folder itself (it follows XDG_DATA_HOME), so that the
    // program and the driver, whatever their application names, share it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ktcmt/recovery.ktc");
}

namespace {
// The write itself, with nothing but system calls on ready-made names: it
// runs on the writer thread, which may still be at it while the program's
// own objects are being torn down at its end.
int writeAtomically(const QByteArray &folder, const QByteArray &path, const QByteArray &tmplIn, const QByteArray &bytes)
{
    QByteArray tmpl = tmplIn;
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmpl.constData());
        return err;
    };
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        done += n;
    }
    // On disk before the name points at it: a power cut leaves the old file or the new one.
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmpl.constData());
        return err;
    }
    if (::rename(tmpl.constData(), path.constData()) != 0) {
        const int err = errno;
        ::unlink(tmpl.constData());
        return err;
    }
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return 0;
}

struct Target {
    QByteArray folder, path, tmpl;
    int err = 0; // the folder could not be made
};

Target targetOf(const QString &path)
{
    const QFileInfo info(path);
    Target t;
    errno = 0;
    if (!QDir().mkpath(info.absolutePath()))
        t.err = errno ? errno : EACCES;
    t.folder = QFile::encodeName(info.absolutePath());
    t.path = QFile::encodeName(info.absoluteFilePath());
    t.tmpl = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    return t;
}
} // namespace

int WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    const Target t = targetOf(path);
    return t.err ? t.err : writeAtomically(t.folder, t.path, t.tmpl, bytes);
}

void RemoveStaleTemporaries(const QString &path)
{
    const QFileInfo info(path);
    QDir folder(info.absolutePath());
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-60);
    // The names the temporary-file template gives: ".NAME." and six characters.
    const QString pattern = QStringLiteral(".") + info.fileName() + QStringLiteral(".??????");
    for (const QFileInfo &t : folder.entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (t.lastModified().toUTC() < old)
            QFile::remove(t.absoluteFilePath());
    }
}

std::optional<CharaRecord> RecoveryRecordFromBytes(const QByteArray &bytes)
{
    CharaRecord rec;
    qsizetype used = -1;
    // The program writes exactly one record: anything else is a damaged file.
    if (!RecordFromBytes(bytes, rec, &used) || used != bytes.size())
        return std::nullopt;
    bool ok = rec.Race < RaceCount && rec.Sex <= 1 && rec.AgeClass >= 0 && rec.AgeClass < int(AgeClassNames.size())
              && rec.UndeadType >= 0 && rec.UndeadType <= 2 && rec.God < DeityCount;
    for (Byte lv : rec.SkillLevel)
        ok = ok && lv <= 20;
    if (!ok)
        return std::nullopt;
    return rec;
}

std::optional<CharaRecord> ReadRecoveryFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A record is a few kilobytes at most; a huge file is not one.
    if (f.size() > 1 << 22)
        return std::nullopt;
    return RecoveryRecordFromBytes(f.readAll());
}

struct RecoveryKeeper::Impl {
    QTimer timer;
    QElapsedTimer sinceWrite;
    int interval = 1000;
    CharaRecord latest;    // what the next write takes (GUI thread)
    std::mutex m;          // guards queued, hasQueued, stop
    std::condition_variable cv;
    QByteArray queued;
    Target queuedTarget;
    bool hasQueued = false;
    quint64 seq = 0;        // of the last record queued or flushed
    quint64 flushedSeq = 0; // a write queued before a flush is dropped
    std::mutex writing;    // held while a file is written
    std::atomic<int> writes{0};
    std::thread worker;

    void post()
    {
        sinceWrite.restart();
        {
            std::lock_guard<std::mutex> lock(m);
            // Laid out here, once a second at most, not at every change.
            queued = RecordToBytes(latest);
            queuedTarget = targetOf(RecoveryFilePath());
            hasQueued = true;
            ++seq;
        }
        cv.notify_one();
        if (!worker.joinable()) {
            worker = std::thread([this] { run(); });
            worker.detach();
        }
    }
    void run()
    {
        for (;;) {
            QByteArray bytes;
            Target target;
            quint64 mine = 0;
            {
                std::unique_lock<std::mutex> lock(m);
                cv.wait(lock, [this] { return hasQueued; });
                bytes = queued;
                target = queuedTarget;
                hasQueued = false;
                mine = seq;
            }
            std::lock_guard<std::mutex> w(writing);
            {
                std::lock_guard<std::mutex> lock(m);
                if (mine <= flushedSeq)
                    continue;
            }
            if (!target.err)
                writeAtomically(target.folder, target.path, target.tmpl, bytes);
            ++writes;
        }
    }
};

RecoveryKeeper::RecoveryKeeper()
    : d(new Impl)
{
    d->timer.setSingleShot(true);
    QObject::connect(&d->timer, &QTimer::timeout, [this] { d->post(); });
}

RecoveryKeeper &RecoveryKeeper::instance()
{
    // Never destroyed: the writer thread may still be at work when the program ends.
    static RecoveryKeeper *keeper = new RecoveryKeeper;
    return *keeper;
}

void RecoveryKeeper::changed(const CharaRecord &rec)
{
    d->latest = rec;
    if (d->timer.isActive())
        return;
    // The first change after a quiet second goes out at once; later ones
    // wait for the second to be up.
    if (!d->sinceWrite.isValid() || d->sinceWrite.elapsed() >= d->interval)
        d->post();
    else
        d->timer.start(int(d->interval - d->sinceWrite.elapsed()));
}

void RecoveryKeeper::flush(const CharaRecord &rec)
{
    d->timer.stop();
    d->latest = rec;
    std::lock_guard<std::mutex> w(d->writing);
    {
        // Nothing queued before is written after this, over the final record.
        std::lock_guard<std::mutex> lock(d->m);
        d->hasQueued = false;
        d->flushedSeq = ++d->seq;
    }
    WriteFileAtomically(RecoveryFilePath(), RecordToBytes(d->latest));
    ++d->writes;
}

int RecoveryKeeper::writes() const
{
    return d->writes;
}

void RecoveryKeeper::setInterval(int ms)
{
    d->interval = ms;
}
