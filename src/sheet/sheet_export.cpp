/*
 * Turns a character record and its sheet text into the outputs: the piece as a JSON object and
 * compact text, the params and palette, the sheet text as CR LF bytes, an HTML page with the
 * portrait inlined, painted pages for PDF or a printer, and a checked file write with the
 * file-name and title helpers. Each piece function rebuilds PieceData from the record, so the
 * JSON, the params list and the palette share one source. The HTML path loads the portrait itself
 * through PortraitDataUrl, while SheetPdf paints whatever picture its caller passes. No state is
 * kept between calls.
 */
#include "sheet/sheet_export.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include "shell/safe_write.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include "abilities/ability_rules.h"
#include "abilities/race_tables.h"
#include "portrait/portrait_rules.h"
#include "shell/chara_record.h"
#include "shell/cp932.h"
#include "shell/numtext.h"
#include "sheet/piece_data.h"
#include "sheet/sheet_text.h"

namespace {

// A figure as JSON number: the double of its plain text, so 9.5 stays 9.5
// and 9.1 does not become 9.100000381.
QJsonValue JsonNumber(const QString &figure)
{
    const double d = figure.toDouble();
    return std::isfinite(d) ? QJsonValue(d) : QJsonValue(0);
}

// Every line break, whatever it was, as "\n".
QString ToLf(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

} // namespace

// ---------------------------------------------------------------- piece

QList<PieceParam> PieceParams(const CharaRecord &rec)
{
    const PieceData d = BuildPieceData(rec);
    QList<PieceParam> params;
    // The pairs follow d.params, the clipboard order, not the group order.
    for (PieceRef r : d.params)
        params.append({d.at(r).label, d.at(r).value});
    return params;
}

QString ChatPalette(const CharaRecord &rec) { return BuildPieceData(rec).palette; }

QJsonObject PieceJson(const CharaRecord &rec)
{
    const PieceData d = BuildPieceData(rec);
    QJsonObject data;
    data.insert(QStringLiteral("name"), d.name);
    data.insert(QStringLiteral("initiative"), JsonNumber(d.initiative));
    data.insert(QStringLiteral("memo"), d.memo);

    QJsonArray status;
    for (const PieceGroup &g : d.groups) {
        for (const PieceEntry &e : g.entries) {
            // Only resource entries go into status: the current text becomes "value" and the
            // maximum becomes "max".
            if (e.kind != PieceEntryKind::Resource)
                continue;
            QJsonObject s;
            s.insert(QStringLiteral("label"), e.label);
            s.insert(QStringLiteral("value"), JsonNumber(e.current));
            s.insert(QStringLiteral("max"), JsonNumber(e.value));
            status.append(s);
        }
    }
    data.insert(QStringLiteral("status"), status);

    QJsonArray params;
    // The params keep their figures as text, in the same order PieceParams returns.
    for (PieceRef r : d.params) {
        QJsonObject o;
        o.insert(QStringLiteral("label"), d.at(r).label);
        o.insert(QStringLiteral("value"), d.at(r).value);
        params.append(o);
    }
    data.insert(QStringLiteral("params"), params);
    // The commands are the palette text, one command per line feed.
    data.insert(QStringLiteral("commands"), d.palette);

    QJsonObject piece;
    piece.insert(QStringLiteral("kind"), QStringLiteral("character"));
    piece.insert(QStringLiteral("data"), data);
    return piece;
}

QString PieceText(const CharaRecord &rec)
{
    // toJson returns UTF-8 bytes, which are turned back into a QString for the clipboard.
    return QString::fromUtf8(QJsonDocument(PieceJson(rec)).toJson(QJsonDocument::Compact));
}

// ---------------------------------------------------------------- text

QByteArray SheetTextBytes(const QString &sheetText, TextEncoding encoding)
{
    // A description typed with bare line feeds still gives CR LF lines.
    const QString text = ToLf(sheetText).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (encoding == TextEncoding::Cp932)
        return EncodeCP932(text, std::numeric_limits<int>::max());
    // Any encoding other than Cp932 gives plain UTF-8, with no byte-order mark.
    return text.toUtf8();
}

// ---------------------------------------------------------------- pictures

QImage SheetPortrait(const CharaRecord &rec, const QString &portraitFolder)
{
    QImage img;
    // The image stays null when there is no portrait to load.
    LoadPortrait(portraitFolder, rec.PortraitFile, img);
    return img;
}

// ---------------------------------------------------------------- HTML

QString PortraitDataUrl(const CharaRecord &rec, const QString &portraitFolder, QImage *picture)
{
    QImage portrait;
    QByteArray fileBytes;
    QString url;
    // Only a zero result counts as loaded; any other result leaves the URL empty.
    if (LoadPortrait(portraitFolder, rec.PortraitFile, portrait, &fileBytes) == 0) {
        // JPEG stays as it is; anything else (a BMP) goes in as PNG, which
        // every browser shows and which is far smaller.
        QByteArray bytes;
        QString mime;
        QBuffer file(&fileBytes);
        file.open(QIODevice::ReadOnly);
        // The format is read from the file's own bytes through a buffer, not from its name.
        if (QImageReader::imageFormat(&file) == "jpeg") {
            bytes = fileBytes;
            mime = QStringLiteral("image/jpeg");
        } else {
            QBuffer buf(&bytes);
            buf.open(QIODevice::WriteOnly);
            // The decoded picture is encoded afresh as PNG.
            portrait.save(&buf, "PNG");
            mime = QStringLiteral("image/png");
        }
        url = QStringLiteral("data:") + mime + QStringLiteral(";base64,") + QString::fromLatin1(bytes.toBase64());
    }
    // The caller gets the picture only together with a URL, and a null image otherwise.
    if (picture)
        *picture = url.isEmpty() ? QImage() : portrait;
    return url;
}

QByteArray SheetHtml(const CharaRecord &rec, const QString &sheetText, const QString &portraitFolder)
{
    QString img;
    // The page needs only the URL, so no picture is requested.
    const QString url = PortraitDataUrl(rec, portraitFolder, nullptr);
    if (!url.isEmpty())
        img = QStringLiteral("<img class=\"portrait\" alt=\"肖像\" src=\"") + url + QStringLiteral("\">\n");
    const QString title = DocumentTitle(rec);
    QString html;
    html += QStringLiteral(
        "<!DOCTYPE html>\n"
        "<html lang=\"ja\">\n"
        "<head>\n"
        "<meta charset=\"utf-8\">\n"
        "<title>");
    // The title and the sheet text are HTML-escaped, so a "<" or "&" in a name or description
    // stays text rather than becoming markup.
    html += title.toHtmlEscaped();
    html += QStringLiteral(
        "</title>\n"
        "<style>\n"
        "body { margin: 2em; color: #000; background: #fff; }\n"
        "img.portrait { display: block; width: 35mm; height: auto; margin: 0 0 1em 0; }\n"
        "pre.sheet { font-family: \"IPAGothic\", \"IPAゴシック\", \"MS Gothic\", \"ＭＳ ゴシック\", "
        "\"Osaka-Mono\", monospace; font-size: 11pt; line-height: 1.35; white-space: pre; margin: 0; }\n"
        "@media print {\n"
        "  @page { size: A4; margin: 15mm; }\n"
        "  body { margin: 0; }\n"
        "  pre.sheet { font-size: 9.5pt; }\n"
        "}\n"
        "</style>\n"
        "</head>\n"
        "<body>\n");
    html += img;
    html += QStringLiteral("<pre class=\"sheet\">");
    html += ToLf(sheetText).toHtmlEscaped();
    html += QStringLiteral("</pre>\n</body>\n</html>\n");
    return html.toUtf8();
}

// ---------------------------------------------------------------- PDF and print

int PaintSheet(QPagedPaintDevice *device, const QString &sheetText, const QImage &portrait)
{
    QPainter p;
    // When the painter cannot begin on the device, no page is painted and 0 is returned.
    if (!p.begin(device))
        return 0;
    // Device units per millimetre, at 25.4 mm to the inch: at 300 dpi this is about 11.8.
    const double dpmm = device->logicalDpiY() / 25.4;
    const double width = device->width();
    const double height = device->height();

    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(10.0);
    const QStringList lines = ToLf(sheetText).split(QLatin1Char('\n'));
    {
        // Widths are measured for this device, so they compare directly with its width.
        QFontMetricsF fm(font, device);
        double widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest > width)
            font.setPointSizeF(std::max(4.0, 10.0 * width / widest));
    }
    p.setFont(font);
    const QFontMetricsF fm(font, device);

