// The piece file for Udonarium read back as the board reads it: the ZIP with
// QuaZip, data.xml with QXmlStreamReader. Structure, literal leaves, plain
// numbers, the picture entry named and identified by its hash, and every
// palette reference resolving to an entry of the detail.
#include <QtTest>

#include <QBuffer>
#include <QCryptographicHash>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>
#include <quazip.h>
#include <quazipfile.h>

#include "shell/chara_record.h"
#include "shell/globals.h"
#include "shell/ui_seam.h"
#include "sheet/form_text_sheet.h"
#include "sheet/output_menu.h"
#include "sheet/piece_data.h"
#include "sheet/sheet_export.h"
#include "sheet/udonarium_piece.h"

// Registers CharaRecord with the meta-type system so structure_data can put records in a data
// column.
Q_DECLARE_METATYPE(CharaRecord)

namespace {

// A fighter with one weapon and a shield, no magic.
CharaRecord Fighter()
{
    CharaRecord r;
    r.Name = QStringLiteral("ボルグ");
    r.Race = 1;
    r.Age = 40;
    // The fifth ability, 21, and the sixth, 10, are expected as 生命点 and 精神点; the second, 9.5, as
    // 敏捷度 with its fraction; the fourth, 18, gives 筋力B 3.
    r.Ability = {12, 9.5f, 8, 18, 21, 10};
    r.SkillLevel[0] = 3;
    r.AdventurerLevel = 3;
    r.ExpSpent = 4000;
    // 1200 gold less the item prices 300 and 100 gives the 800 shown as 所持金.
    r.Gold = 1200;
    r.ItemPrice = {300, 100, 0, 0};
    r.WeaponName[0] = QStringLiteral("バトルアックス");
    // Row 0, the only weapon: its first figure, 5, is the 攻撃力 that typedLabelsNeverHideFigures
    // expects.
    r.CombatValue(0, 0) = 5;
    r.CombatValue(0, 1) = 25;
    r.CombatValue(0, 2) = 6;
    r.CombatValue(0, 3) = 10;
    // With -1 in the second slot and one named weapon, the detail uses plain labels, not per-hand
    // ones.
    r.WeaponStr[1] = -1;
    r.ShieldName = QStringLiteral("ラージシールド");
    r.ShieldStr = 12;
    r.DefenseValue = {6, 20, 1};
    // Two spoken languages and one read, expected joined with 、 in 言語（会話） and 言語（読解）.
    r.LangName(0, 0) = QStringLiteral("共通語");
    r.LangName(1, 0) = QStringLiteral("ドワーフ語");
    r.LangName(0, 1) = QStringLiteral("共通語");
    return r;
}

template <class F>
CharaRecord With(CharaRecord r, F change)
{
    change(r);
    return r;
}

CharaRecord TwoWeapons()
{
    return With(Fighter(), [](CharaRecord &r) {
        r.ShieldStr = -1;
        r.ShieldName.clear();
        r.WeaponName = {QStringLiteral("ハンドアックス"), QStringLiteral("ダガー")};
        // The second hand's four figures; クリティカル値（左） comes from the last of them, 9.
        r.CombatValue(1, 0) = 3;
        r.CombatValue(1, 1) = 10;
        r.CombatValue(1, 2) = 6;
        r.CombatValue(1, 3) = 9;
    });
}

CharaRecord Mage()
{
    return With(Fighter(), [](CharaRecord &r) {
        // In 技能 these appear by level, after 冒険者レベル: the level-4 skill, the two at level 2, then
        // the one at level 1.
        r.SkillLevel = {0, 0, 0, 1, 0, 4, 0, 2, 2};
        r.AdventurerLevel = 4;
        r.God = 6; // dark
        r.SongFlag[0] = 2;
        // Two song names, expected joined as シング、マーチ.
        r.SongName[0] = QStringLiteral("シング");
        r.SongName[1] = QStringLiteral("マーチ");
    });
}

QString Hex(const QByteArray &bytes)
{
    // Lowercase hex SHA-256; the picture's entry name and its imageIdentifier are both this text.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Entry name -> bytes, as the board unpacks a dropped file.
QMap<QString, QByteArray> Unzip(const QByteArray &zipBytes, bool *ok)
{
    QMap<QString, QByteArray> out;
    // QBuffer needs a non-const QByteArray, so the bytes are copied.
    QByteArray copy = zipBytes;
    QBuffer buf(&copy);
    QuaZip zip(&buf);
    *ok = zip.open(QuaZip::mdUnzip);
    // Runs only if the archive opened. An entry that fails to open stops the loop; a CRC failure
    // sets ok false but reading goes on.
    for (bool more = *ok && zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::ReadOnly)) {
            *ok = false;
            break;
        }
        out.insert(zip.getCurrentFileName(), f.readAll());
        f.close();
        *ok = *ok && f.getZipError() == UNZ_OK; // the CRC is checked at close
    }
    return out;
}

