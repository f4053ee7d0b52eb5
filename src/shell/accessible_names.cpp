#include "shell/accessible_names.h"

#include "shell/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <algorithm>

namespace {

// How a control is named.
enum class Kind {
    Input,  // an input control: its name; a caption label becomes its buddy
    Figure, // a read-only figure label: read as its heading and its value
    Named,  // a control read with its name only (no buddy, e.g. a second control of one caption)
};

// One control of one window. `name` is the accessible name; "%1" in it stands
// for the current text of the caption label `caption` (objectName in the
// same window), so the name follows a caption that changes.
struct Entry {
    const char *window;
    const char *control;
    Kind kind;
    const char *caption;     // objectName of the caption label, or nullptr
    const char *name;
    const char *description; // nullptr when the name says it all
};

constexpr const char *EnterCommits = "Enterキーで確定";

// clang-format off
const Entry Table[] = {
    // 基本設定
    {"FormBase", "TextChara(0)", Kind::Input, "Label(0)", "%1", nullptr},
    {"FormBase", "TextID", Kind::Input, "Label(1)", "%1", "キャラクター番号。Enterキーで確定"},
    {"FormBase", "TextChara(1)", Kind::Input, "Label(2)", "%1", nullptr},
    {"FormBase", "ComboSex", Kind::Input, "Label(3)", "%1", nullptr},
    {"FormBase", "TextAge", Kind::Input, "Label(4)", "%1", EnterCommits},
    {"FormBase", "TextChara(2)", Kind::Input, "Label(5)", "%1", nullptr},

    // 基本能力
    {"FormAbility", "ComboLace", Kind::Input, "Label(0)", "%1", "種族を選ぶと新しいキャラクターを作成"},
    {"FormAbility", "CommandRun", Kind::Named, nullptr, "新規作成", "同じ種族でキャラクターを作り直す"},
    {"FormAbility", "CommandE(0)", Kind::Named, nullptr, "最大", "基本値をダイスの最大値にする"},
    {"FormAbility", "CommandE(1)", Kind::Named, nullptr, "期待値", "基本値をダイスの期待値にする"},
    {"FormAbility", "CommandE(2)", Kind::Named, nullptr, "最小", "基本値をダイスの最小値にする"},
    {"FormAbility", "ComboShift", Kind::Input, "Label(1)", "%1", "人間のみ。基本値を目指す技能向けに並べ替え"},
    {"FormAbility", "ComboAge", Kind::Input, "Label(2)", "%1", nullptr},
    {"FormAbility", "TextAb(0)", Kind::Input, "Label(3)", "基本値%1", EnterCommits},
    {"FormAbility", "TextAb(1)", Kind::Input, "Label(4)", "基本値%1", EnterCommits},
    {"FormAbility", "TextAb(2)", Kind::Input, "Label(5)", "基本値%1", EnterCommits},
    {"FormAbility", "TextAb(3)", Kind::Input, "Label(6)", "基本値%1", EnterCommits},
    {"FormAbility", "TextAb(4)", Kind::Input, "Label(7)", "基本値%1", EnterCommits},
    {"FormAbility", "TextAb(5)", Kind::Input, "Label(8)", "基本値%1", EnterCommits},
    {"FormAbility", "TextAb(6)", Kind::Input, "Label(9)", "基本値%1", EnterCommits},
    {"FormAbility", "TextAb(7)", Kind::Input, "Label(10)", "基本値%1", EnterCommits},
    {"FormAbility", "LabelTotalSub", Kind::Figure, "Label(11)", "%1", nullptr},
    {"FormAbility", "TextAbility(0)", Kind::Input, "Label(12)", "%1", EnterCommits},
    {"FormAbility", "TextAbility(1)", Kind::Input, "Label(13)", "%1", EnterCommits},
    {"FormAbility", "TextAbility(2)", Kind::Input, "Label(14)", "%1", EnterCommits},
    {"FormAbility", "TextAbility(3)", Kind::Input, "Label(15)", "%1", EnterCommits},
    {"FormAbility", "TextAbility(4)", Kind::Input, "Label(16)", "%1", EnterCommits},
    {"FormAbility", "TextAbility(5)", Kind::Input, "Label(17)", "%1", EnterCommits},
    {"FormAbility", "TextAdd(0)", Kind::Named, "Label(12)", "%1ボーナス", nullptr},
    {"FormAbility", "TextAdd(1)", Kind::Named, "Label(13)", "%1ボーナス", nullptr},
    {"FormAbility", "TextAdd(2)", Kind::Named, "Label(14)", "%1ボーナス", nullptr},
    {"FormAbility", "TextAdd(3)", Kind::Named, "Label(15)", "%1ボーナス", nullptr},
    {"FormAbility", "TextAdd(4)", Kind::Named, "Label(16)", "%1ボーナス", nullptr},
    {"FormAbility", "TextAdd(5)", Kind::Named, "Label(17)", "%1ボーナス", nullptr},
    {"FormAbility", "LabelTotalMain", Kind::Figure, "Label(18)", "%1", nullptr},
    {"FormAbility", "LabelTotalAdd", Kind::Figure, "Label(19)", "%1", nullptr},
    {"FormAbility", "CheckAdd(0)", Kind::Named, nullptr, nullptr, "アンデッドの補正を加える"},
    {"FormAbility", "CheckAdd(1)", Kind::Named, nullptr, nullptr, "アンデッドの補正を加える"},
    {"FormAbility", "CommandRe", Kind::Named, nullptr, "計算", "入力した基本値から能力値を計算し直す"},

    // 技能
    {"FormExp", "LabelSType", Kind::Named, nullptr, nullptr, "冒険者技能と一般技能を切り替える"},
    {"FormExp", "ComboSkill", Kind::Named, nullptr, "冒険者技能", nullptr},
    {"FormExp", "ComboNSkill", Kind::Named, nullptr, "一般技能", "一覧から選ぶか名前を入力"},
    {"FormExp", "HScrollLv", Kind::Input, "Label(1)", "%1", nullptr},
    {"FormExp", "ComboLevel", Kind::Named, "Label(1)", "%1", nullptr},
    {"FormExp", "LabelLv", Kind::Figure, "Label(1)", "%1", nullptr},
    {"FormExp", "LabelExpS", Kind::Named, nullptr, nullptr, "保有経験点と総経験点の表示を切り替える"},
    {"FormExp", "TextExp", Kind::Named, "LabelExpS", "%1", EnterCommits},
    {"FormExp", "LabelTotalExp", Kind::Figure, "LabelExpS", "%1", nullptr},
    {"FormExp", "LabelExp", Kind::Figure, "LabelE", "%1", nullptr},
    {"FormExp", "ListSkill", Kind::Input, "Label(4)", "%1", nullptr},
    {"FormExp", "CommandDelete", Kind::Named, nullptr, "削除", "獲得技能から選んだ技能を削除"},
    {"FormExp", "CommandReset", Kind::Named, nullptr, "初期化", "獲得技能を生まれの技能に戻す"},
    {"FormExp", "LabelHome", Kind::Figure, "Label1", "%1", nullptr},

    // 装備
    {"FormEquip", "LabelMaxLv", Kind::Figure, "Label(0)", "%1", nullptr},
    {"FormEquip", "LabelHP(2)", Kind::Figure, "Label(1)", "%1", nullptr},
    {"FormEquip", "LabelHP(3)", Kind::Figure, "Label(2)", "%1", nullptr},
    {"FormEquip", "LabelArm(0)", Kind::Named, nullptr, nullptr, "利腕と逆腕を入れ替える"},
    {"FormEquip", "LabelW", Kind::Named, nullptr, nullptr, "武器一覧の１ページ目と２ページ目を切り替える"},
    {"FormEquip", "ComboWeapon(0)", Kind::Named, "LabelW", "武器（利腕）%1", nullptr},
    {"FormEquip", "ComboWeapon(1)", Kind::Named, "LabelW", "武器（利腕）%1", nullptr},
    {"FormEquip", "HScrollSTa(0)", Kind::Named, nullptr, "必要筋力（利腕）", nullptr},
    {"FormEquip", "LabelSTa", Kind::Figure, nullptr, "必要筋力（利腕）", nullptr},
    {"FormEquip", "ComboMgW", Kind::Named, nullptr, "魔力（利腕）", nullptr},
    {"FormEquip", "LabelAtp1(0)", Kind::Figure, "Label(5)", "%1（利腕）", nullptr},
    {"FormEquip", "LabelAtp2(0)", Kind::Figure, "Label(6)", "%1（利腕）", nullptr},
    {"FormEquip", "LabelAtp3(0)", Kind::Figure, "Label(7)", "%1（利腕）", nullptr},
    {"FormEquip", "LabelCRa(0)", Kind::Figure, "Label(8)", "%1（利腕）", nullptr},
    {"FormEquip", "LabelArm(1)", Kind::Named, nullptr, nullptr, "両手利きにする、または戻す"},
    {"FormEquip", "LabelLeft", Kind::Named, nullptr, nullptr, "逆腕の盾と武器を切り替える"},
    {"FormEquip", "ComboShield", Kind::Named, nullptr, "盾", nullptr},
    {"FormEquip", "ComboWeapon(2)", Kind::Named, "LabelLeft", "武器（逆腕）%1", nullptr},
    {"FormEquip", "ComboWeapon(3)", Kind::Named, "LabelLeft", "武器（逆腕）%1", nullptr},
    {"FormEquip", "HScrollSTa(1)", Kind::Named, nullptr, "必要筋力（逆腕）", nullptr},
    {"FormEquip", "LabelSTs", Kind::Figure, nullptr, "必要筋力（逆腕）", nullptr},
    {"FormEquip", "ComboMgS", Kind::Named, nullptr, "魔力（逆腕）", nullptr},
    {"FormEquip", "LabelDfp(0)", Kind::Figure, "LabelSh", "%1（盾）", nullptr},
    {"FormEquip", "LabelAtp1(1)", Kind::Figure, "LabelS(0)", "%1（逆腕）", nullptr},
    {"FormEquip", "LabelAtp2(1)", Kind::Figure, "LabelS(1)", "%1（逆腕）", nullptr},
    {"FormEquip", "LabelAtp3(1)", Kind::Figure, "LabelS(2)", "%1（逆腕）", nullptr},
    {"FormEquip", "LabelCRa(1)", Kind::Figure, "LabelS(3)", "%1（逆腕）", nullptr},
    {"FormEquip", "ComboArmor", Kind::Input, "Label(11)", "%1", nullptr},
    {"FormEquip", "HScrollSTd", Kind::Named, nullptr, "必要筋力（鎧）", nullptr},
    {"FormEquip", "LabelSTd", Kind::Figure, nullptr, "必要筋力（鎧）", nullptr},
    {"FormEquip", "ComboMgA", Kind::Named, nullptr, "魔力（鎧）", nullptr},
    {"FormEquip", "LabelDfpS", Kind::Figure, "LabelS(4)", "%1", nullptr},
    {"FormEquip", "LabelDfp(1)", Kind::Figure, "Label(14)", "%1", nullptr},
    {"FormEquip", "LabelDfp(2)", Kind::Figure, "Label(15)", "%1", nullptr},
    {"FormEquip", "LabelCRd", Kind::Figure, "Label(16)", "%1", nullptr},
    {"FormEquip", "LabelHP(0)", Kind::Figure, "Label(17)", "%1", nullptr},
    {"FormEquip", "LabelHP(1)", Kind::Figure, "Label(18)", "%1", nullptr},
    {"FormEquip", "LabeleA", Kind::Figure, "Label(19)", "%1", nullptr},
    {"FormEquip", "LabeleD", Kind::Figure, "Label(20)", "%1", nullptr},
    {"FormEquip", "LabelP", Kind::Figure, "Label(21)", "%1", nullptr},
    {"FormEquip", "TextGold", Kind::Input, "Label(22)", "%1", EnterCommits},

    // 言語など
    {"FormLang", "ComboGod", Kind::Input, "Label(0)", "%1", nullptr},
    {"FormLang", "ComboLang", Kind::Input, "Label(2)", "%1", "選んだ言語の会話と読解を下のチェックボックスで設定"},
    {"FormLang", "CheckLang(0)", Kind::Named, nullptr, nullptr, "選んだ言語を会話できる言語にする"},
    {"FormLang", "CheckLang(1)", Kind::Named, nullptr, nullptr, "選んだ言語を読解できる言語にする"},
    {"FormLang", "ComboSong", Kind::Input, "Label(1)", "%1", nullptr},
    {"FormLang", "CheckSong", Kind::Named, nullptr, nullptr, "選んだ呪歌を習得する"},
    {"FormLang", "ListLang(0)", Kind::Input, "Label(4)", "会話できる言語", nullptr},
    {"FormLang", "LabelMaxLang(0)", Kind::Figure, nullptr, "会話できる言語の残り", nullptr},
    {"FormLang", "CommandLangDelete(0)", Kind::Named, nullptr, "削除", "会話できる言語から選んだ言語を削除"},
    {"FormLang", "CommandReset(0)", Kind::Named, nullptr, "初期化", "会話できる言語を初期化"},
    {"FormLang", "ListLang(1)", Kind::Input, "Label(3)", "読解できる言語", nullptr},
    {"FormLang", "LabelMaxLang(1)", Kind::Figure, nullptr, "読解できる言語の残り", nullptr},
    {"FormLang", "CommandLangDelete(1)", Kind::Named, nullptr, "削除", "読解できる言語から選んだ言語を削除"},
    {"FormLang", "CommandReset(1)", Kind::Named, nullptr, "初期化", "読解できる言語を初期化"},
    {"FormLang", "ListSong", Kind::Input, "Label(5)", "習得した呪歌", nullptr},
    {"FormLang", "LabelMaxSongs", Kind::Figure, nullptr, "呪歌の残り", nullptr},
    {"FormLang", "CommandSongDelete", Kind::Named, nullptr, "削除", "習得した呪歌から選んだ呪歌を削除"},
    {"FormLang", "CommandSongClear", Kind::Named, nullptr, "初期化", "習得した呪歌を初期化"},

    // 肖像
    {"FormPort", "FilePL", Kind::Named, nullptr, "肖像画ファイル", "選んだ絵をキャラクターの肖像画にする"},
    {"FormPort", "ImagePort", Kind::Named, nullptr, "肖像画", "クリックまたはスペースキーで肖像画を外す"},

    // シート＆リスト
    {"FormTextSheet", "FilePL", Kind::Named, nullptr, "肖像画ファイル", "選んだ絵を編集中のキャラクターの肖像画にする"},
    {"FormTextSheet", "ImagePort", Kind::Named, nullptr, "肖像画", "編集中のキャラクターの肖像画を外して絵を選び直す"},
    {"FormTextSheet", "TextSheet", Kind::Named, nullptr, "キャラクターシート", nullptr},
    {"FormTextSheet", "CommandC", Kind::Named, nullptr, nullptr, "保存: 編集中のキャラクターを新しく保存 / 呼出: 選んだキャラクターを編集する"},
    {"FormTextSheet", "CommandW", Kind::Named, nullptr, "上書", "編集中のキャラクターをそのファイルに上書き保存"},
    {"FormTextSheet", "CommandD", Kind::Named, nullptr, "削除", "選んだキャラクターのファイルを削除"},
    {"FormTextSheet", "ListC", Kind::Named, nullptr, "キャラクター", "1行目は編集中のキャラクター"},
    {"FormTextSheet", "ListSort", Kind::Named, nullptr, "キャラクター一覧表", nullptr},
    {"FormTextSheet", "FileCL", Kind::Named, nullptr, "キャラクターファイル", nullptr},
};
// clang-format on

QString utf8(const char *s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// The area holding a window's controls.
QWidget *clientOf(QWidget *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window))
        return sub->widget();
    if (auto *main = qobject_cast<QMainWindow *>(window))
        return main->centralWidget();
    return window;
}

