// Outputs beyond the sheet text box: the game-board piece and its chat
// palette, text files in both encodings, HTML, PDF and print, and the
// "出力(&O)" menu with its dialogs answered through the seams.
#include <QtTest>

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/chara_record.h"
#include "shell/cp932.h"
#include "shell/globals.h"
#include "shell/ui_seam.h"
#include "sheet/form_text_sheet.h"
#include "sheet/output_menu.h"
#include "sheet/sheet_export.h"
#include "sheet/sheet_text.h"
#include "sheet/sheet_typeset.h"

// Registering CharaRecord as a metatype lets piece_data use it as a QTest column that piece()
// reads back with QFETCH.
Q_DECLARE_METATYPE(CharaRecord)

namespace {

// A fighter with one weapon and a shield, no magic.
CharaRecord Fighter()
{
    // The baseline record that every test starts from; With() derives the variants. Its numbers
    // feed the expected lists in piece_data and pieceJson, so changing any value here means
    // changing those lists too.
    CharaRecord r;
    r.Name = QStringLiteral("ボルグ");
    r.Race = 1;
    r.Age = 40;
    // In AbilityParams, each bonus matches its ability divided by six with the fraction dropped:
    // 12 gives 2, 9.5 gives 1, 21 gives 3.
    r.Ability = {12, 9.5f, 8, 18, 21, 10};
    r.SkillLevel[0] = 3;
    r.AdventurerLevel = 3;
    r.ExpSpent = 4000;
    r.WeaponName[0] = QStringLiteral("バトルアックス");
    // The second index selects the column the piece reports: 0 as 攻撃力=5, 1 as 打撃力=25, 2 as
    // 追加ダメージ=6 and 3 as クリティカル値=10.
    r.CombatValue(0, 0) = 5;
    r.CombatValue(0, 1) = 25;
    r.CombatValue(0, 2) = 6;
    r.CombatValue(0, 3) = 10;
    // Only the two-weapon row uses this hand. There it shows up as クリティカル値（左）=9, because that row
    // does not overwrite this value.
    r.CombatValue(1, 3) = 9; // the unused off hand
    r.WeaponStr[1] = -1;
    r.ShieldName = QStringLiteral("ラージシールド");
    r.ShieldStr = 12;
    // These surface as 回避力=6, 防御力=20 and ダメージ減少=1 in every row of piece_data.
    r.DefenseValue = {6, 20, 1};
    return r;
}

// Takes the record by value and returns the changed copy, so a data row can build its variant
// inline from a fresh Fighter().
template <class F>
CharaRecord With(CharaRecord r, F change)
{
    change(r);
    return r;
}

// Flattens the params to "label=value" strings, so a failed QCOMPARE shows both lists in readable
// form.
QStringList ParamTexts(const QList<PieceParam> &params)
{
    QStringList out;
    for (const PieceParam &p : params)
        out.append(p.label + QLatin1Char('=') + p.value);
    return out;
}

// The twelve params each piece begins with, in ability order, each ability followed by its bonus.
// piece() prepends them to every row's expected params.
const QStringList AbilityParams = {
    QStringLiteral("器用度=12"), QStringLiteral("器用度B=2"), QStringLiteral("敏捷度=9.5"), QStringLiteral("敏捷度B=1"),
    QStringLiteral("知力=8"),    QStringLiteral("知力B=1"),   QStringLiteral("筋力=18"),    QStringLiteral("筋力B=3"),
    QStringLiteral("生命力=21"), QStringLiteral("生命力B=3"), QStringLiteral("精神力=10"),  QStringLiteral("精神力B=1"),
};

// Separators are skipped, so menu() compares only the actions and their order.
QList<QAction *> MenuItems(QMenu *menu)
{
    QList<QAction *> items;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            items.append(a);
    return items;
}

// Looks the action up by objectName anywhere under the menu bar, so the tests depend on the names
// that menu() checks, not on captions or positions.
QAction *Item(FormTextSheet &w, const QString &name)
{
    return w.menuBar()->findChild<QAction *>(name);
}

// Returns an empty array when the file cannot be opened, so a file that was never written compares
// unequal to any non-empty expected content.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSheetExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void piece_data();
    void piece();
    void pieceJson();
    void textBytes_data();
    void textBytes();
    void html();
    void unsafePortraitNameGivesNoPortrait_data();
    void unsafePortraitNameGivesNoPortrait();
    void portraitPipeDoesNotHang();
    void documentTitle();
    void pdfPages();
    void menu();
    void menuSavesText_data();
    void menuSavesText();
    void menuSavesHtmlAndPdf();
    void failedSaveIsReported();
    void cancelledDialogWritesNothing();
    void print();
    void copies();

private:
    // A fresh program folder for every test.
    std::unique_ptr<QTemporaryDir> m_tmp;
    // Every message box raised during a test, stored as "title|text" by the hook set in init().
    // Successful outputs expect it to stay empty.
    QStringList m_boxes;
};

