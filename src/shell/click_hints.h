// Labels and pictures that act on a click look like it: the pointing-hand
// cursor and a tooltip saying what a click does, from one table.
#pragma once

#include <QString>

class QWidget;

// Gives the controls of the window form (found by objectName) their cursor
// and tooltip. Windows call it once their controls exist.
void ApplyClickHints(QWidget *form);
