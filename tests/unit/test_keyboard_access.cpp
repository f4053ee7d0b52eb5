// Keyboard and screen-reader access in-process: the tab order of every
// window follows its layout, a window opened from the menu has its first
// control focused, every input control has an accessible name, figures are
// read with their heading, and a clickable label is pressed once by Space
// or Enter exactly as by a click.
#include <QtTest>

#include "equipment/form_equip.h"
#include "portrait/form_port.h"
#include "profile/form_base.h"
#include "sheet/form_text_sheet.h"
#include "shell/accessible_names.h"
#include "shell/app.h"
#include "shell/controls.h"
#include "shell/forms.h"
#include "shell/mdi_form_kt.h"
#include "shell/random.h"
#include "shell/ui_seam.h"
#include "skills/form_exp.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {
// A subwindow's client is its inner widget. Any other window is taken to be a QMainWindow and its
// central widget is used.
QWidget *clientOf(QWidget *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window))
        return sub->widget();
    return static_cast<QMainWindow *>(window)->centralWidget();
}

// The control of the window that holds the focus (a text box for its editor).
QString focusedControl(QWidget *window)
{
    // Walks up from the focus widget to the ancestor that is a direct child of the client, so
    // focus inside a text box's editor reports the box's name. Otherwise the result names the
    // focus widget and its class, so a failed comparison shows where focus went.
    QWidget *client = clientOf(window);
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w->parentWidget() == client)
            return w->objectName();
    }
    QWidget *f = QApplication::focusWidget();
    return QStringLiteral("<outside: %1>").arg(f ? f->objectName() + QLatin1Char('/') + QString::fromLatin1(f->metaObject()->className()) : QStringLiteral("none"));
}

// Opens a window the way its menu item does.
QWidget *openFromMenu(const QString &name)
{
    // The sheet and the portrait window go through their menu handlers and then drain timers. The
    // sheet is also activated. Other windows already exist and are only brought to the front by
    // name.
    MDIFormKT *main = mdiFormKT();
    if (name == QLatin1String("FormTextSheet")) {
        main->MenuCharaList_Click();
        KTimer::drainPending();
        FormTextSheet *sheet = formTextSheet();
        sheet->activateWindow();
        return sheet;
    }
    if (name == QLatin1String("FormPort")) {
        main->MenuPort_Click();
        KTimer::drainPending();
        return formPort();
    }
    auto *f = qobject_cast<ChildForm *>(formByName(name));
    main->focusChild(f);
    return f;
}

// Labels and pictures count as inputs only when something handles their clicks. Labels without a
// handler take no focus, as clickableLabelByKeyboard checks.
bool isInputControl(QWidget *w)
{
    if (qobject_cast<KText *>(w) || qobject_cast<KCombo *>(w) || qobject_cast<KList *>(w)
        || qobject_cast<KScroll *>(w) || qobject_cast<KCheck *>(w) || qobject_cast<KButton *>(w))
        return true;
    if (auto *l = qobject_cast<KLabel *>(w))
        return l->hasClickHandler();
    if (auto *p = qobject_cast<KPicture *>(w))
        return p->hasClickHandler();
    return false;
}

// Asks the accessibility layer rather than the widget property, so names it works out itself also
// count. Returns empty when there is no interface.
QString accessibleName(QObject *o)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name) : QString();
}
} // namespace

class TestKeyboardAccess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tabOrder_data();
    void tabOrder();
    void namedInputs_data();
    void namedInputs();
    void namesFromCaptions();
    void figuresReadWithHeading();
    void clickableLabelByKeyboard();
    void buttonPressedByEnterOrSpace();
    void captionClickFocusesControl();
    void menuFocusesFirstControl();
    void layoutOrderOfColumns();

private:
    QTemporaryDir m_dir;
};

void TestKeyboardAccess::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Characters/Portraits")));
    uiHooks().beep = [] {};
    // Building the windows names their controls without a warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QString::arg|setTabOrder")));
    SetProgramFolder(m_dir.path());
    // A fixed seed makes the windows start with the same values on every run.
    SeedRandom(5);
    StartProgram();
    KTimer::drainPending();
    MDIFormKT *main = mdiFormKT();
    // Key clicks and focus checks need the main window shown and active.
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
}