void TestSheetExport::init()
{
    // A new folder before every test function and every data row, so files from one run never
    // reach the next.
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_boxes.clear();
    // Answers every message box with Ok without showing it, and records it for the test to
    // inspect.
    uiHooks().message = [this](const QString &title, const QString &text, MsgButtons, MsgIcon) {
        m_boxes.append(title + QLatin1Char('|') + text);
        return MsgAnswer::Ok;
    };
    // Points the program folder at the temporary folder, so anything placed relative to AppPath
    // lands inside it.
    AppPath = m_tmp->path();
    // Creates the portrait folder that html and the portrait tests write pictures into.
    QDir(m_tmp->path()).mkpath(QStringLiteral("Characters/Portraits"));
    // The record the output menu acts on. The menu tests build their expected output from
    // CharaWork itself, not from Fighter().
    CharaWork = Fighter();
    SheetMode = 1;
    // copies() changes CrLfMode and expects SheetText(CharaWork, 1, 2), so these two globals reach
    // SheetText as its second and third arguments.
    CrLfMode = 1;
}

void TestSheetExport::cleanup()
{
    // The hooks capture test locals by reference. Clearing them here keeps a later test from
    // calling into a finished test's stack.
    uiHooks().message = nullptr;
    outputHooks().saveDialog = nullptr;
    outputHooks().printDialog = nullptr;
}

