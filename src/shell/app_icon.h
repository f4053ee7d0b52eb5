// The program's own icon, shown by every window instead of Qt's.
#pragma once

#include <QIcon>
#include <QList>

// The sizes the icon is drawn at (square, in pixels), smallest first.
const QList<int> &AppIconSizes();

// The icon with every drawn size, from the program's resources; each size
// is read when first drawn.
QIcon AppIcon();

// Makes the icon the window icon of every window the program shows.
void InstallAppIcon();
