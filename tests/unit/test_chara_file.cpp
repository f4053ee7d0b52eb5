// The character file: byte format, code page 932 texts, file names and the
// file steps with their error prompts.
#include <QtTest>

#include "shell/chara_file.h"
#include "shell/chara_record.h"
#include "shell/cp932.h"
#include "shell/file_error_prompt.h"
#include "shell/globals.h"
#include "shell/ui_seam.h"

#include <cerrno>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The end hook throws this, so a test can catch the program's end instead of the process stopping;
// noAfterSkippedOpenEndsProgram catches it.
struct ProgramEnded {};

using Bytes = QByteArray;

Bytes Hex(const char *hex) { return QByteArray::fromHex(hex); }

// Every field gets a value of its own, none of them 0 or empty.
void FillDistinct(CharaRecord &r, const QString &textTag = QStringLiteral("名"))
{
    // k counts scalars across every field in file order, so each array element gets a value from
    // its own position and not from its field.
    int k = 0;
    forEachField(r, [&](const char *, auto &field) {
        ForEachScalar(field, [&](auto &v) {
            ++k;
            using T = std::remove_cvref_t<decltype(v)>;
            // Example: k = 1 gives Byte 2, Integer -1001, Long -16909061 and Single -1.375; k = 2
            // gives Integer 302. Texts mix the tag with half-width kana, so they carry both
            // double-byte and single-byte CP932 characters. The fractions .375 and .25 are exact
            // in binary, so a Single survives the round trip and its text compares equal.
            if constexpr (std::is_same_v<T, QString>)
                v = textTag.repeated(k % 3 + 1) + QString::number(k) + QStringLiteral("ｶﾅ");
            else if constexpr (std::is_same_v<T, Byte>)
                v = Byte(k % 250 + 1);
            else if constexpr (std::is_same_v<T, Integer>)
                v = Integer(k % 2 ? -(1000 + k) : 300 + k);
            else if constexpr (std::is_same_v<T, Long>)
                v = Long(k % 2 ? -(0x01020304 + k) : 0x01020304 + 65537 * k);
            else
                v = Single(k % 2 ? -k - 0.375f : k + 0.25f);
        });
    });
}

// One scalar of a record as the tests see it; summing fileSize in order gives each scalar's end
// offset, which truncatedAtEveryByte uses to predict what a cut keeps.
struct Scalar {
    QString text;       // "s:" + text for strings, the number otherwise
    qsizetype fileSize; // bytes the scalar takes in the file
    QString empty;      // the text of the same scalar when 0 or empty
};

// The record flattened in file order.
std::vector<Scalar> Scalars(const CharaRecord &r)
{
    std::vector<Scalar> out;
    forEachField(r, [&](const char *, const auto &field) {
        ForEachScalar(field, [&](const auto &v) {
            using T = std::remove_cvref_t<decltype(v)>;
            // A text takes its 2-byte length followed by its CP932 bytes, and its empty form is
            // "s:" alone. A number takes its type's size, and nine significant digits tell any two
            // float values apart, so equal texts mean equal values.
            if constexpr (std::is_same_v<T, QString>)
                out.push_back({QStringLiteral("s:") + v, 2 + EncodeCP932(v).size(), QStringLiteral("s:")});
            else
                out.push_back({QString::number(double(v), 'g', 9), qsizetype(sizeof(T)), QStringLiteral("0")});
        });
    });
    return out;
}

QStringList Texts(const std::vector<Scalar> &s)
{
    QStringList l;
    for (const Scalar &x : s)
        l << x.text;
    return l;
}

// Every field of a record in file order, for comparing two records.
QStringList Fields(const CharaRecord &r) { return Texts(Scalars(r)); }

// Sets field name (element i of an array, element (i, j) of an Array2).
template <class V>
void SetField(CharaRecord &r, const QByteArray &name, int i, int j, V value)
{
    // Fields are matched by their exact name; found stays false when no field has that name, and
    // the check at the end reports the name.
    bool found = false;
    forEachField(r, [&](const char *n, auto &field) {
        if (name != n)
            return;
        found = true;
        auto assign = [&](auto &x) {
            using T = std::remove_cvref_t<decltype(x)>;
            // A string can go only into a text and a number only into a number field; static_cast
            // converts the number, so 1.5 into a Single stays 1.5 and 258.0 into an Integer
            // becomes 258.
            if constexpr (std::is_same_v<V, QString> == std::is_same_v<T, QString>)
                x = static_cast<T>(value);
            else
                QFAIL("value of the wrong kind");
        };
        using F = std::remove_cvref_t<decltype(field)>;
        // A field with a flat member is indexed by (i, j), a plain text or number ignores i and j,
        // and anything else is indexed by i alone.
        if constexpr (requires { field.flat; })
            assign(field(i, j));
        else if constexpr (std::is_same_v<F, QString> || std::is_arithmetic_v<F>)
            assign(field);
        else
            assign(field[i]);
    });
    QVERIFY2(found, name.constData());
}