void TestSheetExport::piece_data()
{
    QTest::addColumn<CharaRecord>("rec");
    // Resistances in these rows are the adventurer level plus a bonus. With level 3, 生命力抵抗力 is
    // 3+3=6 and 精神力抵抗力 is 3+1=4.
    QTest::addColumn<QStringList>("params"); // after the abilities
    QTest::addColumn<QStringList>("palette");

    // The baseline row: one weapon's values carry no hand suffix, and palette lines name the
    // weapon in full-width parentheses. The defense line has a fixed [13], as it does in every
    // row.
    QTest::newRow("one weapon and a shield, no magic")
        << Fighter()
        << QStringList{QStringLiteral("冒険者レベル=3"), QStringLiteral("生命力抵抗力=6"),
                       QStringLiteral("精神力抵抗力=4"), QStringLiteral("攻撃力=5"), QStringLiteral("打撃力=25"),
                       QStringLiteral("追加ダメージ=6"), QStringLiteral("クリティカル値=10"),
                       QStringLiteral("回避力=6"), QStringLiteral("防御力=20"), QStringLiteral("ダメージ減少=1")}
        << QStringList{QStringLiteral("2D6+{攻撃力} 命中判定（バトルアックス）"),
                       QStringLiteral("K{打撃力}[{クリティカル値}]+{追加ダメージ} ダメージ（バトルアックス）"),
                       QStringLiteral("2D6+{回避力} 回避判定"), QStringLiteral("K{防御力}[13]+{ダメージ減少} 防御"),
                       QStringLiteral("2D6+{生命力抵抗力} 生命力抵抗"), QStringLiteral("2D6+{精神力抵抗力} 精神力抵抗")};

    // With two weapons, every attack label gains （右） or （左）. The palette lists both 命中判定 lines
    // before both damage lines.
    QTest::newRow("two weapons: right and left")
        << With(Fighter(), [](CharaRecord &r) {
               r.ShieldStr = -1;
               r.ShieldName.clear();
               r.WeaponName = {QStringLiteral("ハンドアックス"), QStringLiteral("ダガー")};
               r.CombatValue(1, 0) = 3;
               r.CombatValue(1, 1) = 10;
               r.CombatValue(1, 2) = 6;
               // The race change raises only 精神力抵抗力: 3+1+4 = 8.
               r.Race = 7; // ダークエルフ: 精神力抵抗力 4 higher, as on the sheet
           })
        << QStringList{QStringLiteral("冒険者レベル=3"),       QStringLiteral("生命力抵抗力=6"),
                       QStringLiteral("精神力抵抗力=8"),       QStringLiteral("攻撃力（右）=5"),
                       QStringLiteral("打撃力（右）=25"),      QStringLiteral("追加ダメージ（右）=6"),
                       QStringLiteral("クリティカル値（右）=10"), QStringLiteral("攻撃力（左）=3"),
                       QStringLiteral("打撃力（左）=10"),      QStringLiteral("追加ダメージ（左）=6"),
                       QStringLiteral("クリティカル値（左）=9"), QStringLiteral("回避力=6"),
                       QStringLiteral("防御力=20"),            QStringLiteral("ダメージ減少=1")}
        << QStringList{QStringLiteral("2D6+{攻撃力（右）} 命中判定（ハンドアックス）"),
                       QStringLiteral("2D6+{攻撃力（左）} 命中判定（ダガー）"),
                       QStringLiteral("K{打撃力（右）}[{クリティカル値（右）}]+{追加ダメージ（右）} ダメージ（ハンドアックス）"),
                       QStringLiteral("K{打撃力（左）}[{クリティカル値（左）}]+{追加ダメージ（左）} ダメージ（ダガー）"),
                       QStringLiteral("2D6+{回避力} 回避判定"), QStringLiteral("K{防御力}[13]+{ダメージ減少} 防御"),
                       QStringLiteral("2D6+{生命力抵抗力} 生命力抵抗"), QStringLiteral("2D6+{精神力抵抗力} 精神力抵抗")};

    // With one magic skill, the param is a plain 魔力 while the palette line still names the school.
    // With the weapon name empty, the attack lines lose their parenthesised name. Here 魔力 = skill
    // 2 + 知力B 1 = 3 and the resistances use level 2.
    QTest::newRow("one magic skill, no weapon name")
        << With(Fighter(), [](CharaRecord &r) {
               r.SkillLevel = {0, 0, 0, 2, 0, 0, 0, 0, 0};
               r.AdventurerLevel = 2;
               r.WeaponName[0].clear();
           })
        << QStringList{QStringLiteral("冒険者レベル=2"), QStringLiteral("生命力抵抗力=5"),
                       QStringLiteral("精神力抵抗力=3"), QStringLiteral("攻撃力=5"), QStringLiteral("打撃力=25"),
                       QStringLiteral("追加ダメージ=6"), QStringLiteral("クリティカル値=10"),
                       QStringLiteral("回避力=6"), QStringLiteral("防御力=20"), QStringLiteral("ダメージ減少=1"),
                       QStringLiteral("魔力=3")}
        << QStringList{QStringLiteral("2D6+{攻撃力} 命中判定"),
                       QStringLiteral("K{打撃力}[{クリティカル値}]+{追加ダメージ} ダメージ"),
                       QStringLiteral("2D6+{回避力} 回避判定"), QStringLiteral("K{防御力}[13]+{ダメージ減少} 防御"),
                       QStringLiteral("2D6+{生命力抵抗力} 生命力抵抗"), QStringLiteral("2D6+{精神力抵抗力} 精神力抵抗"),
                       QStringLiteral("2D6+{魔力} 魔法行使（古代語魔法）")};

    // Skills at indexes 3, 5 and 8 come out as 暗黒 5 (4+1), 竜語 3 (2+1) and 古代語 2 (1+1). That is the
    // order 5, 8, 3, not index order, and each label carries its school.
    QTest::newRow("several magic skills in the sheet's order")
        << With(Fighter(), [](CharaRecord &r) {
               r.SkillLevel = {0, 0, 0, 1, 0, 4, 0, 0, 2};
               r.AdventurerLevel = 4;
               r.God = 6; // dark
           })
        << QStringList{QStringLiteral("冒険者レベル=4"),          QStringLiteral("生命力抵抗力=7"),
                       QStringLiteral("精神力抵抗力=5"),          QStringLiteral("攻撃力=5"),
                       QStringLiteral("打撃力=25"),               QStringLiteral("追加ダメージ=6"),
                       QStringLiteral("クリティカル値=10"),       QStringLiteral("回避力=6"),
                       QStringLiteral("防御力=20"),               QStringLiteral("ダメージ減少=1"),
                       QStringLiteral("魔力（暗黒魔法）=5"),      QStringLiteral("魔力（竜語魔法）=3"),
                       QStringLiteral("魔力（古代語魔法）=2")}
        << QStringList{QStringLiteral("2D6+{攻撃力} 命中判定（バトルアックス）"),
                       QStringLiteral("K{打撃力}[{クリティカル値}]+{追加ダメージ} ダメージ（バトルアックス）"),
                       QStringLiteral("2D6+{回避力} 回避判定"), QStringLiteral("K{防御力}[13]+{ダメージ減少} 防御"),
                       QStringLiteral("2D6+{生命力抵抗力} 生命力抵抗"), QStringLiteral("2D6+{精神力抵抗力} 精神力抵抗"),
                       QStringLiteral("2D6+{魔力（暗黒魔法）} 魔法行使（暗黒魔法）"),
                       QStringLiteral("2D6+{魔力（竜語魔法）} 魔法行使（竜語魔法）"),
                       QStringLiteral("2D6+{魔力（古代語魔法）} 魔法行使（古代語魔法）")};
}

