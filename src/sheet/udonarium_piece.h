// The character as a piece file for Udonarium: a ZIP holding data.xml and,
// with a portrait, the picture as <sha256>.png. Dropped onto the board's
// table it becomes a piece with the portrait, the figures, the two resources
// and the chat palette of the clipboard piece (the same PieceData).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

struct CharaRecord;
struct PieceData;

// The board skips pictures larger than 2 MiB; ours stay below.
inline constexpr qsizetype UdonariumImageLimit = 2 * 1024 * 1024;

// The portrait as PNG bytes below UdonariumImageLimit: the picture as it is
// when that fits, else scaled down (keeping its proportions) until it does.
// Empty for a null image.
QByteArray UdonariumPng(const QImage &portrait);

// The board's identifier of a picture file: SHA-256 of its bytes, lowercase hex.
QString UdonariumImageId(const QByteArray &fileBytes);

// data.xml: UTF-8, <character> on the table with <data name="character">
// (image, common, detail) and <chat-palette dicebot="">. Every leaf holds its
// value literally (escaped, no CDATA, no whitespace added); imageId may be
// empty.
QByteArray UdonariumXml(const PieceData &piece, const QString &imageId);

// The ZIP of rec with its portrait from portraitFolder (loaded as the
// portrait window loads it; none when there is no readable one). Empty with
// a reason in *error when the archive could not be built.
QByteArray UdonariumZip(const CharaRecord &rec, const QString &portraitFolder, QString *error = nullptr);
// The same from an already loaded portrait (null: none).
QByteArray UdonariumZip(const CharaRecord &rec, const QImage &portrait, QString *error = nullptr);
