/*
 * Keeps the equipment window and the current character record in step: each user change to a
 * weapon, shield, armour, strength bar, magic list or gold box writes into Chara, then recompute()
 * derives the figures with ApplyEquipment and showFigures() writes them into the value labels.
 * Whenever the window sets its own controls it holds a Quiet guard, so the handlers those controls
 * trigger return early instead of running the user's handling again. showRecord() rebuilds every
 * control from a snapshot of Chara; it runs when the window loads and whenever another window
 * enables TimerReset. The off hand is in one of three modes (shield, weapon page 1, weapon page
 * 2), and WeaponStr[1] of -1 marks the shield side in the record.
 */
#include "equipment/form_equip.h"

#include "abilities/ability_rules.h"
#include "equipment/equip_rules.h"
#include "equipment/equip_tables.h"
#include "shell/chara_record.h"
#include "shell/controls.h"
#include "shell/mdi_form_kt.h"
#include "shell/numtext.h"
#include "shell/refusal_reasons.h"
#include "shell/ui_seam.h"

namespace {

// Shared by the page switch, the off-hand switch and the arm markers, so the same text is compared
// and shown everywhere.
const QString ShieldCaption = QStringLiteral("盾");
const QString Weapon1Caption = QStringLiteral("武器１");
const QString Weapon2Caption = QStringLiteral("武器２");
const QString MainArmCaption = QStringLiteral("利腕");
const QString OffArmCaption = QStringLiteral("逆腕");

// Rows of the window, top to bottom (twips in the client area).
constexpr int RowLevel = 120;
// Each item takes two rows, its list row and its figures 405 twips below it: 570 to 975, 1530 to
// 1935, 2490 to 2895.
constexpr int RowMain = 570;
constexpr int RowMainFigures = 975;
constexpr int RowOff = 1530;
constexpr int RowOffFigures = 1935;
constexpr int RowArmor = 2490;
constexpr int RowArmorFigures = 2895;
constexpr int RowTotals = 3510;

// A 315-high list sits 30 twips above its 255-high row, which centres it: (315 - 255) / 2 = 30.
constexpr int LabelHeight = 255;
constexpr int ComboHeight = 315;
constexpr int ValueWidth = 600;

// Columns of the item rows: marker, switch, list, bar, strength, magic.
constexpr int ColMarker = 120;
constexpr int ColSwitch = 780;
constexpr int ColList = 1620;
constexpr int ListWidth = 2700;
constexpr int ColBar = 4380;
constexpr int BarWidth = 1440;
constexpr int ColStrCaption = 5880;
constexpr int ColStrValue = 6660;
constexpr int ColMagicCaption = 7140;
constexpr int ColMagic = 7560;

// Heading and value columns of the figure rows; a value sits a small gap
// after its heading.
constexpr std::array<int, 4> FigureLeft = {780, 2160, 3540, 5460};
// A figure's value starts where its heading's width ends; for k = 2 that is 3540 + 1140 = 4680.
constexpr std::array<int, 4> FigureHeadingWidth = {600, 600, 1140, 1320};

// These headings label both weapon slots: plain captions for the main weapon and the LabelS labels
// for the off hand.
const std::array<QString, 4> WeaponHeadings = {QStringLiteral("攻撃力"), QStringLiteral("打撃力"),
                                               QStringLiteral("追加ダメージ"), QStringLiteral("クリティカル値")};

// Bounds a stored magic value to the magic list's items, 0 to MagicCount - 1, so a value read from
// the record can always be selected.
int magicItem(int magic)
{
    return ClampTo(magic, 0, MagicCount - 1);
}

} // namespace

// Marks the window's own setting of its controls (see m_quiet).
class FormEquip::Quiet {
public:
    // A counter rather than a flag, so guards can nest: LabelW_Click, chooseWeapon and
    // holdWeaponInList stack three and m_quiet only returns to 0 once the outermost one ends.
    explicit Quiet(FormEquip *f) : m_f(f) { ++m_f->m_quiet; }
    ~Quiet() { --m_f->m_quiet; }
    // A copy would decrement m_quiet once more than it incremented it.
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;
private:
    FormEquip *m_f;
};

