// The typeset A4 sheet: the layout as data (every figure from the record,
// nothing overflowing its box or lying on another text, one page unless the
// description is too long), the PDF read back with poppler's tools, and the
// HTML page printed by headless Chromium.
#include <QtTest>

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "abilities/ability_rules.h"
#include "equipment/equip_rules.h"
#include "languages/lang_tables.h"
#include "shell/chara_record.h"
#include "shell/indexes.h"
#include "sheet/sheet_export.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_text.h"
#include "sheet/sheet_typeset.h"

// Registers CharaRecord with the meta-type system so a QTest data column can hold a whole record,
// as nothingOverflowsOrOverlaps_data does.
Q_DECLARE_METATYPE(CharaRecord)

namespace {

// Shorthand for FullWidthNumber with 0 as its second argument; the expected texts for spirit
// resistance and money are built through it so they match the sheet's full-width figures.
QString N(long long v) { return FullWidthNumber(v, 0); }

// The most a character of the program can have: nine skills, two weapons,
// four kinds of magic, every language and song, five general skills.
CharaRecord Full()
{
    // Each field below is set to a value the tests later look for on the sheet, so changing one
    // here means changing the matching expectation in figuresFromTheRecord.
    CharaRecord r;
    r.Name = QStringLiteral("アレクサンドラ");
    r.CommonName = QStringLiteral("疾風の");
    r.Race = 7; // ダークエルフ
    // Together with Race 7, this field makes the kind text read ヴァンパイアダークエルフ, one text built from
    // both fields.
    r.UndeadType = 1;
    r.Sex = 1;
    r.Age = 120;
    // CharaNo 12 is printed as "キャラクター Ｎｏ.１２"; the empty record shows 新規キャラクター instead.
    r.CharaNo = 12;
    // The seventh base value, 5.5, is the one checked as base6, and it is printed with its
    // fraction as ５.５.
    r.BaseValue = {7, 8, 9, 10, 11, 12, 5.5f, 6};
    // The sixth ability, 17.5, is checked as ability5, and the fifth, 23, as hitPoints.
    r.Ability = {15, 17, 19, 21, 23, 17.5f};
    r.SkillLevel = {5, 4, 3, 6, 2, 1, 7, 8, 1};
    // The largest figure, 15000, belongs to the level-8 skill and is expected first under
    // skillExp.
    r.SkillExp = {7000, 4000, 3000, 9000, 1500, 500, 12000, 15000, 1000};
    r.AdventurerLevel = 8;
    // Held experience is the total less what was spent: 53500 - 52000 = 1500, the expHeld text.
    r.ExpSpent = 52000;
    r.ExpTotal = 53500;
    r.God = 6;
    r.GeneralSkillPoints = 3;
    // Five general skills with levels 5 down to 1; the sheet is expected to list all five.
    for (int i = 0; i < 5; ++i) {
        r.GeneralSkillName[size_t(i)] = QStringLiteral("クラフトマン%1").arg(i);
        r.GeneralSkillLevel[size_t(i)] = Integer(5 - i);
    }
    r.WeaponName = {QStringLiteral("バスタードソード"), QStringLiteral("マンゴーシュ")};
    r.WeaponMagic = {3, 1};
    r.WeaponStr = {18, 7};
    // Row 0 is listed as the right hand and row 1 as the left; the fourth figure of each row (10
    // and 9) is what the sheet prints as critical.
    r.CombatValue(0, 0) = 11;
    r.CombatValue(0, 1) = 18;
    r.CombatValue(0, 2) = 9;
    r.CombatValue(0, 3) = 10;
    r.CombatValue(1, 0) = 6;
    r.CombatValue(1, 1) = 7;
    r.CombatValue(1, 2) = 8;
    r.CombatValue(1, 3) = 9;
    // A shield strength of -1 with the name なし; the armour role is expected to start with that
    // name.
    r.ShieldStr = -1;
    r.ShieldName = QStringLiteral("なし");
    r.ArmorName = QStringLiteral("ハードレザーアーマー");
    r.ArmorMagic = 2;
    r.ArmorStr = 13;
    r.ArmorRatingMod = 0;
    r.ArmorEffectA = 1;
    r.DefenseValue = {9, 13, 10};
    r.Gold = 5000;
    r.ItemPrice = {1200, 0, 400, 300};
    r.SongFlag[0] = 16;
    // Every song is named, so the songs role must hold each entry of SongNames.
    for (int i = 0; i < SongCount; ++i)
        r.SongName[size_t(i)] = SongNames[size_t(i)];
    // Column 0 (spoken) and column 1 (read) both get every language.
    for (int i = 0; i < LanguageCount; ++i) {
        r.LangName(i, 0) = LanguageNames[size_t(i)];
        r.LangName(i, 1) = LanguageNames[size_t(i)];
    }
    // Two entries of the spoken column are renamed, so the spoken list is expected to end with
    // 精霊語.
    r.LangName(16, 0) = QStringLiteral("上位古代語");
    r.LangName(17, 0) = QStringLiteral("精霊語");
    // Four lines joined by CR LF; the layout test compares the description with these breaks
    // removed.
    r.Description = QStringLiteral("北の港町で育った。\r\n").repeated(4);
    return r;
}

// The longest texts a record can hold: 65535 bytes of code page 932, that is
// 32767 double-byte characters, in every text field.
CharaRecord Longest()
{
    // Starts from Full, so every figure stays set and only the texts and a few numbers are pushed
    // to their limits.
    CharaRecord r = Full();
    const QString longText = QStringLiteral("長").repeated(32767);
    r.Name = r.CommonName = r.Description = longText;
    r.WeaponName = {longText, longText};
    r.ShieldName = r.ArmorName = longText;
    for (auto &n : r.GeneralSkillName)
        n = longText;
    for (auto &n : r.SongName)
        n = longText;
    // 18 languages per column, spoken and read, all at full length.
    for (int i = 0; i < 18; ++i) {
        r.LangName(i, 0) = longText;
        r.LangName(i, 1) = longText;
    }
    // -32768 is the smallest 16-bit value, and the experience figures sit near the ends of the
    // 32-bit range, so the widest numbers the record carries must still fit their boxes.
    r.CombatValue(0, 0) = -32768;
    r.ExpTotal = -2147483647;
    r.ExpSpent = 2147483647;
    return r;
}

// Keeps only Text items, in page order; boxes, lines and pictures are dropped so the width and
// overlap checks apply to text alone.
QList<SheetItem> Texts(const SheetPage &page)
{
    QList<SheetItem> out;
    for (const SheetItem &it : page.items)
        if (it.kind == SheetItem::Text)
            out.append(it);
    return out;
}

// The texts of one role on the first page, each item's lines joined.
QStringList Role(const SheetLayout &l, const QString &role)
{
    QStringList out;
    // Only the first page is read; value(0) yields an empty page when there are none, and the
    // result is then an empty list.
    for (const SheetItem &it : Texts(l.pages.value(0)))
        if (it.role == role)
            out.append(it.lines.join(QString()));
    return out;
}

QString RunTool(const QString &tool, const QStringList &args, bool *ran = nullptr)
{
    QProcess p;
    // ok is false on a start failure, a crash, a non-zero exit or a run longer than two minutes.
    // Standard output is returned in every case, and standard error is not read.
    p.start(tool, args);
    const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ran)
        *ran = ok;
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Squeezed(QString s)
{
    // pdftotext puts spaces and line breaks where glyph runs split, so texts are compared with all
    // whitespace removed on both sides.
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

} // namespace

class TestSheetLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nothingOverflowsOrOverlaps_data();
    void nothingOverflowsOrOverlaps();
    void figuresFromTheRecord();
    void freshCharacter();
    void descriptionContinues();
    void portraitBox();
    void pdfText();
    void printedWhereLaidOut();
    void htmlPrintsOnOneA4Page();
};

