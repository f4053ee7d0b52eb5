#include "sheet/folder_lock.h"

#include <QDir>
#include <QLockFile>

namespace {
int &Depth()
{
    static int depth = 0;
    return depth;
}
// Long enough for another copy's list pass over a full folder.
constexpr int WaitMs = 10000;
}

FolderLock::FolderLock(const QString &folder)
{
    if (Depth()++ > 0)
        return;
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(QLatin1String(FolderLockName)));
    // A live holder is waited for; a dead one's lock is stale at once.
    if (!m_lock->tryLock(WaitMs))
        m_lock.reset();
}

FolderLock::~FolderLock()
{
    --Depth();
}

bool FolderLock::held() const
{
    return m_lock && m_lock->isLocked();
}