// Every control is created and set up before any signal is connected, so the setup itself never
// runs a handler.
FormEquip::FormEquip()
    : ChildForm(QStringLiteral("FormEquip"), QStringLiteral("装備"), 8760, 4725)
{
    QWidget *c = client();
    int labelNo = 0;
    auto caption = [&](const QString &text, int left, int top, int width) {
        auto *l = new KLabel(ArrayName(QStringLiteral("Label"), labelNo++), text, c);
        Place(l, left, top, width, LabelHeight);
        return l;
    };
    // Bordered, centred value boxes start empty; showFigures fills them in later.
    auto value = [c](const QString &name, int left, int top, int width = ValueWidth) {
        auto *l = new KLabel(name, QString(), c);
        l->setBorder(true);
        l->setAlignment(Qt::AlignCenter);
        Place(l, left, top, width, LabelHeight);
        return l;
    };
    // A switch is a bordered label with a hand cursor; a click on it changes a mode rather than a
    // value.
    auto switchLabel = [c](const QString &name, const QString &text, int left, int top, int width) {
        auto *l = new KLabel(name, text, c);
        l->setBorder(true);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        Place(l, left, top, width, LabelHeight);
        return l;
    };
    // Each magic list is filled from MagicTexts, so a list index and a magic value are the same
    // number.
    auto magicList = [c](const QString &name, int top) {
        auto *m = new KCombo(name, c);
        for (const QString &t : MagicTexts)
            m->addItem(t);
        Place(m, ColMagic, top - 30, 780, ComboHeight);
        return m;
    };
    auto strengthRow = [&](int top) {
        caption(QStringLiteral("必要筋力"), ColStrCaption, top, 780);
        caption(QStringLiteral("魔力"), ColMagicCaption, top, 420);
    };

    // Row 1: level and resistances.
    caption(QStringLiteral("冒険者レベル"), 120, RowLevel, 1080);
    LabelMaxLv = value(QStringLiteral("LabelMaxLv"), 1260, RowLevel, 540);
    caption(QStringLiteral("生命力抵抗力"), 2160, RowLevel, 1080);
    // LabelHP[2] and [3] hold the resistances, and LabelHP[0] and [1] in the totals row hold
    // Ability[4] and Ability[5].
    LabelHP[2] = value(ArrayName(QStringLiteral("LabelHP"), 2), 3300, RowLevel, 540);
    caption(QStringLiteral("精神力抵抗力"), 4200, RowLevel, 1080);
    LabelHP[3] = value(ArrayName(QStringLiteral("LabelHP"), 3), 5340, RowLevel, 540);

    // Rows 2 and 3: the main weapon.
    LabelArm[0] = new KLabel(ArrayName(QStringLiteral("LabelArm"), 0), MainArmCaption, c);
    // The main arm's marker is a plain label; only LabelArm[1] is built as a switch, and
    // LabelArm_Click ignores index 0.
    Place(LabelArm[0], ColMarker, RowMain, 600, LabelHeight);
    LabelW = switchLabel(QStringLiteral("LabelW"), Weapon1Caption, ColSwitch, RowMain, 720);
    for (int i = 0; i < 4; ++i) {
        ComboWeapon[i] = new KCombo(ArrayName(QStringLiteral("ComboWeapon"), i), c);
        // List i belongs to slot i / 2 and page i % 2; for i = 3 it is the off hand's list of page
        // 1, filled from item WeaponPageSize onwards.
        const int first = (i % 2) * WeaponPageSize;
        for (int n = first; n < first + PageItemCount(i % 2); ++n)
            ComboWeapon[i]->addItem(TableText(WeaponTable[std::size_t(n)].listText));
        // Lists 0 and 1 share the main row, and lists 2 and 3 share the off-hand row; showPage and
        // showOffHand keep at most one of each pair visible.
        Place(ComboWeapon[i], ColList, (i < 2 ? RowMain : RowOff) - 30, ListWidth, ComboHeight);
    }
    for (int slot = 0; slot < 2; ++slot) {
        HScrollSTa[slot] = new KScroll(ArrayName(QStringLiteral("HScrollSTa"), slot), c);
        Place(HScrollSTa[slot], ColBar, slot == 0 ? RowMain : RowOff, BarWidth, LabelHeight);
    }
    strengthRow(RowMain);
    LabelSTa = value(QStringLiteral("LabelSTa"), ColStrValue, RowMain, 420);
    ComboMgW = magicList(QStringLiteral("ComboMgW"), RowMain);

    for (int slot = 0; slot < 2; ++slot) {
        const int top = slot == 0 ? RowMainFigures : RowOffFigures;
        std::array<KLabel *, 4> figures{};
        for (int k = 0; k < 4; ++k) {
            // The main weapon's headings are never hidden, but the off hand's are kept in LabelS
            // so that showOffHand can hide them in shield mode.
            if (slot == 0) {
                caption(WeaponHeadings[std::size_t(k)], FigureLeft[std::size_t(k)], top,
                        FigureHeadingWidth[std::size_t(k)]);
            } else {
                LabelS[k] = new KLabel(ArrayName(QStringLiteral("LabelS"), k), WeaponHeadings[std::size_t(k)], c);
                Place(LabelS[k], FigureLeft[std::size_t(k)], top, FigureHeadingWidth[std::size_t(k)], LabelHeight);
            }
            static const std::array<QString, 4> names = {QStringLiteral("LabelAtp1"), QStringLiteral("LabelAtp2"),
                                                         QStringLiteral("LabelAtp3"), QStringLiteral("LabelCRa")};
            // Value names carry the slot as their index, for example LabelAtp1 with index 0 for
            // the main weapon.
            figures[std::size_t(k)] = value(ArrayName(names[std::size_t(k)], slot),
                                            FigureLeft[std::size_t(k)] + FigureHeadingWidth[std::size_t(k)], top);
        }
        LabelAtp1[slot] = figures[0];
        LabelAtp2[slot] = figures[1];
        LabelAtp3[slot] = figures[2];
        LabelCRa[slot] = figures[3];
    }

    // Rows 4 and 5: the off hand.
    LabelArm[1] = switchLabel(ArrayName(QStringLiteral("LabelArm"), 1), OffArmCaption, ColMarker, RowOff, 600);
    LabelLeft = switchLabel(QStringLiteral("LabelLeft"), ShieldCaption, ColSwitch, RowOff, 720);
    ComboShield = new KCombo(QStringLiteral("ComboShield"), c);
    for (const ShieldRow &s : ShieldTable)
        ComboShield->addItem(TableText(s.listText));
    Place(ComboShield, ColList, RowOff - 30, ListWidth, ComboHeight);
    strengthRow(RowOff);
    LabelSTs = value(QStringLiteral("LabelSTs"), ColStrValue, RowOff, 420);
    ComboMgS = magicList(QStringLiteral("ComboMgS"), RowOff);
    // The evasion heading shares the off hand's figure row with LabelDfp[0], and both are hidden
    // while the off hand holds a weapon.
    LabelSh = new KLabel(QStringLiteral("LabelSh"), QStringLiteral("回避力"), c);
    Place(LabelSh, FigureLeft[0], RowOffFigures, FigureHeadingWidth[0], LabelHeight);
    // All three defence boxes are made at 0,0 and then placed: [0] in the off-hand figure row, [1]
    // and [2] in the armour figure row.
    for (int k = 0; k < 3; ++k)
        LabelDfp[k] = value(ArrayName(QStringLiteral("LabelDfp"), k), 0, 0);
    Place(LabelDfp[0], FigureLeft[0] + FigureHeadingWidth[0], RowOffFigures, ValueWidth, LabelHeight);

    // Rows 6 and 7: the armour.
    caption(QStringLiteral("鎧"), ColMarker, RowArmor, 600);
    ComboArmor = new KCombo(QStringLiteral("ComboArmor"), c);
    for (const ArmorRow &a : ArmorTable)
        ComboArmor->addItem(TableText(a.listText));
    Place(ComboArmor, ColList, RowArmor - 30, ListWidth, ComboHeight);
    HScrollSTd = new KScroll(QStringLiteral("HScrollSTd"), c);
    Place(HScrollSTd, ColBar, RowArmor, BarWidth, LabelHeight);
    strengthRow(RowArmor);
    LabelSTd = value(QStringLiteral("LabelSTd"), ColStrValue, RowArmor, 420);
    ComboMgA = magicList(QStringLiteral("ComboMgA"), RowArmor);

    // LabelS[4] and LabelDfpS repeat the evasion under the armour row; LabelDfp_Change copies the
    // value across, and they are shown only in weapon mode.
    LabelS[4] = new KLabel(ArrayName(QStringLiteral("LabelS"), 4), QStringLiteral("回避力"), c);
    Place(LabelS[4], FigureLeft[0], RowArmorFigures, FigureHeadingWidth[0], LabelHeight);
    LabelDfpS = value(QStringLiteral("LabelDfpS"), FigureLeft[0] + FigureHeadingWidth[0], RowArmorFigures);
    caption(QStringLiteral("防御力"), FigureLeft[1], RowArmorFigures, FigureHeadingWidth[1]);
    Place(LabelDfp[1], FigureLeft[1] + FigureHeadingWidth[1], RowArmorFigures, ValueWidth, LabelHeight);
    caption(QStringLiteral("ダメージ減少"), FigureLeft[2], RowArmorFigures, FigureHeadingWidth[2]);
    Place(LabelDfp[2], FigureLeft[2] + FigureHeadingWidth[2], RowArmorFigures, ValueWidth, LabelHeight);
    caption(QStringLiteral("付加効果"), FigureLeft[3], RowArmorFigures, 720);
    LabelCRd = value(QStringLiteral("LabelCRd"), FigureLeft[3] + 780, RowArmorFigures, 900);

    // Row 8: totals and money.
    caption(QStringLiteral("生命点"), 120, RowTotals, 540);
    LabelHP[0] = value(ArrayName(QStringLiteral("LabelHP"), 0), 720, RowTotals, 540);
    caption(QStringLiteral("精神点"), 1380, RowTotals, 540);
    LabelHP[1] = value(ArrayName(QStringLiteral("LabelHP"), 1), 1980, RowTotals, 540);
    caption(QStringLiteral("打撃点"), 2640, RowTotals, 540);
    LabeleA = value(QStringLiteral("LabeleA"), 3240, RowTotals);
    caption(QStringLiteral("防御点"), 3960, RowTotals, 540);
    LabeleD = value(QStringLiteral("LabeleD"), 4560, RowTotals);
    caption(QStringLiteral("価格"), 5280, RowTotals, 360);
    LabelP = value(QStringLiteral("LabelP"), 5700, RowTotals, 720);
    caption(QStringLiteral("所持金"), 6540, RowTotals, 540);
    TextGold = new KText(QStringLiteral("TextGold"), c);
    TextGold->setText(QStringLiteral("0"));
    Place(TextGold, 7140, RowTotals - 45, 1380, 330);

    TimerReset = new KTimer(QStringLiteral("TimerReset"), this);

    // The window opens on weapon page 1 with the off hand on the shield side; since nothing is
    // connected yet, no handler runs.
    showPage(0);
    showOffHand(LeftShield);

    for (int i = 0; i < 4; ++i)
        connect(ComboWeapon[i], &KCombo::Click, this, [this, i] { ComboWeapon_Click(i); });
    for (int slot = 0; slot < 2; ++slot)
        connect(HScrollSTa[slot], &KScroll::Change, this, [this, slot] { HScrollSTa_Change(slot); });
    connect(LabelW, &KLabel::Click, this, &FormEquip::LabelW_Click);
    connect(LabelLeft, &KLabel::Click, this, &FormEquip::LabelLeft_Click);
    for (int i = 0; i < 2; ++i)
        connect(LabelArm[i], &KLabel::Click, this, [this, i] { LabelArm_Click(i); });
    connect(ComboMgW, &KCombo::Click, this, &FormEquip::ComboMgW_Click);
    connect(ComboMgS, &KCombo::Click, this, &FormEquip::ComboMgS_Click);
    connect(ComboArmor, &KCombo::Click, this, &FormEquip::ComboArmor_Click);
    connect(HScrollSTd, &KScroll::Change, this, &FormEquip::HScrollSTd_Change);
    connect(ComboShield, &KCombo::Click, this, &FormEquip::ComboShield_Click);
    connect(ComboMgA, &KCombo::Click, this, &FormEquip::ComboMgA_Click);
    for (int i = 0; i < 3; ++i)
        connect(LabelDfp[i], &KLabel::Change, this, [this, i] { LabelDfp_Change(i); });
    connect(TextGold, &KText::KeyPress, this, &FormEquip::TextGold_KeyPress);
    connect(TimerReset, &KTimer::Timer, this, &FormEquip::TimerReset_Timer);
}

