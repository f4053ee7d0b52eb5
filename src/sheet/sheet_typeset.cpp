/*
 * Draws the SheetLayout that LayoutSheet builds in two ways that must give the same page.
 * PaintSheetLayout paints its boxes, rules, picture and text lines with a QPainter on any paged
 * device. TypesetSheetHtml writes each item as an absolutely placed div measured in points. Both
 * place text lines from LinesTop, so a box's lines sit centred in it. TypesetSheetPdf paints into
 * an in-memory QPdfWriter whose creator carries trailing spaces, and WithAuthor then rewrites that
 * padded entry into author and creator entries of the same byte length.
 */
#include "sheet/sheet_typeset.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include "shell/chara_record.h"
#include "sheet/sheet_export.h"

namespace {

// Colour of text items marked grey; the HTML page's .g class writes the same value as #707070.
const QColor GreyText(0x70, 0x70, 0x70);

// Left edge of a line of text set in r.
double LineX(const SheetItem &t, const QString &line)
{
    // Left-aligned lines start at the box edge with nothing measured; the other alignments need
    // SheetTextWidth at the item's size.
    if (t.align == Qt::AlignLeft)
        return t.rect.left();
    const double w = SheetTextWidth(line, t.size);
    // Right alignment ends the line at the box's right edge, and any other alignment centres it: a
    // 40pt line in a box from 100 to 200 starts at 100 + (100 − 40) / 2 = 130.
    return t.align == Qt::AlignRight ? t.rect.right() - w : t.rect.left() + (t.rect.width() - w) / 2;
}

// Top of the first line: the lines are centred in their box.
double LinesTop(const SheetItem &t)
{
    // The block is lines × size × SheetLineHeight tall, and the leftover height is split evenly
    // above and below; a block taller than its box starts above the box's top.
    return t.rect.top() + (t.rect.height() - t.size * SheetLineHeight * double(t.lines.size())) / 2;
}

// Lengths for the HTML page, in points with two decimals: 9.5 becomes "9.50pt".
QString Pt(double v) { return QString::number(v, 'f', 2) + QStringLiteral("pt"); }

} // namespace

// Also the creator written into the PDF, which WithAuthor searches for.
QString SheetAuthor() { return QStringLiteral("KTCMT"); }