void TestSheetLayout::nothingOverflowsOrOverlaps_data()
{
    // portrait is the picture size given to LayoutSheet, with an invalid QSize for no portrait;
    // pages is the exact page count expected, or -1 for at least two.
    QTest::addColumn<CharaRecord>("rec");
    QTest::addColumn<QSize>("portrait");
    QTest::addColumn<int>("pages");
    QTest::newRow("full character, no portrait") << Full() << QSize() << 1;
    QTest::newRow("full character, tall portrait") << Full() << QSize(300, 600) << 1;
    QTest::newRow("full character, wide portrait") << Full() << QSize(640, 200) << 1;
    // A default record checks that empty texts and zero figures still give one page that carries
    // at least one text.
    QTest::newRow("empty record") << CharaRecord() << QSize() << 1;
    // 32767 characters of description at 8 points: several continuation pages.
    QTest::newRow("longest texts") << Longest() << QSize(10, 10) << -1;
}

void TestSheetLayout::nothingOverflowsOrOverlaps()
{
    QFETCH(CharaRecord, rec);
    QFETCH(QSize, portrait);
    QFETCH(int, pages);
    const SheetLayout l = LayoutSheet(rec, portrait);
    // 595.28 × 841.89 points is A4.
    QCOMPARE(l.page, QSizeF(595.28, 841.89));
    if (pages > 0)
        QCOMPARE(int(l.pages.size()), pages);
    else
        QVERIFY(l.pages.size() >= 2);
    // The printable area lies 28 points in from every edge: 539.28 × 785.89 points.
    const QRectF area(28, 28, 595.28 - 56, 841.89 - 56);
    for (qsizetype p = 0; p < l.pages.size(); ++p) {
        const QList<SheetItem> texts = Texts(l.pages[p]);
        // Every page, continuation pages too, must carry at least one text.
        QVERIFY(!texts.isEmpty());
        // Lines are as wide as their stroke: a hair outside the margin is allowed.
        const QRectF bounds = area.adjusted(-1, -1, 1, 1);
        // Every item kind is checked here, boxes and pictures as well as texts, by both of its
        // corners.
        for (const SheetItem &it : l.pages[p].items)
            QVERIFY2(bounds.contains(it.rect.topLeft()) && bounds.contains(it.rect.bottomRight()),
                     qPrintable(it.role));
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const SheetItem &t = texts[i];
            const QString what = QStringLiteral("page %1, %2: %3").arg(p + 1).arg(t.role, t.lines.join(u'|').left(40));
            QVERIFY2(t.size > 0, qPrintable(what));
            // The lines, stacked at size × SheetLineHeight each, must fit the rect's height, with
            // 1e-6 of slack for rounding.
            QVERIFY2(t.size * SheetLineHeight * double(t.lines.size()) <= t.rect.height() + 1e-6, qPrintable(what));
            for (const QString &line : t.lines)
                QVERIFY2(SheetTextWidth(line, t.size) <= t.rect.width() + 1e-6, qPrintable(what));
            // Each pair is checked once, with j after i. An overlap thinner than 0.01 points in
            // either direction counts as touching, not as lying on each other.
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                const QRectF overlap = t.rect.intersected(texts[j].rect);
                QVERIFY2(overlap.width() < 0.01 || overlap.height() < 0.01,
                         qPrintable(what + QStringLiteral(" lies on ") + texts[j].role));
            }
        }
    }
    // Never cut: every character of the texts is on the sheet.
    QCOMPARE(Role(l, QStringLiteral("name")).join(QString()), rec.Name);
    // The description may run over several pages, so its items are gathered from every page in
    // order.
    QString desc;
    for (const SheetPage &page : l.pages)
        for (const SheetItem &it : Texts(page))
            if (it.role == QStringLiteral("description"))
                desc += it.lines.join(QString());
    QString expected = rec.Description;
    // The record's line breaks are not kept as characters in the lines, so CR and LF are removed
    // before comparing.
    expected.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    QCOMPARE(desc, expected);
}