// One XML element: its name, attributes, collected text and child elements in order.
struct Node {
    QString name;
    QXmlStreamAttributes attrs;
    QString text;
    QList<Node> children;
    // A missing attribute gives an empty string; hasAttribute tells that apart from an empty
    // value.
    QString attr(const char *a) const { return attrs.value(QLatin1String(a)).toString(); }
};

// Parses data.xml strictly: fails on CDATA, comments, processing instructions
// other than the declaration, and on anything but whitespace between elements.
bool Parse(const QByteArray &xml, Node *root, QString *why)
{
    // Elements are built on a stack: a start pushes a node, text goes to the top node, and an end
    // pops the node into its parent or, once the stack is empty, into root.
    QXmlStreamReader r(xml);
    QList<Node> stack;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartDocument:
            // The declared encoding must be UTF-8, in any letter case.
            if (r.documentEncoding().compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0) {
                *why = QStringLiteral("encoding ") + r.documentEncoding().toString();
                return false;
            }
            break;
        case QXmlStreamReader::StartElement:
            stack.append(Node{r.name().toString(), r.attributes(), {}, {}});
            break;
        case QXmlStreamReader::Characters:
            if (r.isCDATA()) {
                *why = QStringLiteral("CDATA");
                return false;
            }
            // Text outside every element, such as whitespace after the declaration, is ignored.
            if (!stack.isEmpty())
                stack.last().text += r.text();
            break;
        case QXmlStreamReader::EndElement: {
            Node n = stack.takeLast();
            // Whitespace between child elements is dropped; any other text beside children fails.
            if (!n.children.isEmpty()) {
                if (!n.text.trimmed().isEmpty()) {
                    *why = QStringLiteral("text beside elements in ") + n.name;
                    return false;
                }
                n.text.clear();
            }
            if (stack.isEmpty())
                *root = n;
            else
                stack.last().children.append(n);
            break;
        }
        // The XML declaration arrives as StartDocument, so any comment, processing instruction,
        // DTD or unresolved entity reference here fails.
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            *why = QStringLiteral("unexpected token ") + r.tokenString();
            return false;
        default: break;
        }
    }
    // Malformed XML ends the loop with an error, which is reported through why.
    if (r.hasError())
        *why = r.errorString();
    return !r.hasError();
}

