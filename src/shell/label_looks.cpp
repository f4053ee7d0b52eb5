/*
 * Keeps up to four painted pictures of a label, each keyed by a LabelLook and the rectangle that
 * was painted. find returns the first filled entry with an equal look whose part contains the
 * wanted rectangle. keep overwrites an empty entry, or else the one used longest ago.
 * PlainBackgroundUnder and CurrentLabelLook supply the background colour and the comparable state
 * that such a key holds.
 */
#include "shell/label_looks.h"

#include <QLabel>

const QImage *LabelLooks::find(const LabelLook &look, const QRect &need, QPoint *at)
{
    for (Entry &e : m_entries) {
        // A kept part larger than need still serves, so a repaint of only a framed label's inside
        // can be cut from a full picture.
        if (!e.picture.isNull() && e.part.contains(need) && e.look == look) {
            // Stamping a hit with the shared clock keeps it from being the next entry that keep
            // evicts.
            e.used = ++m_clock;
            *at = e.part.topLeft();
            return &e.picture;
        }
    }
    return nullptr;
}

void LabelLooks::keep(const LabelLook &look, const QRect &part, const QImage &picture)
{
    // The least recently used entry (an empty one first) makes room.
    Entry *slot = &m_entries[0];
    // With all four filled and used stamps 5, 2, 7, 9, slot starts at the first (5), moves to the
    // second (2) and stays there, so the second is overwritten.
    for (Entry &e : m_entries) {
        if (e.picture.isNull()) {
            slot = &e;
            break;
        }
        if (e.used < slot->used)
            slot = &e;
    }
    slot->look = look;
    slot->part = part;
    slot->picture = picture;
    slot->used = ++m_clock;
}

void LabelLooks::clear()
{
    for (Entry &e : m_entries)
        e = Entry();
}

int LabelLooks::size() const
{
    int n = 0;
    for (const Entry &e : m_entries)
        n += e.picture.isNull() ? 0 : 1;
    return n;
}

QColor PlainBackgroundUnder(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    // The meta-object comparison accepts only a plain QWidget parent, never a subclass of it.
    if (control->autoFillBackground() || !parent || !parent->autoFillBackground()
        || parent->metaObject() != &QWidget::staticMetaObject)
        return {};
    const QBrush bg = parent->palette().brush(parent->backgroundRole());
    if (bg.style() != Qt::SolidPattern || !bg.isOpaque())
        return {};
    const QRect at = control->geometry();
    // Only siblings before the control in the parent's child list are checked, and hidden ones are
    // skipped.
    for (const QObject *o : parent->children()) {
        if (o == control)
            break;
        if (!o->isWidgetType())
            continue;
        const auto *s = static_cast<const QWidget *>(o);
        if (!s->isHidden() && s->geometry().intersects(at))
            return {};
    }
    return bg.color();
}

LabelLook CurrentLabelLook(const QLabel *label, QRgb under, int format)
{
    LabelLook look;
    look.text = label->text();
    look.size = label->size();
    look.palette = label->palette().cacheKey();
    look.under = under;
    look.format = format;
    // Bits 1, 2, 4 and 8 hold the four flags, and the text format starts at bit 4.
    look.flags = (label->isEnabled() ? 1 : 0) | (label->isActiveWindow() ? 2 : 0) | (label->wordWrap() ? 4 : 0)
        | (label->layoutDirection() == Qt::RightToLeft ? 8 : 0) | (int(label->textFormat()) << 4);
    look.frame = label->frameStyle() | (label->lineWidth() << 16) | (label->midLineWidth() << 24);
    look.alignment = int(label->alignment());
    look.margin = label->margin();
    look.indent = label->indent();
    look.role = int(label->foregroundRole());
    return look;
}
