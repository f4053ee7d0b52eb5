// Labels and pictures that act on a click look like it: the pointing-hand
// cursor and a tooltip saying what a click does, from one table.
#pragma once

#include <QString>

class QWidget;

struct ClickHint {
    const char *form;    // window objectName
    const char *control; // control objectName
    const char16_t *tip;
};

// Every clickable label and picture of the program's windows.
const ClickHint *ClickHints(int *count);

// Gives the controls of the window form (found by objectName) their cursor
// and tooltip. Windows call it once their controls exist.
void ApplyClickHints(QWidget *form);