QWidget *childNamed(QWidget *client, const char *name)
{
    return name ? client->findChild<QWidget *>(QString::fromUtf8(name)) : nullptr;
}

bool clickable(QWidget *w)
{
    if (auto *l = qobject_cast<KLabel *>(w))
        return l->hasClickHandler();
    if (auto *p = qobject_cast<KPicture *>(w))
        return p->hasClickHandler();
    return false;
}

// Sets the name on the control and, for a text box, on the editor inside it,
// so a screen reader meets the name on the role it reads (text).
void setName(QWidget *w, const QString &name)
{
    w->setAccessibleName(name);
    if (auto *t = qobject_cast<KText *>(w)) {
        if (t->lineEdit())
            t->lineEdit()->setAccessibleName(name);
        if (t->plainEdit())
            t->plainEdit()->setAccessibleName(name);
    }
}

void setDescription(QWidget *w, const QString &d)
{
    w->setAccessibleDescription(d);
    if (auto *t = qobject_cast<KText *>(w)) {
        if (t->lineEdit())
            t->lineEdit()->setAccessibleDescription(d);
        if (t->plainEdit())
            t->plainEdit()->setAccessibleDescription(d);
    }
}

// The name from its pattern: "%1" is the caption's text; a fixed name
// beside a caption (a list named by what it holds) is kept as it is.
QString fromPattern(const QString &pattern, const KLabel *caption)
{
    if (!caption || !pattern.contains(QLatin1String("%1")))
        return pattern;
    return pattern.arg(caption->caption());
}

