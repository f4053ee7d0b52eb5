// The application's style: the desktop's own, with its standard icons made
// once. Every child window asks for the same title-bar and menu icons, and
// the style would draw each afresh from its pictures at every request.
#pragma once

#include <QString>

class QStyle;

// Puts the program's style over the desktop's; once is enough.
void InstallAppStyle();

// The name of the desktop style beneath the program's, for a style made alike.
QString BaseStyleName();