bool Plain(const QString &s)
{
    // An optional minus, digits and an optional fraction: "9.5" and "-3" pass, while "1e5", "+2",
    // ".5", "nan" and "inf" do not.
    static const QRegularExpression re(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return re.match(s).hasMatch();
}

// The checks every piece file must pass; returns data.xml's root and the
// picture bytes (empty without a portrait).
struct Piece {
    // data.xml's tree, filled by Parse.
    Node root;
    QByteArray png;
    // These pointers point into root's children, so root must stay unchanged while they are used.
    QMap<QString, const Node *> leaves; // label -> entry of the detail
    // The names of the detail's groups, in file order.
    QStringList groups;
};

// QVERIFY and QCOMPARE return from this function only, so callers test QTest::currentTestFailed()
// before using p.
void CheckPiece(const QByteArray &zipBytes, const CharaRecord &rec, bool withPortrait, Piece &p)
{
    bool ok = false;
    const QMap<QString, QByteArray> entries = Unzip(zipBytes, &ok);
    QVERIFY2(ok, "not a readable ZIP");
    QVERIFY(entries.contains(QStringLiteral("data.xml")));
    // Either data.xml alone, or data.xml and one picture.
    QCOMPARE(entries.size(), withPortrait ? 2 : 1);
    QString imageName;
    // The picture's name is whatever the other entry is called.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (it.key() != QLatin1String("data.xml"))
            imageName = it.key();
    if (withPortrait) {
        p.png = entries[imageName];
        // The entry is named after the hash of its own content.
        QCOMPARE(imageName, Hex(p.png) + QStringLiteral(".png"));
        QVERIFY(p.png.size() < UdonariumImageLimit);
        // The PNG signature must open the bytes, and the whole picture must also decode.
        QVERIFY(p.png.startsWith("\x89PNG\r\n\x1a\n"));
        QVERIFY(!QImage::fromData(p.png, "PNG").isNull());
    }

    const QByteArray xml = entries[QStringLiteral("data.xml")];
    // The declaration must be the very first bytes; CDATA and comments are checked on the raw
    // bytes as well as by the stricter parse.
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(!xml.contains("<![CDATA["));
    QVERIFY(!xml.contains("<!--"));
    QString why;
    QVERIFY2(Parse(xml, &p.root, &why), qPrintable(why));

    const Node &root = p.root;
    QCOMPARE(root.name, QStringLiteral("character"));
    // The piece is placed on the table at the origin, with no rotation or roll.
    QCOMPARE(root.attr("location.name"), QStringLiteral("table"));
    for (const char *a : {"location.x", "location.y", "posZ", "rotate", "roll"})
        QCOMPARE(root.attr(a), QStringLiteral("0"));
    QCOMPARE(root.children.size(), 2);
    const Node &chara = root.children[0];
    const Node &palette = root.children[1];
    QCOMPARE(chara.name, QStringLiteral("data"));
    QCOMPARE(chara.attr("name"), QStringLiteral("character"));
    QCOMPARE(palette.name, QStringLiteral("chat-palette"));
    // dicebot must be present, with an empty value.
    QVERIFY(palette.attrs.hasAttribute(QLatin1String("dicebot")));
    QCOMPARE(palette.attr("dicebot"), QString());
    QVERIFY(palette.children.isEmpty());
    // The palette is pure text, equal to ChatPalette(rec), with no child elements.
    QCOMPARE(palette.text, ChatPalette(rec));

    QStringList sections;
    for (const Node &n : chara.children)
        sections.append(n.name + QLatin1Char(':') + n.attr("name"));
    // The character data holds image, common and detail, in this order.
    QCOMPARE(sections, (QStringList{QStringLiteral("data:image"), QStringLiteral("data:common"), QStringLiteral("data:detail")}));
    const Node &image = chara.children[0];
    QCOMPARE(image.children.size(), 1);
    QCOMPARE(image.children[0].attr("type"), QStringLiteral("image"));
    QCOMPARE(image.children[0].attr("name"), QStringLiteral("imageIdentifier"));
    QVERIFY(image.children[0].children.isEmpty());
    // The identifier is the picture's hash, or empty when there is no picture.
    QCOMPARE(image.children[0].text, withPortrait ? Hex(p.png) : QString());
    const Node &common = chara.children[1];
    QCOMPARE(common.children.size(), 2);
    QCOMPARE(common.children[0].attr("name"), QStringLiteral("name"));
    // The name is the one BuildPieceData gives; size is always 1.
    QCOMPARE(common.children[0].text, BuildPieceData(rec).name);
    QCOMPARE(common.children[1].attr("name"), QStringLiteral("size"));
    QCOMPARE(common.children[1].text, QStringLiteral("1"));

    const Node &detail = chara.children[2];
    // Every group is untyped data. Each of its entries must be a leaf whose label is unique across
    // all groups.
    for (const Node &g : detail.children) {
        QCOMPARE(g.name, QStringLiteral("data"));
        QVERIFY(!g.attrs.hasAttribute(QLatin1String("type")));
        p.groups.append(g.attr("name"));
        for (const Node &e : g.children) {
            const QString label = e.attr("name");
            QVERIFY2(e.children.isEmpty(), qPrintable(label));
            QVERIFY2(!p.leaves.contains(label), qPrintable(QStringLiteral("label twice: ") + label));
            p.leaves.insert(label, &e);
            const QString type = e.attr("type");
            if (type == QLatin1String("numberResource")) {
                // Both the currentValue attribute and the text of a resource must be plain
                // numbers.
                QVERIFY2(Plain(e.attr("currentValue")), qPrintable(label));
                QVERIFY2(Plain(e.text), qPrintable(label));
            } else {
                // Any other entry is untyped or a note.
                QVERIFY2(type.isEmpty() || type == QLatin1String("note"), qPrintable(type));
            }
        }
    }
    // Six groups, in this order.
    QCOMPARE(p.groups, (QStringList{QStringLiteral("リソース"), QStringLiteral("能力値"), QStringLiteral("能力値ボーナス"),
                                    QStringLiteral("技能"), QStringLiteral("戦闘"), QStringLiteral("情報")}));
    // The figures are plain numbers; only 情報 holds texts.
    for (const QString &group : {QStringLiteral("能力値"), QStringLiteral("能力値ボーナス"), QStringLiteral("技能"),
                                 QStringLiteral("戦闘")})
        for (const Node &e : detail.children[int(p.groups.indexOf(group))].children)
            QVERIFY2(Plain(e.text), qPrintable(e.attr("name") + QLatin1Char('=') + e.text));
    // These three 情報 entries are numbers too.
    for (const QString &label : {QStringLiteral("年齢"), QStringLiteral("総経験点"), QStringLiteral("所持金")})
        QVERIFY2(p.leaves.contains(label) && Plain(p.leaves[label]->text), qPrintable(label));

    // Every {label} of the palette names an entry of the detail.
    static const QRegularExpression ref(QStringLiteral("\\{([^}]*)\\}"));
    int refs = 0;
    // ++refs in the loop's step counts each reference; each capture is the text between one pair
    // of braces.
    for (auto it = ref.globalMatch(palette.text); it.hasNext(); ++refs) {
        const QString label = it.next().captured(1);
        QVERIFY2(p.leaves.contains(label), qPrintable(QStringLiteral("unresolved {") + label + QLatin1Char('}')));
    }
    QVERIFY(refs >= 9); // one weapon, defence and the two resistances at least

    // The clipboard piece and the file agree: every param has its entry.
    for (const PieceParam &param : PieceParams(rec)) {
        // Values are compared as texts, so the number formatting of both paths must agree too.
        QVERIFY2(p.leaves.contains(param.label), qPrintable(param.label));
        QCOMPARE(p.leaves[param.label]->text, param.value);
    }
}

QImage Noise(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // The fixed seed 42 gives the same picture on every run, so the sizes are reproducible.
    QRandomGenerator gen(42);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = 0xff000000u | (gen.generate() & 0xffffffu);
    }
    return img;
}