void TestSheetLayout::figuresFromTheRecord()
{
    const CharaRecord r = Full();
    const SheetLayout l = LayoutSheet(r, QSize());
    // The layout wraps the common name in 「」.
    QCOMPARE(Role(l, QStringLiteral("commonName")), QStringList{QStringLiteral("「疾風の」")});
    QCOMPARE(Role(l, QStringLiteral("kind")), QStringList{QStringLiteral("ヴァンパイアダークエルフ")});
    // Age 120 comes out in full-width digits followed by 歳.
    QCOMPARE(Role(l, QStringLiteral("age")), QStringList{QStringLiteral("１２０歳")});
    QCOMPARE(Role(l, QStringLiteral("deity")), QStringList{DeityNames[6]});
    QCOMPARE(Role(l, QStringLiteral("expHeld")), QStringList{QStringLiteral("１５００")});
    QCOMPARE(Role(l, QStringLiteral("number")), QStringList{QStringLiteral("キャラクター Ｎｏ.１２")});
    // An ability takes two texts in one role: the value, then a signed second figure.
    QCOMPARE(Role(l, QStringLiteral("ability5")), (QStringList{QStringLiteral("１７.５"), QStringLiteral("＋２")}));
    QCOMPARE(Role(l, QStringLiteral("base6")), QStringList{QStringLiteral("５.５")});
    // Skills in the sheet text's order, the priest of a dark deity named so.
    QStringList skills;
    // The expectation is built from SheetSkills and SheetSkillName themselves, so this checks that
    // the layout uses their order rather than a fixed list.
    for (int k : SheetSkills(r))
        skills.append(SheetSkillName(r, k));
    QCOMPARE(Role(l, QStringLiteral("skill")), skills);
    QCOMPARE(skills.size(), 9);
    QVERIFY(skills.contains(QStringLiteral("ダークプリースト")));
    QCOMPARE(Role(l, QStringLiteral("skillExp")).first(), QStringLiteral("１５０００"));
    QCOMPARE(Role(l, QStringLiteral("general")).size(), 5);
    // Two weapons, right and left, with every figure; 打撃点 as the equipment window has it.
    QCOMPARE(Role(l, QStringLiteral("weapon")),
             (QStringList{QStringLiteral("右／バスタードソード＋３"), QStringLiteral("左／マンゴーシュ＋１")}));
    QCOMPARE(Role(l, QStringLiteral("weaponStr")), (QStringList{QStringLiteral("１８"), QStringLiteral("７")}));
    QCOMPARE(Role(l, QStringLiteral("critical")), (QStringList{QStringLiteral("１０"), QStringLiteral("９")}));
    // Expected damage comes from ExpectedTenths with the right weapon's strength 18, critical 10
    // and third figure 9, divided by ten.
    QCOMPARE(Role(l, QStringLiteral("expected")).first(),
             FullWidthNumber(float(ExpectedTenths(18, 10, 9)) / 10.0f, 0));
    QCOMPARE(Role(l, QStringLiteral("armour")),
             (QStringList{QStringLiteral("なし"), QStringLiteral("ハードレザーアーマー＋２")}));
    QCOMPARE(Role(l, QStringLiteral("effects")), QStringList{EffectText(1, 0)});
    // Defence points come from the same function, with armour strength 13 and the defence values
    // 13 and 10.
    QCOMPARE(Role(l, QStringLiteral("defensePoints")),
             QStringList{FullWidthNumber(float(ExpectedTenths(13, 13, 10)) / 10.0f, 0)});
    QCOMPARE(Role(l, QStringLiteral("spiritResist")), QStringList{N(SpiritResistance(r))});
    // Four magic kinds are expected; the first must match the text for the first entry of
    // MagicSkills.
    QCOMPARE(Role(l, QStringLiteral("magic")).size(), 4);
    QCOMPARE(Role(l, QStringLiteral("magic")).first(), SheetMagicKindText(r, MagicSkills(r).first()));
    QCOMPARE(Role(l, QStringLiteral("money")), QStringList{N(MoneyShown(r))});
    // Hit points equal the fifth ability, 23.
    QCOMPARE(Role(l, QStringLiteral("hitPoints")), QStringList{QStringLiteral("２３")});
    // Every song and language, spoken and read.
    const QString songs = Role(l, QStringLiteral("songs")).join(QString());
    for (const QString &song : SongNames)
        QVERIFY2(songs.contains(song), qPrintable(song));
    // The spoken column ends with the last name set in Full; the read column still holds the
    // default names.
    QVERIFY(Role(l, QStringLiteral("spoken")).join(QString()).endsWith(QStringLiteral("精霊語")));
    QVERIFY(Role(l, QStringLiteral("read")).join(QString()).contains(QStringLiteral("リザードマン語")));
    // Labels of every section.
    const QStringList labels = Role(l, QStringLiteral("label")) + Role(l, QStringLiteral("heading"));
    // Each label must appear as a label or a heading somewhere on page one; a missing one is named
    // in the failure.
    for (const char *label : {"能力値", "技能", "戦闘", "解説", "冒険者レベル", "総経験点", "保有経験点", "必要筋力",
                              "攻撃力", "打撃力", "追加ダメージ", "クリティカル値", "打撃点", "回避力", "防御力",
                              "ダメージ減少", "防御点", "付加効果", "生命力抵抗力", "精神力抵抗力", "魔力", "呪歌",
                              "生命点", "精神点", "所持金", "所持品", "メモ", "成長記録", "現在"})
        QVERIFY2(labels.contains(QString::fromUtf8(label)), label);
}

