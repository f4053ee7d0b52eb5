// The recent looks of a label: the pixels it painted over its window's plain
// background, kept per caption and state. A figure that steps back to an
// earlier value is copied instead of laid out and drawn again.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

class QLabel;
class QWidget;

// Everything that decides how a label looks, apart from its font and style
// (a change of those empties the label's looks).
struct LabelLook {
    QString text;
    QSize size;
    qint64 palette = 0;
    QRgb under = 0;
    int format = 0;
    int flags = 0;  // enabled, active window, word wrap, direction, text format
    int frame = 0;  // frame style, line width, mid-line width
    int alignment = 0;
    int margin = 0;
    int indent = 0;
    int role = 0;
    bool operator==(const LabelLook &o) const = default;
};

// Each look is kept for the part of the label that was painted (a caption
// change repaints only the inside of a framed label).
class LabelLooks {
public:
    // A kept picture of the look covering the part need; its place in *at.
    const QImage *find(const LabelLook &look, const QRect &need, QPoint *at);
    void keep(const LabelLook &look, const QRect &part, const QImage &picture);
    void clear();
    int size() const;
private:
    struct Entry {
        LabelLook look;
        QRect part;
        QImage picture;
        quint64 used = 0;
    };
    // A handful per label: the values a figure steps between.
    std::array<Entry, 4> m_entries;
    quint64 m_clock = 0;
};

// The colour of the plain background beneath a control (a label, a text
// box): its parent is a plain container that fills itself with one opaque
// colour, the control does not fill itself, and no control painted before it
// overlaps it. Invalid otherwise.
QColor PlainBackgroundUnder(const QWidget *control);

// The label's look now, over the given background, painted into an image of
// the given format.
LabelLook CurrentLabelLook(const QLabel *label, QRgb under, int format);