QString Detail(const Piece &p, const char *label)
{
    const Node *n = p.leaves.value(QString::fromUtf8(label));
    return n ? n->text : QStringLiteral("<none>");
}

} // namespace

class TestUdonariumPiece : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void structure_data();
    void structure();
    void figures();
    void markupAndLineBreaksStayLiteral();
    void typedLabelsNeverHideFigures();
    void largePortraitIsScaledBelowTheLimit();
    void damagedNumbersStayPlain();
    void menuSavesThePiece();
    void menuReportsAFailedSave();

private:
    // A new temporary folder per test, made in init; AppPath points into it.
    std::unique_ptr<QTemporaryDir> m_tmp;
    // The title and text of every message box raised during a test.
    QStringList m_boxes;
    // The portraits folder under the temporary AppPath, created in init.
    QString portraits() const { return m_tmp->filePath(QStringLiteral("Characters/Portraits")); }
};

void TestUdonariumPiece::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_boxes.clear();
    // Message boxes are recorded and answered Ok instead of shown, so the menu tests run without a
    // user.
    uiHooks().message = [this](const QString &title, const QString &text, MsgButtons, MsgIcon) {
        m_boxes.append(title + QLatin1Char('|') + text);
        return MsgAnswer::Ok;
    };
    // Global state read by the code under test is set afresh before each test, so one test's
    // changes do not reach the next.
    AppPath = m_tmp->path();
    QVERIFY(QDir(m_tmp->path()).mkpath(QStringLiteral("Characters/Portraits")));
    CharaWork = Fighter();
    SheetMode = 1;
    CrLfMode = 1;
}