// Returns the file as lowercase hex, or an empty string when it cannot be opened; failingOpen
// compares it with "78", the single byte 'x'.
QString FileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().toHex()) : QString();
}

Bytes FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : Bytes();
}

// Truncate drops any older, longer content, so the file holds exactly b.
void PutFile(const QString &path, const Bytes &b)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(b), b.size());
}

} // namespace

// Each test gets a fresh temporary folder and message-box hooks that record every box and answer
// from a queue; cleanup restores the default hooks and deletes the folder.
class TestCharaFile : public QObject {
    Q_OBJECT

    QTemporaryDir *dir = nullptr;
    // Answers are handed out one per box, in order; once the queue is empty, every further box
    // gets No.
    QList<MsgAnswer> answers;
    QStringList boxes;
    // Runs inside the box before it is answered, so a test can change files while the prompt is
    // up, as retryFindsTheFile does.
    std::function<void()> onBox;

    QString pathIn(const QString &name) const { return JoinPath(dir->path(), name); }

    // Builds the box texts expected for the given codes, in order and in the same "title|text"
    // form the hook records.
    static QStringList Boxes(const QString &path, std::initializer_list<int> codes)
    {
        QStringList l;
        for (int c : codes) {
            const PromptText t = FileErrorPromptText(path, c);
            l << t.title + u'|' + t.text;
        }
        return l;
    }

private Q_SLOTS:
    void init()
    {
        dir = new QTemporaryDir;
        QVERIFY(dir->isValid());
        answers.clear();
        boxes.clear();
        onBox = nullptr;
        // Every box is recorded before it is answered, so a test compares the whole sequence of
        // prompts, not just the last one.
        uiHooks().message = [this](const QString &title, const QString &text, MsgButtons, MsgIcon) {
            boxes << title + u'|' + text;
            if (onBox)
                onBox();
            // An unplanned box skips (known code) or ends (unexpected code),
            // so a wrong retry loop cannot hang the test.
            return answers.isEmpty() ? MsgAnswer::No : answers.takeFirst();
        };
        // Ending the program unwinds back to the test instead of stopping the process.
        uiHooks().end = [] { throw ProgramEnded{}; };
    }
    void cleanup()
    {
        // The default hooks go back before the folder is deleted, so no later call reaches this
        // test's lambdas.
        uiHooks() = UiHooks{};
        delete dir;
        dir = nullptr;
    }

    // --- byte format ---

    void emptyRecordIs466Bytes()
    {
        const CharaRecord r;
        // With every field 0 or empty, the record is 466 bytes, each text adding only its 2-byte
        // zero length.
        QCOMPARE(RecordToBytes(r), Bytes(466, '\0'));
    }