// Runs showRecord at once and enables TimerReset, so TimerReset_Timer runs showRecord once more
// and then switches itself off.
void FormEquip::Form_Load()
{
    // The window opens on the equipment the character has, never on its
    // lists' first items: a window read by another one at its creation
    // already shows the record.
    showRecord();
    TimerReset->setEnabled(true);
}

void FormEquip::Form_Unload()
{
    mdiFormKT()->KTMenuEq->setChecked(false);
}

// ---------------------------------------------------------------- display modes

void FormEquip::showPage(int page)
{
    // WeaponPage decides which main list ComboWeapon_Click accepts as the slot's choice.
    WeaponPage = page;
    LabelW->setCaption(page == 0 ? Weapon1Caption : Weapon2Caption);
    // Only the main slot's two lists are switched here; the off hand's lists follow LeftMode in
    // showOffHand.
    ComboWeapon[WeaponListOf(0, 0)]->setVisible(page == 0);
    ComboWeapon[WeaponListOf(0, 1)]->setVisible(page == 1);
}

void FormEquip::showOffHand(int mode)
{
    LeftMode = mode;
    static const std::array<QString, 3> captions = {ShieldCaption, Weapon1Caption, Weapon2Caption};
    // The caption table is indexed by mode, so the modes run 0 to 2; showOffHand(page + 1) picks
    // weapon page 1 or 2.
    LabelLeft->setCaption(captions[std::size_t(mode)]);
    // Every weapon-mode control is shown only when its shield-mode counterpart is hidden, and the
    // reverse.
    const bool weapon = mode != LeftShield;
    ComboShield->setVisible(!weapon);
    LabelSh->setVisible(!weapon);
    // In weapon mode the second weapon's figures take the evasion's place;
    // its copy under the armour row shows it instead.
    LabelDfp[0]->setVisible(!weapon);
    ComboWeapon[WeaponListOf(1, 0)]->setVisible(mode == LeftWeaponPage1);
    ComboWeapon[WeaponListOf(1, 1)]->setVisible(mode == LeftWeaponPage2);
    HScrollSTa[1]->setVisible(weapon);
    for (KLabel *l : LabelS)
        l->setVisible(weapon);
    for (KLabel *l : {LabelAtp1[1], LabelAtp2[1], LabelAtp3[1], LabelCRa[1], LabelDfpS})
        l->setVisible(weapon);
}