void applyEntry(QWidget *client, const Entry &e)
{
    QWidget *w = childNamed(client, e.control);
    if (!w)
        return;
    auto *caption = qobject_cast<KLabel *>(childNamed(client, e.caption));
    const QString pattern = utf8(e.name);
    if (e.description)
        setDescription(w, utf8(e.description));

    if (e.kind == Kind::Figure) {
        auto *figure = qobject_cast<KLabel *>(w);
        if (!figure)
            return;
        // Read as heading and value ("攻撃力 5"), kept current as either changes.
        auto update = [figure, caption, pattern] {
            figure->setAccessibleName(fromPattern(pattern, caption) + QLatin1Char(' ') + figure->caption());
        };
        update();
        QObject::connect(figure, &KLabel::Change, figure, update);
        if (caption)
            QObject::connect(caption, &KLabel::Change, figure, update);
        return;
    }

    if (caption) {
        auto update = [w, caption, pattern] { setName(w, fromPattern(pattern, caption)); };
        update();
        QObject::connect(caption, &KLabel::Change, w, update);
        // A caption that only captions takes the focus to its control.
        if (e.kind == Kind::Input && !clickable(caption))
            caption->setBuddy(w);
    } else if (!pattern.isEmpty()) {
        setName(w, pattern);
    }
}

