// A character file given to the program (from the file manager or the
// command line), shown in the sheet window.
#pragma once

#include <QString>

// Opens the sheet window in sheet mode and shows the character at path as a
// selection in its list would: read into CharaWork, with 呼出 to make it the
// current character. A file of the characters folder keeps its number and
// row; any other file shows as a character without a file, so that 上書
// after 呼出 never writes over a listed character. A file that cannot be
// read goes through the file error prompt.
void OpenCharacterFile(const QString &path);