void FormEquip::setWeaponBar(int slot)
{
    // Changing the range can make the bar report a change; the guard stops HScrollSTa_Change from
    // handling it as the user's.
    const Quiet quiet(this);
    const WeaponRow &w = WeaponTable[std::size_t(TableRow(Chara.ItemIndex(0, slot), WeaponCount))];
    HScrollSTa[slot]->setMin(w.strMin);
    HScrollSTa[slot]->setMax(w.strMax);
    // The value is read back after the range changes, so the record holds whatever the bar shows
    // for the new item.
    Chara.WeaponStr[std::size_t(slot)] = Integer(HScrollSTa[slot]->value());
}

void FormEquip::setArmorBar()
{
    const Quiet quiet(this);
    // Row 1, 1 of the record is the armour; see ItemIndex(0, 0) and (0, 1) for the weapons and (1,
    // 0) for the shield.
    const ArmorRow &a = ArmorTable[std::size_t(TableRow(Chara.ItemIndex(1, 1), ArmorCount))];
    HScrollSTd->setMin(a.strMin);
    HScrollSTd->setMax(a.strMax);
    Chara.ArmorStr = Integer(HScrollSTd->value());
}

// The off hand goes back to the shield side, holding no shield.
void FormEquip::toShieldSide()
{
    const Quiet quiet(this);
    // The weapon is put away before the mode changes, so ApplyEquipment never sees a weapon held
    // on the shield side.
    PutAwayOffHandWeapon(Chara);
    showOffHand(LeftShield);
    ComboShield->setListIndex(0);
    HoldShield(Chara, 0);
    ComboMgS->setListIndex(0);
}