// Clickable labels and pictures can be reached with Tab and pressed with
// Space or Enter; their accessible role is a button.
void makeClickablesReachable(QWidget *client)
{
    const auto widgets = client->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!clickable(w))
            continue;
        w->setFocusPolicy(Qt::TabFocus);
        // An interface made while the window was built (a caption set) is a
        // plain label's: let it go, so the next query makes the button.
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        if (i && i->role() != QAccessible::Button) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
            QAccessible::queryAccessibleInterface(w);
        }
    }
}

// A read-only box kept out of the tab order keeps its editor out too; a
// click still puts the caret there for copying.
void keepNoTabBoxesOut(QWidget *client)
{
    const auto boxes = client->findChildren<KText *>();
    for (KText *t : boxes) {
        if (t->focusPolicy() != Qt::NoFocus)
            continue;
        if (t->lineEdit())
            t->lineEdit()->setFocusPolicy(Qt::ClickFocus);
        if (t->plainEdit())
            t->plainEdit()->setFocusPolicy(Qt::ClickFocus);
    }
}

// The widget that receives the focus for w.
QWidget *focusTarget(QWidget *w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

bool isTabStop(QWidget *w)
{
    if (auto *t = qobject_cast<KText *>(w))
        return t->focusPolicy() != Qt::NoFocus && (focusTarget(w)->focusPolicy() & Qt::TabFocus);
    return focusTarget(w)->focusPolicy() & Qt::TabFocus;
}

// A clickable label or picture as screen readers meet it: a button named
// by its caption (or its accessible name), pressed by the press action.
class ClickableAccessible : public QAccessibleWidget {
public:
    explicit ClickableAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (auto *l = qobject_cast<KLabel *>(widget()))
                return l->caption();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (auto *l = qobject_cast<KLabel *>(widget()))
            l->click();
        else if (auto *p = qobject_cast<KPicture *>(widget()))
            p->click();
    }
};