void TestSheetExport::piece()
{
    QFETCH(CharaRecord, rec);
    QFETCH(QStringList, params);
    QFETCH(QStringList, palette);
    // Each row's expected params follow the twelve ability params.
    QCOMPARE(ParamTexts(PieceParams(rec)), AbilityParams + params);
    // The palette is split on a bare line feed, so a carriage return left at a line end would make
    // the lists differ.
    QCOMPARE(ChatPalette(rec).split(QLatin1Char('\n')), palette);

    // Every {name} of the palette is a param of the piece.
    QStringList labels;
    for (const PieceParam &p : PieceParams(rec))
        labels.append(p.label);
    // Captures the text between braces, nested full-width parentheses included. Each captured name
    // must be an existing label, so no palette command refers to a missing param.
    static const QRegularExpression ref(QStringLiteral("\\{([^}]*)\\}"));
    for (auto it = ref.globalMatch(ChatPalette(rec)); it.hasNext();) {
        const QString name = it.next().captured(1);
        QVERIFY2(labels.contains(name), qPrintable(name));
    }
}

void TestSheetExport::pieceJson()
{
    // The common name, and a description with CR LF, quotes and a backslash, exercise JSON
    // escaping and line-break handling in PieceText.
    CharaRecord rec = With(Fighter(), [](CharaRecord &r) {
        r.CommonName = QStringLiteral("鉄壁の");
        r.Description = QStringLiteral("一行目\r\n二行目 \"引用\" \\");
    });
    QJsonParseError err;
    // The text must parse as JSON with no error, which would fail if any of those characters went
    // unescaped.
    const QJsonDocument doc = QJsonDocument::fromJson(PieceText(rec).toUtf8(), &err);
    QCOMPARE(err.error, QJsonParseError::NoError);
    QVERIFY(doc.isObject());
    QCOMPARE(doc[QStringLiteral("kind")].toString(), QStringLiteral("character"));
    const QJsonObject data = doc[QStringLiteral("data")].toObject();
    // The common name is wrapped in 「」 and placed before the name.
    QCOMPARE(data[QStringLiteral("name")].toString(), QStringLiteral("「鉄壁の」ボルグ"));
    // Initiative equals 敏捷度, Ability[1], kept as the fraction 9.5.
    QCOMPARE(data[QStringLiteral("initiative")].toDouble(), 9.5);
    // The memo's first line holds the name, then race, sex and age with full-width digits. The
    // description follows, with its CR LF reduced to LF and its quotes and backslash intact.
    QCOMPARE(data[QStringLiteral("memo")].toString(),
             QStringLiteral("「鉄壁の」ボルグ （ドワーフ／男／４０歳）\n一行目\n二行目 \"引用\" \\"));
    const QJsonArray status = data[QStringLiteral("status")].toArray();
    // Two gauges. 生命点 has value and max 21, the 生命力 ability; 精神点 has max 10, the 精神力 ability.
    QCOMPARE(status.size(), 2);
    QCOMPARE(status[0][QStringLiteral("label")].toString(), QStringLiteral("生命点"));
    QCOMPARE(status[0][QStringLiteral("value")].toDouble(), 21.0);
    QCOMPARE(status[0][QStringLiteral("max")].toDouble(), 21.0);
    QCOMPARE(status[1][QStringLiteral("label")].toString(), QStringLiteral("精神点"));
    QCOMPARE(status[1][QStringLiteral("max")].toDouble(), 10.0);
    const QJsonArray params = data[QStringLiteral("params")].toArray();
    QCOMPARE(params.size(), PieceParams(rec).size());
    // Param values are JSON strings even when they hold numbers.
    for (const QJsonValue &p : params)
        QVERIFY(p[QStringLiteral("value")].isString());
    QCOMPARE(data[QStringLiteral("commands")].toString(), ChatPalette(rec));

    // Without a common name or description, the name drops its brackets and the memo is just the
    // header line, with no trailing line feed.
    rec.CommonName.clear();
    rec.Description.clear();
    const QJsonObject plain = QJsonDocument::fromJson(PieceText(rec).toUtf8())[QStringLiteral("data")].toObject();
    QCOMPARE(plain[QStringLiteral("name")].toString(), QStringLiteral("ボルグ"));
    QCOMPARE(plain[QStringLiteral("memo")].toString(), QStringLiteral("ボルグ （ドワーフ／男／４０歳）"));
}