// A slot takes up a weapon: its list, strength bar and magic list follow.
void FormEquip::holdWeaponInList(int slot, int weapon)
{
    const Quiet quiet(this);
    // The list is chosen by the weapon's own page, so a weapon from page 2 selects in the page-2
    // list even when another list is visible.
    ComboWeapon[WeaponListOf(slot, WeaponPageOf(weapon))]->setListIndex(WeaponListItem(weapon));
    HoldWeapon(Chara, slot, weapon);
    setWeaponBar(slot);
    KCombo *magic = slot == 0 ? ComboMgW : ComboMgS;
    magic->setListIndex(magicItem(Chara.WeaponMagic[std::size_t(slot)]));
}

void FormEquip::chooseWeapon(int slot, int weapon)
{
    const Quiet quiet(this);
    // This check comes first, so a two-handed weapon never reaches the off hand's record.
    if (slot == 1 && IsTwoHanded(weapon)) {
        // Refused: the off hand ends on page 1 with bare hands.
        Beep(RefusalReason::TwoHandedOffHand);
        ComboWeapon[WeaponListOf(1, 1)]->setListIndex(0);
        showOffHand(LeftWeaponPage1);
        // The forced item passes through holdWeaponInList like any other choice, so its list, bar
        // and magic list all follow.
        holdWeaponInList(1, BareHands);
        return;
    }
    holdWeaponInList(slot, weapon);
    // The weapon is held first; only afterwards does toShieldSide empty the off hand, and it
    // leaves the main weapon alone.
    if (slot == 0 && IsTwoHanded(weapon))
        toShieldSide(); // both hands are on the weapon
}

void FormEquip::setPriceCaption(long long price)
{
    LabelP->setCaption(QString::number(price));
}

// ---------------------------------------------------------------- weapons

void FormEquip::ComboWeapon_Click(int index)
{
    // Returns at once while the window is setting its own lists, so a selection made in code never
    // counts as a user's choice.
    if (m_quiet || index < 0 || index > 3)
        return;
    // Lists 0 and 1 map to slot 0 and lists 2 and 3 to slot 1; in shield mode no off-hand list
    // counts as shown.
    const int slot = index / 2;
    // Only the list a slot shows is the slot's choice.
    const bool shown = slot == 0 ? index == WeaponListOf(0, WeaponPage)
                                 : LeftMode != LeftShield && index == WeaponListOf(1, LeftMode - 1);
    // A list with nothing selected gives -1, which is ignored.
    const int pos = ComboWeapon[index]->listIndex();
    if (!shown || pos < 0)
        return;
    chooseWeapon(slot, WeaponNumberAt(index, pos));
    recompute();
    // Weapon prices sit at 3 * slot: 0 for the main weapon, 3 for the off hand.
    setPriceCaption(Chara.ItemPrice[std::size_t(3 * slot)]);
}

void FormEquip::HScrollSTa_Change(int index)
{
    // In shield mode the off-hand bar is hidden, and WeaponStr[1] stays -1, the shield-side marker
    // that showRecord tests.
    if (m_quiet || index < 0 || index > 1 || (index == 1 && LeftMode == LeftShield))
        return;
    Chara.WeaponStr[std::size_t(index)] = Integer(HScrollSTa[index]->value());
    recompute();
    setPriceCaption(Chara.ItemPrice[std::size_t(3 * index)]);
}