QAccessibleInterface *clickableFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("KLabel") && className != QLatin1String("KPicture"))
        return nullptr;
    auto *w = qobject_cast<QWidget *>(object);
    if (!w || !clickable(w) || !(w->focusPolicy() & Qt::TabFocus))
        return nullptr;
    return new ClickableAccessible(w);
}

// Controls this close count as touching: a row's controls are placed a few
// twips apart (or overlapping) to line up their texts.
constexpr int TouchTw = 45;

struct Box {
    QWidget *w;
    QRect r;
};

// Splits boxes into runs along one axis (y for rows, x for columns) where no
// box of one run reaches into the next; sorted along that axis.
QList<QList<Box>> splitRuns(QList<Box> boxes, bool rows, int touch)
{
    auto lo = [rows](const Box &b) { return rows ? b.r.top() : b.r.left(); };
    auto hi = [rows](const Box &b) { return rows ? b.r.bottom() + 1 : b.r.right() + 1; };
    std::stable_sort(boxes.begin(), boxes.end(), [&](const Box &a, const Box &b) { return lo(a) < lo(b); });
    QList<QList<Box>> runs;
    int end = 0;
    for (const Box &b : boxes) {
        if (runs.isEmpty() || lo(b) >= end - touch) {
            runs.append(QList<Box>());
            end = hi(b);
        } else {
            end = std::max(end, hi(b));
        }
        runs.last().append(b);
    }
    return runs;
}