void TestUdonariumPiece::cleanup()
{
    // The hooks are cleared so the lambda capturing this is not called after the test object's
    // folder is gone.
    uiHooks().message = nullptr;
    outputHooks().saveDialog = nullptr;
}

void TestUdonariumPiece::structure_data()
{
    QTest::addColumn<CharaRecord>("rec");
    QTest::addColumn<QString>("picture"); // format of the portrait file, or none
    QTest::newRow("one weapon, no magic, no portrait") << Fighter() << QString();
    QTest::newRow("one weapon, BMP portrait") << Fighter() << QStringLiteral("BMP");
    QTest::newRow("two weapons, JPEG portrait") << TwoWeapons() << QStringLiteral("JPEG");
    QTest::newRow("several magic skills and songs, no portrait") << Mage() << QString();
    // The name of a file that does not exist.
    QTest::newRow("missing portrait file gives no picture")
        << With(Fighter(), [](CharaRecord &r) { r.PortraitFile = QStringLiteral("missing.bmp"); }) << QString();
    // structure() writes a real p.bmp one folder up, so only refusing this path keeps that picture
    // out of the piece.
    QTest::newRow("unsafe portrait name gives no picture")
        << With(Fighter(), [](CharaRecord &r) { r.PortraitFile = QStringLiteral("../p.bmp"); }) << QString();
}

void TestUdonariumPiece::structure()
{
    QFETCH(CharaRecord, rec);
    QFETCH(QString, picture);
    QImage pic(30, 45, QImage::Format_RGB32);
    pic.fill(Qt::red);
    QVERIFY(pic.save(m_tmp->filePath(QStringLiteral("Characters/p.bmp")), "BMP")); // outside the folder
    if (!picture.isEmpty()) {
        // The extension follows the format: p.bmp or p.jpeg.
        rec.PortraitFile = QStringLiteral("p.") + picture.toLower();
        QVERIFY(pic.save(QDir(portraits()).filePath(rec.PortraitFile), picture.toLatin1().constData()));
    }
    QString error;
    // An empty result means failure, with the reason in error.
    const QByteArray zip = UdonariumZip(rec, portraits(), &error);
    QVERIFY2(!zip.isEmpty(), qPrintable(error));
    Piece p;
    CheckPiece(zip, rec, !picture.isEmpty(), p);
    if (QTest::currentTestFailed())
        return;
    if (!picture.isEmpty())
        QCOMPARE(QImage::fromData(p.png, "PNG").size(), QSize(30, 45));
}

