/*
 * Builds one PieceData from a character record: the name, initiative, memo, chat palette text and
 * six groups of labelled entries, then the list of references that orders the clipboard piece's
 * params. Palette builds its "{label}" references with the same Qualified, SlotQualifier and
 * MagicQualifier helpers that label the entries, so the references line up with the entry labels.
 * Builder appends each entry to the last group begun, records every label in a set and returns a
 * PieceRef, which BuildPieceData keeps so it can order the params afterwards. General skills are
 * added last, into the skills group by index, so their typed names are checked against every fixed
 * label already given.
 */
#include "sheet/piece_data.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include "abilities/ability_rules.h"
#include "abilities/race_tables.h"
#include "equipment/equip_rules.h"
#include "shell/chara_record.h"
#include "shell/indexes.h"
#include "shell/numtext.h"
#include "sheet/sheet_text.h"

namespace {

QString Num(long long v) { return QString::number(v); }

// Every line break, whatever it was, as "\n".
QString ToLf(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Names in one text, "なし" for none, as the sheet says it.
QString ListOrNone(const QStringList &names)
{
    return names.isEmpty() ? QStringLiteral("なし") : names.join(QStringLiteral("、"));
}

// A ShieldStr of -1 means two weapons: both slots are then listed and labelled 右 and 左; any other
// value gives one slot with no qualifier.
bool TwoWeapons(const CharaRecord &rec) { return rec.ShieldStr == -1; }

// A label qualified when the figure exists more than once.
QString Qualified(const QString &label, const QString &qualifier)
{
    // Qualified("攻撃力", "右") gives "攻撃力（右）"; an empty qualifier returns the label unchanged.
    return qualifier.isEmpty() ? label : label + QStringLiteral("（") + qualifier + QStringLiteral("）");
}

QString SlotQualifier(const CharaRecord &rec, int slot)
{
    if (!TwoWeapons(rec))
        return QString();
    return slot == 0 ? QStringLiteral("右") : QStringLiteral("左");
}

QString MagicQualifier(const CharaRecord &rec, int skill)
{
    // With one magic skill or none the label stays plain "魔力"; with several, each label carries
    // its skill's kind so the labels differ.
    return MagicSkills(rec).size() > 1 ? MagicKind(skill, rec.God) : QString();
}

QString Ref(const QString &label) { return QLatin1Char('{') + label + QLatin1Char('}'); }

// "（武器名）" after a weapon's command, nothing for a slot without a name.
QString WeaponNote(const CharaRecord &rec, int slot)
{
    const QString &name = rec.WeaponName[size_t(slot)];
    return name.isEmpty() ? QString() : QStringLiteral("（") + name + QStringLiteral("）");
}

const QString PieceWeaponFigures[4] = {QStringLiteral("攻撃力"), QStringLiteral("打撃力"), QStringLiteral("追加ダメージ"),
                                  QStringLiteral("クリティカル値")};

QString Palette(const CharaRecord &rec)
{
    QStringList lines;
    const int slots = TwoWeapons(rec) ? 2 : 1;
    for (int slot = 0; slot < slots; ++slot) {
        const QString q = SlotQualifier(rec, slot);
        // Every hit-check line comes before any damage line, one per slot.
        lines.append(QStringLiteral("2D6+") + Ref(Qualified(PieceWeaponFigures[0], q)) + QStringLiteral(" 命中判定") +
                     WeaponNote(rec, slot));
    }
    for (int slot = 0; slot < slots; ++slot) {
        const QString q = SlotQualifier(rec, slot);
        // For slot q the damage command reads K{打撃力（q）}[{クリティカル値（q）}]+{追加ダメージ（q）}, followed by the
        // weapon's name in brackets when it has one.
        lines.append(QLatin1Char('K') + Ref(Qualified(PieceWeaponFigures[1], q)) + QLatin1Char('[') +
                     Ref(Qualified(PieceWeaponFigures[3], q)) + QStringLiteral("]+") + Ref(Qualified(PieceWeaponFigures[2], q)) +
                     QStringLiteral(" ダメージ") + WeaponNote(rec, slot));
    }
    lines.append(QStringLiteral("2D6+{回避力} 回避判定"));
    // The defence line uses a fixed [13] in the critical position, not a reference.
    lines.append(QStringLiteral("K{防御力}[13]+{ダメージ減少} 防御"));
    lines.append(QStringLiteral("2D6+{生命力抵抗力} 生命力抵抗"));
    lines.append(QStringLiteral("2D6+{精神力抵抗力} 精神力抵抗"));
    for (int k : MagicSkills(rec)) {
        lines.append(QStringLiteral("2D6+") + Ref(Qualified(QStringLiteral("魔力"), MagicQualifier(rec, k))) +
                     QStringLiteral(" 魔法行使（") + MagicKind(k, rec.God) + QStringLiteral("）"));
    }
    return lines.join(QLatin1Char('\n'));
}

// Fills the groups entry by entry and remembers where each one went.
class Builder {
public:
    explicit Builder(PieceData &d) : m_d(d) {}

    void group(const QString &name) { m_d.groups.append({name, {}}); }

    // Adds to the last group begun, or to the group of index g.
    PieceRef add(const QString &label, const QString &value, PieceEntryKind kind = PieceEntryKind::Value,
                 const QString &current = QString(), int g = -1)
    {
        // With no group given, the entry goes to the last group, so group() must be called before
        // the first add.
        if (g < 0)
            g = int(m_d.groups.size()) - 1;
        // Every label goes into m_used, so unique() sees all the labels handed out so far.
        m_used.insert(label);
        QList<PieceEntry> &entries = m_d.groups[g].entries;
        entries.append({label, value, kind, current});
        // The returned reference is the new entry's position: its group index and its index within
        // that group.
        return {g, int(entries.size()) - 1};
    }

    // A label typed by someone (a general skill's name): qualified when it is
    // empty or already taken, so every label names one entry.
    QString unique(const QString &label, const QString &qualifier) const
    {
        // Example with qualifier "一般技能": a taken "料理" becomes "料理（一般技能）", then "料理（一般技能2）"; an
        // empty name becomes "一般技能", then "一般技能2", then "一般技能3".
        const QString base = label.isEmpty() ? qualifier : label;
        QString l = base;
        for (int n = 1; m_used.contains(l); ++n)
            l = label.isEmpty() ? base + QString::number(n + 1)
                                : Qualified(base, n == 1 ? qualifier : qualifier + QString::number(n));
        return l;
    }

private:
    PieceData &m_d;
    QSet<QString> m_used;
};

} // namespace

// NaN or an infinity gives "0" rather than NumText's text.
QString FigureText(float v) { return std::isfinite(v) ? NumText(v) : QStringLiteral("0"); }

PieceData BuildPieceData(const CharaRecord &rec)
{
    PieceData d;
    // A common name X and a name Y give "「X」Y"; with no common name only the name is used.
    d.name = rec.CommonName.isEmpty() ? rec.Name : QStringLiteral("「") + rec.CommonName + QStringLiteral("」") + rec.Name;
    d.initiative = FigureText(rec.Ability[AbilityAgility]);
    d.memo = SheetIdentityLine(rec);
    // The description follows the identity line after one line feed, with its own line breaks
    // turned into line feeds.
    if (!rec.Description.isEmpty())
        d.memo += QLatin1Char('\n') + ToLf(rec.Description);
    d.palette = Palette(rec);

    Builder b(d);
    const int slots = TwoWeapons(rec) ? 2 : 1;
    const QList<int> magic = MagicSkills(rec);

    b.group(QStringLiteral("リソース"));
    // Current and maximum start as the same text, so the piece begins at full 生命点 and 精神点.
    for (auto [label, i] : {std::pair{QStringLiteral("生命点"), int(AbilityLife)}, {QStringLiteral("精神点"), int(AbilitySpirit)}}) {
        const QString v = FigureText(rec.Ability[size_t(i)]);
        b.add(label, v, PieceEntryKind::Resource, v);
    }

    b.group(QStringLiteral("能力値"));
    PieceRef ability[6];
    for (int i = 0; i < 6; ++i)
        ability[i] = b.add(AbilityNames[size_t(i)], FigureText(rec.Ability[size_t(i)]));
    b.group(QStringLiteral("能力値ボーナス"));
    PieceRef bonus[6];
    for (int i = 0; i < 6; ++i)
        bonus[i] = b.add(AbilityNames[size_t(i)] + QLatin1Char('B'), Num(AbilityBonus(rec.Ability[size_t(i)])));

    // Skills as the sheet lists them: highest level first, then skill order.
    b.group(QStringLiteral("技能"));
    const PieceRef level = b.add(QStringLiteral("冒険者レベル"), Num(rec.AdventurerLevel));
    for (int k : SheetSkills(rec))
        b.add(SheetSkillName(rec, k), Num(rec.SkillLevel[size_t(k)]));
    // The index of 技能 is kept because later groups are begun before the general skills are added
    // to it.
    const int skills = int(d.groups.size()) - 1; // general skills follow at the end

    b.group(QStringLiteral("戦闘"));
    QList<PieceRef> combat;
    for (int slot = 0; slot < slots; ++slot) {
        const QString q = SlotQualifier(rec, slot);
        for (int f = 0; f < 4; ++f)
            combat.append(b.add(Qualified(PieceWeaponFigures[f], q), Num(rec.CombatValue(slot, f))));
    }
    combat.append(b.add(QStringLiteral("回避力"), Num(rec.DefenseValue[0])));
    combat.append(b.add(QStringLiteral("防御力"), Num(rec.DefenseValue[1])));
    combat.append(b.add(QStringLiteral("ダメージ減少"), Num(rec.DefenseValue[2])));
    // The resistances stay out of combat so the params can put them right after the level.
    const PieceRef life = b.add(QStringLiteral("生命力抵抗力"), Num(LifeResistance(rec)));
    const PieceRef spirit = b.add(QStringLiteral("精神力抵抗力"), Num(SpiritResistance(rec)));
    for (int k : magic)
        combat.append(b.add(Qualified(QStringLiteral("魔力"), MagicQualifier(rec, k)), Num(MagicPower(rec, k))));

    b.group(QStringLiteral("情報"));
    b.add(QStringLiteral("種族"), SheetKindText(rec));
    b.add(QStringLiteral("性別"), SheetSexText(rec));
    b.add(QStringLiteral("年齢"), Num(rec.Age));
    b.add(QStringLiteral("総経験点"), Num(rec.ExpSpent));
    b.add(QStringLiteral("信仰"), SheetDeityText(rec));
    for (int mode = 0; mode < 2; ++mode)
        b.add(mode == 0 ? QStringLiteral("言語（会話）") : QStringLiteral("言語（読解）"), ListOrNone(SheetLanguages(rec, mode)));
    // The songs entry exists only when the bard skill's level is above 0.
    if (rec.SkillLevel[SkillBard] > 0)
        b.add(QStringLiteral("呪歌"), ListOrNone(SheetSongs(rec)));
    b.add(QStringLiteral("所持金"), Num(MoneyShown(rec)));
    b.add(QStringLiteral("解説"), ToLf(rec.Description), PieceEntryKind::Note);

    // General skills carry typed names, so they come last and give way to
    // every fixed label.
    for (const auto &[name, lv] : SheetGeneralSkills(rec))
        b.add(b.unique(name, QStringLiteral("一般技能")), Num(lv), PieceEntryKind::Value, QString(), skills);

    // The clipboard piece lists the abilities with their bonuses, the level
    // and the resistances first, then the combat figures.
    for (int i = 0; i < 6; ++i)
        d.params << ability[i] << bonus[i];
    // The result reads: each ability followed by its bonus, then level, the two resistances, then
    // weapon figures, the three defence figures and the magic powers.
    d.params << level << life << spirit << combat;
    return d;
}