void FormEquip::HScrollSTa_Scroll(int index)
{
    // Dragging the bar is handled the same way as a finished change.
    HScrollSTa_Change(index);
}

void FormEquip::LabelW_Click()
{
    if (m_quiet)
        return;
    // The guard covers only the control changes; recompute runs afterwards, once, unguarded.
    const int page = 1 - WeaponPage;
    {
        const Quiet quiet(this);
        showPage(page);
        // Turning the page takes that page's first weapon: item 0 or item WeaponPageSize.
        chooseWeapon(0, page * WeaponPageSize); // the new page's first item
    }
    recompute();
    setPriceCaption(Chara.ItemPrice[0]);
}

void FormEquip::LabelLeft_Click()
{
    if (m_quiet)
        return;
    {
        const Quiet quiet(this);
        // The refusal changes nothing, but recompute and the price caption still run below.
        if (LeftMode == LeftShield && IsTwoHanded(Chara.ItemIndex(0, 0))) {
            // A two-handed main weapon leaves no hand for a second weapon.
            Beep(RefusalReason::TwoHandedNoSecondWeapon);
        } else if (LeftMode == LeftWeaponPage2) {
            toShieldSide();
        } else {
            // From the shield side the off hand goes to weapon page 1; from page 1 it goes to page
            // 2, each time on that page's first item.
            const int page = LeftMode == LeftShield ? 0 : 1;
            if (LeftMode == LeftShield)
                PutAwayShield(Chara);
            showOffHand(page + 1);
            holdWeaponInList(1, page * WeaponPageSize);
        }
    }
    recompute();
    // Shows the shield's price (index 1) on the shield side and the off-hand weapon's price (index
    // 3) otherwise.
    setPriceCaption(LeftMode == LeftShield ? Chara.ItemPrice[1] : Chara.ItemPrice[3]);
}

void FormEquip::LabelArm_Click(int index)
{
    if (m_quiet || index != 1)
        return;
    // Any value other than 1 becomes 1, and 1 becomes 0.
    Chara.Ambidextrous = Byte(1 - (Chara.Ambidextrous == 1 ? 1 : 0));
    // An ambidextrous character's off arm is labelled as a main arm.
    LabelArm[1]->setCaption(Chara.Ambidextrous == 1 ? MainArmCaption : OffArmCaption);
    recompute();
}

void FormEquip::ComboMgW_Click()
{
    if (m_quiet)
        return;
    {
        const Quiet quiet(this);
        // Bare hands take no magic: the record gets 0 whatever was picked.
        Chara.WeaponMagic[0] = Byte(Chara.ItemIndex(0, 0) == BareHands ? 0 : magicItem(ComboMgW->listIndex()));
        // Setting the list back to the stored value shows 0 after a refused pick; the guard keeps
        // this from running the handler again.
        ComboMgW->setListIndex(Chara.WeaponMagic[0]);
    }
    recompute();
    setPriceCaption(Chara.ItemPrice[0]);
}

void FormEquip::ComboMgS_Click()
{
    if (m_quiet)
        return;
    {
        const Quiet quiet(this);
        // One magic list serves the off hand in every mode: it writes the off-hand weapon's magic
        // in weapon mode and the shield's magic otherwise.
        const int chosen = magicItem(ComboMgS->listIndex());
        if (LeftMode != LeftShield) {
            Chara.WeaponMagic[1] = Byte(Chara.ItemIndex(0, 1) == BareHands ? 0 : chosen);
            ComboMgS->setListIndex(Chara.WeaponMagic[1]);
        } else {
            // Shield row 0 is no shield, so its magic is forced to 0.
            Chara.ShieldMagic = Byte(Chara.ItemIndex(1, 0) == 0 ? 0 : chosen);
            ComboMgS->setListIndex(Chara.ShieldMagic);
        }
    }
    recompute();
    setPriceCaption(LeftMode == LeftShield ? Chara.ItemPrice[1] : Chara.ItemPrice[3]);
}

// ---------------------------------------------------------------- armour and shield

void FormEquip::ComboArmor_Click()
{
    // With no armour selected (-1) nothing is held and nothing is recomputed.
    if (m_quiet || ComboArmor->listIndex() < 0)
        return;
    {
        const Quiet quiet(this);
        // The armour is held before its bar is set, so setArmorBar reads the new armour's strength
        // range.
        HoldArmor(Chara, ComboArmor->listIndex());
        setArmorBar();
        ComboMgA->setListIndex(magicItem(Chara.ArmorMagic));
    }
    recompute();
    setPriceCaption(Chara.ItemPrice[2]);
}

void FormEquip::HScrollSTd_Change()
{
    if (m_quiet)
        return;
    Chara.ArmorStr = Integer(HScrollSTd->value());
    recompute();
    setPriceCaption(Chara.ItemPrice[2]);
}

