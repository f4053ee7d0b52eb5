// What screen readers and keyboard users need from a window: every control
// named after the caption beside it, caption labels as buddies, read-only
// figures read with their heading, clickable labels reachable by Tab, and a
// tab order that follows the layout. Applied once when a window is built.
#pragma once

#include <QList>
#include <QString>

class QWidget;

// Names, descriptions, buddies, clickable labels and the tab order of one
// window (a child window or the sheet window), by the objectNames of its controls.
void SetUpWindowAccess(QWidget *window);

// The window's focusable controls in layout order: top to bottom, left to
// right, a column beside a tall control read down before moving right.
QList<QWidget *> LayoutTabOrder(QWidget *window);

// Gives the focus to the first control of the window, in tab order, that
// can take it now (shown and enabled).
void FocusFirstControl(QWidget *window);
