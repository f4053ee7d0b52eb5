// The one way the program replaces or creates a file: written beside it,
// checked (every write, the flush to disk, the size and the bytes read back),
// then renamed into place. A failure at any point leaves the old file exactly
// as it was and no new, empty or partial file behind. Every system call that
// changes the disk passes through FaultPoint(), the seam the fault tests use.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <sys/types.h>

// A file's identity: device and inode. It follows the file through renames.
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool valid() const { return ino != 0; }
    bool operator==(const FileId &) const = default;
};
FileId FileIdOfFd(int fd);
// The identity of the file at path (a link followed, as reading does);
// invalid when there is none.
FileId FileIdOfPath(const QString &path);

// Test seam: when countdown reaches 0 at a FaultPoint(), that call fails
// with err instead of touching the disk; fired counts the faults injected.
struct FaultInjector {
    int countdown = 0; // 0: off
    int err = 0;
    int fired = 0;
};
FaultInjector &faultInjector();
// 0, or the errno an injected fault makes the next disk change fail with.
int FaultPoint();

// Refusal that is no system error: the target is a character file that an
// output must not replace (an errno value no system call returns).
constexpr int ErrCharacterFile = 10001;

struct SafeWriteOptions {
    // The target must not exist: a file that appeared meanwhile is never replaced.
    bool mustBeNew = false;
    // An output: a character file (by its content) is never replaced.
    bool refuseCharacterFile = false;
    // The old file, open: its bytes after bytes.size() are kept (holes stay
    // holes) and its permissions carried over. -1: none.
    int oldFd = -1;
    // When no file can be made beside the target (a read-only folder), a
    // writable existing target is written in place, its old bytes put back
    // if the write fails.
    bool inPlaceFallback = false;
};

// Writes bytes to path as above. 0 on success, else an errno value (ELOOP
// for a symbolic link at path, EISDIR/EINVAL for a folder or other non-file,
// EEXIST when mustBeNew finds a file, ErrCharacterFile). written receives
// the identity of the file now at path.
int SafeWriteFile(const QString &path, QByteArrayView bytes, const SafeWriteOptions &options = {},
                  FileId *written = nullptr);

// A plain-English reason for an errno value of SafeWriteFile.
QString SafeWriteReason(int err);

// True when the file at path holds a character: a complete record that
// reads back to the very same bytes (read bounded, without blocking).
bool IsCharacterFileContent(const QString &path);

// A file-size limit makes a write fail with EFBIG instead of killing the
// program with SIGXFSZ. Called first thing by every program.
void IgnoreFileSizeSignal();