// Reading order by recursive cuts: bands top to bottom, within a band the
// columns left to right, each again cut into bands; so a column beside a
// tall list is read down before the list.
void readingOrder(const QList<Box> &boxes, QList<QWidget *> &out, int touch)
{
    if (boxes.size() <= 1) {
        for (const Box &b : boxes)
            out << b.w;
        return;
    }
    for (bool rows : {true, false}) {
        const QList<QList<Box>> runs = splitRuns(boxes, rows, touch);
        if (runs.size() > 1) {
            for (const QList<Box> &run : runs)
                readingOrder(run, out, touch);
            return;
        }
    }
    // Overlapping controls (one shown in place of another): top, then left.
    QList<Box> rest = boxes;
    std::stable_sort(rest.begin(), rest.end(), [](const Box &a, const Box &b) {
        return a.r.top() != b.r.top() ? a.r.top() < b.r.top() : a.r.left() < b.r.left();
    });
    for (const Box &b : rest)
        out << b.w;
}

// Tab and Shift+Tab go round the window's controls in layout order. The
// toolkit's focus chain alone cannot be trusted for this: ordering a box
// that holds a scrolling editor leaves the editor's viewport, which passes
// the focus on, behind the next control, and Shift+Tab would stop there.
// Enter presses a focused button as Space does (the buttons are no default
// buttons, so the toolkit would ignore it), running its handling once.
class TabKeys : public QObject {
public:
    TabKeys(QWidget *window, const QList<QWidget *> &order) : QObject(window), m_window(window)
    {
        for (QWidget *w : order)
            m_order << w;
    }
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *ke = static_cast<QKeyEvent *>(e);
        const Qt::KeyboardModifiers mods = ke->modifiers() & ~Qt::KeypadModifier;
        if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            auto *button = qobject_cast<KButton *>(o);
            if (!button || !button->hasFocus() || !button->isEnabled())
                return false;
            if (!ke->isAutoRepeat())
                button->click();
            return true;
        }
        bool forward;
        if (ke->key() == Qt::Key_Tab && mods == Qt::NoModifier)
            forward = true;
        else if (ke->key() == Qt::Key_Backtab || (ke->key() == Qt::Key_Tab && mods == Qt::ShiftModifier))
            forward = false;
        else
            return false;
        const int at = indexOf(qobject_cast<QWidget *>(o));
        if (at < 0)
            return false;
        const int n = int(m_order.size());
        for (int step = 1; step < n; ++step) {
            QWidget *w = m_order[((forward ? at + step : at - step) % n + n) % n];
            if (!w)
                continue;
            QWidget *target = focusTarget(w);
            if (target->isVisibleTo(m_window) && target->isEnabled() && (target->focusPolicy() & Qt::TabFocus)) {
                target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        return true;
    }
private:
    int indexOf(QWidget *w) const
    {
        for (int i = 0; i < m_order.size(); ++i) {
            if (m_order[i] && (m_order[i] == w || m_order[i]->isAncestorOf(w)))
                return i;
        }
        return -1;
    }
    QWidget *m_window;
    QList<QPointer<QWidget>> m_order;
};

} // namespace

QList<QWidget *> LayoutTabOrder(QWidget *window)
{
    QList<QWidget *> order;
    QWidget *client = clientOf(window);
    if (!client)
        return order;
    QList<Box> boxes;
    const auto children = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : children) {
        if (isTabStop(w))
            boxes.append(Box{w, w->geometry()});
    }
    readingOrder(boxes, order, Tw(TouchTw));
    return order;
}

void SetUpWindowAccess(QWidget *window)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(clickableFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    QWidget *client = clientOf(window);
    if (!client)
        return;
    const QString name = window->objectName();
    for (const Entry &e : Table) {
        if (name == QLatin1String(e.window))
            applyEntry(client, e);
    }
    makeClickablesReachable(client);
    keepNoTabBoxesOut(client);
    const QList<QWidget *> order = LayoutTabOrder(window);
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    auto *tabs = new TabKeys(window, order);
    for (QWidget *w : order) {
        w->installEventFilter(tabs);
        for (QWidget *inner : w->findChildren<QWidget *>())
            inner->installEventFilter(tabs);
    }
}

void FocusFirstControl(QWidget *window)
{
    for (QWidget *w : LayoutTabOrder(window)) {
        QWidget *target = focusTarget(w);
        if (target->isVisibleTo(window) && target->isEnabled()) {
            target->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
