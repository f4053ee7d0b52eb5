/*
 * Packs a character record into a zip holding a data.xml that describes the piece and, when there
 * is a portrait, a PNG named by its SHA-256. UdonariumZip shrinks the portrait with UdonariumPng
 * until it is under UdonariumImageLimit, hashes it with UdonariumImageId, and passes that hash to
 * UdonariumXml. UdonariumXml writes the hash as the imageIdentifier, so the XML and the file name
 * match. The XML comes from BuildPieceData's groups and entries, with most texts filtered by
 * XmlText. The archive is built in a memory buffer and comes back empty on any zip failure.
 */
#include "sheet/udonarium_piece.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include "portrait/portrait_rules.h"
#include "shell/chara_record.h"
#include "sheet/piece_data.h"

namespace {

// A failed save leaves the array empty.
QByteArray PngBytes(const QImage &img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// Only what XML 1.0 can hold: a character file's texts may carry control
// characters or broken surrogate pairs, and one would spoil the whole file.
QString XmlText(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A high surrogate followed by a low one is kept as a pair, and both are consumed.
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out += c;
            out += s[++i];
        } else if (c.isSurrogate() || (c.unicode() < 0x20 && c != u'\t' && c != u'\n') || c.unicode() >= 0xfffe) {
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

// <data [type=…] name=…>value</data>: the value written even when empty,
// so every leaf is an open and a close tag with nothing added between.
void Leaf(QXmlStreamWriter &w, const QString &name, const QString &value, const QString &type = QString())
{
    w.writeStartElement(QStringLiteral("data"));
    if (!type.isEmpty())
        w.writeAttribute(QStringLiteral("type"), type);
    w.writeAttribute(QStringLiteral("name"), XmlText(name));
    w.writeCharacters(XmlText(value));
    w.writeEndElement();
}

void Section(QXmlStreamWriter &w, const QString &name)
{
    // Opens a named data element and leaves it open; the caller closes it with writeEndElement
    // after its children.
    w.writeStartElement(QStringLiteral("data"));
    w.writeAttribute(QStringLiteral("name"), name);
}

bool AddEntry(QuaZip &zip, const QString &name, const QByteArray &bytes, bool compress, QString *error)
{
    QuaZipNewInfo info(name);
    // Owner read-write; group and others read-only.
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    QuaZipFile file(&zip);
    // Method 0 stores the bytes uncompressed; a failed open or a short write reports the entry
    // name and the zip error code.
    if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, compress ? Z_DEFLATED : 0) ||
        file.write(bytes) != bytes.size()) {
        if (error)
            *error = QStringLiteral("ZIP: %1 (%2)").arg(name).arg(file.getZipError());
        return false;
    }
    file.close();
    // Closing writes the entry's remaining data, so its error is checked only after close.
    if (file.getZipError() != ZIP_OK) {
        if (error)
            *error = QStringLiteral("ZIP: %1 (%2)").arg(name).arg(file.getZipError());
        return false;
    }
    return true;
}

} // namespace