void TestKeyboardAccess::tabOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    // Splits a space-separated string into the object names in their expected tab order. The first
    // name is the control focused when the window opens.
    auto list = [](const char *s) { return QString::fromUtf8(s).split(QLatin1Char(' ')); };
    QTest::newRow("profile: name, number, common name, sex, age, description")
        << QStringLiteral("FormBase") << list("TextChara(0) TextID TextChara(1) ComboSex TextAge TextChara(2)");
    QTest::newRow("abilities: race row, A-H, abilities, templates")
        << QStringLiteral("FormAbility")
        << list("ComboLace CommandRun CommandE(0) CommandE(1) CommandE(2) ComboShift ComboAge "
                "TextAb(0) TextAb(1) TextAb(2) TextAb(3) TextAb(4) TextAb(5) TextAb(6) TextAb(7) "
                "TextAbility(0) TextAbility(1) TextAbility(2) TextAbility(3) TextAbility(4) TextAbility(5) "
                "CheckAdd(0) CheckAdd(1) CommandRe");
    QTest::newRow("skills: left column down, then the list and its buttons")
        << QStringLiteral("FormExp")
        << list("LabelSType ComboSkill HScrollLv LabelExpS TextExp ListSkill CommandDelete CommandReset");
    QTest::newRow("equipment: row by row, switches included")
        << QStringLiteral("FormEquip")
        << list("LabelArm(0) LabelW ComboWeapon(0) HScrollSTa(0) ComboMgW LabelArm(1) LabelLeft ComboShield "
                "ComboMgS ComboArmor HScrollSTd ComboMgA TextGold");
    QTest::newRow("languages: selectors, then each list column with its buttons")
        << QStringLiteral("FormLang")
        << list("ComboGod ComboLang CheckLang(0) CheckLang(1) ComboSong CheckSong ListLang(0) CommandLangDelete(0) "
                "CommandReset(0) ListLang(1) CommandLangDelete(1) CommandReset(1) ListSong CommandSongDelete "
                "CommandSongClear");
    QTest::newRow("portrait: list, picture") << QStringLiteral("FormPort") << list("FilePL ImagePort");
    // 上書 and 削除 are disabled while the edited character's row is selected.
    QTest::newRow("sheet in list mode: pictures, buttons, sheet, lists")
        << QStringLiteral("FormTextSheet") << list("FilePL ImagePort CommandC TextSheet ListC ListSort");
}

// Tabs forward once per name, checks one more Tab wraps to the first control and Shift+Tab back to
// the last, then walks back with Shift+Tab. For FormPort, seen is FilePL ImagePort, the extra Tab
// gives FilePL, Shift+Tab gives ImagePort, and one more Shift+Tab prepends FilePL to make back the
// same as order.
void TestKeyboardAccess::tabOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    QWidget *w = openFromMenu(window);
    QWidget *top = w->window();
    QVERIFY(QTest::qWaitForWindowActive(top));
    QStringList seen{focusedControl(w)};
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focusedControl(w);
    }
    // Tab goes round within the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QString wrapped = focusedControl(w);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    const QString unwrapped = focusedControl(w);
    // And back again with Shift+Tab.
    QStringList back{unwrapped};
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.prepend(focusedControl(w));
    }
    // The sheet is closed before the checks, so it is closed even when one of them fails and ends
    // the slot.
    if (window == QLatin1String("FormTextSheet")) {
        formTextSheet()->MenuClose_Click();
        QVERIFY(QTest::qWaitForWindowActive(mdiFormKT()));
    }
    QVERIFY2(seen == order, qPrintable(seen.join(QLatin1Char(' '))));
    QVERIFY2(back == order, qPrintable(back.join(QLatin1Char(' '))));
    QCOMPARE(wrapped, order.first());
    QCOMPARE(unwrapped, order.last());
}

void TestKeyboardAccess::namedInputs_data()
{
    QTest::addColumn<QString>("window");
    // One row per window except the main one.
    for (const QString &n : formNames()) {
        if (n != QLatin1String("MDIFormKT"))
            QTest::newRow(qPrintable(n)) << n;
    }
}

