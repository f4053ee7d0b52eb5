/*
 * Picks the folder that holds the program's characters and gets it ready. ChooseAppFolder ranks
 * three candidates: the caller's folder, the executable's folder, then the user data folder, which
 * UserDataFolder supplies. PrepareAppFolder runs after the choice and creates Characters/Portraits
 * only when user data was chosen.
 */
#include "shell/app_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

AppFolderChoice ChooseAppFolder(const QString &given, const QString &exeDir, const QString &userDataDir)
{
    if (!given.isEmpty())
        return {AppFolderKind::Given, given};
    // Example: an exeDir of /opt/k that holds a Characters folder gives Portable even when
    // userDataDir is set.
    if (!exeDir.isEmpty() && QFileInfo(QDir(exeDir).filePath(QStringLiteral("Characters"))).isDir())
        return {AppFolderKind::Portable, exeDir};
    // Without a home there is no data folder; the program's folder is all there is.
    if (userDataDir.isEmpty())
        return {AppFolderKind::Portable, exeDir};
    return {AppFolderKind::UserData, userDataDir};
}

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

bool PrepareAppFolder(const AppFolderChoice &choice, QString *failed)
{
    if (choice.kind != AppFolderKind::UserData)
        return true;
    const QString portraits = QDir(choice.folder).filePath(QStringLiteral("Characters/Portraits"));
    if (QDir().mkpath(portraits))
        return true;
    if (failed)
        *failed = portraits;
    return false;
}
