// Where the program keeps its characters: beside itself when a Characters
// folder is there (a portable copy or the build folder), otherwise in the
// user's data folder for the program, since an installed program cannot
// write beside itself.
#pragma once

#include <QString>

enum class AppFolderKind {
    Given,    // chosen by the caller (the driver's --app-dir)
    Portable, // the executable's folder holds Characters
    UserData, // the user's data folder for the program
};

struct AppFolderChoice {
    AppFolderKind kind;
    QString folder;
};

// given wins when not empty; then exeDir when exeDir/Characters is a folder;
// otherwise userDataDir (exeDir again when there is none).
AppFolderChoice ChooseAppFolder(const QString &given, const QString &exeDir, const QString &userDataDir);

// The user's data folder for the program (QStandardPaths::AppLocalDataLocation).
QString UserDataFolder();

// Creates Characters/Portraits in the user's data folder when that is the
// choice; a portable or given folder is never touched. False with the
// folder that could not be made in *failed.
bool PrepareAppFolder(const AppFolderChoice &choice, QString *failed = nullptr);