void TestKeyboardAccess::namedInputs()
{
    QFETCH(QString, window);
    QWidget *client = clientOf(formByName(window));
    int inputs = 0;
    QStringList unnamed;
    // Only direct children of the client are checked, the same level at which focusedControl names
    // controls.
    const auto widgets = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : widgets) {
        if (!isInputControl(w))
            continue;
        ++inputs;
        // The name the control itself carries, not a value a combo box shows.
        if (w->accessibleName().isEmpty() && accessibleName(w).isEmpty())
            unnamed << w->objectName();
        // A combo box's accessible name can come from the value it shows, so a combo must carry
        // its own accessibleName.
        if (qobject_cast<KCombo *>(w) && w->accessibleName().isEmpty())
            unnamed << w->objectName() + QStringLiteral(" (named by its value only)");
        // A text box is read as the editor inside it, under the box's name.
        if (auto *t = qobject_cast<KText *>(w)) {
            // Multi-line boxes have no line edit, so their plain editor is checked instead.
            QWidget *editor = t->lineEdit() ? static_cast<QWidget *>(t->lineEdit()) : t->plainEdit();
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(editor);
            QVERIFY(i);
            QCOMPARE(i->role(), QAccessible::EditableText);
            QCOMPARE(i->text(QAccessible::Name), w->accessibleName());
        }
    }
    // A window where no input is found fails rather than passing with nothing checked.
    QVERIFY(inputs > 0);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestKeyboardAccess::namesFromCaptions()
{
    FormBase *base = formBase();
    QCOMPARE(accessibleName(base->TextChara[0]->lineEdit()), QStringLiteral("名前"));
    QCOMPARE(accessibleName(base->TextAge->lineEdit()), QStringLiteral("年齢"));
    // The caption's buddy is the age box, which captionClickFocusesControl relies on.
    QCOMPARE(base->findChild<QLabel *>(QStringLiteral("Label(4)"))->buddy(), base->TextAge);
    QWidget *ability = formByName(QStringLiteral("FormAbility"));
    QCOMPARE(ability->findChild<KText *>(QStringLiteral("TextAb(0)"))->accessibleName(), QStringLiteral("基本値A"));
    QCOMPARE(ability->findChild<KText *>(QStringLiteral("TextAbility(0)"))->accessibleName(), QStringLiteral("器用度"));
    QCOMPARE(formExp()->ListSkill->accessibleName(), QStringLiteral("獲得技能"));
    QCOMPARE(formExp()->HScrollLv->accessibleName(), QStringLiteral("レベル"));
    QWidget *lang = formByName(QStringLiteral("FormLang"));
    QCOMPARE(lang->findChild<KList *>(QStringLiteral("ListLang(0)"))->accessibleName(), QStringLiteral("会話できる言語"));
    FormEquip *eq = formEquip();
    QCOMPARE(eq->HScrollSTa[0]->accessibleName(), QStringLiteral("必要筋力（利腕）"));
    // A name taken from a caption follows the caption: the experience box
    // is named by what the label beside it says it holds.
    FormExp *exp = formExp();
    // Each click on LabelSType switches the mode and LabelExpS's caption, and the name must follow
    // each time. The second click returns the window to its first mode for the slots that follow.
    QCOMPARE(exp->TextExp->accessibleName(), exp->LabelExpS->caption());
    exp->LabelSType->click();
    QCOMPARE(exp->TextExp->accessibleName(), exp->LabelExpS->caption());
    QCOMPARE(accessibleName(exp->TextExp->lineEdit()), exp->LabelExpS->caption());
    exp->LabelSType->click();
    QCOMPARE(exp->TextExp->accessibleName(), exp->LabelExpS->caption());
}

void TestKeyboardAccess::figuresReadWithHeading()
{
    FormEquip *eq = formEquip();
    KTimer::drainPending();
    // A figure's name is its heading, a space, then its caption. Setting the caption to 99 shows
    // that the name is read live.
    QCOMPARE(accessibleName(eq->LabelAtp1[0]), QStringLiteral("攻撃力（利腕） ") + eq->LabelAtp1[0]->caption());
    eq->LabelAtp1[0]->setCaption(QStringLiteral("99"));
    QCOMPARE(accessibleName(eq->LabelAtp1[0]), QStringLiteral("攻撃力（利腕） 99"));
    QCOMPARE(accessibleName(eq->LabelP), QStringLiteral("価格 ") + eq->LabelP->caption());
    eq->TimerReset->setEnabled(true);
    KTimer::drainPending();
    // The experience figure's heading changes with the mode.
    FormExp *exp = formExp();
    // The check is run in both modes. The second click puts the mode back.
    QVERIFY(accessibleName(exp->LabelExp).startsWith(exp->LabelE->caption() + QLatin1Char(' ')));
    exp->LabelSType->click();
    QVERIFY(accessibleName(exp->LabelExp).startsWith(exp->LabelE->caption() + QLatin1Char(' ')));
    exp->LabelSType->click();
}

