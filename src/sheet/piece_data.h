// The labels and figures of a character's piece for online game boards, in
// one plain structure built from a record. Both the clipboard piece and the
// board file are written from it, so the two can never disagree.
#pragma once

#include <QList>
#include <QString>

struct CharaRecord;

enum class PieceEntryKind {
    Value,    // a figure or a short text
    Resource, // a figure that goes down in play: current value and maximum
    Note,     // a text of several lines
};

struct PieceEntry {
    QString label; // unique among all the entries of a piece
    QString value; // the maximum for a resource; numbers as plain decimal text
    PieceEntryKind kind = PieceEntryKind::Value;
    QString current; // a resource's current value
};

struct PieceGroup {
    QString name;
    QList<PieceEntry> entries;
};

// Where an entry stands: groups[group].entries[entry].
struct PieceRef {
    int group = 0;
    int entry = 0;
};

struct PieceData {
    QString name; // 「通名」名前
    QString initiative; // 敏捷度, a plain number
    QString memo; // the sheet's identity line, then the description (line feeds only)
    // リソース, 能力値, 能力値ボーナス, 技能, 戦闘, 情報, in this order.
    QList<PieceGroup> groups;
    // The clipboard piece's params: the same entries in that piece's order.
    QList<PieceRef> params;
    // One command per line ("\n"); every "{label}" names an entry.
    QString palette;

    const PieceEntry &at(PieceRef r) const { return groups[r.group].entries[r.entry]; }
};

PieceData BuildPieceData(const CharaRecord &rec);

// A stored Single as a figure: its shortest text, 0 for a value that is not
// a finite number (a damaged file), so a figure is always a plain number.
QString FigureText(float v);