void TestSheetLayout::freshCharacter()
{
    // A default-constructed record: no name, no skills, no languages.
    const CharaRecord r;
    const SheetLayout l = LayoutSheet(r, QSize());
    QCOMPARE(Role(l, QStringLiteral("number")), QStringList{QStringLiteral("新規キャラクター")});
    QCOMPARE(Role(l, QStringLiteral("level")), QStringList{QStringLiteral("０")});
    QCOMPARE(Role(l, QStringLiteral("skill")), QStringList{});
    // An empty language list shows なし rather than nothing.
    QCOMPARE(Role(l, QStringLiteral("spoken")), QStringList{QStringLiteral("なし")});
    QCOMPARE(Role(l, QStringLiteral("songs")), QStringList{});
    // Slot 0's figures are always listed, with or without a weapon's name.
    QCOMPARE(Role(l, QStringLiteral("weapon")), QStringList{});
    QCOMPARE(Role(l, QStringLiteral("attack")), QStringList{QStringLiteral("０")});
    // No picture: an empty framed box of the sheet window's portrait proportions.
    bool frame = false;
    for (const SheetItem &it : l.pages[0].items) {
        QVERIFY(it.kind != SheetItem::Picture);
        // The frame is a stroked box 92 points wide whose height, scaled by 2535/3855, also rounds
        // to 92, that is, about 140 points tall.
        frame |= it.kind == SheetItem::Box && it.stroke > 0 && qRound(it.rect.width()) == 92 &&
                 qRound(it.rect.height() * 2535 / 3855) == 92;
    }
    QVERIFY(frame);
}

