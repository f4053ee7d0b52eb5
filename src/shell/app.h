// Start-up shared by the program and the scripted driver.
#pragma once

#include <QString>

// The folder the program keeps its characters beside: the one the driver
// chose, else the executable's folder when it holds Characters, else the
// user's data folder for the program (see app_folder.h).
QString ProgramFolder();
void SetProgramFolder(const QString &folder);

// Font names as the windows ask for them, mapped to installed stand-ins.
void InstallFontSubstitutes();

// Loads Qt's Japanese translations (qtbase_ja.qm from Qt's translations
// folder) into the application; false when they are not installed.
bool InstallQtTranslations();

// Runs the main window's start-up (creates it, opens and arranges the child
// windows, rolls the first character) and shows it.
void StartProgram();

// The character file named on the program's command line (absolute), or ""
// for none; --help, --version and unknown options print and end the program.
QString CharacterFileArgument(const QStringList &arguments);

// The desktop program: start-up, then the event loop.
int RunKtcmt(int argc, char *argv[]);
