/*
 * Low-level file steps of the character list: listing the folder, reading a record along with the
 * offset of its stored number, rewriting that number in place, renaming without replacing, and
 * deleting. Each I/O step runs inside RunStep as a lambda that returns 0 or a file error code.
 * FaultPoint is consulted before a system call, and its error is handled as that call's error. The
 * FileId taken when a file is read lets a later write or delete check that the name still leads to
 * the same file.
 */
#include "sheet/char_files.h"

#include "sheet/char_list.h"
#include "shell/chara_file.h"
#include "shell/file_steps.h"
#include "shell/safe_write.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString &path)
{
    // Converts to the local 8-bit file name encoding that the POSIX calls below expect.
    return QFile::encodeName(path);
}

} // namespace

QStringList FolderEntries(const QString &folder)
{
    // Every entry, hidden ones included, so that a new name chosen against this list also avoids
    // folders and other files.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

QStringList ListCharacterFiles(const QString &folder)
{
    // Hidden files are included; CharacterFileNames decides which names count.
    return CharacterFileNames(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort));
}

qsizetype RecordByteLength(QByteArrayView bytes)
{
    CharaRecord rec;
    // Starts at −1 and stays there when the record does not fit in the bytes.
    qsizetype consumed = -1;
    RecordFromBytes(bytes, rec, &consumed);
    return consumed;
}

ListedFile ReadListedFile(const QString &path, CharaRecord &rec)
{
    // Cleared first, so fields that a short or failed read never reaches stay at their defaults.
    rec = CharaRecord();
    ListedFile result;
    Descriptor d;
    QByteArray content;
    RunStep(path, [&] { return OpenStep(path, O_RDONLY, d); });
    RunStep(path, [&]() -> int {
        // The open step may have been given up at the prompt, leaving no descriptor.
        if (d.fd < 0)
            return FileNotOpen;
        if (const int err = ReadAll(d.fd, content))
            return FileErrorCodeFromErrno(err, path);
        // The identity is taken from the open descriptor, so it names the file actually read even
        // if the name changes later.
        result.id = FileIdOfFd(d.fd);
        qsizetype consumed = -1;
        result.complete = RecordFromBytes(content, rec, &consumed);
        if (result.complete)
            result.numberAt = consumed - qsizetype(sizeof(Integer));
        return 0;
    });
    RunStep(path, [&] { return CloseStep(path, d); });
    return result;
}

void WriteStoredNumber(const QString &path, qsizetype offset, Integer number, FileId expected)
{
    // Little-endian, low byte first. For example, 258 (0x0102) is written as 0x02, 0x01, and −1 as
    // 0xFF, 0xFF.
    const auto bits = static_cast<std::uint16_t>(number);
    const char bytes[2] = {char(bits & 0xFF), char(bits >> 8)};
    Descriptor d;
    // There is no O_CREAT, so the file is never made. O_NOFOLLOW refuses a symbolic link under the
    // name.
    RunStep(path, [&] { return OpenStep(path, O_WRONLY | O_NOFOLLOW, d); });
    // Another file put under the name since it was read is not this one's
    // to renumber; the next pass reads it anew.
    if (expected.valid() && d.fd >= 0 && FileIdOfFd(d.fd) != expected) {
        CloseStep(path, d);
        return;
    }
    RunStep(path, [&]() -> int {
        if (d.fd < 0)
            return FileNotOpen;
        // Two bytes inside the file need no new space: the write either
        // happens or leaves the old number.
        for (;;) {
            if (const int err = FaultPoint())
                return FileErrorCodeFromErrno(err, path);
            // pwrite writes at the absolute offset without moving the file position.
            const ssize_t n = ::pwrite(d.fd, bytes, sizeof bytes, off_t(offset));
            if (n == ssize_t(sizeof bytes))
                break;
            // Interrupted before writing: try again.
            if (n < 0 && errno == EINTR)
                continue;
            // A short write that sets no errno is reported as EIO.
            return FileErrorCodeFromErrno(n < 0 ? errno : EIO, path);
        }
        if (const int err = FaultPoint())
            return FileErrorCodeFromErrno(err, path);
        // EINVAL means this file cannot be synced, which is not treated as a failure.
        if (::fdatasync(d.fd) != 0 && errno != EINVAL)
            return FileErrorCodeFromErrno(errno, path);
        return 0;
    });
    RunStep(path, [&] { return CloseStep(path, d); });
}

int RenameNoReplaceErr(const QString &from, const QString &to)
{
    const QByteArray f = Native(from);
    const QByteArray t = Native(to);
    if (const int err = FaultPoint())
        return err;
#ifdef RENAME_NOREPLACE
    // With RENAME_NOREPLACE, the existence check and the rename happen as one step; a taken name
    // fails with EEXIST.
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS means the kernel or file system lacks the flag, so the fallback below runs.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // A file system without the atomic form: look first.
    struct stat st {};
    // lstat counts even a dangling symbolic link as a taken name.
    if (::lstat(t.constData(), &st) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return ::rename(f.constData(), t.constData()) == 0 ? 0 : errno;
}

bool RenameNoReplace(const QString &from, const QString &to)
{
    return RenameNoReplaceErr(from, to) == 0;
}

bool RenameListedFile(const QString &from, const QString &to)
{
    bool renamed = false;
    RunStep(from, [&]() -> int {
        const int err = RenameNoReplaceErr(from, to);
        renamed = err == 0;
        // A name that another file took meanwhile is no failure: the file
        // keeps its name and the next pass plans again.
        if (err == 0 || err == EEXIST)
            return 0;
        return FileErrorCodeFromErrno(err, from);
    });
    return renamed;
}

void DeleteCharacterFile(const QString &path)
{
    // An invalid FileId matches whatever file is under the name.
    DeleteCharacterFile(path, FileId());
}

bool DeleteCharacterFile(const QString &path, FileId expected)
{
    bool deleted = false;
    RunStep(path, [&]() -> int {
        // Only the file meant: whatever now sits under the name is left.
        if (expected.valid() && FileIdOfPath(path) != expected)
            return 0;
        if (const int err = FaultPoint())
            return FileErrorCodeFromErrno(err, path);
        if (::unlink(Native(path).constData()) != 0)
            return FileErrorCodeFromErrno(errno, path);
        deleted = true;
        return 0;
    });
    return deleted;
}