void TestSheetLayout::descriptionContinues()
{
    CharaRecord r = Full();
    // Six short lines fit the box; a long text goes on to page 2 whole.
    r.Description = QStringLiteral("一行。\r\n").repeated(6);
    // Six lines of three characters fit one page.
    QCOMPARE(LayoutSheet(r, QSize()).pages.size(), 1);
    // 200 repeats of a seven-character sentence, 1400 characters, more than the first page's box
    // holds.
    r.Description = QStringLiteral("長い解説の文。").repeated(200);
    const SheetLayout l = LayoutSheet(r, QSize());
    QCOMPARE(l.pages.size(), 2);
    QStringList second;
    for (const SheetItem &it : Texts(l.pages[1]))
        second.append(it.role);
    QVERIFY(second.contains(QStringLiteral("description")));
    // Page one states where the text goes on.
    QVERIFY(Role(l, QStringLiteral("label")).contains(QStringLiteral("（２ページ目に続く）")));

    // Wherever the lines break, none starts with a closing mark, and no
    // character is lost on the way.
    for (int shift = 0; shift < 8; ++shift) {
        // Each extra leading あ moves every break by one character, so over eight shifts the
        // commas, full stops and closing brackets land on many break positions.
        r.Description = QStringLiteral("あ").repeated(shift) + QStringLiteral("かきくけこ、さしすせそ。「たち」").repeated(12);
        const SheetLayout w = LayoutSheet(r, QSize());
        QStringList lines;
        for (const SheetItem &it : Texts(w.pages[0]))
            if (it.role == QStringLiteral("description"))
                lines += it.lines;
        QVERIFY(lines.size() > 2);
        // This text has no CR or LF, so joining the lines must give it back unchanged.
        QCOMPARE(lines.join(QString()), r.Description);
        for (const QString &line : lines)
            QVERIFY2(!line.startsWith(u'、') && !line.startsWith(u'。') && !line.startsWith(u'」'), qPrintable(line));
    }
}