void TestKeyboardAccess::clickableLabelByKeyboard()
{
    FormEquip *eq = formEquip();
    mdiFormKT()->focusChild(eq);
    QVERIFY(QTest::qWaitForWindowActive(mdiFormKT()));
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(eq->LabelW);
    QVERIFY(i);
    // A clickable label is presented as a button named by its caption.
    QCOMPARE(i->role(), QAccessible::Button);
    QCOMPARE(i->text(QAccessible::Name), eq->LabelW->caption());

    eq->LabelW->setFocus(Qt::TabFocusReason);
    QVERIFY(eq->LabelW->hasFocus());
    const QString before = eq->LabelW->caption();
    QSignalSpy clicks(eq->LabelW, &KLabel::Click);
    quint64 runs = HandlerRuns();
    // Space switches the page once. keyRuns counts the handler runs of one key press so a mouse
    // click can be compared with it.
    QTest::keyClick(eq->LabelW, Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(eq->LabelW->caption() != before); // the page switched, once
    const quint64 keyRuns = HandlerRuns() - runs;
    QTest::keyClick(eq->LabelW, Qt::Key_Return);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(eq->LabelW->caption(), before);
    // A click by the mouse runs exactly the same handling.
    runs = HandlerRuns();
    QTest::mouseClick(eq->LabelW, Qt::LeftButton);
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(HandlerRuns() - runs, keyRuns);
    QTest::mouseClick(eq->LabelW, Qt::LeftButton);
    QCOMPARE(eq->LabelW->caption(), before);
    // A held key does not repeat the click; other keys do nothing.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(eq->LabelW, &repeat);
    QTest::keyClick(eq->LabelW, Qt::Key_A);
    QCOMPARE(clicks.count(), 4);
    // The screen reader's press action is the same click.
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 5);
    eq->LabelW->click();
    QCOMPARE(eq->LabelW->caption(), before);
    // A label nobody handles clicks on stays out of the tab order.
    QCOMPARE(eq->LabelP->focusPolicy(), Qt::NoFocus);
}

void TestKeyboardAccess::buttonPressedByEnterOrSpace()
{
    FormExp *exp = formExp();
    mdiFormKT()->focusChild(exp);
    QVERIFY(QTest::qWaitForWindowActive(mdiFormKT()));
    exp->CommandReset->setFocus(Qt::TabFocusReason);
    QVERIFY(exp->CommandReset->hasFocus());
    QSignalSpy clicks(exp->CommandReset, &QPushButton::clicked);
    // Return, keypad Enter and Space each press the button once, so the count rises by one per
    // key.
    QTest::keyClick(exp->CommandReset, Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
    QTest::keyClick(exp->CommandReset, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks.count(), 2);
    QTest::keyClick(exp->CommandReset, Qt::Key_Space);
    QCOMPARE(clicks.count(), 3);
    // An auto-repeated Return must not press again, so the count stays 3.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(exp->CommandReset, &repeat);
    QCOMPARE(clicks.count(), 3);
    KTimer::drainPending();
}

void TestKeyboardAccess::captionClickFocusesControl()
{
    FormBase *base = formBase();
    mdiFormKT()->focusChild(base);
    base->TextChara[0]->setFocus();
    auto *caption = base->findChild<KLabel *>(QStringLiteral("Label(4)"));
    QSignalSpy clicks(caption, &KLabel::Click);
    // Clicking the age caption both emits Click and moves focus to its buddy's editor.
    QTest::mouseClick(caption, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(base->TextAge->lineEdit()->hasFocus());
}

void TestKeyboardAccess::menuFocusesFirstControl()
{
    MDIFormKT *main = mdiFormKT();
    // Hide and show the skills window through its menu item.
    main->KTMenuExp_Click();
    QVERIFY(formExp()->isHidden());
    main->KTMenuExp_Click();
    QVERIFY(formExp()->isVisible());
    QCOMPARE(focusedControl(formExp()), QStringLiteral("LabelSType"));
    // 全て開いて整列 ends on the profile window, its name box focused.
    main->MenuAllOpen_Click();
    QCOMPARE(main->activeChildName(), QStringLiteral("FormBase"));
    QCOMPARE(focusedControl(formBase()), QStringLiteral("TextChara(0)"));
    // The portrait window: its list gains the focus and chooses nothing.
    main->MenuPort_Click();
    KTimer::drainPending();
    QCOMPARE(focusedControl(formPort()), QStringLiteral("FilePL"));
    // The list takes focus but -1 means no row is chosen.
    QCOMPARE(formPort()->FilePL->listIndex(), -1);
}

void TestKeyboardAccess::layoutOrderOfColumns()
{
    // Rows top to bottom, each left to right; a column beside a tall list
    // is read down before the list.
    ChildForm f(QStringLiteral("FormProbe"), QStringLiteral("probe"), 6000, 3000);
    auto make = [&](const char *name, int l, int t, int w, int h) {
        auto *b = new KButton(QString::fromLatin1(name), QString::fromLatin1(name), f.client());
        Place(b, l, t, w, h);
    };
    make("right2", 3000, 600, 900, 300);
    make("left2", 120, 600, 900, 300);
    make("list", 1200, 120, 1500, 1500);
    make("left1", 120, 120, 900, 300);
    make("bottom", 120, 1800, 900, 300);
    make("right1", 3000, 100, 900, 330);
    QStringList names;
    for (QWidget *w : LayoutTabOrder(&f))
        names << w->objectName();
    QCOMPARE(names, QString::fromLatin1("left1 left2 list right1 right2 bottom").split(QLatin1Char(' ')));
}

QTEST_MAIN(TestKeyboardAccess)
#include "test_keyboard_access.moc"