void TestUdonariumPiece::figures()
{
    Piece p;
    CheckPiece(UdonariumZip(Mage(), QImage()), Mage(), false, p);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(p.leaves[QStringLiteral("生命点")]->attr("type"), QStringLiteral("numberResource"));
    QCOMPARE(p.leaves[QStringLiteral("生命点")]->attr("currentValue"), QStringLiteral("21"));
    QCOMPARE(Detail(p, "生命点"), QStringLiteral("21"));
    QCOMPARE(p.leaves[QStringLiteral("精神点")]->attr("currentValue"), QStringLiteral("10"));
    QCOMPARE(Detail(p, "精神点"), QStringLiteral("10"));
    QCOMPARE(Detail(p, "敏捷度"), QStringLiteral("9.5"));
    QCOMPARE(Detail(p, "筋力B"), QStringLiteral("3"));
    QCOMPARE(Detail(p, "冒険者レベル"), QStringLiteral("4"));
    // Skills as the sheet lists them, the dark deity's priest by its name.
    QStringList skills;
    // Group 3 of the detail is 技能, following the order CheckPiece confirmed.
    for (const Node &e : p.root.children[0].children[2].children[3].children)
        skills.append(e.attr("name") + QLatin1Char('=') + e.text);
    QCOMPARE(skills, (QStringList{QStringLiteral("冒険者レベル=4"), QStringLiteral("ダークプリースト=4"),
                                  QStringLiteral("バード=2"), QStringLiteral("ドラゴンプリースト=2"),
                                  QStringLiteral("ソーサラー=1")}));
    QCOMPARE(Detail(p, "魔力（暗黒魔法）"), QStringLiteral("5"));
    QCOMPARE(Detail(p, "魔力（古代語魔法）"), QStringLiteral("2"));
    QCOMPARE(Detail(p, "生命力抵抗力"), QStringLiteral("7"));
    QCOMPARE(Detail(p, "種族"), QStringLiteral("ドワーフ"));
    QCOMPARE(Detail(p, "性別"), QStringLiteral("男"));
    QCOMPARE(Detail(p, "年齢"), QStringLiteral("40"));
    QCOMPARE(Detail(p, "総経験点"), QStringLiteral("4000"));
    QCOMPARE(Detail(p, "信仰"), QStringLiteral("ゾルガン"));
    QCOMPARE(Detail(p, "言語（会話）"), QStringLiteral("共通語、ドワーフ語"));
    QCOMPARE(Detail(p, "言語（読解）"), QStringLiteral("共通語"));
    QCOMPARE(Detail(p, "呪歌"), QStringLiteral("シング、マーチ"));
    QCOMPARE(Detail(p, "所持金"), QStringLiteral("800")); // as the equipment window shows it
    QCOMPARE(p.leaves[QStringLiteral("解説")]->attr("type"), QStringLiteral("note"));

    // Without magic or a bard level: no 魔力, no 呪歌.
    Piece f;
    CheckPiece(UdonariumZip(Fighter(), QImage()), Fighter(), false, f);
    QVERIFY(!f.leaves.contains(QStringLiteral("魔力")));
    QVERIFY(!f.leaves.contains(QStringLiteral("呪歌")));
    QCOMPARE(Detail(f, "信仰"), QStringLiteral("なし"));
    // Two weapons: the four figures per hand.
    Piece t;
    CheckPiece(UdonariumZip(TwoWeapons(), QImage()), TwoWeapons(), false, t);
    QCOMPARE(Detail(t, "攻撃力（右）"), QStringLiteral("5"));
    QCOMPARE(Detail(t, "クリティカル値（左）"), QStringLiteral("9"));
    // With two weapons, the per-hand labels replace the plain ones.
    QVERIFY(!t.leaves.contains(QStringLiteral("攻撃力")));
}

void TestUdonariumPiece::markupAndLineBreaksStayLiteral()
{
    const CharaRecord rec = With(Fighter(), [](CharaRecord &r) {
        // Markup, entities and a CDATA end in the texts must reach the board as the same
        // characters.
        r.Name = QStringLiteral("<b>&\"ボルグ\"</b>");
        r.CommonName = QStringLiteral("]]>&amp;");
        r.Description = QStringLiteral("一行目 <i>&</i>\r\n二行目 \"x\" > y\r三行目\n\n  字下げ\u0001\u0007終わり  ");
    });
    const QByteArray zip = UdonariumZip(rec, QImage());
    Piece p;
    CheckPiece(zip, rec, false, p);
    if (QTest::currentTestFailed())
        return;
    // The name entry is the common name wrapped in 「」, followed by the name.
    QCOMPARE(p.root.children[0].children[1].children[0].text, QStringLiteral("「]]>&amp;」<b>&\"ボルグ\"</b>"));
    // Line breaks kept as line feeds, spaces kept, control characters dropped.
    QCOMPARE(Detail(p, "解説"), QStringLiteral("一行目 <i>&</i>\n二行目 \"x\" > y\n三行目\n\n  字下げ終わり  "));
    bool ok = false;
    const QByteArray xml = Unzip(zip, &ok)[QStringLiteral("data.xml")];
    // In the raw XML, < and & appear as entities, so no b or i element exists; in ]]>, the > is
    // escaped, and the & of &amp; is escaped once more.
    QVERIFY(xml.contains("&lt;b&gt;&amp;"));
    QVERIFY(xml.contains("]]&gt;&amp;amp;"));
    QVERIFY(!xml.contains("<b>"));
    QVERIFY(!xml.contains("<i>"));
}

