// The recovery file: the current record kept outside the characters folder,
// in the character file format, so that a crash, a power cut or the close
// box loses at most about a second of work.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include "shell/chara_record.h"

// ktcmt/recovery.ktc in the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share).
QString RecoveryFilePath();

// Writes bytes to path through a temporary file in the same folder, synced
// and then renamed over path (a symbolic link at path is replaced, never
// followed). Creates the folder. 0 or the errno of the failing step; on a
// failure the old file stays as it was.
int WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Removes the temporary files that writes into path's folder left when the
// program was killed in the middle of one (older than a minute, so a write
// of another copy of the program running now is left alone).
void RemoveStaleTemporaries(const QString &path);

// The character in the recovery file, when the file holds exactly one
// complete record whose list indexes are in range; nothing otherwise.
std::optional<CharaRecord> ReadRecoveryFile(const QString &path);
// The same test on bytes.
std::optional<CharaRecord> RecoveryRecordFromBytes(const QByteArray &bytes);

// Keeps the recovery file up to date without blocking the user: the latest
// record given is written on a thread of its own, at most about once a
// second; flush() writes the latest one now and waits for it.
class RecoveryKeeper {
public:
    static RecoveryKeeper &instance();
    // The record changed: it is written within about a second.
    void changed(const CharaRecord &rec);
    // Writes the latest record now (the program is ending).
    void flush(const CharaRecord &rec);
    // Writes done so far (for tests and benchmarks).
    int writes() const;
    // The interval between two writes, in milliseconds (1000).
    void setInterval(int ms);
private:
    RecoveryKeeper();
    struct Impl;
    Impl *d;
};
