// The fonts the windows ask for by name ("ＭＳ Ｐゴシック" and the others) and
// the installed families that stand in for them.
#pragma once

#include <QFont>
#include <QString>

// Looks up once which stand-in of each asked-for name is installed. Until
// then, and for a name without an installed stand-in, names map to themselves.
void ResolveFontStandIns();

// The installed family that stands in for an asked-for name, or the name.
QString InstalledFamily(const QString &askedFor);

// The font a window asks for: the installed stand-in in that size, so that
// drawing never has to search for a family that is not there.
QFont ProgramFont(const QString &askedFor, int pointSize);