void TestSheetLayout::portraitBox()
{
    // One tall picture (1:2) and one wide picture (3.2:1).
    for (const QSize &pic : {QSize(300, 600), QSize(640, 200)}) {
        const SheetLayout l = LayoutSheet(Full(), pic);
        const SheetItem *picture = nullptr;
        for (const SheetItem &it : l.pages[0].items)
            if (it.kind == SheetItem::Picture)
                picture = &it;
        QVERIFY(picture);
        // The aspect ratio is compared to two decimals: 300/600 gives 50 and 640/200 gives 320.
        QCOMPARE(qRound(picture->rect.width() / picture->rect.height() * 100), qRound(100.0 * pic.width() / pic.height()));
        // The width stays within the 92-point portrait column, with 0.01 of slack.
        QVERIFY(picture->rect.width() <= 92.01);
        // Framed by a box of its own size.
        bool framed = false;
        for (const SheetItem &it : l.pages[0].items)
            framed |= it.kind == SheetItem::Box && it.rect == picture->rect && it.stroke > 0;
        QVERIFY(framed);
    }
}

void TestSheetLayout::pdfText()
{
    // Where poppler's tools are absent the test is skipped, not failed; pdfinfo and pdffonts are
    // expected to come with pdftotext.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir tmp;
    const CharaRecord r = Full();
    // A 60 × 90 picture, so the PDF has a portrait to place.
    QImage pic(60, 90, QImage::Format_RGB32);
    pic.fill(Qt::darkCyan);
    const QString path = tmp.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(SaveFileAtomically(path, TypesetSheetPdf(r, pic), nullptr));

    bool ran = false;
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path}, &ran);
    QVERIFY(ran);
    // Checks exactly one page, a title built from the name, the A4 size, and the author and
    // creator fields.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("(^|\n)Title: +アレクサンドラ - キャラクターシート\n"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:[^\\n]*\\(A4\\)"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("\nAuthor: +KTCMT\nCreator: +KTCMT\n"))), qPrintable(info));

    // Every text of the layout, labels and figures, comes back out.
    const QString text = Squeezed(RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}, &ran));
    QVERIFY(ran);
    // The layout is recomputed with the same picture's size given to the typeset PDF, and each of
    // its lines must appear somewhere in the PDF text.
    for (const SheetItem &it : Texts(LayoutSheet(r, pic.size()).pages[0]))
        for (const QString &line : it.lines)
            QVERIFY2(text.contains(Squeezed(line)), qPrintable(it.role + QLatin1Char(' ') + line));

    // Every font embedded.
    const QStringList fonts = RunTool(QStringLiteral("pdffonts"), {path}, &ran).split(QLatin1Char('\n'));
    QVERIFY(ran);
    // pdffonts prints a header row and a dashed row before the fonts, hence at least three lines
    // and mid(2).
    QVERIFY(fonts.size() >= 3);
    int listed = 0;
    for (const QString &row : fonts.mid(2)) {
        if (row.trimmed().isEmpty())
            continue;
        ++listed;
        const QStringList cols = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Columns are counted from the end because a font's type can hold spaces; the object ID
        // takes two tokens, so the emb column is fifth from the end.
        QVERIFY2(cols.size() >= 5 && cols[cols.size() - 5] == QStringLiteral("yes"), qPrintable(row));
        QVERIFY2(row.contains(QStringLiteral("IPA")), qPrintable(row));
    }
    // At least one font row is required, so an empty list does not pass.
    QVERIFY(listed >= 1);
}

// Where pdftotext finds a word: its left and top edges in points.
QPointF WordAt(const QString &pdf, const QString &word)
{
    // With -bbox, pdftotext writes each word as an element carrying its box; the regex takes xMin
    // and yMin of the first word that equals the given text.
    const QString boxes = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>") +
                                QRegularExpression::escape(word) + QStringLiteral("</word>"));
    const QRegularExpressionMatch m = re.match(boxes);
    // Returns (-1, -1) when the word is not found, which fails the position checks.
    return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
}