void TestSheetExport::textBytes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("cp932");
    QTest::addColumn<QByteArray>("start"); // the header, its break and the first bytes of the name
    // ＜新規キャラクター＞ in code page 932, then ボ.
    const QByteArray header932 = QByteArray::fromHex("81839056" "8b4b834c" "83838389" "834e835e" "815b8184");
    const QByteArray header8 = QStringLiteral("＜新規キャラクター＞").toUtf8();
    const QByteArray bo932 = QByteArray::fromHex("837b");
    const QByteArray bo8 = QStringLiteral("ボ").toUtf8();
    // Mode 0 puts a single CR LF between the header and the name. Modes 1 and 2 put a blank line
    // there, in both encodings.
    QTest::newRow("UTF-8 通常") << 0 << false << header8 + "\r\n" + bo8;
    QTest::newRow("UTF-8 段落分け") << 1 << false << header8 + "\r\n\r\n" + bo8;
    QTest::newRow("UTF-8 一行置き") << 2 << false << header8 + "\r\n\r\n" + bo8;
    QTest::newRow("Shift-JIS 通常") << 0 << true << header932 + "\r\n" + bo932;
    QTest::newRow("Shift-JIS 段落分け") << 1 << true << header932 + "\r\n\r\n" + bo932;
    QTest::newRow("Shift-JIS 一行置き") << 2 << true << header932 + "\r\n\r\n" + bo932;
}

void TestSheetExport::textBytes()
{
    QFETCH(int, mode);
    QFETCH(bool, cp932);
    QFETCH(QByteArray, start);
    // A description typed with bare line feeds still ends its lines in CR LF.
    const CharaRecord rec = With(Fighter(), [](CharaRecord &r) { r.Description = QStringLiteral("上\n下"); });
    const QString sheet = SheetText(rec, 1, mode);
    const QByteArray bytes = SheetTextBytes(sheet, cp932 ? TextEncoding::Cp932 : TextEncoding::Utf8);
    QVERIFY(bytes.startsWith(start));
    QString expected = sheet;
    // Only the description's break is rewritten in the expected text, so every other break must
    // already be CR LF in the text SheetText returns.
    expected.replace(QStringLiteral("上\n下"), QStringLiteral("上\r\n下"));
    // The bytes must equal the separate encoder's output for the expected text, so SheetTextBytes
    // adds nothing beyond line-break conversion and encoding.
    QCOMPARE(bytes, cp932 ? EncodeCP932(expected, 1 << 20) : expected.toUtf8());
    // Every line feed is preceded by a carriage return, with no bare LF anywhere.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QVERIFY(!bytes.endsWith('\n'));
    // No UTF-8 byte order mark. This matters only for the UTF-8 rows, but is checked for both.
    QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
    if (cp932)
        QCOMPARE(DecodeCP932(bytes), expected);
}