int PaintSheetLayout(QPagedPaintDevice *device, const SheetLayout &layout, const QImage &portrait)
{
    // A4 with zero margins, so the layout's point coordinates are page coordinates.
    device->setPageSize(QPageSize(QPageSize::A4));
    device->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QPainter p;
    // No page is counted when the painter cannot begin on the device.
    if (!p.begin(device))
        return 0;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // One transform from points to device pixels; a printer that keeps a
    // margin of its own moves the origin by it.
    const double dpi = device->logicalDpiY();
    const QRect paint = device->pageLayout().paintRectPixels(int(dpi));
    // The translation comes before the scale, so its offset is in device pixels, not points.
    p.translate(-paint.left(), -paint.top());
    // Points are 1/72 inch: at 1200 dpi one point becomes 1200 / 72 ≈ 16.67 device pixels, with
    // separate factors for x and y.
    p.scale(device->logicalDpiX() / 72.0, dpi / 72.0);

    QFont font(SheetFontFamily());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    int pages = 0;
    for (const SheetPage &page : layout.pages) {
        // Each layout page after the first asks the device for a new page; if that fails the loop
        // stops and the count holds only the pages begun.
        if (pages > 0 && !device->newPage())
            break;
        ++pages;
        for (const SheetItem &it : page.items) {
            switch (it.kind) {
            case SheetItem::Box:
                // A stroke of 0 or less draws the box with no outline; square caps and mitre joins
                // keep the corners closed.
                p.setPen(it.stroke > 0 ? QPen(Qt::black, it.stroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                       : QPen(Qt::NoPen));
                // An invalid fill colour leaves the inside unpainted.
                p.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
                p.drawRect(it.rect);
                break;
            case SheetItem::Rule:
                // A rule runs from the rect's top-left to its bottom-right corner, so a rect of
                // zero width or height gives a vertical or horizontal line; flat caps end it
                // exactly at those points.
                p.setPen(QPen(Qt::black, it.stroke, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(it.rect.topLeft(), it.rect.bottomRight());
                break;
            case SheetItem::Picture:
                // A null portrait leaves the picture area empty; otherwise the image is stretched
                // to fill the rect.
                if (!portrait.isNull())
                    p.drawImage(it.rect, portrait);
                break;
            case SheetItem::Text: {
                // Text of size 0 or less is skipped before a non-positive point size reaches the
                // font.
                if (it.size <= 0)
                    break;
                // Point size on the device before the transform scales it.
                font.setPointSizeF(it.size * 72.0 / dpi);
                // At 1200 dpi a 10pt item sets 0.6pt, which is 10 units before the transform; the
                // ×16.67 scale then makes it 10 real points.
                p.setFont(font);
                p.setPen(it.grey ? GreyText : QColor(Qt::black));
                const double top = LinesTop(it);
                for (qsizetype i = 0; i < it.lines.size(); ++i) {
                    // Baseline of line i: the block's top plus i line heights plus the baseline
                    // offset, both multiples of the item's size.
                    const double base = top + it.size * (SheetLineHeight * double(i) + SheetBaseline);
                    p.drawText(QPointF(LineX(it, it.lines[i]), base), it.lines[i]);
                }
                break;
            }
            }
        }
    }
    p.end();
    return pages;
}

namespace {

// A PDF text string as Qt's writer spells it: UTF-16 with a byte-order
// mark, high byte first, parentheses and backslashes escaped.
QByteArray PdfString(const QString &s)
{
    // Opens the literal string and writes the big-endian byte-order mark FE FF.
    QByteArray out("(\xfe\xff");
    for (QChar c : s) {
        // Each UTF-16 code unit goes out as two bytes, high then low; a byte equal to (, ) or
        // backslash gets a backslash first, so "(" becomes 00, backslash, 28.
        for (char part : {char(c.unicode() >> 8), char(c.unicode() & 0xff)}) {
            if (part == '(' || part == ')' || part == '\\')
                out.append('\\');
            out.append(part);
        }
    }
    out.append(')');
    return out;
}

// Qt's writer has no author entry: the creator is written with room to
// spare, and that room then takes the author, in place, so that no offset
// of the file moves. Left as it is when the entry is not found once.
constexpr int CreatorRoom = 24;

QByteArray WithAuthor(QByteArray pdf, const QString &creator, const QString &author)
{
    // The padded creator exactly as TypesetSheetPdf sets it: the creator plus CreatorRoom spaces,
    // each space two bytes in UTF-16.
    const QByteArray padded = "/Creator " + PdfString(creator + QString(CreatorRoom, QLatin1Char(' ')));
    // For a five-character author and creator this is 8 + 14 + 1 + 9 + 14 = 46 bytes, while the
    // padded creator is 9 + 62 = 71.
    const QByteArray entries = "/Author " + PdfString(author) + "\n/Creator " + PdfString(creator);
    const qsizetype at = pdf.indexOf(padded);
    // Nothing changes unless the padded entry occurs exactly once and the new entries fit within
    // its bytes.
    if (at < 0 || pdf.indexOf(padded, at + 1) >= 0 || entries.size() > padded.size())
        return pdf;
    // In the example the 25 spare bytes become spaces, so the replaced span keeps its length and
    // every later byte keeps its offset.
    pdf.replace(at, padded.size(), entries + QByteArray(padded.size() - entries.size(), ' '));
    return pdf;
}

} // namespace

QByteArray TypesetSheetPdf(const CharaRecord &rec, const QImage &portrait)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block, so it is gone before bytes is read.
        QPdfWriter pdf(&buf);
        // Device units are 1200 per inch; the layout still works in points through
        // PaintSheetLayout's scale.
        pdf.setResolution(1200);
        pdf.setTitle(DocumentTitle(rec));
        // The creator gets the spare spaces that WithAuthor later fills.
        pdf.setCreator(SheetAuthor() + QString(CreatorRoom, QLatin1Char(' ')));
        PaintSheetLayout(&pdf, LayoutSheet(rec, portrait.size()), portrait);
    }
    // The same name goes in as both author and creator.
    return WithAuthor(bytes, SheetAuthor(), SheetAuthor());
}

QByteArray TypesetSheetHtml(const CharaRecord &rec, const QString &portraitFolder)
{
    QImage portrait;
    // PortraitDataUrl also fills portrait, so the layout is sized from the image the URL carries.
    const QString url = PortraitDataUrl(rec, portraitFolder, &portrait);
    const SheetLayout layout = LayoutSheet(rec, portrait.size());
    const QString family = SheetFontFamily();
    QString html;
    html.reserve(64 * 1024);
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    // The title is escaped, as each text line is below.
    html += DocumentTitle(rec).toHtmlEscaped();
    html += QStringLiteral("</title>\n<style>\n"
                           "@page { size: A4; margin: 0; }\n"
                           "html, body { margin: 0; padding: 0; }\n"
                           "body { background: #8a8a8a; }\n"
                           ".page { position: relative; width: 595.28pt; height: 841pt; margin: 16pt auto; "
                           "background: #fff; overflow: hidden; box-shadow: 0 0 8pt rgba(0, 0, 0, 0.5); color: #000; "
                           "font-family: \"");
    // The sheet's font comes first, then the IPA Gothic names, then any sans-serif.
    html += family;
    // print-color-adjust keeps box fills on printouts, and break-after gives each page div its own
    // printed page.
    html += QStringLiteral("\", \"IPA Pゴシック\", \"IPAGothic\", \"IPAゴシック\", sans-serif; "
                           "-webkit-print-color-adjust: exact; print-color-adjust: exact; }\n"
                           ".page div, .page img { position: absolute; box-sizing: border-box; margin: 0; }\n"
                           ".t { white-space: pre; overflow: visible; font-kerning: none; }\n"
                           ".g { color: #707070; }\n"
                           "@media print {\n"
                           "  body { background: none; }\n"
                           "  .page { margin: 0; box-shadow: none; break-after: page; }\n"
                           "  .page:last-child { break-after: auto; }\n"
                           "}\n"
                           "</style>\n</head>\n<body>\n");
    for (const SheetPage &page : layout.pages) {
        html += QStringLiteral("<div class=\"page\">\n");
        for (const SheetItem &it : page.items) {
            switch (it.kind) {
            case SheetItem::Box: {
                // A painter's stroke lies on the rectangle's edge, half outside.
                const QRectF r = it.rect.adjusted(-it.stroke / 2, -it.stroke / 2, it.stroke / 2, it.stroke / 2);
                // With border-box sizing, a rect at (10, 10) sized 100 × 50 with a 1pt stroke
                // becomes a 101 × 51 div at 9.50pt, 9.50pt, whose border is centred on the
                // original edge.
                html += QStringLiteral("<div style=\"left:%1;top:%2;width:%3;height:%4;")
                            .arg(Pt(r.left()), Pt(r.top()), Pt(r.width()), Pt(r.height()));
                if (it.stroke > 0)
                    html += QStringLiteral("border:%1 solid #000;").arg(Pt(it.stroke));
                if (it.fill.isValid())
                    html += QStringLiteral("background:%1;").arg(it.fill.name());
                html += QStringLiteral("\"></div>\n");
                break;
            }
            case SheetItem::Rule: {
                // A rule of zero width is vertical; any other rule is drawn as horizontal along
                // its top edge.
                const bool vertical = it.rect.width() == 0;
                // The rule becomes a filled div one stroke thick, centred on the line as the
                // painter's pen is: a vertical rule at x = 50 with stroke 2 spans 49 to 51.
                const QRectF r = vertical ? QRectF(it.rect.left() - it.stroke / 2, it.rect.top(), it.stroke,
                                                   it.rect.height())
                                          : QRectF(it.rect.left(), it.rect.top() - it.stroke / 2, it.rect.width(),
                                                   it.stroke);
                html += QStringLiteral("<div style=\"left:%1;top:%2;width:%3;height:%4;background:#000\"></div>\n")
                            .arg(Pt(r.left()), Pt(r.top()), Pt(r.width()), Pt(r.height()));
                break;
            }
            case SheetItem::Picture:
                // Without a data URL the picture area stays empty, as in the painter.
                if (!url.isEmpty())
                    html += QStringLiteral("<img alt=\"肖像\" style=\"left:%1;top:%2;width:%3;height:%4\" src=\"")
                                .arg(Pt(it.rect.left()), Pt(it.rect.top()), Pt(it.rect.width()),
                                     Pt(it.rect.height())) +
                            url + QStringLiteral("\">\n");
                break;
            case SheetItem::Text: {
                // Each line is its own div, one line height tall, at the tops LinesTop gives the
                // painter; the browser places the baseline inside it.
                const double lh = it.size * SheetLineHeight;
                const double top = LinesTop(it);
                // AlignLeft and any other alignment map to left.
                const QString align = it.align == Qt::AlignRight     ? QStringLiteral("right")
                                      : it.align == Qt::AlignHCenter ? QStringLiteral("center")
                                                                     : QStringLiteral("left");
                for (qsizetype i = 0; i < it.lines.size(); ++i) {
                    html += QStringLiteral("<div class=\"t%1\" style=\"left:%2;top:%3;width:%4;height:%5;"
                                           "font-size:%6;line-height:%5;text-align:%7\">")
                                .arg(it.grey ? QStringLiteral(" g") : QString(), Pt(it.rect.left()),
                                     Pt(top + lh * double(i)), Pt(it.rect.width()), Pt(lh),
                                     QString::number(it.size, 'f', 3) + QStringLiteral("pt"), align);
                    html += it.lines[i].toHtmlEscaped();
                    html += QStringLiteral("</div>\n");
                }
                break;
            }
            }
        }
        html += QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    // Encoded as UTF-8, matching the page's meta charset.
    return html.toUtf8();
}