void TestSheetLayout::printedWhereLaidOut()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir tmp;
    const CharaRecord r = Full();
    const SheetLayout l = LayoutSheet(r, QSize());
    // The first item of page one is the title, as the next line checks; its top-left is the
    // reference point.
    const QPointF title = l.pages[0].items.first().rect.topLeft();
    QCOMPARE(l.pages[0].items.first().lines, QStringList{QStringLiteral("キャラクターシート")});

    // The printer as the print menu sets it up (15 mm margins): the sheet
    // keeps its own margins, nothing moves or doubles them.
    const QString printed = tmp.filePath(QStringLiteral("printed.pdf"));
    {
        // The printer lives in its own block, so it is destroyed and the PDF is finished before
        // pdftotext reads it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        // 1 is the number of pages painted.
        QCOMPARE(PaintSheetLayout(&printer, l, QImage()), 1);
    }
    const QString written = tmp.filePath(QStringLiteral("written.pdf"));
    QVERIFY(SaveFileAtomically(written, TypesetSheetPdf(r, QImage()), nullptr));
    // Both the PDF printed through QPrinter and the one from TypesetSheetPdf must place the title
    // at the layout's position.
    for (const QString &pdf : {printed, written}) {
        const QPointF at = WordAt(pdf, QStringLiteral("キャラクターシート"));
        // x must be within 1.5 points; y, the glyph box's top, must lie from 1 point above the
        // rect's top to 8 points below it.
        QVERIFY2(qAbs(at.x() - title.x()) < 1.5, qPrintable(QStringLiteral("%1: x %2").arg(pdf).arg(at.x())));
        QVERIFY2(at.y() > title.y() - 1 && at.y() < title.y() + 8,
                 qPrintable(QStringLiteral("%1: y %2").arg(pdf).arg(at.y())));
        QVERIFY(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(A4)")));
    }
}

void TestSheetLayout::htmlPrintsOnOneA4Page()
{
    QString chromium;
    // The first name found on the path wins.
    for (const char *name : {"chromium", "chromium-browser"})
        if (chromium.isEmpty())
            chromium = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (chromium.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("chromium or pdfinfo is not installed (scripts/install-deps.sh installs both)");
    QTemporaryDir tmp;
    const QString folder = tmp.filePath(QStringLiteral("Portraits"));
    QDir().mkpath(folder);
    QImage pic(60, 90, QImage::Format_RGB32);
    pic.fill(Qt::darkCyan);
    // The portrait is stored as BMP; the HTML must embed it as a PNG data URI, so the page needs
    // no file beside it.
    QVERIFY(pic.save(QDir(folder).filePath(QStringLiteral("p.bmp")), "BMP"));
    CharaRecord r = Full();
    r.PortraitFile = QStringLiteral("p.bmp");
    const QByteArray html = TypesetSheetHtml(r, folder);
    QVERIFY(html.contains("src=\"data:image/png;base64,"));
    // Zero page margins, so the sheet's own margins decide where things go.
    QVERIFY(html.contains("@page { size: A4; margin: 0; }"));
    const QString page = tmp.filePath(QStringLiteral("sheet.html"));
    const QString pdf = tmp.filePath(QStringLiteral("printed.pdf"));
    QVERIFY(SaveFileAtomically(page, html, nullptr));
    bool ran = false;
    // --user-data-dir points into the temporary folder so the run uses a fresh profile;
    // --no-pdf-header-footer keeps the browser's header and footer off the page.
    RunTool(chromium,
            {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
             QStringLiteral("--no-pdf-header-footer"), QStringLiteral("--user-data-dir=") + tmp.filePath(QStringLiteral("profile")),
             QStringLiteral("--print-to-pdf=") + pdf, QUrl::fromLocalFile(page).toString()},
            &ran);
    // Chromium may be installed yet unable to run headless on some machines; that case is a skip,
    // not a failure.
    if (!ran || !QFileInfo::exists(pdf))
        QSKIP("headless chromium could not run here");
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf}, &ran);
    QVERIFY(ran);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:[^\\n]*\\(A4\\)"))),
             qPrintable(info));
    // The browser's page holds the same texts.
    const QString text = Squeezed(RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &ran));
    // A sample of texts: the name, the weapon, the armour and one label.
    for (const char *s : {"アレクサンドラ", "バスタードソード＋３", "ハードレザーアーマー＋２", "成長記録"})
        QVERIFY2(text.contains(QString::fromUtf8(s)), s);
}

QTEST_MAIN(TestSheetLayout)
#include "test_sheet_layout.moc"