void FormEquip::HScrollSTd_Scroll()
{
    HScrollSTd_Change();
}

void FormEquip::ComboShield_Click()
{
    // In weapon mode the shield is set down and its list is hidden.
    if (m_quiet || LeftMode != LeftShield || ComboShield->listIndex() < 0)
        return;
    {
        const Quiet quiet(this);
        // Refused shields fall back to row 0, and that row is then held as an ordinary choice.
        if (ComboShield->listIndex() != 0 && IsTwoHanded(Chara.ItemIndex(0, 0))) {
            // Both hands are on the main weapon.
            Beep(RefusalReason::TwoHandedNoShield);
            ComboShield->setListIndex(0);
        }
        HoldShield(Chara, ComboShield->listIndex());
        // -1 marks the off hand as the shield side in the record; showRecord reads it back as
        // such.
        Chara.WeaponStr[1] = -1;
        ComboMgS->setListIndex(magicItem(Chara.ShieldMagic));
    }
    recompute();
    setPriceCaption(Chara.ItemPrice[1]);
}

void FormEquip::ComboMgA_Click()
{
    if (m_quiet)
        return;
    {
        const Quiet quiet(this);
        // Row 0, no armour, takes no magic.
        Chara.ArmorMagic = Byte(Chara.ItemIndex(1, 1) == 0 ? 0 : magicItem(ComboMgA->listIndex()));
        ComboMgA->setListIndex(Chara.ArmorMagic);
    }
    recompute();
    setPriceCaption(Chara.ItemPrice[2]);
}

void FormEquip::LabelDfp_Change(int index)
{
    // Runs even under a Quiet guard, so the evasion copy under the armour row always matches
    // LabelDfp[0].
    if (index == 0)
        LabelDfpS->setCaption(LabelDfp[0]->caption());
}

// ---------------------------------------------------------------- money

void FormEquip::TextGold_KeyPress(int keyAscii)
{
    if (keyAscii != 13)
        return;
    Long gold = 0;
    // Only Enter (13) submits. A refused entry puts the shown money back and leaves the record
    // unchanged.
    if (!GoldFromTyped(TextGold->text(), Chara, gold)) {
        Beep(RefusalReason::GoldNotWhole);
        TextGold->setText(QString::number(MoneyShown(Chara)));
        return;
    }
    // The recompute below rewrites the box with f.money, so the box ends on the derived amount
    // rather than the typed text.
    Chara.Gold = gold;
    recompute();
}

// ---------------------------------------------------------------- figures

void FormEquip::recompute()
{
    // LeftMode is passed in because the off hand's items count differently on the shield side and
    // in weapon mode.
    const EquipFigures f = ApplyEquipment(Chara, LeftMode);
    // Accumulates across calls: each recompute adds its own evaluations to a running total.
    WeaponEvaluations += f.evaluations;
    SkillMode = f.skillMode;
    StrShortfall = f.shortfall;
    showFigures(f);
}

void FormEquip::showFigures(const EquipFigures &f)
{
    LabelMaxLv->setCaption(NumText(int(Chara.AdventurerLevel)));
    LabelHP[0]->setCaption(NumText(Chara.Ability[4]));
    LabelHP[1]->setCaption(NumText(Chara.Ability[5]));
    LabelHP[2]->setCaption(NumText(LifeResistance(Chara)));
    LabelHP[3]->setCaption(NumText(SpiritResistance(Chara)));

    for (int slot = 0; slot < 2; ++slot) {
        const WeaponFigures &w = f.weapon[std::size_t(slot)];
        // A slot that holds nothing shows four empty boxes rather than zeros.
        const bool held = f.held[std::size_t(slot)];
        LabelAtp1[slot]->setCaption(held ? NumText(w.attack) : QString());
        LabelAtp2[slot]->setCaption(held ? NumText(w.rating) : QString());
        LabelAtp3[slot]->setCaption(held ? NumText(w.extraDamage) : QString());
        LabelCRa[slot]->setCaption(held ? NumText(w.critical) : QString());
    }
    LabelSTa->setCaption(NumText(int(Chara.WeaponStr[0])));
    // The off-hand strength box shows the shield's strength on the shield side and the second
    // weapon's otherwise.
    LabelSTs->setCaption(NumText(int(LeftMode == LeftShield ? Chara.ShieldStr : Chara.WeaponStr[1])));
    // Expected values come in tenths; TenthsText turns them into the shown text.
    LabeleA->setCaption(TenthsText(f.weapon[0].expectedTenths));

    // Setting LabelDfp[0] emits its Change signal, and LabelDfp_Change copies the text to
    // LabelDfpS.
    LabelDfp[0]->setCaption(NumText(f.defense.evasion));
    LabelDfp[1]->setCaption(NumText(f.defense.defense));
    LabelDfp[2]->setCaption(NumText(f.defense.reduction));
    LabelCRd->setCaption(f.defense.effects);
    LabelSTd->setCaption(NumText(int(Chara.ArmorStr)));
    LabeleD->setCaption(TenthsText(f.defense.pointsTenths));

    // Money is shown after the equipment is applied, so the box always holds the amount f reports.
    TextGold->setText(QString::number(f.money));
}

