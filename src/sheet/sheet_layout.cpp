/*
 * Lays out the printable sheet as positioned items on A4 pages measured in points: boxes, rules,
 * texts with their chosen size and line breaks, and a slot for the portrait picture. A shared
 * Measure caches each character's advance at a size of 100 in the sheet font; Prepare turns a text
 * into those advances, and Wrap and FitText use them to choose a size and line breaks that keep
 * each text inside its box. Builder appends every item to the last page of its SheetLayout.
 * LayoutSheet works through the sections from top to bottom, carrying y downward, and only the
 * description can spill onto further pages, through ContinueDescription.
 */
#include "sheet/sheet_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include "abilities/ability_rules.h"
#include "equipment/equip_rules.h"
#include "shell/chara_record.h"
#include "shell/indexes.h"
#include "sheet/sheet_text.h"

namespace {

// A4 in points, and a 10 mm margin all round.
constexpr double PageW = 595.28;
constexpr double PageH = 841.89;
constexpr double Margin = 28.35;
constexpr double X0 = Margin;
constexpr double X1 = PageW - Margin;
// With the 28.35 pt margin, the content is 595.28 − 56.70 = 538.58 pt wide and ends at y = 813.54.
constexpr double ContentW = X1 - X0;
constexpr double Bottom = PageH - Margin;

constexpr double Thick = 0.9; // section frames
constexpr double Thin = 0.4;  // cell lines
// Band shades section headings; HeadCell shades table header rows and label cells.
const QColor Band(0xdd, 0xdd, 0xdd);
const QColor HeadCell(0xf0, 0xf0, 0xf0);

// Texts are set with a little room to spare, so a browser's or a printer's
// own measuring never pushes them out of their boxes.
constexpr double Slack = 0.96;
// LabelSize is the grey caption size, ValueSize the default value size, and SkillRow the row
// height of both skill tables.
constexpr double LabelSize = 6.5;
constexpr double ValueSize = 9.5;
constexpr double SkillRow = 13.5;

// N and NF give the text of a whole figure through FullWidthNumber, as Tenths does for a figure
// kept in tenths (125 shows as 12.5).
QString N(long long v) { return FullWidthNumber(v, 0); }
QString NF(float v) { return FullWidthNumber(v, 0); }
// A figure kept in tenths, with at most one decimal, in full-width digits.
QString Tenths(int tenths) { return FullWidthNumber(float(tenths) / 10.0f, 0); }

// Advances of single characters in the sheet's font at 100 points.
struct Measure {
    QFont font;
    QHash<char32_t, double> cache;
    Measure()
    {
        font.setFamily(SheetFontFamily());
        // Hinting and kerning are off, so a text's width is just the sum of its characters'
        // advances, which is how Prepare and SheetTextWidth measure it.
        font.setPixelSize(100);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(false);
    }
    // The character of text at pos, len code units long (2 for a surrogate pair).
    double advance(const QString &text, qsizetype pos, int len)
    {
        // The key is the code point, so a surrogate pair is cached as one character.
        const char32_t key = len == 2 ? QChar::surrogateToUcs4(text[pos], text[pos + 1]) : text[pos].unicode();
        auto it = cache.constFind(key);
        if (it != cache.constEnd())
            return *it;
        // Each character is measured only once; every later lookup comes from the cache.
        const double w = QFontMetricsF(font).horizontalAdvance(text.mid(pos, len));
        cache.insert(key, w);
        return w;
    }
};

Measure &Metrics()
{
    // A single Measure, built on first use, is shared by all layouts, and its cache is never
    // cleared.
    static Measure m;
    return m;
}

// The characters of a text with their advances at 100 points; a line
// break is a glyph of negative advance.
struct Glyph {
    qsizetype pos;
    int len;
    double adv;
};

std::vector<Glyph> Prepare(const QString &text)
{
    std::vector<Glyph> out;
    out.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n')) {
            // A line break is stored with advance −1, which Wrap reads as a forced break and
            // SheetTextWidth counts as zero.
            out.push_back({i, 1, -1});
            continue;
        }
        // A high surrogate followed by a low one is one glyph of two code units; a lone surrogate
        // is measured by itself.
        const int len = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        out.push_back({i, len, Metrics().advance(text, i, len)});
        // Skips the low half of a pair.
        i += len - 1;
    }
    return out;
}

// Marks that Japanese typesetting keeps off the start of a line.
bool NoLineStart(QChar c)
{
    static const QString marks = QStringLiteral("、。，．,.）」』】〕］｝〉》!！?？・：；ー～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ");
    return marks.contains(c);
}

