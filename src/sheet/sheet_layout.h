// The typeset A4 character sheet as data: boxes, rules, texts and the
// portrait placed in points on the page, each text already set at the size
// that fits its box. The PDF, the print-out and the HTML page all draw this
// one list, so they agree with each other by construction.
#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

struct CharaRecord;

struct SheetItem {
    enum Kind { Box, Rule, Text, Picture };
    Kind kind = Box;
    // Box: the frame (and fill); Rule: a line from top-left to top-right
    // (horizontal) or top-left to bottom-left (width 0); Text: the box the
    // lines must fit in; Picture: where the portrait goes.
    QRectF rect;
    double stroke = 0; // line width in points; 0 draws no frame
    QColor fill;       // invalid: not filled
    // Text only: the lines as broken, their size in points and placement.
    QStringList lines;
    double size = 0;
    int align = 0;    // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight
    bool grey = false; // a printed hint rather than a figure
    QString role;      // what the item shows, for the tests ("name", "label", ...)
};

struct SheetPage {
    QList<SheetItem> items;
};

struct SheetLayout {
    QSizeF page; // A4 in points
    QList<SheetPage> pages;
};

// Line height of a text as a multiple of its size, and where the baseline
// lies within the first line (a multiple of the size from its top).
inline constexpr double SheetLineHeight = 1.25;
inline constexpr double SheetBaseline = 1.0;

// The font family of every text of the sheet; the HTML names it too.
QString SheetFontFamily();
// Advance width in points of text set at size points in the sheet's font.
double SheetTextWidth(const QString &text, double size);

// The sheet of rec. portrait: the picture's size in pixels, or an empty size
// when there is none (an empty framed box is drawn then).
SheetLayout LayoutSheet(const CharaRecord &rec, const QSize &portrait);