// ---------------------------------------------------------------- refresh

void FormEquip::TimerReset_Timer()
{
    // Switched off first, so one enabling gives one refresh.
    TimerReset->setEnabled(false);
    showRecord();
}

void FormEquip::showRecord()
{
    // The controls are set from a snapshot so that nothing set on the way
    // can change what the rest is set from. The snapshot is private: the
    // working copy is the character selected in the list, which "呼出"
    // loads, and a refresh asked for by a skill change must not replace it.
    const CharaRecord snap = Chara;
    {
        const Quiet quiet(this);
        // Every item index is passed through TableRow before it selects a list item or a table
        // row.
        const int main = TableRow(snap.ItemIndex(0, 0), WeaponCount);
        showPage(WeaponPageOf(main));
        Chara.WeaponMagic[0] = Byte(magicItem(snap.WeaponMagic[0]));
        // The magic is stored before the weapon is held, and the magic list then shows whatever
        // value the record holds after HoldWeapon.
        HoldWeapon(Chara, 0, main);
        ComboWeapon[WeaponListOf(0, WeaponPage)]->setListIndex(WeaponListItem(main));
        // The bar's range comes from the held weapon before the stored strength is set, so the
        // value is placed within the new range; the read back keeps the record equal to the bar.
        setWeaponBar(0);
        HScrollSTa[0]->setValue(snap.WeaponStr[0]);
        Chara.WeaponStr[0] = Integer(HScrollSTa[0]->value());
        ComboMgW->setListIndex(Chara.WeaponMagic[0]);

        const int off = TableRow(snap.ItemIndex(0, 1), WeaponCount);
        // A strength above -1 restores the off-hand weapon, unless a two-handed main weapon leaves
        // no hand for it.
        if (snap.WeaponStr[1] > -1 && !IsTwoHanded(main)) {
            PutAwayShield(Chara);
            ComboShield->setListIndex(0);
            if (IsTwoHanded(off)) {
                // Nothing two-handed is held in the off hand (an old or damaged file).
                chooseWeapon(1, off);
            } else {
                showOffHand(WeaponPageOf(off) + 1);
                Chara.WeaponMagic[1] = Byte(magicItem(snap.WeaponMagic[1]));
                holdWeaponInList(1, off);
                HScrollSTa[1]->setValue(snap.WeaponStr[1]);
                Chara.WeaponStr[1] = Integer(HScrollSTa[1]->value());
            }
        } else {
            toShieldSide();
            // A two-handed main weapon leaves no hand for a shield, so none is held whatever the
            // record says.
            const int shield = IsTwoHanded(main) ? 0 : TableRow(snap.ItemIndex(1, 0), ShieldCount);
            ComboShield->setListIndex(shield);
            HoldShield(Chara, shield);
            Chara.ShieldMagic = Byte(shield == 0 ? 0 : magicItem(snap.ShieldMagic));
            ComboMgS->setListIndex(Chara.ShieldMagic);
        }

        // The armour goes last and is independent of both hands.
        const int armor = TableRow(snap.ItemIndex(1, 1), ArmorCount);
        ComboArmor->setListIndex(armor);
        HoldArmor(Chara, armor);
        setArmorBar();
        HScrollSTd->setValue(snap.ArmorStr);
        Chara.ArmorStr = Integer(HScrollSTd->value());
        Chara.ArmorMagic = Byte(armor == 0 ? 0 : magicItem(snap.ArmorMagic));
        ComboMgA->setListIndex(Chara.ArmorMagic);

        // The arm markers are set from the record, which the timer refresh of ShowLoaded relies
        // on.
        LabelArm[0]->setCaption(MainArmCaption);
        LabelArm[1]->setCaption(Chara.Ambidextrous == 1 ? MainArmCaption : OffArmCaption);
    }
    // Runs unguarded after every control is set, and shows the armour's price (index 2).
    recompute();
    setPriceCaption(Chara.ItemPrice[2]);
}

void FormEquip::ShowLoaded(const CharaRecord &rec)
{
    // Gold and the arm marker come from rec at once; the items come later from the current record,
    // read when TimerReset fires.
    TextGold->setText(QString::number(rec.Gold));
    LabelArm[1]->setCaption(rec.Ambidextrous == 1 ? MainArmCaption : OffArmCaption);
    // The items, strengths and bonuses follow with the refresh.
    TimerReset->setEnabled(true);
}

FormEquip *formEquip()
{
    // The pointer is held weakly, so ensureChildForm is given an empty pointer after the window is
    // destroyed.
    static QPointer<FormEquip> form;
    return ensureChildForm(form);
}