void TestUdonariumPiece::typedLabelsNeverHideFigures()
{
    // General skills named like a figure or like nothing still leave every
    // palette reference naming the figure.
    const CharaRecord rec = With(Fighter(), [](CharaRecord &r) {
        // One name equals a figure's label, two are empty, and one equals a skill's label.
        r.GeneralSkillPoints = 10;
        r.GeneralSkillName = {QStringLiteral("攻撃力"), QStringLiteral("ファーマー"), QString(), QString(),
                              QStringLiteral("ファイター")};
        r.GeneralSkillLevel = {2, 1, 3, 1, 1, 0, 0, 0, 0};
    });
    Piece p;
    CheckPiece(UdonariumZip(rec, QImage()), rec, false, p);
    if (QTest::currentTestFailed())
        return;
    // The figure keeps the plain label, and the general skill gets （一般技能） appended.
    QCOMPARE(Detail(p, "攻撃力"), QStringLiteral("5"));
    QCOMPARE(Detail(p, "攻撃力（一般技能）"), QStringLiteral("2"));
    QCOMPARE(Detail(p, "ファーマー"), QStringLiteral("1"));
    // Empty names are numbered: the first is 一般技能, the second 一般技能2.
    QCOMPARE(Detail(p, "一般技能"), QStringLiteral("3"));
    QCOMPARE(Detail(p, "一般技能2"), QStringLiteral("1"));
    // The existing ファイター entry keeps its value, 3, and the general skill of that name is renamed.
    QCOMPARE(Detail(p, "ファイター"), QStringLiteral("3"));
    QCOMPARE(Detail(p, "ファイター（一般技能）"), QStringLiteral("1"));
}

void TestUdonariumPiece::largePortraitIsScaledBelowTheLimit()
{
    // Noise does not compress: about 3 bytes a pixel as PNG, far over 2 MiB.
    const QImage big = Noise(1200, 1500);
    const QString file = QDir(portraits()).filePath(QStringLiteral("big.bmp"));
    QVERIFY(big.save(file, "BMP"));
    // The source file is more than twice the limit.
    QVERIFY(QFileInfo(file).size() > 2 * UdonariumImageLimit);
    const CharaRecord rec = With(Fighter(), [](CharaRecord &r) { r.PortraitFile = QStringLiteral("big.bmp"); });
    Piece p;
    CheckPiece(UdonariumZip(rec, portraits()), rec, true, p);
    if (QTest::currentTestFailed())
        return;
    const QImage shown = QImage::fromData(p.png, "PNG");
    QVERIFY(shown.width() < 1200);
    QVERIFY(shown.width() > 400); // scaled down, not to a stamp
    // Height over width stays 1500/1200 = 1.25, within 1%.
    QVERIFY(std::abs(double(shown.height()) / shown.width() - 1.25) < 0.01);
    // A small picture is kept as it is.
    QImage small(20, 10, QImage::Format_RGB32);
    small.fill(Qt::green);
    QCOMPARE(QImage::fromData(UdonariumPng(small), "PNG").size(), QSize(20, 10));
    // A null image gives no bytes.
    QVERIFY(UdonariumPng(QImage()).isEmpty());
}