void TestSheetExport::html()
{
    // A BMP portrait that the page must embed as a PNG data URI, so the picture is re-encoded, not
    // copied.
    QImage pic(30, 45, QImage::Format_RGB32);
    pic.fill(Qt::red);
    const QString folder = m_tmp->filePath(QStringLiteral("Characters/Portraits"));
    QVERIFY(pic.save(QDir(folder).filePath(QStringLiteral("p.bmp")), "BMP"));
    CharaRecord rec = With(Fighter(), [](CharaRecord &r) {
        // Markup characters in the name check that the page escapes them instead of rendering
        // them.
        r.Name = QStringLiteral("<b>&ボルグ");
        r.PortraitFile = QStringLiteral("p.bmp");
    });
    const QString sheet = SheetText(rec, 1, 1);
    const QString page = QString::fromUtf8(SheetHtml(rec, sheet, folder));
    QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
    QVERIFY(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QVERIFY(page.contains(QStringLiteral("@media print")));
    QVERIFY(page.contains(QStringLiteral("IPAGothic")));
    QVERIFY(page.contains(QStringLiteral("&lt;b&gt;&amp;ボルグ")));
    QVERIFY(!page.contains(QStringLiteral("<b>")));
    QVERIFY(page.contains(QStringLiteral("src=\"data:image/png;base64,")));
    // The sheet's lines, columns and all, stand in the pre block.
    for (const QString &line : sheet.split(QStringLiteral("\r\n")))
        QVERIFY2(page.contains(line.toHtmlEscaped()), qPrintable(line));

    // A portrait file that does not exist drops the img element but keeps the sheet block.
    rec.PortraitFile = QStringLiteral("missing.bmp");
    const QString without = QString::fromUtf8(SheetHtml(rec, sheet, folder));
    QVERIFY(!without.contains(QStringLiteral("<img")));
    QVERIFY(without.contains(QStringLiteral("<pre class=\"sheet\">")));
}

void TestSheetExport::unsafePortraitNameGivesNoPortrait_data()
{
    QTest::addColumn<QString>("name");
    // Names that climb out of the folder, enter a subfolder, carry a drive prefix or a control
    // character, or are only dots or empty.
    QTest::newRow("parent folder") << QStringLiteral("../outside.bmp");
    QTest::newRow("parent folder, backslashes") << QStringLiteral("..\\..\\outside.bmp");
    QTest::newRow("subfolder") << QStringLiteral("sub/outside.bmp");
    QTest::newRow("drive colon") << QStringLiteral("C:outside.bmp");
    QTest::newRow("control character") << QStringLiteral("out\u0001side.bmp");
    QTest::newRow("dots only") << QStringLiteral("..");
    QTest::newRow("none") << QString();
}

void TestSheetExport::unsafePortraitNameGivesNoPortrait()
{
    QFETCH(QString, name);
    // Pictures wherever the stripped or cut name would lead: none may be used.
    QImage pic(8, 8, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    const QString folder = m_tmp->filePath(QStringLiteral("Characters/Portraits"));
    QVERIFY(QDir(folder).mkpath(QStringLiteral("sub")));
    // Plants a picture wherever a stripped or cut-down name could resolve, including "out" for a
    // name cut at its control character. A null result therefore means the name was refused, not
    // merely that no file was found.
    for (const QString &f : {QStringLiteral("outside.bmp"), QStringLiteral("sub/outside.bmp"),
                             QStringLiteral("../outside.bmp"), QStringLiteral("C:outside.bmp"),
                             QStringLiteral("out\u0001side.bmp"), QStringLiteral("out")})
        QVERIFY(pic.save(QDir(folder).filePath(f), "BMP"));
    CharaRecord rec = Fighter();
    rec.PortraitFile = name;
    // Both the bare loader and the HTML page must reject the name.
    QVERIFY(SheetPortrait(rec, folder).isNull());
    const QString page = QString::fromUtf8(SheetHtml(rec, SheetText(rec, 1, 1), folder));
    QVERIFY(!page.contains(QStringLiteral("<img")));
}

void TestSheetExport::portraitPipeDoesNotHang()
{
    const QString folder = m_tmp->filePath(QStringLiteral("Characters/Portraits"));
    const QString pipe = QDir(folder).filePath(QStringLiteral("pipe.bmp"));
    // A named pipe: opening it for reading blocks until a writer appears, so a loader that opens
    // it like a file would hang.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    CharaRecord rec = Fighter();
    rec.PortraitFile = QStringLiteral("pipe.bmp");
    // Runs on another thread so a block can be detected with a timeout. The future's destructor
    // waits for the task, so the thread has to be released below.
    auto done = std::async(std::launch::async, [&] {
        return SheetPortrait(rec, folder).isNull() && !SheetHtml(rec, QStringLiteral("x"), folder).contains("<img");
    });
    // Five seconds to load the portrait and build the page.
    const bool finished = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!finished) {
        // Release a blocked reader so the test ends: a writer that closes at once.
        for (int i = 0; i < 4 && done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready; ++i) {
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }
    // Even after the release, a blocked load still fails the test.
    QVERIFY2(finished, "loading a pipe under a picture's name blocked");
    // Both the loader and the page must have returned with no picture.
    QVERIFY(done.get());
}

void TestSheetExport::documentTitle()
{
    // With an empty name the title has no " - " separator.
    CharaRecord rec;
    QCOMPARE(DocumentTitle(rec), QStringLiteral("キャラクターシート"));
    rec.Name = QStringLiteral("ボルグ");
    QCOMPARE(DocumentTitle(rec), QStringLiteral("ボルグ - キャラクターシート"));
}

void TestSheetExport::pdfPages()
{
    const QString shortSheet = SheetText(Fighter(), 1, 1);
    // A whole PDF built from the sheet with no portrait. The check that it exceeds 1000 bytes
    // rules out an empty shell.
    const QByteArray pdf = SheetPdf(shortSheet, QImage(), QStringLiteral("t"));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.size() > 1000);
    // The font name appears in the PDF bytes.
    QVERIFY(pdf.contains("IPAGothic"));

    // Paints onto a PDF writer backed by an in-memory buffer, so no file is created. It returns
    // the page count that PaintSheet reports.
    auto pages = [](const QString &text, const QImage &portrait) {
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        QPdfWriter w(&buf);
        w.setPageSize(QPageSize(QPageSize::A4));
        return PaintSheet(&w, text, portrait);
    };
    QCOMPARE(pages(shortSheet, QImage()), 1);
    QImage pic(100, 150, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    // A 100 by 150 portrait still fits on the short sheet's single page.
    QCOMPARE(pages(shortSheet, pic), 1);
    const CharaRecord longRec =
        With(Fighter(), [](CharaRecord &r) { r.Description = QStringLiteral("長").repeated(44 * 150); });
    QVERIFY(pages(SheetText(longRec, 1, 2), pic) >= 3);
}

void TestSheetExport::menu()
{
    FormTextSheet w;
    // Counting first shows that AddOutputMenu adds exactly one top-level menu, and adds it last.
    const int before = int(w.menuBar()->actions().size());
    AddOutputMenu(&w);
    const QList<QAction *> bar = w.menuBar()->actions();
    QCOMPARE(int(bar.size()), before + 1);
    QCOMPARE(bar.last()->text(), QStringLiteral("出力(&O)"));
    QCOMPARE(bar.last()->objectName(), QStringLiteral("MenuOutput"));
    QStringList captions;
    for (QAction *a : MenuItems(bar.last()->menu()))
        captions.append(a->objectName() + QLatin1Char('=') + a->text());
    // Seven actions, each with its objectName and caption in this order. The other tests find the
    // actions by these names.
    QCOMPARE(captions, (QStringList{QStringLiteral("MenuOutputText=テキストとして保存(&T)…"),
                                    QStringLiteral("MenuOutputHtml=HTMLとして保存(&H)…"),
                                    QStringLiteral("MenuOutputPdf=PDFとして保存(&P)…"),
                                    QStringLiteral("MenuOutputPrint=印刷(&R)…"),
                                    QStringLiteral("MenuOutputCopy=シートをコピー(&C)"),
                                    QStringLiteral("MenuOutputPiece=オンラインセッション用の駒をコピー(&K)"),
                                    QStringLiteral("MenuOutputUdonarium=ユドナリウム用の駒を保存(&U)…")}));
}

void TestSheetExport::menuSavesText_data()
{
    QTest::addColumn<int>("sheetMode");
    QTest::addColumn<int>("crLfMode");
    QTest::addColumn<int>("filter");
    // Six rows: each of the three line-break modes, once as UTF-8 in sheet mode and once as
    // Shift-JIS in list mode.
    for (int mode = 0; mode < 3; ++mode) {
        QTest::addRow("UTF-8, sheet mode, line breaks %d", mode) << 1 << mode << 0;
        QTest::addRow("Shift-JIS, list mode, line breaks %d", mode) << 0 << mode << 1;
    }
}

void TestSheetExport::menuSavesText()
{
    QFETCH(int, sheetMode);
    QFETCH(int, crLfMode);
    QFETCH(int, filter);
    SheetMode = Byte(sheetMode);
    CrLfMode = Byte(crLfMode);
    FormTextSheet w;
    AddOutputMenu(&w);
    const QString path = m_tmp->filePath(QStringLiteral("out.txt"));
    QStringList offered;
    // Records the offered filters, checks the suggested file name and returns the chosen path and
    // filter index. QCOMPARE runs inside an immediately called lambda because on failure it
    // returns from its enclosing function, and this hook must return a value.
    outputHooks().saveDialog = [&](const QString &, const QString &suggested, const QStringList &filters) {
        offered = filters;
        [&] { QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("ボルグ.txt")); }();
        return std::optional<SaveChoice>(SaveChoice{path, filter});
    };
    Item(w, QStringLiteral("MenuOutputText"))->trigger();
    // Index 0 is UTF-8 and index 1 is Shift-JIS. The filter index chosen in a row selects the
    // encoding checked below.
    QCOMPARE(offered.size(), 2);
    QVERIFY(offered[0].contains(QStringLiteral("UTF-8")));
    QVERIFY(offered[1].contains(QStringLiteral("Shift-JIS")));
    const QString sheet = SheetText(CharaWork, sheetMode, crLfMode);
    // The file must hold exactly the bytes SheetTextBytes gives for CharaWork under the current
    // SheetMode and CrLfMode.
    QCOMPARE(ReadAll(path), SheetTextBytes(sheet, filter == 1 ? TextEncoding::Cp932 : TextEncoding::Utf8));
    QCOMPARE(m_boxes, QStringList{});
    // The temporary file was renamed into place, nothing left beside it.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files), QStringList{QStringLiteral("out.txt")});
    QFile::remove(path);
}

void TestSheetExport::menuSavesHtmlAndPdf()
{
    FormTextSheet w;
    AddOutputMenu(&w);
    QString path;
    // Captures path by reference, so one hook serves both triggers once path is set before each.
    outputHooks().saveDialog = [&](const QString &, const QString &, const QStringList &) {
        return std::optional<SaveChoice>(SaveChoice{path, 0});
    };
    path = m_tmp->filePath(QStringLiteral("s.html"));
    Item(w, QStringLiteral("MenuOutputHtml"))->trigger();
    // The typeset sheet; the fixed-pitch page stays for ktcmt-export --layout text.
    QCOMPARE(ReadAll(path), TypesetSheetHtml(CharaWork, QString()));
    path = m_tmp->filePath(QStringLiteral("s.pdf"));
    Item(w, QStringLiteral("MenuOutputPdf"))->trigger();
    const QByteArray pdf = ReadAll(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.size() > 1000);
    QCOMPARE(m_boxes, QStringList{});
}

void TestSheetExport::failedSaveIsReported()
{
    FormTextSheet w;
    AddOutputMenu(&w);
    // A folder that does not exist, and a path that is a folder.
    for (const QString &path : {m_tmp->filePath(QStringLiteral("nowhere/out.txt")), m_tmp->filePath(QStringLiteral("Characters"))}) {
        m_boxes.clear();
        outputHooks().saveDialog = [&](const QString &, const QString &, const QStringList &) {
            return std::optional<SaveChoice>(SaveChoice{path, 0});
        };
        Item(w, QStringLiteral("MenuOutputText"))->trigger();
        // Each failure raises exactly one message box.
        QCOMPARE(m_boxes.size(), 1);
        // The title is 保存エラー. The text names the path with native separators, then a carriage
        // return, then the reason.
        QVERIFY2(m_boxes[0].startsWith(QStringLiteral("保存エラー|ファイル(") + QDir::toNativeSeparators(path) +
                                       QStringLiteral(")を保存できませんでした。\r")),
                 qPrintable(m_boxes[0]));
        // The part after the carriage return, the reason, must not be empty.
        QVERIFY(m_boxes[0].section(QLatin1Char('\r'), 1).size() > 0); // the reason
    }
    // The failed save does not create the missing folder, nor replace the existing folder with a
    // file.
    QVERIFY(!QFileInfo::exists(m_tmp->filePath(QStringLiteral("nowhere"))));
    QVERIFY(QFileInfo(m_tmp->filePath(QStringLiteral("Characters"))).isDir());
}

void TestSheetExport::cancelledDialogWritesNothing()
{
    FormTextSheet w;
    AddOutputMenu(&w);
    // Four save dialogs and one print dialog, each cancelled.
    int asked = 0;
    outputHooks().saveDialog = [&](const QString &, const QString &, const QStringList &) {
        ++asked;
        return std::optional<SaveChoice>();
    };
    outputHooks().printDialog = [&](QPrinter &) {
        ++asked;
        return false;
    };
    for (const char *name : {"MenuOutputText", "MenuOutputHtml", "MenuOutputPdf", "MenuOutputPrint", "MenuOutputUdonarium"})
        Item(w, QString::fromLatin1(name))->trigger();
    // Each of the five actions asked its dialog exactly once.
    QCOMPARE(asked, 5);
    // Headless without dialog hooks (the driver): cancelled, never waiting
    // for a dialog nobody can answer.
    outputHooks() = OutputHooks();
    for (const char *name : {"MenuOutputText", "MenuOutputHtml", "MenuOutputPdf", "MenuOutputPrint", "MenuOutputUdonarium"})
        Item(w, QString::fromLatin1(name))->trigger();
    // QDir::Files leaves out the Characters folder, so this shows that no file was written at the
    // top of the temporary folder.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files), QStringList{});
    // Cancelling is not an error, so no message box appears.
    QCOMPARE(m_boxes, QStringList{});
}

void TestSheetExport::print()
{
    FormTextSheet w;
    AddOutputMenu(&w);
    const QString path = m_tmp->filePath(QStringLiteral("printed.pdf"));
    // Checks the page size and document name the action set up, then sends output to a PDF file so
    // no real printer is needed. Returning true accepts the dialog.
    outputHooks().printDialog = [&](QPrinter &printer) {
        [&] {
            QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
            QVERIFY(printer.docName().contains(QStringLiteral("ボルグ")));
        }();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    Item(w, QStringLiteral("MenuOutputPrint"))->trigger();
    // The printed output reached the file as a PDF.
    QVERIFY(ReadAll(path).startsWith("%PDF-"));
    QCOMPARE(m_boxes, QStringList{});
}

void TestSheetExport::copies()
{
    FormTextSheet w;
    AddOutputMenu(&w);
    // CrLfMode is read when the action fires, so the copy reflects the value set here, with
    // SheetMode still 1 from init().
    CrLfMode = 2;
    Item(w, QStringLiteral("MenuOutputCopy"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), SheetText(CharaWork, 1, 2));
    Item(w, QStringLiteral("MenuOutputPiece"))->trigger();
    // The piece action puts the same JSON that PieceText produces on the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), PieceText(CharaWork));
}

// Creates the application object that the sheet form and the clipboard need, then runs every slot
// above with init() and cleanup() around each.
QTEST_MAIN(TestSheetExport)
#include "test_sheet_export.moc"