    // Offsets assume every text is empty (2 bytes each). Numbers are little-endian: Gold 16909060
    // is 0x01020304, written 04 03 02 01, and -2 as a Long is fe ff ff ff. In a two-dimensional
    // field i runs fastest: CombatValue(i, j) sits at 210 + 2 * (i + 2 * j), so (1, 0) is 212, (0,
    // 1) is 214 and (1, 3) is 224.
    void numberAtOffset_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Sex after two texts") << Bytes("Sex") << 0 << 0 << 1.0 << 4 << Hex("01");
        QTest::newRow("AgeClass") << Bytes("AgeClass") << 0 << 0 << 10.0 << 7 << Hex("0a00");
        QTest::newRow("SkillLevel(8) opens group 2") << Bytes("SkillLevel") << 8 << 0 << 20.0 << 19 << Hex("14");
        QTest::newRow("ExpTotal closes group 2") << Bytes("ExpTotal") << 0 << 0 << 100000.0 << 62 << Hex("a0860100");
        QTest::newRow("Race opens group 3") << Bytes("Race") << 0 << 0 << 9.0 << 66 << Hex("09");
        QTest::newRow("BaseValue(0) single") << Bytes("BaseValue") << 0 << 0 << 1.5 << 67 << Hex("0000c03f");
        QTest::newRow("Ambidextrous closes group 3") << Bytes("Ambidextrous") << 0 << 0 << 1.0 << 131 << Hex("01");
        QTest::newRow("UndeadType closes group 4") << Bytes("UndeadType") << 0 << 0 << 2.0 << 144 << Hex("0200");
        QTest::newRow("Spare1 between groups 4 and 5") << Bytes("Spare1") << 0 << 0 << 4660.0 << 146 << Hex("3412");
        QTest::newRow("Gold little-endian long") << Bytes("Gold") << 0 << 0 << 16909060.0 << 148 << Hex("04030201");
        QTest::newRow("negative long") << Bytes("Gold") << 0 << 0 << -2.0 << 148 << Hex("feffffff");
        QTest::newRow("WeaponStr(1) -1") << Bytes("WeaponStr") << 1 << 0 << -1.0 << 160 << Hex("ffff");
        QTest::newRow("ArmorMagic") << Bytes("ArmorMagic") << 0 << 0 << 3.0 << 193 << Hex("03");
        QTest::newRow("ItemIndex(1,0) second") << Bytes("ItemIndex") << 1 << 0 << 7.0 << 204 << Hex("0700");
        QTest::newRow("ItemIndex(0,1) third") << Bytes("ItemIndex") << 0 << 1 << 8.0 << 206 << Hex("0800");
        QTest::newRow("CombatValue(1,0) second") << Bytes("CombatValue") << 1 << 0 << 5.0 << 212 << Hex("0500");
        QTest::newRow("CombatValue(0,1) third") << Bytes("CombatValue") << 0 << 1 << 6.0 << 214 << Hex("0600");
        QTest::newRow("CombatValue(1,3) last") << Bytes("CombatValue") << 1 << 3 << 11.0 << 224 << Hex("0b00");
        QTest::newRow("DefenseValue(2) closes group 6") << Bytes("DefenseValue") << 2 << 0 << 4.0 << 230 << Hex("0400");
        QTest::newRow("Spare2 between groups 6 and 7") << Bytes("Spare2") << 0 << 0 << -32768.0 << 232 << Hex("0080");
        QTest::newRow("God opens group 7") << Bytes("God") << 0 << 0 << 13.0 << 234 << Hex("0d");
        QTest::newRow("LangFlag(17,0) before mode 1") << Bytes("LangFlag") << 17 << 0 << 1.0 << 309 << Hex("01");
        QTest::newRow("LangFlag(0,1) after mode 0") << Bytes("LangFlag") << 0 << 1 << 2.0 << 310 << Hex("02");
        QTest::newRow("GeneralSkillPoints opens group 8") << Bytes("GeneralSkillPoints") << 0 << 0 << 3.0 << 400 << Hex("0300");
        QTest::newRow("NativeLanguage opens group 9") << Bytes("NativeLanguage") << 0 << 0 << 1.0 << 438 << Hex("0100");
        QTest::newRow("BirthGeneralSkillLevel") << Bytes("BirthGeneralSkillLevel") << 0 << 0 << 2.0 << 460 << Hex("0200");
        QTest::newRow("CharaNo last") << Bytes("CharaNo") << 0 << 0 << 258.0 << 464 << Hex("0201");
    }
    void numberAtOffset()
    {
        QFETCH(QByteArray, field);
        QFETCH(int, i);
        QFETCH(int, j);
        QFETCH(double, value);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        CharaRecord r;
        SetField(r, field, i, j, value);
        Bytes expected(466, '\0');
        // Only the field's own bytes differ from the empty record; comparing spaced hex shows
        // where a wrong offset lands.
        expected.replace(offset, bytes.size(), bytes);
        QCOMPARE(RecordToBytes(r).toHex(' '), expected.toHex(' '));
    }

    // LangName also runs i fastest: (17, 0) at 362 and (0, 1) at 364 mean its first index has 18
    // entries of 2 bytes each.
    void textAtOffset_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::addColumn<int>("offset");
        QTest::newRow("Name first") << Bytes("Name") << 0 << 0 << 0;
        QTest::newRow("Description") << Bytes("Description") << 0 << 0 << 9;
        QTest::newRow("WeaponName(1)") << Bytes("WeaponName") << 1 << 0 << 154;
        QTest::newRow("ShieldName") << Bytes("ShieldName") << 0 << 0 << 174;
        QTest::newRow("ArmorName") << Bytes("ArmorName") << 0 << 0 << 183;
        QTest::newRow("SongName(19)") << Bytes("SongName") << 19 << 0 << 290;
        QTest::newRow("LangName(17,0)") << Bytes("LangName") << 17 << 0 << 362;
        QTest::newRow("LangName(0,1)") << Bytes("LangName") << 0 << 1 << 364;
        QTest::newRow("GeneralSkillName(8)") << Bytes("GeneralSkillName") << 8 << 0 << 418;
        QTest::newRow("BirthGeneralSkill") << Bytes("BirthGeneralSkill") << 0 << 0 << 458;
        QTest::newRow("PortraitFile") << Bytes("PortraitFile") << 0 << 0 << 462;
    }
    void textAtOffset()
    {
        QFETCH(QByteArray, field);
        QFETCH(int, i);
        QFETCH(int, j);
        QFETCH(int, offset);
        CharaRecord r;
        SetField(r, field, i, j, QStringLiteral("Aア"));
        Bytes expected(466, '\0');
        // "Aア" encodes as 41 83 41, so the length becomes 3 and the three bytes go in after the
        // 2-byte length. That makes the record 469 bytes and moves every later field by 3.
        expected[offset] = 3;
        expected.insert(offset + 2, Hex("418341"));
        QCOMPARE(RecordToBytes(r).toHex(' '), expected.toHex(' '));
    }

    void sampleNameBytes()
    {
        CharaRecord r;
        r.Name = QStringLiteral("サンプル");
        r.WeaponStr[1] = -1;
        const Bytes b = RecordToBytes(r);
        // サンプル takes 8 bytes in CP932, so the record grows from 466 to 474 bytes and WeaponStr(1),
        // at 160 in an empty record, moves to 168.
        QCOMPARE(b.size(), 474);
        QCOMPARE(b.left(10), Hex("0800" "8354" "8393" "8376" "838b"));
        QCOMPARE(b.mid(168, 2), Hex("ffff"));
    }

    void roundTripEveryField()
    {
        CharaRecord r;
        FillDistinct(r);
        CharaRecord back;
        FillDistinct(back, QStringLiteral("古"));
        // back starts with other values, so a field that the read skipped would show up in the
        // comparison.
        QVERIFY(RecordFromBytes(RecordToBytes(r), back));
        QCOMPARE(Fields(back), Fields(r));
    }

    void bytesAfterRecordIgnored()
    {
        CharaRecord r;
        FillDistinct(r);
        CharaRecord back;
        // Extra bytes after a whole record do not fail the read; a write leaves an old file's tail
        // in place, as shorterRecordKeepsFileLength shows, so such files occur.
        QVERIFY(RecordFromBytes(RecordToBytes(r) + Hex("ffff0102030405"), back));
        QCOMPARE(Fields(back), Fields(r));
    }

    // Every cut point: the fields before the cut are read, the rest are 0 or
    // empty, whatever the target held before.
    void truncatedAtEveryByte()
    {
        CharaRecord r;
        FillDistinct(r);
        const Bytes full = RecordToBytes(r);
        const std::vector<Scalar> original = Scalars(r);
        for (qsizetype cut = 0; cut < full.size(); ++cut) {
            CharaRecord out;
            FillDistinct(out, QStringLiteral("古"));
            // Every cut shorter than the full record makes the read report failure, cut 0
            // included.
            QVERIFY(!RecordFromBytes(QByteArrayView(full).first(cut), out));
            QStringList expected;
            qsizetype end = 0;
            for (const Scalar &s : original) {
                // A scalar is kept only when all its bytes lie before the cut: one whose bytes end
                // at end = 9 is kept for cut 9 and is empty for cut 8.
                end += s.fileSize;
                expected << (end <= cut ? s.text : s.empty);
            }
            const QStringList got = Texts(Scalars(out));
            if (got != expected)
                QCOMPARE(got, expected); // report only the first failing cut
        }
    }

    void lengthRunsPastEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // An all-zero record whose Name claims 65535 bytes. Description, PortraitFile and CharaNo
        // all come after Name, so the checks below hold for both rows.
        Bytes huge(466, '\0');
        huge[0] = '\xff';
        huge[1] = '\xff';
        QTest::newRow("Name length 65535 in an empty record") << huge;
        Bytes oneShort(466, '\0');
        oneShort[462] = 3; // PortraitFile claims 3 bytes where 2 are left
        QTest::newRow("last text one byte short") << oneShort;
    }
    void lengthRunsPastEnd()
    {
        QFETCH(QByteArray, bytes);
        CharaRecord out;
        FillDistinct(out);
        // The read fails, and out, filled with other values beforehand, shows exactly what the
        // read left behind.
        QVERIFY(!RecordFromBytes(bytes, out));
        // Nothing is half kept: the text and everything after it are empty.
        QVERIFY(out.PortraitFile.isEmpty());
        QCOMPARE(out.CharaNo, Integer(0));
        QVERIFY(out.Description.isEmpty());
    }

    void garbageNeverCrashes()
    {
        // A fixed seed makes every run test the same 4000 inputs.
        std::mt19937 rng(20240607);
        CharaRecord r;
        FillDistinct(r);
        const Bytes valid = RecordToBytes(r);
        auto below = [&](int n) { return int(rng() % unsigned(n)); };
        for (int round = 0; round < 4000; ++round) {
            Bytes b;
            // Even rounds are 0 to 1599 random bytes; odd rounds damage a valid record in 1 to 8
            // places and may then cut it short.
            if (round % 2 == 0) {
                b.resize(below(1600));
                for (char &c : b)
                    c = char(rng());
            } else {
                b = valid;
                for (int k = below(8) + 1; k > 0; --k) {
                    // at stays below size - 1, so the two-byte write in case 1 stays inside the
                    // array.
                    const int at = below(int(b.size()) - 1);
                    switch (below(3)) {
                    case 0: b[at] = char(rng()); break;
                    case 1: b[at] = '\xff'; b[at + 1] = '\xff'; break; // huge length
                    default: b[at] = '\x81'; break;                     // lead byte without trail
                    }
                }
                if (below(2))
                    b.truncate(below(int(b.size())));
            }
            CharaRecord out;
            RecordFromBytes(b, out);
            // The check needs only that the read returns and that its result still encodes; any
            // encoding is at least the 466 bytes of an empty record.
            QVERIFY(RecordToBytes(out).size() >= 466);
        }
    }

    void clearRecordEmptiesTextsOnly()
    {
        CharaRecord r;
        FillDistinct(r);
        const std::vector<Scalar> before = Scalars(r);
        ClearRecord(r);
        const std::vector<Scalar> after = Scalars(r);
        QCOMPARE(after.size(), before.size());
        // Texts become empty ("s:" alone), and every number keeps its value.
        for (std::size_t k = 0; k < after.size(); ++k)
            QCOMPARE(after[k].text, before[k].text.startsWith(QLatin1String("s:")) ? QStringLiteral("s:") : before[k].text);
    }

    // --- code page 932 ---

    void encode_data()
    {
        // Each character outside CP932 becomes one "?", a surrogate pair counting as one
        // character, while the characters around it keep their own bytes.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << Bytes();
        QTest::newRow("kana") << QStringLiteral("サンプル") << Hex("835483938376838b");
        QTest::newRow("ascii and half-width kana") << QStringLiteral("Aｱ\\~") << Hex("41b15c7e");
        QTest::newRow("NEC special") << QStringLiteral("①") << Hex("8740");
        // U+301C and U+FF5E both write 81 60, and 81 60 reads back as U+FF5E, so a saved 〜 comes
        // back as ～.
        QTest::newRow("wave dash 〜 as ～") << QStringLiteral("〜") << Hex("8160");
        QTest::newRow("full-width tilde") << QStringLiteral("～") << Hex("8160");
        QTest::newRow("minus − as －") << QStringLiteral("−") << Hex("817c");
        QTest::newRow("double bar ‖ as ∥") << QStringLiteral("‖") << Hex("8161");
        QTest::newRow("cent pound not") << QStringLiteral("¢£¬") << Hex("8191819281ca");
        QTest::newRow("euro becomes ?") << QStringLiteral("a€b") << Bytes("a?b");
        QTest::newRow("hangul becomes ?") << QStringLiteral("한국") << Bytes("??");
        QTest::newRow("surrogate pair is one ?") << QStringLiteral("a😀b") << Bytes("a?b");
        QTest::newRow("lone high surrogate") << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")) << Bytes("a?b");
        QTest::newRow("lone low surrogate at end") << (QStringLiteral("ア") + QChar(0xDC00)) << Hex("83413f");
        // 81 FC then FC 4B: the bytes FC FC appear without any substitution.
        QTest::newRow("FC FC across two characters") << QStringLiteral("◯\u9ED1") << Hex("81fcfc4b");
        QTest::newRow("unmappable keeps the rest") << QStringLiteral("€サ😀ン") << Hex("3f83543f8393");
        // Invisible characters the converter would drop without a trace.
        QTest::newRow("zero-width space") << QStringLiteral("a\u200Bb") << Hex("613f62");
        QTest::newRow("variation selector") << QStringLiteral("サ\uFE0F") << Hex("83543f");
        QTest::newRow("control codes one to one") << QStringLiteral("\u001A\u001C\u007F") << Hex("1a1c7f");
    }
    void asciiRoundTripsByteForByte()
    {
        // Windows keeps 00-7F one to one; so must a read and a save.
        QByteArray bytes;
        for (int b = 1; b < 0x80; ++b)
            bytes += char(b);
        const QString text = DecodeCP932(bytes);
        for (int b = 1; b < 0x80; ++b)
            QCOMPARE(text.at(b - 1).unicode(), char16_t(b));
        // Writing that text gives back the very same 127 bytes.
        QCOMPARE(EncodeCP932(text), bytes);
    }
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeCP932(text).toHex(' '), bytes.toHex(' '));
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << Bytes() << QString();
        QTest::newRow("kana") << Hex("835483938376838b") << QStringLiteral("サンプル");
        QTest::newRow("8160 is full-width tilde") << Hex("8160") << QStringLiteral("～");
        QTest::newRow("backslash stays") << Hex("5c7e") << QStringLiteral("\\~");
        // Bytes that are no character read as the "?" a save writes for them,
        // so a character read, saved and read again keeps the same text.
        QTest::newRow("no character reads as ?") << Hex("61fc5f62") << QStringLiteral("a?b");
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeCP932(bytes), text);
    }

    void decodeKeepsNoStateBetweenTexts()
    {
        // The first call ends on a lone lead byte 81; the second call must read "b" by itself, not
        // as the trail byte of that 81.
        DecodeCP932(Hex("6181")); // ends with a lead byte
        QCOMPARE(DecodeCP932(Bytes("b")), QStringLiteral("b"));
    }

    void cutAtWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QByteArray>("bytes");
        // 亜 is 88 9F: its trail byte looks like a lead byte.
        QTest::newRow("trail byte in lead range") << QStringLiteral("亜亜亜") << 5 << Hex("889f889f");
        QTest::newRow("odd start") << QStringLiteral("a亜亜") << 4 << Hex("61889f");
        QTest::newRow("fits exactly") << QStringLiteral("a亜亜") << 5 << Hex("61889f889f");
        QTest::newRow("nothing fits") << QStringLiteral("亜") << 1 << Bytes();
        const QString a = QStringLiteral("ア");
        // 32768 ア would need 65536 bytes; the cut keeps 32767 whole characters (65534 bytes)
        // rather than half of one.
        QTest::newRow("65536 bytes of kana") << a.repeated(32768) << 65535 << Hex("8341").repeated(32767);
        // "a" plus 32767 ア is exactly 65535 bytes, so nothing is cut.
        QTest::newRow("65535 bytes stay") << (QStringLiteral("a") + a.repeated(32767)) << 65535
                                          << (Bytes("a") + Hex("8341").repeated(32767));
        // € becomes "?" before the cut is measured: 1 + 2 * 32767 = 65535 bytes.
        QTest::newRow("cut after substitution") << (QStringLiteral("€") + a.repeated(40000)) << 65535
                                                << (Bytes("?") + Hex("8341").repeated(32767));
        // Each pair becomes one "?", so 70000 pairs give 70000 bytes, cut to 65535.
        QTest::newRow("many surrogate pairs") << QStringLiteral("😀").repeated(70000) << 65535 << Bytes("?").repeated(65535);
    }
    void cutAtWholeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, maxBytes);
        QFETCH(QByteArray, bytes);
        const Bytes got = EncodeCP932(text, maxBytes);
        // The sizes are compared first, so a mismatch reports two numbers; QVERIFY then checks the
        // content without printing two 64 KB arrays.
        QCOMPARE(got.size(), bytes.size());
        QVERIFY(got == bytes);
    }

    void longTextIsStoredCut()
    {
        CharaRecord r;
        // 40000 ア make 80000 bytes, more than the 2-byte length can hold.
        r.Description = QStringLiteral("ア").repeated(40000);
        r.CharaNo = 7;
        const Bytes b = RecordToBytes(r);
        QCOMPARE(b.size(), 466 + 65534);
        // The stored length is 65534 (fe ff little-endian), the largest whole-character cut that
        // fits under 65535. So 32767 characters come back, and CharaNo after the text still reads
        // 7.
        QCOMPARE(b.mid(9, 2), Hex("feff"));
        CharaRecord back;
        QVERIFY(RecordFromBytes(b, back));
        QCOMPARE(back.Description, QStringLiteral("ア").repeated(32767));
        QCOMPARE(back.CharaNo, Integer(7));
    }

    // --- names ---

    void fileNumberText_data()
    {
        // As the rows show, 0 to 99 get two digits with a leading zero, 100 to 999 get an "a" in
        // front, and 1000 and up, as well as negatives, get a "b" in front.
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("7") << 7 << "07";
        QTest::newRow("9") << 9 << "09";
        QTest::newRow("10") << 10 << "10";
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100") << 100 << "a100";
        QTest::newRow("999") << 999 << "a999";
        QTest::newRow("1000") << 1000 << "b1000";
        QTest::newRow("-1") << -1 << "b-1";
        QTest::newRow("32767") << 32767 << "b32767";
    }
    void fileNumberText()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(FileNumberText(n), text);
    }

    void fileNames()
    {
        // CharacterFileName puts FileNumberText(n) after "KTC01-"; NewCharacterFileName numbers
        // from n + 1, so 4 gives 05, 0 gives 01 and 99 gives a100.
        QCOMPARE(CharacterFileName(3), QStringLiteral("KTC01-03.ktc"));
        QCOMPARE(CharacterFileName(12), QStringLiteral("KTC01-12.ktc"));
        QCOMPARE(CharacterFileName(100), QStringLiteral("KTC01-a100.ktc"));
        QCOMPARE(NewCharacterFileName(4), QStringLiteral("KTC05.ktc"));
        QCOMPARE(NewCharacterFileName(0), QStringLiteral("KTC01.ktc"));
        QCOMPARE(NewCharacterFileName(99), QStringLiteral("KTCa100.ktc"));
    }

    // --- file steps ---

    void writeCreatesFile()
    {
        const QString path = pathIn(QStringLiteral("KTC01.ktc"));
        CharaRecord r;
        r.Name = QStringLiteral("サンプル");
        r.WeaponStr[1] = -1;
        WriteRecordFile(path, r);
        // No box appeared, and the new file holds exactly the record's bytes, with nothing after
        // them.
        QCOMPARE(boxes, QStringList());
        QCOMPARE(FileBytes(path), RecordToBytes(r));
    }

    void fileRoundTrip()
    {
        const QString path = pathIn(QStringLiteral("KTC01-01.ktc"));
        CharaRecord r;
        FillDistinct(r);
        WriteRecordFile(path, r);
        CharaRecord back;
        FillDistinct(back, QStringLiteral("古"));
        ReadRecordFile(path, back);
        QCOMPARE(boxes, QStringList());
        QCOMPARE(Fields(back), Fields(r));
    }

    void shorterRecordKeepsFileLength()
    {
        const QString path = pathIn(QStringLiteral("KTC01-02.ktc"));
        CharaRecord longer;
        FillDistinct(longer);
        WriteRecordFile(path, longer);
        const Bytes old = FileBytes(path);
        CharaRecord shorter;
        shorter.Name = QStringLiteral("短");
        shorter.CharaNo = 2;
        WriteRecordFile(path, shorter);
        const Bytes now = FileBytes(path);
        const Bytes record = RecordToBytes(shorter);
        // The write does not truncate: the file keeps its old length, and each byte past the new
        // record is the old file's byte at that offset. Reading it back still gives only the
        // shorter record, because bytes after a record are ignored.
        QCOMPARE(now.size(), old.size());
        QVERIFY(now.startsWith(record));
        QVERIFY(now.mid(record.size()) == old.mid(record.size()));
        CharaRecord back;
        ReadRecordFile(path, back);
        QCOMPARE(Fields(back), Fields(shorter));
        QCOMPARE(boxes, QStringList());
    }

    void writeKeepsPermissions()
    {
        const QString path = pathIn(QStringLiteral("KTC01-03.ktc"));
        // A 600-byte file with mode 0640: after the 466-byte empty record is written over it, the
        // mode is unchanged and the last 134 bytes are still the old 'x's.
        PutFile(path, Bytes(600, 'x'));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        WriteRecordFile(path, CharaRecord{});
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        QCOMPARE(FileBytes(path), Bytes(466, '\0') + Bytes(134, 'x'));
    }

    void readTruncatedFileLeavesNoStaleText()
    {
        const QString path = pathIn(QStringLiteral("KTC01-04.ktc"));
        CharaRecord r;
        FillDistinct(r);
        // The 20 bytes hold Name, CommonName and part of what follows. The read raises no box, and
        // each field past the cut ends up empty or 0 rather than keeping work's earlier "古"
        // values.
        PutFile(path, RecordToBytes(r).left(20)); // Name, CommonName and a bit
        CharaRecord work;
        FillDistinct(work, QStringLiteral("古"));
        ReadRecordFile(path, work);
        QCOMPARE(boxes, QStringList());
        QCOMPARE(work.Name, r.Name);
        QVERIFY(work.Description.isEmpty());
        QVERIFY(work.LangName(3, 1).isEmpty());
        QCOMPARE(work.CharaNo, Integer(0));
    }

    void readMissingFile()
    {
        const QString path = pathIn(QStringLiteral("KTC01-09.ktc"));
        CharaRecord work;
        FillDistinct(work);
        const Integer age = work.Age;
        // This gives three boxes: the retry shows code 53 again, and skipping that one brings up
        // code 52.
        answers = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Yes}; // retry, skip, continue
        ReadRecordFile(path, work);
        QCOMPARE(boxes, Boxes(path, {53, 53, 52}));
        QVERIFY(!QFile::exists(path));
        QVERIFY(work.Name.isEmpty());
        QCOMPARE(work.Age, age); // a skipped read only clears the texts
    }

    void retryFindsTheFile()
    {
        const QString path = pathIn(QStringLiteral("KTC01-05.ktc"));
        CharaRecord r;
        FillDistinct(r);
        // The file appears while the first box is up, so the Yes retries the open and the read
        // succeeds with only that one box.
        onBox = [&] { PutFile(path, RecordToBytes(r)); };
        answers = {MsgAnswer::Yes};
        CharaRecord work;
        ReadRecordFile(path, work);
        QCOMPARE(boxes, Boxes(path, {53}));
        QCOMPARE(Fields(work), Fields(r));
    }

    void noAfterSkippedOpenEndsProgram()
    {
        const QString path = pathIn(QStringLiteral("KTC01-06.ktc"));
        answers = {MsgAnswer::No, MsgAnswer::No}; // skip the open, then end at code 52
        CharaRecord work;
        bool ended = false;
        try {
            ReadRecordFile(path, work);
        } catch (const ProgramEnded &) {
            ended = true;
        }
        // The second No ends the program, which here throws through ReadRecordFile into the catch.
        QVERIFY(ended);
        QCOMPARE(boxes, Boxes(path, {53, 52}));
    }

    void failingOpen_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        // A missing folder and a path running through a plain file both give 76; a folder named as
        // the file gives 75.
        QTest::newRow("read: folder missing") << false << "Missing/KTC01-01.ktc" << 76;
        QTest::newRow("write: folder missing") << true << "Missing/KTC01-01.ktc" << 76;
        QTest::newRow("read: folder opened as a file") << false << "Folder" << 75;
        QTest::newRow("write: folder opened as a file") << true << "Folder" << 75;
        QTest::newRow("read: path through a file") << false << "Plain/KTC01-01.ktc" << 76;
    }
    void failingOpen()
    {
        QFETCH(bool, write);
        QFETCH(QString, name);
        QFETCH(int, code);
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Folder")));
        PutFile(pathIn(QStringLiteral("Plain")), Bytes("x"));
        const QString path = pathIn(name);
        answers = {MsgAnswer::No, MsgAnswer::Yes}; // skip the open, continue past code 52
        CharaRecord r;
        if (write)
            WriteRecordFile(path, r);
        else
            ReadRecordFile(path, r);
        QCOMPARE(boxes, Boxes(path, {code, 52}));
        // Neither a read nor a write creates the missing folder, and the plain file still holds
        // its single byte 'x', hex 78.
        QVERIFY(!QFileInfo::exists(pathIn(QStringLiteral("Missing"))));
        QCOMPARE(FileText(pathIn(QStringLiteral("Plain"))), QStringLiteral("78"));
    }

    void readOnlyFile()
    {
        if (::geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        const QString path = pathIn(QStringLiteral("KTC01-07.ktc"));
        PutFile(path, Bytes(466, '\0'));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        CharaRecord r;
        r.Name = QStringLiteral("新");
        answers = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Yes}; // retry, skip, continue
        WriteRecordFile(path, r);
        // The write fails with 70 on the first try and again on the retry; skipping brings up 52,
        // and the file keeps its 466 zero bytes.
        QCOMPARE(boxes, Boxes(path, {70, 70, 52}));
        QCOMPARE(FileBytes(path), Bytes(466, '\0'));
        boxes.clear();
        CharaRecord back;
        ReadRecordFile(path, back); // reading a read-only file is fine
        QCOMPARE(boxes, QStringList());
    }

    void readOnlyFolder()
    {
        if (::geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        const QString path = pathIn(QStringLiteral("KTC01-08.ktc"));
        PutFile(path, Bytes(500, 'x'));
        const QByteArray folder = QFile::encodeName(dir->path());
        // The folder is made writable again right after the write and before any check. A failing
        // check returns at once, and cleanup could not then delete the files inside a read-only
        // folder.
        QVERIFY(::chmod(folder.constData(), 0555) == 0);
        answers = {MsgAnswer::No};
        WriteRecordFile(path, CharaRecord{});
        ::chmod(folder.constData(), 0755);
        // No new file can be made beside it, so the writable file is written
        // in place: saved, and the old bytes after the record kept.
        QCOMPARE(boxes, Boxes(path, {}));
        // The 500-byte file now starts with the 466-byte empty record and keeps its last 34 'x'
        // bytes.
        QCOMPARE(FileBytes(path), RecordToBytes(CharaRecord{}) + Bytes(500, 'x').mid(466));
    }

    void errnoMapping_data()
    {
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        // For ENOENT the code depends on whether the file's folder exists: 53 in the test folder,
        // 76 under Missing.
        QTest::newRow("ENOENT in an existing folder") << ENOENT << "KTC01-01.ktc" << 53;
        QTest::newRow("ENOENT in a missing folder") << ENOENT << "Missing/KTC01-01.ktc" << 76;
        QTest::newRow("ENOTDIR") << ENOTDIR << "Plain/KTC01-01.ktc" << 76;
        QTest::newRow("EACCES") << EACCES << "Writable" << 70;
        QTest::newRow("EPERM") << EPERM << "KTC01-01.ktc" << 70;
        QTest::newRow("EACCES on a read-only file") << EACCES << "ReadOnly" << 70;
        QTest::newRow("EROFS") << EROFS << "KTC01-01.ktc" << 70;
        QTest::newRow("EFBIG: file-size limit") << EFBIG << "KTC01-01.ktc" << 61;
        QTest::newRow("EISDIR") << EISDIR << "KTC01-01.ktc" << 75;
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "KTC01-01.ktc" << 75;
        QTest::newRow("ELOOP") << ELOOP << "KTC01-01.ktc" << 75;
        QTest::newRow("ENXIO") << ENXIO << "KTC01-01.ktc" << 68;
        QTest::newRow("ENODEV") << ENODEV << "KTC01-01.ktc" << 68;
        QTest::newRow("EIO") << EIO << "KTC01-01.ktc" << 71;
        QTest::newRow("ENOSPC") << ENOSPC << "KTC01-01.ktc" << 61;
        QTest::newRow("EMFILE") << EMFILE << "KTC01-01.ktc" << 67;
        QTest::newRow("EINVAL") << EINVAL << "KTC01-01.ktc" << 57;
    }
    void errnoMapping()
    {
        QFETCH(int, err);
        QFETCH(QString, name);
        QFETCH(int, code);
        // Plain, Writable and ReadOnly are made fresh for each row, so the names in the table
        // refer to real files; ReadOnly is then made read-only.
        PutFile(pathIn(QStringLiteral("Plain")), Bytes("x"));
        PutFile(pathIn(QStringLiteral("Writable")), Bytes("x"));
        PutFile(pathIn(QStringLiteral("ReadOnly")), Bytes("x"));
        QVERIFY(::chmod(QFile::encodeName(pathIn(QStringLiteral("ReadOnly"))).constData(), 0444) == 0);
        // The error number is passed in directly, so no file operation has to fail for real.
        QCOMPARE(FileErrorCodeFromErrno(err, pathIn(name)), code);
    }
};

// Runs under a QCoreApplication with no widgets; message boxes and the program's end go through
// the hooks set in init.
QTEST_GUILESS_MAIN(TestCharaFile)
#include "test_chara_file.moc"
