// Serializes the steps that read, renumber, write or delete in the
// characters folder between copies of the program: a lock file in the
// folder, held for one list pass, save, overwrite or delete.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Name of the lock file (never taken for a character: it does not end in .ktc).
inline constexpr const char *FolderLockName = ".ktcmt.lock";

class FolderLock {
public:
    // Takes the lock of folder, waiting a few seconds for another copy; a
    // lock left by a program that died is taken over. Nested locks of one
    // program share the outermost. A folder the lock cannot be made in (read
    // only, full) is worked on without it: nothing can be renamed or created
    // there either.
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    bool held() const;

private:
    std::unique_ptr<QLockFile> m_lock;
};