// Lines of text broken greedily so that none is wider than width at size
// (Japanese text breaks between any two characters); false when one
// character alone is wider, or when more than maxLines lines are needed.
// The lines go to *lines only when it is given.
bool Wrap(const QString &text, const std::vector<Glyph> &glyphs, double size, double width, int maxLines,
          QStringList *lines)
{
    // Example: a width of 100 pt at size 10 gives a limit of 1000 in the 100-size units.
    const double limit = width / size * 100.0; // in units of the 100-point advances
    int count = 0;
    qsizetype start = 0;
    double w = 0;
    QStringList out;
    // close ends the line just before end and records it when lines are wanted; it returns false
    // once the count passes maxLines.
    auto close = [&](qsizetype end) {
        if (lines)
            out.append(text.mid(start, end - start));
        return ++count <= maxLines;
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph &g = glyphs[i];
        if (g.adv < 0) {
            // A forced break closes the line at the break, and the next line starts after the
            // break character.
            if (!close(g.pos))
                return false;
            start = g.pos + 1;
            w = 0;
            continue;
        }
        // A single character wider than the whole line cannot fit at this size, however the text
        // is broken.
        if (g.adv > limit)
            return false;
        // g.pos > start keeps at least one character on each line.
        if (w + g.adv > limit && g.pos > start) {
            // A closing mark never starts a line: the character before it
            // goes down with it when the line keeps something else.
            qsizetype at = g.pos;
            // The pull-back applies only when the previous glyph is a character, is not the line's
            // first, and fits on one line together with the mark.
            if (NoLineStart(text[g.pos]) && i > 0 && glyphs[i - 1].adv >= 0 && glyphs[i - 1].pos > start &&
                glyphs[i - 1].adv + g.adv <= limit)
                at = glyphs[i - 1].pos;
            if (!close(at))
                return false;
            start = at;
            // The new line already holds the pulled-back character, whose advance is counted here;
            // the current glyph is added just below.
            w = at == g.pos ? 0 : glyphs[i - 1].adv;
        }
        w += g.adv;
    }
    // The last line runs to the end of the text, so an empty text, or one ending in a line feed,
    // still closes one (empty) line.
    if (!close(text.size()))
        return false;
    if (lines)
        *lines = out;
    return true;
}

bool Wrap(const QString &text, double size, double width, int maxLines, QStringList *lines)
{
    return Wrap(text, Prepare(text), size, width, maxLines, lines);
}