QByteArray UdonariumPng(const QImage &portrait)
{
    if (portrait.isNull())
        return QByteArray();
    QImage img = portrait;
    QByteArray png = PngBytes(img);
    // PNG size follows the pixel count closely enough that a few rounds of
    // scaling by the square root of the excess get below the limit.
    while (png.size() >= UdonariumImageLimit && (img.width() > 1 || img.height() > 1)) {
        // Each round scales by the square root of limit over size, times 0.95 for margin, kept
        // within 0.25 to 0.95: a PNG four times the limit gives 0.475 per side, and one just over
        // it about 0.945.
        const double f = std::clamp(std::sqrt(double(UdonariumImageLimit) / double(png.size())) * 0.95, 0.25, 0.95);
        // The original portrait is rescaled each round, so the factors compound without resampling
        // a scaled copy; neither side goes below 1 pixel.
        img = portrait.scaled(std::max(1, int(img.width() * f)), std::max(1, int(img.height() * f)),
                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        png = PngBytes(img);
    }
    // Once the image is 1 × 1 it is returned even if still over the limit.
    return png;
}

QString UdonariumImageId(const QByteArray &fileBytes)
{
    // Lower-case hex of the hash, 64 characters; equal bytes give equal ids.
    return QString::fromLatin1(QCryptographicHash::hash(fileBytes, QCryptographicHash::Sha256).toHex());
}

QByteArray UdonariumXml(const PieceData &piece, const QString &imageId)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();

    w.writeStartElement(QStringLiteral("character"));
    // The piece starts at the table's origin with no height, rotation or roll.
    w.writeAttribute(QStringLiteral("location.name"), QStringLiteral("table"));
    w.writeAttribute(QStringLiteral("location.x"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("location.y"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("posZ"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("rotate"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("roll"), QStringLiteral("0"));

    Section(w, QStringLiteral("character"));
    Section(w, QStringLiteral("image"));
    // With no portrait the id is empty, and the leaf is still written with no text.
    Leaf(w, QStringLiteral("imageIdentifier"), imageId, QStringLiteral("image"));
    w.writeEndElement();
    Section(w, QStringLiteral("common"));
    Leaf(w, QStringLiteral("name"), piece.name);
    Leaf(w, QStringLiteral("size"), QStringLiteral("1"));
    w.writeEndElement();
    Section(w, QStringLiteral("detail"));
    // Each group becomes a data section holding its entries in order.
    for (const PieceGroup &g : piece.groups) {
        Section(w, g.name);
        for (const PieceEntry &e : g.entries) {
            switch (e.kind) {
            case PieceEntryKind::Value: Leaf(w, e.label, e.value); break;
            case PieceEntryKind::Note: Leaf(w, e.label, e.value, QStringLiteral("note")); break;
            case PieceEntryKind::Resource:
                w.writeStartElement(QStringLiteral("data"));
                // A resource carries e.current as its currentValue attribute and e.value as its
                // text.
                w.writeAttribute(QStringLiteral("type"), QStringLiteral("numberResource"));
                w.writeAttribute(QStringLiteral("currentValue"), e.current);
                w.writeAttribute(QStringLiteral("name"), XmlText(e.label));
                w.writeCharacters(e.value);
                w.writeEndElement();
                break;
            }
        }
        w.writeEndElement();
    }
    w.writeEndElement(); // detail
    w.writeEndElement(); // character data

    w.writeStartElement(QStringLiteral("chat-palette"));
    // The dicebot attribute is written empty.
    w.writeAttribute(QStringLiteral("dicebot"), QString());
    w.writeCharacters(XmlText(piece.palette));
    w.writeEndElement();

    w.writeEndElement(); // character
    w.writeEndDocument();
    return out;
}

QByteArray UdonariumZip(const CharaRecord &rec, const QImage &portrait, QString *error)
{
    const QByteArray png = UdonariumPng(portrait);
    // With no PNG there is no id: the XML names no image, and the zip holds data.xml alone.
    const QString id = png.isEmpty() ? QString() : UdonariumImageId(png);
    const QByteArray xml = UdonariumXml(BuildPieceData(rec), id);

    QByteArray bytes;
    QBuffer buf(&bytes);
    QuaZip zip(&buf);
    // The archive is built in memory, where it can seek back: no data descriptors.
    zip.setDataDescriptorWritingEnabled(false);
    if (!zip.open(QuaZip::mdCreate)) {
        if (error)
            *error = QStringLiteral("ZIP: %1").arg(zip.getZipError());
        return QByteArray();
    }
    // data.xml is deflated; once an entry fails, ok stays false and no later entry is added.
    bool ok = AddEntry(zip, QStringLiteral("data.xml"), xml, true, error);
    // PNG is compressed already.
    if (ok && !png.isEmpty())
        ok = AddEntry(zip, id + QStringLiteral(".png"), png, false, error);
    zip.close();
    // The archive is closed even after a failed entry; its own error is reported only when the
    // entries succeeded, so the first message stands.
    if (ok && zip.getZipError() != ZIP_OK) {
        if (error)
            *error = QStringLiteral("ZIP: %1").arg(zip.getZipError());
        ok = false;
    }
    // Any failure yields an empty array; error is written only when it is not null.
    return ok ? bytes : QByteArray();
}

QByteArray UdonariumZip(const CharaRecord &rec, const QString &portraitFolder, QString *error)
{
    QImage portrait;
    // portrait starts null; if LoadPortrait leaves it so, the zip has no image.
    LoadPortrait(portraitFolder, rec.PortraitFile, portrait);
    return UdonariumZip(rec, portrait, error);
}
