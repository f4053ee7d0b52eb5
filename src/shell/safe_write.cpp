#include "shell/safe_write.h"

#include "shell/chara_file.h"
#include "shell/file_steps.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

int WriteAllAt(int fd, const char *data, qsizetype size, off_t at)
{
    while (size > 0) {
        if (const int err = FaultPoint())
            return err;
        const ssize_t n = ::pwrite(fd, data, size_t(size), at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        size -= n;
        at += n;
    }
    return 0;
}

// Copies the old file's bytes from offset from to its end, skipping holes,
// and gives the copy the old size: a sparse tail stays sparse and small.
int CopyTail(int oldFd, int toFd, off_t from)
{
    struct stat st {};
    if (::fstat(oldFd, &st) != 0)
        return errno;
    if (st.st_size <= from)
        return 0;
    char buffer[65536];
    off_t pos = from;
    while (pos < st.st_size) {
        off_t data = ::lseek(oldFd, pos, SEEK_DATA);
        if (data < 0) {
            if (errno == ENXIO)
                break; // only a hole is left
            data = pos; // no hole support: copy everything
        }
        off_t hole = ::lseek(oldFd, data, SEEK_HOLE);
        if (hole < 0)
            hole = st.st_size;
        for (pos = data; pos < hole;) {
            const ssize_t n = ::pread(oldFd, buffer, size_t(std::min<off_t>(sizeof buffer, hole - pos)), pos);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            if (n == 0)
                return EIO; // the file shrank under us
            if (const int err = WriteAllAt(toFd, buffer, n, pos))
                return err;
            pos += n;
        }
    }
    if (const int err = FaultPoint())
        return err;
    if (::ftruncate(toFd, st.st_size) != 0)
        return errno;
    return 0;
}

// The bytes on disk are what was meant: size and content read back.
int Verify(int fd, QByteArrayView bytes, off_t expectedSize)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return errno;
    if (st.st_size != expectedSize)
        return EIO;
    QByteArray back(bytes.size(), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, back.data() + got, size_t(bytes.size() - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        got += n;
    }
    return back == bytes ? 0 : EIO;
}

int SyncFd(int fd)
{
    if (const int err = FaultPoint())
        return err;
    if (::fsync(fd) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

int CloseFd(int fd)
{
    const int injected = FaultPoint();
    if (::close(fd) != 0 && errno != EINTR)
        return errno;
    return injected;
}

int RenameInto(const QByteArray &from, const QByteArray &to, bool noReplace)
{
    if (const int err = FaultPoint())
        return err;
    if (!noReplace)
        return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // link() never replaces a name either.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

mode_t CreationMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A read-only folder: the file itself is written where it is; what the
// write does not finish is put back.
int WriteInPlace(const QByteArray &target, QByteArrayView bytes)
{
    const int fd = ::open(target.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return EINVAL;
    }
    QByteArray old(std::min<qsizetype>(bytes.size(), st.st_size), Qt::Uninitialized);
    if (::pread(fd, old.data(), size_t(old.size()), 0) != ssize_t(old.size())) {
        const int err = errno ? errno : EIO;
        ::close(fd);
        return err;
    }
    int err = WriteAllAt(fd, bytes.data(), bytes.size(), 0);
    if (!err)
        err = SyncFd(fd);
    if (!err)
        err = Verify(fd, bytes, std::max<off_t>(st.st_size, bytes.size()));
    if (err) {
        WriteAllAt(fd, old.constData(), old.size(), 0);
        ::ftruncate(fd, st.st_size);
        ::fsync(fd);
    }
    const int closed = CloseFd(fd);
    return err ? err : closed;
}

} // namespace

FileId FileIdOfFd(int fd)
{
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return {};
    return {st.st_dev, st.st_ino};
}

FileId FileIdOfPath(const QString &path)
{
    struct stat st {};
    if (::stat(Native(path).constData(), &st) != 0)
        return {};
    return {st.st_dev, st.st_ino};
}

FaultInjector &faultInjector()
{
    static FaultInjector f;
    return f;
}

int FaultPoint()
{
    FaultInjector &f = faultInjector();
    if (f.countdown <= 0 || --f.countdown > 0)
        return 0;
    ++f.fired;
    return f.err ? f.err : EIO;
}

int SafeWriteFile(const QString &path, QByteArrayView bytes, const SafeWriteOptions &options, FileId *written)
{
    const QByteArray target = Native(path);
    struct stat old {};
    const bool exists = ::lstat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return errno;
    if (exists) {
        if (S_ISLNK(old.st_mode))
            return ELOOP;
        if (S_ISDIR(old.st_mode))
            return EISDIR;
        if (!S_ISREG(old.st_mode))
            return EINVAL;
        if (options.mustBeNew)
            return EEXIST;
        if (options.refuseCharacterFile && IsCharacterFileContent(path))
            return ErrCharacterFile;
    }

    // The temporary name starts with a dot and never ends in .ktc: no list
    // ever takes it for a character.
    const QFileInfo fi(path);
    QByteArray temp = Native(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX"));
    int fd = -1;
    if (const int err = FaultPoint())
        errno = err;
    else
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (options.inPlaceFallback && exists && (err == EACCES || err == EPERM))
            return WriteInPlace(target, bytes);
        return err;
    }
    auto fail = [&](int err) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.constData());
        return err;
    };
    // The new file has the permissions of the one it replaces, or those a
    // newly created file gets.
    if (::fchmod(fd, exists ? (old.st_mode & 07777) : CreationMode()) != 0)
        return fail(errno);
    if (const int err = WriteAllAt(fd, bytes.data(), bytes.size(), 0))
        return fail(err);
    off_t size = off_t(bytes.size());
    if (options.oldFd >= 0) {
        if (const int err = CopyTail(options.oldFd, fd, size))
            return fail(err);
        struct stat st {};
        if (::fstat(options.oldFd, &st) == 0)
            size = std::max(size, st.st_size);
    }
    if (const int err = SyncFd(fd))
        return fail(err);
    if (const int err = Verify(fd, bytes, size))
        return fail(err);
    const FileId id = FileIdOfFd(fd);
    const int closed = CloseFd(fd);
    fd = -1;
    if (closed)
        return fail(closed);
    if (const int err = RenameInto(temp, target, !exists))
        return fail(err);
    // The rename itself reaches the disk with the folder.
    if (const int dir = ::open(Native(fi.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (written)
        *written = id;
    return 0;
}

QString SafeWriteReason(int err)
{
    switch (err) {
    case ELOOP:
        return QStringLiteral("it is a symbolic link; nothing is written through links");
    case ErrCharacterFile:
        return QStringLiteral("it is a character file; an output never replaces one");
    case EISDIR:
        return QStringLiteral("Filename refers to a directory");
    case EINVAL:
        return QStringLiteral("it is not a regular file");
    case EEXIST:
        return QStringLiteral("the file exists already");
    default:
        return QString::fromLocal8Bit(std::strerror(err));
    }
}

bool IsCharacterFileContent(const QString &path)
{
    if (path.endsWith(QStringLiteral(".ktc"), Qt::CaseInsensitive))
        return true;
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    QByteArray bytes;
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, bytes) == 0;
    ::close(fd);
    if (!read)
        return false;
    CharaRecord rec;
    qsizetype consumed = -1;
    if (!RecordFromBytes(bytes, rec, &consumed))
        return false;
    return RecordToBytes(rec) == QByteArrayView(bytes).first(consumed);
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