// Line breaks and control characters of a stored text, as set on the sheet.
QString Clean(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (QChar &c : s) {
        // Control characters other than line feed, such as tabs, become spaces.
        if (c.unicode() < 0x20 && c != QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return s;
}

struct Fit {
    QStringList lines;
    double size = 0;
};

// The text set in a box of w × h: at the preferred size on one line when it
// fits, else smaller on one line down to minSingle, else wrapped at the
// largest size whose lines fit. Never cut: the size goes down as far as
// needed.
Fit FitText(const QString &raw, double w, double h, double pref, double minSingle, bool wrap)
{
    const QString text = Clean(raw);
    const double width = w * Slack;
    Fit f;
    if (!text.contains(QLatin1Char('\n'))) {
        const double natural = SheetTextWidth(text, pref);
        // Example: at pref 9.5 a text 190 wide in a width of 95 gives 4.75; the size is also
        // capped so that one line's height fits h.
        double s = natural > width ? pref * width / natural : pref;
        s = std::min(s, h / SheetLineHeight);
        // Below minSingle, a wrapping text goes on to the wrapped search; a non-wrapping one keeps
        // the small single line. Text with line breaks always takes the wrapped search.
        if (s >= minSingle || !wrap) {
            f.lines = QStringList{text};
            f.size = s;
            return f;
        }
    }
    // Largest size whose wrapped lines fit, by bisection over the size.
    const std::vector<Glyph> glyphs = Prepare(text);
    // Bounded: at a vanishing size the count would not fit an int.
    auto maxLines = [h](double size) { return int(std::min(1e7, h / (size * SheetLineHeight) + 1e-9)); };
    double lo = 0.0, hi = std::min(pref, h / SheetLineHeight);
    QStringList best;
    // The largest allowed size is tried first, since it needs no search when it fits.
    if (Wrap(text, glyphs, hi, width, maxLines(hi), &best)) {
        f.lines = best;
        f.size = hi;
        return f;
    }
    // Thirty halvings narrow the gap between a size that fits and one that does not to hi / 2^30.
    for (int i = 0; i < 30; ++i) {
        const double mid = (lo + hi) / 2;
        if (Wrap(text, glyphs, mid, width, maxLines(mid), nullptr))
            lo = mid;
        else
            hi = mid;
    }
    // lo stays 0 only when no tried size fits; otherwise the lines are made again at lo, since the
    // search did not keep them.
    if (lo > 0)
        Wrap(text, glyphs, lo, width, maxLines(lo), &best);
    if (best.isEmpty()) {
        // Nothing but a vanishing size would do; one line at the size that fits.
        best = QStringList{text};
        // The divisor is kept at least 1, so a text of zero width cannot divide by zero.
        lo = std::min(pref * width / std::max(1.0, SheetTextWidth(text, pref)), h / SheetLineHeight);
    }
    f.lines = best;
    f.size = lo;
    return f;
}

class Builder {
public:
    SheetLayout layout;

    Builder()
    {
        layout.page = QSizeF(PageW, PageH);
        // The layout always has at least one page, so page() always has a last page to return.
        layout.pages.append(SheetPage());
    }
    SheetPage &page() { return layout.pages.last(); }

    void box(const QRectF &r, double stroke, const QColor &fill = QColor())
    {
        SheetItem it;
        it.kind = SheetItem::Box;
        it.rect = r;
        it.stroke = stroke;
        it.fill = fill;
        page().items.append(it);
    }
    void hrule(double x0, double x1, double y, double stroke = Thin)
    {
        SheetItem it;
        it.kind = SheetItem::Rule;
        // A rule is a rectangle of zero height (or zero width in vrule), with its stroke as the
        // line width.
        it.rect = QRectF(x0, y, x1 - x0, 0);
        it.stroke = stroke;
        page().items.append(it);
    }
    void vrule(double x, double y0, double y1, double stroke = Thin)
    {
        SheetItem it;
        it.kind = SheetItem::Rule;
        it.rect = QRectF(x, y0, 0, y1 - y0);
        it.stroke = stroke;
        page().items.append(it);
    }
    // A text in r (already inside its cell's padding).
    void text(const QRectF &r, const QString &s, double pref, int align, const QString &role, bool wrap = true,
              bool grey = false, double minSingle = 0)
    {
        // An empty text adds no item at all.
        if (s.isEmpty())
            return;
        // Without an explicit minSingle, a single line may shrink to 60% of its preferred size
        // before it wraps.
        const Fit f = FitText(s, r.width(), r.height(), pref, minSingle > 0 ? minSingle : pref * 0.6, wrap);
        SheetItem it;
        it.kind = SheetItem::Text;
        it.rect = r;
        it.lines = f.lines;
        it.size = f.size;
        it.align = align;
        it.grey = grey;
        it.role = role;
        page().items.append(it);
    }
    // A framed cell with a small caption at its top left and the value below.
    void field(const QRectF &r, const QString &label, const QString &value, const QString &role,
               double size = ValueSize, int align = Qt::AlignLeft)
    {
        box(r, Thin);
        // The caption sits in a 7.6 pt strip at the top, grey and never wrapped; the value fills
        // the cell from 9.2 pt down.
        text(QRectF(r.left() + 2.5, r.top() + 1.2, r.width() - 5, 7.6), label, LabelSize, Qt::AlignLeft,
             QStringLiteral("label"), false, true);
        text(QRectF(r.left() + 4, r.top() + 9.2, r.width() - 8, r.height() - 10.4), value, size, align, role);
    }
    // A section heading: a shaded band across the section's width.
    void heading(double x, double y, double w, const QString &title)
    {
        // The band is 13 pt high, which is why every caller moves y down by 13 after a heading.
        box(QRectF(x, y, w, 13), Thick, Band);
        text(QRectF(x + 5, y + 1.5, w - 10, 10), title, 8.5, Qt::AlignLeft, QStringLiteral("heading"), false);
    }
    // A cell's text, padded inside the cell.
    void cell(const QRectF &r, const QString &s, const QString &role, double size = ValueSize,
              int align = Qt::AlignHCenter, bool grey = false)
    {
        // The text sits 4 pt in from the sides and 1.2 pt in from the top and bottom.
        text(r.adjusted(4, 1.2, -4, -1.2), s, size, align, role, true, grey);
    }

    // A table: columns of the given widths, a shaded header row, then rows.
    // cells[r][c] are the values; roles name the columns.
    void table(double x, double y, const QList<double> &widths, const QStringList &heads, double headH,
               const QList<QStringList> &cells, double rowH, const QStringList &roles,
               const QList<int> &aligns = {})
    {
        double w = 0;
        for (double cw : widths)
            w += cw;
        const double h = headH + rowH * double(cells.size());
        // The unstroked shaded header is added before the frame and rules, so those are drawn over
        // it.
        box(QRectF(x, y, w, headH), 0, HeadCell);
        box(QRectF(x, y, w, h), Thick);
        hrule(x, x + w, y + headH, Thin);
        // Rules separate the rows, so n rows get n − 1 of them below the header rule.
        for (qsizetype r = 1; r < cells.size(); ++r)
            hrule(x, x + w, y + headH + rowH * double(r), Thin);
        double cx = x;
        for (qsizetype c = 0; c < widths.size(); ++c) {
            if (c > 0)
                vrule(cx, y, y + h, Thin);
            cell(QRectF(cx, y, widths[c], headH), heads.value(c), QStringLiteral("label"), LabelSize + 0.5,
                 Qt::AlignHCenter);
            // value() gives an empty text for a missing cell, so padding rows of empty lists draw
            // only their lines.
            for (qsizetype r = 0; r < cells.size(); ++r)
                cell(QRectF(cx, y + headH + rowH * double(r), widths[c], rowH), cells[r].value(c), roles.value(c),
                     ValueSize, aligns.value(c, Qt::AlignHCenter));
            cx += widths[c];
        }
    }
};

// The rest of an over-long description, on pages of their own.
void ContinueDescription(Builder &b, const CharaRecord &rec, QStringList rest, double size)
{
    const double lh = size * SheetLineHeight;
    while (!rest.isEmpty()) {
        b.layout.pages.append(SheetPage());
        b.text(QRectF(X0, Margin, ContentW * 0.7, 18), QStringLiteral("キャラクターシート（続き）"), 12, Qt::AlignLeft,
               QStringLiteral("title"), false);
        b.text(QRectF(X0 + ContentW * 0.7, Margin + 4, ContentW * 0.3, 12), rec.Name, 9, Qt::AlignRight,
               QStringLiteral("name"));
        b.hrule(X0, X1, Margin + 21, 1.2);
        const double top = Margin + 27;
        b.heading(X0, top, ContentW, QStringLiteral("解説（続き）"));
        const QRectF frame(X0, top + 13, ContentW, Bottom - top - 13);
        b.box(frame, Thick);
        const QRectF inner = frame.adjusted(5, 4, -5, -4);
        // At least one line goes on each page, so the loop always ends.
        const int fits = std::max(1, int(inner.height() / lh + 1e-9));
        const QStringList here = rest.mid(0, fits);
        rest = rest.mid(fits);
        SheetItem it;
        // The lines come already broken and are placed as they are, at the size used on the first
        // page, without fitting again.
        it.kind = SheetItem::Text;
        it.rect = QRectF(inner.left(), inner.top(), inner.width(), lh * double(here.size()));
        it.lines = here;
        it.size = size;
        it.align = Qt::AlignLeft;
        it.role = QStringLiteral("description");
        b.page().items.append(it);
    }
}

} // namespace

QString SheetFontFamily() { return QStringLiteral("IPAPGothic"); }

double SheetTextWidth(const QString &text, double size)
{
    double w = 0;
    for (const Glyph &g : Prepare(text))
        w += std::max(0.0, g.adv);
    // Forced breaks count as zero, so a text of several lines measures as if all its lines stood
    // in one.
    return w * size / 100.0;
}

SheetLayout LayoutSheet(const CharaRecord &rec, const QSize &portrait)
{
    Builder b;
    // This is the same test as the piece's: a ShieldStr of -1 means two weapons.
    const bool twoWeapons = rec.ShieldStr == -1;

    // Title.
    b.text(QRectF(X0, Margin, 260, 20), QStringLiteral("キャラクターシート"), 15, Qt::AlignLeft,
           QStringLiteral("title"), false);
    // A CharaNo below 1 prints 新規キャラクター in place of a number.
    b.text(QRectF(X1 - 240, Margin + 6, 240, 12),
           rec.CharaNo >= 1 ? QStringLiteral("キャラクター Ｎｏ.") + N(rec.CharaNo) : QStringLiteral("新規キャラクター"),
           9, Qt::AlignRight, QStringLiteral("number"), false);
    b.hrule(X0, X1, Margin + 23, 1.2);

    // Portrait at the top right, in a box of the picture's proportions.
    const double pw = 92, ph = 92 * 3855.0 / 2535.0;
    const double top = Margin + 29;
    {
        QSizeF size(pw, ph);
        // Without a picture the box keeps its full 92 pt size and shows the grey caption 肖像.
        if (!portrait.isEmpty())
            size = QSizeF(portrait).scaled(QSizeF(pw, ph), Qt::KeepAspectRatio);
        const QRectF r(X1 - size.width(), top, size.width(), size.height());
        if (!portrait.isEmpty()) {
            SheetItem pic;
            pic.kind = SheetItem::Picture;
            pic.rect = r;
            pic.role = QStringLiteral("portrait");
            b.page().items.append(pic);
        } else {
            b.text(QRectF(r.center().x() - 20, r.center().y() - 6, 40, 12), QStringLiteral("肖像"), 8,
                   Qt::AlignHCenter, QStringLiteral("label"), false, true);
        }
        // The frame is added after the picture or caption, so it is drawn on top.
        b.box(r, Thick);
    }

    // Identity and experience.
    const double lw = ContentW - pw - 8;
    double y = top;
    {
        const double w1 = lw * 0.56;
        b.field(QRectF(X0, y, w1, 30), QStringLiteral("名前"), rec.Name, QStringLiteral("name"), 13);
        b.field(QRectF(X0 + w1, y, lw - w1, 30), QStringLiteral("通名"),
                rec.CommonName.isEmpty() ? QString() : QStringLiteral("「") + rec.CommonName + QStringLiteral("」"),
                QStringLiteral("commonName"), 11);
        y += 30;
        // The four widths add up to the whole left column (0.36 + 0.13 + 0.15 + 0.36 = 1).
        const double ws[] = {lw * 0.36, lw * 0.13, lw * 0.15, lw * 0.36};
        const QString labels[] = {QStringLiteral("種族"), QStringLiteral("性別"), QStringLiteral("年齢"),
                                  QStringLiteral("信仰")};
        const QString values[] = {SheetKindText(rec), SheetSexText(rec), N(rec.Age) + QStringLiteral("歳"),
                                  SheetDeityText(rec)};
        const QString roles[] = {QStringLiteral("kind"), QStringLiteral("sex"), QStringLiteral("age"),
                                 QStringLiteral("deity")};
        double x = X0;
        for (int i = 0; i < 4; ++i) {
            b.field(QRectF(x, y, ws[i], 26), labels[i], values[i], roles[i]);
            x += ws[i];
        }
        y += 26;
        const QString labels2[] = {QStringLiteral("冒険者レベル"), QStringLiteral("総経験点"),
                                   QStringLiteral("保有経験点")};
        const QString values2[] = {N(rec.AdventurerLevel), N(rec.ExpSpent),
                                   N((long long)rec.ExpTotal - (long long)rec.ExpSpent)};
        const QString roles2[] = {QStringLiteral("level"), QStringLiteral("expSpent"), QStringLiteral("expHeld")};
        for (int i = 0; i < 3; ++i)
            b.field(QRectF(X0 + lw / 3 * i, y, lw / 3, 26), labels2[i], values2[i], roles2[i], ValueSize + 1,
                    Qt::AlignHCenter);
        y += 26;
        // The thick frame is added around all three rows once their fields are in place.
        b.box(QRectF(X0, top, lw, y - top), Thick);
        y += 6;
    }

    // 能力値: the base values A–H, the six abilities and their bonuses.
    {
        b.heading(X0, y, lw, QStringLiteral("能力値"));
        y += 13;
        QStringList letters{QString()}, values{QStringLiteral("基本値")};
        QList<double> bw{36};
        for (int i = 0; i < 8; ++i) {
            // Column heads run from full-width Ａ by offset, Ａ to Ｈ, over eight base values.
            letters.append(QString(QChar(char16_t(u'Ａ' + i))));
            values.append(NF(rec.BaseValue[size_t(i)]));
            bw.append(20.5);
        }
        QStringList roles{QStringLiteral("label")};
        for (int i = 0; i < 8; ++i)
            roles.append(QStringLiteral("base%1").arg(i));
        b.table(X0, y, bw, letters, 12, QList<QStringList>{values}, 30, roles);
        // The abilities table starts 8 pt right of the base table, which is 36 + 8 × 20.5 = 200 pt
        // wide.
        const double ax = X0 + 36 + 8 * 20.5 + 8;
        const double aw = X0 + lw - ax;
        QList<double> cw{44};
        QStringList heads{QString()}, ab{QStringLiteral("能力値")}, bon{QStringLiteral("ボーナス")};
        QStringList aroles{QStringLiteral("label")};
        static const QString names[] = {QStringLiteral("器用度"), QStringLiteral("敏捷度"), QStringLiteral("知力"),
                                        QStringLiteral("筋力"),   QStringLiteral("生命力"), QStringLiteral("精神力")};
        for (int i = 0; i < 6; ++i) {
            cw.append((aw - 44) / 6);
            heads.append(names[i]);
            ab.append(NF(rec.Ability[size_t(i)]));
            bon.append(QStringLiteral("＋") + N(AbilityBonus(rec.Ability[size_t(i)])));
            aroles.append(QStringLiteral("ability%1").arg(i));
        }
        b.table(ax, y, cw, heads, 12, QList<QStringList>{ab, bon}, 15, aroles);
        // Both tables are 42 pt tall: a 12 pt header plus one 30 pt row, or two 15 pt rows.
        y += 42;
        // The next section starts 6 pt below whichever is lower, the tables or the portrait box.
        y = std::max(y, top + ph) + 6;
    }

    // 技能: adventurer skills with level and cost, general skills with level;
    // rows to spare are left empty for skills learned later.
    {
        b.heading(X0, y, ContentW, QStringLiteral("技能"));
        y += 13;
        QList<QStringList> adv;
        for (int k : SheetSkills(rec))
            adv.append(QStringList{SheetSkillName(rec, k), N(rec.SkillLevel[size_t(k)]), N(rec.SkillExp[size_t(k)])});
        // Rows are padded up to SkillCount, and the y step below counts exactly SkillCount rows.
        while (adv.size() < SkillCount)
            adv.append(QStringList{});
        b.table(X0, y, {150, 60, 90},
                {QStringLiteral("冒険者技能"), QStringLiteral("レベル"), QStringLiteral("経験点")}, 12, adv, SkillRow,
                {QStringLiteral("skill"), QStringLiteral("skillLevel"), QStringLiteral("skillExp")},
                {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight});
        QList<QStringList> gen;
        for (const auto &[name, level] : SheetGeneralSkills(rec))
            gen.append(QStringList{name, N(level)});
        while (gen.size() < SkillCount)
            gen.append(QStringList{});
        // The adventurer table is 150 + 60 + 90 = 300 pt wide, so the general table starts 8 pt to
        // its right.
        const double gx = X0 + 308;
        b.table(gx, y, {X1 - gx - 70, 70}, {QStringLiteral("一般技能"), QStringLiteral("レベル")}, 12, gen, SkillRow,
                {QStringLiteral("general"), QStringLiteral("generalLevel")}, {Qt::AlignLeft, Qt::AlignHCenter});
        y += 12 + SkillRow * SkillCount + 6;
    }

    // 戦闘: weapons, shield and armour, the defensive figures, resistances.
    {
        b.heading(X0, y, ContentW, QStringLiteral("戦闘"));
        y += 13;
        const double fw = 52;
        const double nameW = ContentW - 6 * fw;
        QList<QStringList> rows;
        for (int slot = 0; slot < 2; ++slot) {
            // With one weapon, the second row stays empty so the table height does not change.
            if (slot == 1 && !twoWeapons) {
                rows.append(QStringList{});
                continue;
            }
            const int str = rec.WeaponStr[size_t(slot)];
            const int rating = rec.CombatValue(slot, 1), extra = rec.CombatValue(slot, 2),
                      crit = rec.CombatValue(slot, 3);
            // The weapon cell joins the hand text, the name and the magic bonus; required strength
            // shows only when above 0.
            rows.append(QStringList{SheetHandText(rec, slot) + rec.WeaponName[size_t(slot)] +
                             SheetMagicBonus(rec.WeaponMagic[size_t(slot)]),
                         str > 0 ? N(str) : QString(), N(rec.CombatValue(slot, 0)), N(rating), N(extra), N(crit),
                         Tenths(ExpectedTenths(rating, crit, extra))});
        }
        b.table(X0, y, {nameW, fw, fw, fw, fw, fw, fw},
                {QStringLiteral("武器"), QStringLiteral("必要筋力"), QStringLiteral("攻撃力"), QStringLiteral("打撃力"),
                 QStringLiteral("追加ダメージ"), QStringLiteral("クリティカル値"), QStringLiteral("打撃点")},
                12, rows, 16,
                {QStringLiteral("weapon"), QStringLiteral("weaponStr"), QStringLiteral("attack"),
                 QStringLiteral("rating"), QStringLiteral("extraDamage"), QStringLiteral("critical"),
                 QStringLiteral("expected")},
                {Qt::AlignLeft});
        // The step covers the 12 pt header, the two 16 pt rows and a 5 pt gap.
        y += 12 + 32 + 5;

        const QList<QStringList> armour{
            {QStringLiteral("盾"), rec.ShieldName + SheetMagicBonus(rec.ShieldMagic),
             rec.ShieldStr > 0 ? N(rec.ShieldStr) : QString()},
            {QStringLiteral("鎧"), rec.ArmorName + SheetMagicBonus(rec.ArmorMagic),
             rec.ArmorStr > 0 ? N(rec.ArmorStr) : QString()}};
        b.table(X0, y, {28, nameW - 28, fw}, {QStringLiteral("防具"), QStringLiteral("名称"), QStringLiteral("必要筋力")},
                12, armour, 16, {QStringLiteral("label"), QStringLiteral("armour"), QStringLiteral("armourStr")},
                {Qt::AlignHCenter, Qt::AlignLeft});
        // The defence table starts 6 pt to the right of the armour table.
        const double dx = X0 + nameW + fw + 6;
        const double dw = (X1 - dx) / 5;
        // Uses the same fixed 13 in the critical position as the palette's defence command.
        const int defenseTenths =
            ExpectedTenths(rec.ArmorStr + rec.ArmorRatingMod, 13, rec.ArmorMagic + rec.AdventurerLevel);
        b.table(dx, y, {dw, dw, dw, dw, dw},
                {QStringLiteral("回避力"), QStringLiteral("防御力"), QStringLiteral("ダメージ減少"),
                 QStringLiteral("防御点"), QStringLiteral("付加効果")},
                12,
                QList<QStringList>{QStringList{N(rec.DefenseValue[0]), N(rec.DefenseValue[1]), N(rec.DefenseValue[2]), Tenths(defenseTenths),
                  EffectText(rec.ArmorEffectA, rec.ArmorEffectB)}},
                16,
                {QStringLiteral("evasion"), QStringLiteral("defense"), QStringLiteral("reduction"),
                 QStringLiteral("defensePoints"), QStringLiteral("effects")});
        // The resistance boxes sit below the defence table, which is 12 + 16 = 28 pt tall; the
        // section then takes 44 pt.
        const double ry = y + 28;
        const double rw = (X1 - dx) / 2;
        for (int i = 0; i < 2; ++i) {
            const QRectF r(dx + rw * i, ry, rw, 16);
            b.box(QRectF(r.left(), r.top(), rw * 0.62, 16), 0, HeadCell);
            b.box(r, Thick);
            b.vrule(r.left() + rw * 0.62, r.top(), r.bottom());
            b.cell(QRectF(r.left(), r.top(), rw * 0.62, 16),
                   i == 0 ? QStringLiteral("生命力抵抗力") : QStringLiteral("精神力抵抗力"), QStringLiteral("label"),
                   LabelSize + 1);
            b.cell(QRectF(r.left() + rw * 0.62, r.top(), rw * 0.38, 16),
                   N(i == 0 ? LifeResistance(rec) : SpiritResistance(rec)),
                   i == 0 ? QStringLiteral("lifeResist") : QStringLiteral("spiritResist"));
        }
        y += 44 + 6;
    }

    // 魔法: the magic skills, the songs and the languages.
    {
        b.heading(X0, y, ContentW, QStringLiteral("魔法・呪歌・言語"));
        y += 13;
        QList<QStringList> magic;
        for (int k : MagicSkills(rec))
            magic.append(QStringList{SheetMagicKindText(rec, k), N(rec.SkillLevel[size_t(k)]), N(MagicPower(rec, k))});
        // Four rows of 15 under a 12 pt header make 72 pt, the same as the three 24 pt rows beside
        // them.
        while (magic.size() < 4)
            magic.append(QStringList{});
        b.table(X0, y, {150, 50, 60}, {QStringLiteral("魔法"), QStringLiteral("レベル"), QStringLiteral("魔力")}, 12,
                magic, 15, {QStringLiteral("magic"), QStringLiteral("magicLevel"), QStringLiteral("magicPower")},
                {Qt::AlignLeft});
        const double mx = X0 + 268;
        const double mw = X1 - mx;
        const double rh = 24;
        QString songs;
        // Without the bard skill, songs stays empty and text() adds nothing to that row.
        if (rec.SkillLevel[SkillBard] > 0)
            songs = QStringLiteral("基準値") + N(SongBaseValue(rec)) + QStringLiteral("：") +
                    SheetSongs(rec).join(QStringLiteral("、"));
        const QStringList spoken = SheetLanguages(rec, 0), read = SheetLanguages(rec, 1);
        const QString texts[] = {songs, spoken.isEmpty() ? QStringLiteral("なし") : spoken.join(QStringLiteral("、")),
                                 read.isEmpty() ? QStringLiteral("なし") : read.join(QStringLiteral("、"))};
        const QString labels[] = {QStringLiteral("呪歌"), QStringLiteral("言語（会話）"),
                                  QStringLiteral("言語（読解）")};
        const QString roles[] = {QStringLiteral("songs"), QStringLiteral("spoken"), QStringLiteral("read")};
        b.box(QRectF(mx, y, 44, rh * 3), 0, HeadCell);
        b.box(QRectF(mx, y, mw, rh * 3), Thick);
        b.vrule(mx + 44, y, y + rh * 3);
        for (int i = 0; i < 3; ++i) {
            const QRectF r(mx, y + rh * i, mw, rh);
            if (i > 0)
                b.hrule(mx, X1, r.top());
            b.cell(QRectF(r.left(), r.top(), 44, rh), labels[i], QStringLiteral("label"), LabelSize + 0.5);
            // Songs and languages may shrink on one line down to 7.5 pt before they wrap.
            b.text(QRectF(r.left() + 48, r.top() + 1.5, mw - 52, rh - 3), texts[i], 8.5, Qt::AlignLeft, roles[i],
                   true, false, 7.5);
        }
        y += rh * 3 + 6;
    }

    // 解説, continued on further pages when even small type does not hold it.
    QStringList descRest;
    double descSize = 0;
    {
        b.heading(X0, y, ContentW, QStringLiteral("解説"));
        y += 13;
        const QRectF frame(X0, y, ContentW, 66);
        b.box(frame, Thick);
        const QRectF inner = frame.adjusted(5, 3, -5, -3);
        const QString desc = Clean(rec.Description);
        if (!desc.isEmpty()) {
            QStringList lines;
            double size = 8.5;
            bool fits = false;
            // Nine sizes from 8.5 down to 6.5 in steps of 0.25; the 1e-9 keeps 6.5 itself in the
            // loop despite rounding.
            for (; size >= 6.5 - 1e-9; size -= 0.25) {
                if (Wrap(desc, size, inner.width() * Slack, int(inner.height() / (size * SheetLineHeight) + 1e-9),
                         &lines)) {
                    fits = true;
                    break;
                }
            }
            if (!fits) {
                // Too long for its box even in small type: the rest goes on.
                size = 8;
                const int all = 1 << 30;
                Wrap(desc, size, inner.width() * Slack, all, &lines);
                // The last line of the box gives way to the note that it goes on.
                const int here = int(inner.height() / (size * SheetLineHeight) + 1e-9) - 1;
                descRest = lines.mid(here);
                lines = lines.mid(0, here);
                descSize = size;
            }
            SheetItem it;
            it.kind = SheetItem::Text;
            it.rect = QRectF(inner.left(), inner.top(), inner.width(),
                             std::min(inner.height(), size * SheetLineHeight * double(lines.size())));
            it.lines = lines;
            it.size = size;
            it.align = Qt::AlignLeft;
            it.role = QStringLiteral("description");
            b.page().items.append(it);
            if (!descRest.isEmpty())
                b.text(QRectF(X1 - 120, inner.bottom() - 8, 115, 8), QStringLiteral("（２ページ目に続く）"), 6,
                       Qt::AlignRight, QStringLiteral("label"), false, true);
        }
        y += 66 + 6;
    }

    // For play: current 生命点 and 精神点 beside their maxima, money, ruled
    // lines for items and notes, and a small record of growth.
    {
        b.heading(X0, y, ContentW, QStringLiteral("プレイ記録"));
        y += 13;
        const double gw = ContentW / 3;
        const QString names[] = {QStringLiteral("生命点"), QStringLiteral("精神点"), QStringLiteral("所持金")};
        const QString maxima[] = {NF(rec.Ability[4]), NF(rec.Ability[5]), N(MoneyShown(rec))};
        const QString maxLabel[] = {QStringLiteral("最大"), QStringLiteral("最大"), QStringLiteral("作成時")};
        const QString roles[] = {QStringLiteral("hitPoints"), QStringLiteral("mentalPoints"), QStringLiteral("money")};
        for (int i = 0; i < 3; ++i) {
            const double x = X0 + gw * i;
            const QRectF head(x, y, 38, 32);
            b.box(head, 0, HeadCell);
            b.box(QRectF(x, y, gw, 32), Thick);
            b.vrule(x + 38, y, y + 32);
            b.cell(head, names[i], QStringLiteral("label"), 8.5);
            // The money cell is wider (62 pt against 44), since its figure can be longer.
            const double mw = i == 2 ? 62 : 44;
            b.field(QRectF(x + 38, y, mw, 32), maxLabel[i], maxima[i], roles[i], 11, Qt::AlignHCenter);
            b.text(QRectF(x + 38 + mw + 2.5, y + 1.2, gw - 38 - mw - 5, 7.6), QStringLiteral("現在"), LabelSize,
                   Qt::AlignLeft, QStringLiteral("label"), false, true);
        }
        y += 32 + 6;
        // The item, memo and growth boxes reach down to the bottom margin.
        const double h = Bottom - y;
        const double lineStep = 13.5;
        const double cols[] = {X0, X0 + gw, X0 + gw * 2};
        const QString titles[] = {QStringLiteral("所持品"), QStringLiteral("メモ")};
        for (int i = 0; i < 2; ++i) {
            const double x = cols[i];
            const double w = gw - 6;
            b.box(QRectF(x, y, w, 12), 0, HeadCell);
            b.box(QRectF(x, y, w, h), Thick);
            b.hrule(x, x + w, y + 12);
            b.cell(QRectF(x, y, w, 12), titles[i], QStringLiteral("label"), LabelSize + 0.5);
            // Ruled lines every 13.5 pt stop half a step short of the box's bottom.
            for (double ly = y + 12 + lineStep; ly < y + h - lineStep / 2; ly += lineStep)
                b.hrule(x + 4, x + w - 4, ly, 0.3);
        }
        const double tw = X1 - cols[2];
        b.box(QRectF(cols[2], y, tw, 12), Thick, Band);
        b.cell(QRectF(cols[2], y, tw, 12), QStringLiteral("成長記録"), QStringLiteral("label"), LabelSize + 0.5);
        const int rows = int((h - 24) / lineStep);
        QList<QStringList> empty;
        for (int i = 0; i < rows; ++i)
            empty.append(QStringList{});
        // The rows take (h − 23) / rows each below an 11 pt header at y + 12, so the table ends
        // exactly at y + h.
        b.table(cols[2], y + 12, {tw * 0.3, tw * 0.35, tw * 0.35},
                {QStringLiteral("日付"), QStringLiteral("経験点"), QStringLiteral("所持金")}, 11, empty,
                (h - 23) / rows, {});
    }
    // The continuation pages are appended only after the first page is complete, since each item
    // goes to the last page.
    if (!descRest.isEmpty())
        ContinueDescription(b, rec, descRest, descSize);
    return b.layout;
}
