// The wheel changes only a control that has the keyboard focus: over a list,
// combo box or scroll bar the user has not clicked or tabbed into, it goes on
// to the control's parent and the character stays as it was.
#include <QtTest>

#include "shell/app.h"
#include "shell/chara_file.h"
#include "shell/controls.h"
#include "shell/forms.h"
#include "shell/globals.h"
#include "shell/mdi_form_kt.h"
#include "shell/random.h"
#include "shell/ui_seam.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {
// Counts the wheel events that reach a widget.
class WheelCounter : public QObject {
public:
    // Number of wheel events that reached the watched widget while the filter was installed; the
    // test expects one per notch sent.
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Wheel)
            ++count;
        // Returning false lets each wheel event go on to the watched widget, so counting never
        // changes what the parent does with it.
        return false;
    }
};

// Searches every descendant of the named form for the first widget with this object name, and
// gives nullptr when none has it, which each test's QVERIFY then catches.
QWidget *controlNamed(const QString &form, const QString &name)
{
    QWidget *f = formByName(form);
    for (QWidget *w : f->findChildren<QWidget *>())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// What the wheel would change: a combo's entry, a bar's value, a list's view.
int position(QWidget *w)
{
    if (auto *c = qobject_cast<KCombo *>(w))
        return c->currentIndex();
    if (auto *s = qobject_cast<KScroll *>(w))
        return s->value();
    // Folds the scroll offset and the selected row into one number so that either change shows;
    // for example, offset 2 with row 5 gives 2005.
    if (auto *l = qobject_cast<KList *>(w))
        return l->verticalScrollBar()->value() * 1000 + l->currentRow();
    // Any other widget gives -1 both before and after, so it never counts as changed.
    return -1;
}

// Notches of the wheel (down for positive) over the middle of w (a list's rows, as a person's pointer would be).
void wheelOver(QWidget *w, int notches)
{
    QWidget *at = w;
    // Scroll areas take wheel events on their viewport, so the event goes there as it would under
    // a real pointer.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        at = area->viewport();
    const QPointF pos(at->width() / 2.0, at->height() / 2.0);
    // Each notch is an angle delta of 120 eighths of a degree, and a negative y turns the wheel
    // towards the user (down), so notches 1 gives y = -120.
    QWheelEvent e(pos, at->mapToGlobal(pos), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // sendEvent delivers the event at once, so its effects and the parent filter's count are in
    // place when this returns.
    QApplication::sendEvent(at, &e);
}
} // namespace

class TestWheel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs the program in a fresh temporary folder with a fixed random seed, then waits until the
    // main window is active, because the focus checks in the tests depend on it.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Characters/Portraits")));
        // Replaces the beep with a no-op so the tests make no sound.
        uiHooks().beep = [] {};
        SetProgramFolder(m_dir.path());
        SeedRandom(3);
        StartProgram();
        KTimer::drainPending();
        MDIFormKT *main = mdiFormKT();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
    }

    void unfocusedControlPassesTheWheelOn_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::newRow("abilities race list") << "FormAbility" << "ComboLace";
        QTest::newRow("abilities age category") << "FormAbility" << "ComboAge";
        QTest::newRow("profile sex") << "FormBase" << "ComboSex";
        QTest::newRow("skills level bar") << "FormExp" << "HScrollLv";
        QTest::newRow("skills list") << "FormExp" << "ListSkill";
        QTest::newRow("equipment weapon") << "FormEquip" << "ComboWeapon(0)";
        QTest::newRow("equipment armour") << "FormEquip" << "ComboArmor";
        QTest::newRow("equipment armour strength bar") << "FormEquip" << "HScrollSTd";
        QTest::newRow("languages deity") << "FormLang" << "ComboGod";
        QTest::newRow("languages spoken list") << "FormLang" << "ListLang(0)";
    }
    void unfocusedControlPassesTheWheelOn()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QWidget *w = controlNamed(form, control);
        QVERIFY(w);
        // The focus is elsewhere: on the profile's name box.
        QWidget *other = controlNamed(QStringLiteral("FormBase"), QStringLiteral("TextChara(0)"));
        QVERIFY(other);
        // Brings the profile form forward so that its name box can take the focus away from the
        // control under test.
        mdiFormKT()->focusChild(qobject_cast<ChildForm *>(formByName(QStringLiteral("FormBase"))));
        other->setFocus();
        QVERIFY(!HasKeyboardFocus(w));

        WheelCounter parentSaw;
        // The filter on the parent counts the events the control passes on, and it is removed
        // again before parentSaw goes out of scope.
        w->parentWidget()->installEventFilter(&parentSaw);
        const QByteArray before = RecordToBytes(Chara);
        const int pos = position(w);
        // One notch down and two up leave a net of one notch up: a combo at entry 2 that took the
        // wheel would go 3, 2, 1 and end away from its start.
        wheelOver(w, 1);
        wheelOver(w, -1);
        wheelOver(w, -1);
        KTimer::drainPending();
        w->parentWidget()->removeEventFilter(&parentSaw);
        QCOMPARE(position(w), pos);
        // Comparing the whole saved record catches changes to the character that the control's
        // position alone would not show.
        QVERIFY(RecordToBytes(Chara) == before);
        QCOMPARE(parentSaw.count, 3);
    }

    void focusedControlTakesTheWheel_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::newRow("abilities age category") << "FormAbility" << "ComboAge";
        QTest::newRow("profile sex") << "FormBase" << "ComboSex";
        QTest::newRow("equipment armour") << "FormEquip" << "ComboArmor";
        QTest::newRow("equipment armour strength bar") << "FormEquip" << "HScrollSTd";
        QTest::newRow("languages deity") << "FormLang" << "ComboGod";
    }
    void focusedControlTakesTheWheel()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QWidget *w = controlNamed(form, control);
        QVERIFY(w);
        mdiFormKT()->focusChild(qobject_cast<ChildForm *>(formByName(form)));
        // A bar whose minimum equals its maximum cannot move, so it gets 5 steps of range and
        // starts at its minimum, leaving room for a down notch to raise it.
        if (auto *bar = qobject_cast<KScroll *>(w)) {
            // A bar with somewhere to go.
            if (bar->maximum() == bar->minimum())
                bar->setMax(bar->minimum() + 5);
            bar->setValue(bar->minimum());
        }
        if (auto *c = qobject_cast<KCombo *>(w))
            c->setListIndex(0);
        KTimer::drainPending();
        w->setFocus();
        QVERIFY(HasKeyboardFocus(w));
        const int pos = position(w);
        wheelOver(w, 1); // down: towards the later entries, the higher values
        KTimer::drainPending();
        QVERIFY2(position(w) != pos, qPrintable(control));
    }

    void focusedListScrolls()
    {
        QWidget *w = controlNamed(QStringLiteral("FormLang"), QStringLiteral("ListLang(0)"));
        auto *list = qobject_cast<KList *>(w);
        QVERIFY(list);
        mdiFormKT()->focusChild(qobject_cast<ChildForm *>(formByName(QStringLiteral("FormLang"))));
        // Adds rows until the vertical scroll bar gets a range, up to 200 rows; laying out the
        // items and processing events updates the bar's maximum before the loop checks it again.
        while (list->verticalScrollBar()->maximum() == 0 && list->count() < 200) {
            list->addRow(QStringLiteral("行"));
            list->doItemsLayout();
            QCoreApplication::processEvents();
        }
        // Reaching 200 rows without any scroll range fails here.
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        list->verticalScrollBar()->setValue(0);
        w->setFocus();
        QVERIFY(HasKeyboardFocus(w));
        wheelOver(w, 1);
        QVERIFY(list->verticalScrollBar()->value() > 0);
    }

private:
    // The temporary folder serves as the program folder for the whole run.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestWheel)
#include "test_wheel.moc"
