// The save dialogs' start folder and the reason a failed save gives, as
// plain functions beside the output menu.
#pragma once

#include <QString>

// The folder a save dialog opens in: the last folder saved to while the
// program runs, while it still exists; else the documents folder when it
// exists; else the home folder. Never a path relative to the program.
QString SaveDialogFolder(const QString &lastFolder, const QString &documentsFolder, const QString &homeFolder);

// The reason shown in "保存エラー" for a write that failed with the system
// error err: Japanese for the common causes (no space left, permission
// denied, read-only file system, missing folder, name too long), else the
// system's own text (systemText, or the system's text for err when empty).
QString SaveErrorReason(int err, const QString &systemText);

// The common system error whose text systemText carries (as a file's error
// string reports it, in the program's locale), 0 when it is none of them.
int SaveErrorFromText(const QString &systemText);