    double y = 0;
    if (!portrait.isNull()) {
        // The sheet window's portrait box, 35 mm wide, keeping the picture's proportions.
        const QSizeF box(35 * dpmm, 35 * dpmm * 3855.0 / 2535.0);
        const QSizeF size = QSizeF(portrait.size()).scaled(box, Qt::KeepAspectRatio);
        p.drawImage(QRectF(QPointF(0, 0), size), portrait);
        // The text begins 5 mm below the picture.
        y = size.height() + 5 * dpmm;
    }
    int pages = 1;
    const double step = fm.lineSpacing();
    for (const QString &line : lines) {
        // A page is started only when something already sits on this one (y > 0), so a single line
        // taller than the page is drawn rather than starting endless pages.
        if (y + step > height && y > 0) {
            device->newPage();
            ++pages;
            y = 0;
        }
        // drawText takes a baseline, hence the ascent is added to the line's top.
        p.drawText(QPointF(0, y + fm.ascent()), line);
        y += step;
    }
    p.end();
    return pages;
}

QByteArray SheetPdf(const QString &sheetText, const QImage &portrait, const QString &title)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the bytes are returned, so by then everything
        // it wrote is in the buffer.
        QPdfWriter pdf(&buf);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // With 15 mm margins, the painted width and height are those of the area inside them.
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("KTCMT"));
        PaintSheet(&pdf, sheetText, portrait);
    }
    return bytes;
}

// ---------------------------------------------------------------- files

bool SaveFileAtomically(const QString &path, const QByteArray &bytes, QString *error, int *err)
{
    SafeWriteOptions o;
    o.refuseCharacterFile = true;
    // SafeWriteFile's result is 0 on success and otherwise an error code.
    const int e = SafeWriteFile(path, bytes, o);
    if (err)
        *err = e;
    // The reason text is filled only on failure, and only when asked for.
    if (e && error)
        *error = SafeWriteReason(e);
    return e == 0;
}

QString DocumentTitle(const CharaRecord &rec)
{
    return rec.Name.isEmpty() ? QStringLiteral("キャラクターシート") : rec.Name + QStringLiteral(" - キャラクターシート");
}

QString ExportBaseName(const CharaRecord &rec)
{
    QString name = rec.Name.trimmed();
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("character") : name;
}