void TestUdonariumPiece::damagedNumbersStayPlain()
{
    const CharaRecord rec = With(Fighter(), [](CharaRecord &r) {
        // NaN and infinity must not reach the XML as texts that Plain rejects.
        r.Ability[4] = std::numeric_limits<float>::quiet_NaN();
        r.Ability[1] = std::numeric_limits<float>::infinity();
        r.Sex = 7;   // outside the list
        r.God = 200; // outside the list
    });
    Piece p;
    CheckPiece(UdonariumZip(rec, QImage()), rec, false, p);
    if (QTest::currentTestFailed())
        return;
    // The NaN fifth ability shows as 0 for current hit points, and the infinite second ability as
    // 0 for 敏捷度.
    QCOMPARE(p.leaves[QStringLiteral("生命点")]->attr("currentValue"), QStringLiteral("0"));
    QCOMPARE(Detail(p, "敏捷度"), QStringLiteral("0"));
    // An out-of-range sex and deity give empty texts.
    QCOMPARE(Detail(p, "性別"), QString());
    QCOMPARE(Detail(p, "信仰"), QString());
}

void TestUdonariumPiece::menuSavesThePiece()
{
    FormTextSheet w;
    // The action is found by its object name in the window's menu bar.
    AddOutputMenu(&w);
    QImage pic(16, 16, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    QVERIFY(pic.save(QDir(portraits()).filePath(QStringLiteral("p.jpg")), "JPEG"));
    // CharaWork is the record the menu saves; init set it to Fighter.
    CharaWork.PortraitFile = QStringLiteral("p.jpg");
    const QString path = m_tmp->filePath(QStringLiteral("piece.zip"));
    QString title, suggested;
    QStringList filters;
    // The dialog hook records what the menu asked for and returns the chosen path with filter 0.
    outputHooks().saveDialog = [&](const QString &t, const QString &s, const QStringList &f) {
        title = t;
        suggested = s;
        filters = f;
        return std::optional<SaveChoice>(SaveChoice{path, 0});
    };
    QAction *item = w.menuBar()->findChild<QAction *>(QStringLiteral("MenuOutputUdonarium"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("ユドナリウム用の駒を保存(&U)…"));
    item->trigger();
    QCOMPARE(title, QStringLiteral("ユドナリウム用の駒を保存"));
    // The suggested name is the record's name plus .zip.
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("ボルグ.zip"));
    QCOMPARE(filters, QStringList{QStringLiteral("ZIP (*.zip)")});
    // No message box on success.
    QCOMPARE(m_boxes, QStringList{});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    Piece p;
    CheckPiece(f.readAll(), CharaWork, true, p);
    // Renamed into place: nothing left beside it.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files), QStringList{QStringLiteral("piece.zip")});

    // Cancelled: nothing written.
    QFile::remove(path);
    // An empty optional stands for a cancelled dialog.
    outputHooks().saveDialog = [](const QString &, const QString &, const QStringList &) {
        return std::optional<SaveChoice>();
    };
    item->trigger();
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files), QStringList{});
}

void TestUdonariumPiece::menuReportsAFailedSave()
{
    FormTextSheet w;
    AddOutputMenu(&w);
    // A path inside a folder that does not exist.
    const QString path = m_tmp->filePath(QStringLiteral("nowhere/piece.zip"));
    outputHooks().saveDialog = [&](const QString &, const QString &, const QStringList &) {
        return std::optional<SaveChoice>(SaveChoice{path, 0});
    };
    w.menuBar()->findChild<QAction *>(QStringLiteral("MenuOutputUdonarium"))->trigger();
    // Exactly one error box, whose text starts with the path in native separators followed by CR.
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes[0].startsWith(QStringLiteral("保存エラー|ファイル(") + QDir::toNativeSeparators(path) +
                                   QStringLiteral(")を保存できませんでした。\r")),
             qPrintable(m_boxes[0]));
    // The failed save does not create the folder.
    QVERIFY(!QFileInfo::exists(m_tmp->filePath(QStringLiteral("nowhere"))));
}

QTEST_MAIN(TestUdonariumPiece)
#include "test_udonarium_piece.moc"
