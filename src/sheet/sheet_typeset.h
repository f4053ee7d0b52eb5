// The typeset character sheet (see sheet_layout.h) drawn: on a printer or a
// PDF writer with a painter, and as one self-contained HTML page.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include "sheet/sheet_layout.h"

struct CharaRecord;
class QPagedPaintDevice;

// Paints the layout on device, one layout page per device page, scaled from
// points to the device's resolution; the page's margins are set to nothing
// where the device allows it (the layout keeps its own). Returns the number
// of pages, 0 when painting could not start.
int PaintSheetLayout(QPagedPaintDevice *device, const SheetLayout &layout, const QImage &portrait);

// The typeset sheet of rec as an A4 PDF document: vector text in the
// embedded IPA font, the title and author in the document's information.
QByteArray TypesetSheetPdf(const CharaRecord &rec, const QImage &portrait);

// The typeset sheet of rec as one UTF-8 HTML page drawing the same layout
// (the portrait of portraitFolder as a data URL); it prints on A4 pages.
QByteArray TypesetSheetHtml(const CharaRecord &rec, const QString &portraitFolder);

// The author named in the PDF document's information.
QString SheetAuthor();
