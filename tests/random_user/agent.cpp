// One program run of the random user, inside the program's own process: the
// actions are driver script lines run through the driver, so that every run
// can be replayed as a script.
#include "random_user.h"

#include "script_driver.h"
#include "shell/app.h"
#include "shell/chara_file.h"
#include "shell/controls.h"
#include "shell/globals.h"
#include "shell/forms.h"
#include "shell/mdi_form_kt.h"
#include "shell/random.h"
#include "shell/ui_seam.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Typed texts: the numbers the boxes expect, their edges, and what a careless
// or hostile person types instead.
const QStringList &textPool()
{
    // The pool is built once, on the first call, and every later call returns the same list;
    // randomText draws from it by index, either one entry or several run together.
    static const QStringList pool = [] {
        QStringList p = {
            QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("7"),
            QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("15"), QStringLiteral("18"), QStringLiteral("20"),
            QStringLiteral("21"), QStringLiteral("30"), QStringLiteral("-1"), QStringLiteral("-7"), QStringLiteral("3.5"),
            QStringLiteral("0.5"), QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("5000"),
            QStringLiteral("32767"), QStringLiteral("32768"), QStringLiteral("-32768"), QStringLiteral("65535"),
            QStringLiteral("2147483647"), QStringLiteral("-2147483649"), QStringLiteral("99999999999"),
            QStringLiteral("1e9"), QStringLiteral("1e40"), QStringLiteral("-1e40"), QStringLiteral("&H7FFF"),
            QStringLiteral("12abc"), QStringLiteral("abc"), QStringLiteral(""), QStringLiteral(" "),
            QStringLiteral("10 20"), QStringLiteral("\""), QStringLiteral("\\"), QStringLiteral("a\r\nb"),
            QStringLiteral("\t"), QStringLiteral("サンプル"), QStringLiteral("エルフ"), QStringLiteral("ファーマー"),
            QStringLiteral("１２"), QStringLiteral("ｱｲｳ"), QStringLiteral("＃名前＃"), QStringLiteral("\U0001F600"),
            QStringLiteral("①②"), QStringLiteral("KTC01-01.ktc"), QStringLiteral("..\\..\\x")};
        return p;
    }();
    return pool;
}

// Each single-key action sends one character taken at a uniformly picked index of this string.
const QString KeyChars = QStringLiteral("0123456789-.+ea あ\"\\");

// A control of some window that a person could use now.
struct Candidate {
    QString target; // FORM.CONTROL, or FORM for the window itself
    // A null object stands for the window itself. chooseAction adds one such candidate per visible
    // form, and actionFor turns it into activate, close or state lines.
    QObject *obj = nullptr;
    // The relative chance in chooseAction's weighted draw. collect never appends a widget whose
    // weight works out to 0, so such a widget can never be chosen.
    int weight = 1;
};

// A KText with neither an edit part nor a read-only one counts as writable.
bool readOnly(const KText *t)
{
    return (t->lineEdit() && t->lineEdit()->isReadOnly()) || (t->plainEdit() && t->plainEdit()->isReadOnly());
}

// Stops the walk at nested windows, so that their controls are collected only under their own form
// name. The form being walked is never treated as another form.
bool isOtherForm(QObject *o, QObject *form)
{
    return o != form && (qobject_cast<ChildForm *>(o) || o->inherits("FormTextSheet"));
}

// Depth-first over all descendants. Objects without a name are not candidates themselves, but
// their children are still walked. Actions weigh 2, writable text boxes and usable combos 4,
// lists, bars and buttons 3, checks and pictures 2, labels 1.
void collect(QObject *root, QObject *form, const QString &formName, QList<Candidate> &out)
{
    for (QObject *c : root->children()) {
        if (isOtherForm(c, form))
            continue;
        const QString name = c->objectName();
        if (!name.isEmpty()) {
            const QString target = formName + QLatin1Char('.') + name;
            if (auto *a = qobject_cast<QAction *>(c)) {
                auto *menu = qobject_cast<QMenu *>(a->parent());
                // An action inside a QMenu is usable only while that menu's own action is enabled.
                // Actions with no QMenu parent always pass this test.
                const bool menuOpen = !menu || menu->menuAction()->isEnabled();
                // Separators and submenu entries are left out, so only leaf items are ever
                // clicked.
                if (!a->isSeparator() && !a->menu() && a->isVisible() && a->isEnabled() && menuOpen)
                    out.append({target, a, 2});
            } else if (auto *w = qobject_cast<QWidget *>(c); w && w->isVisible() && w->isEnabled()) {
                // Widget types not listed below keep weight 0, as do read-only text boxes and
                // empty non-editable combos, and so they are skipped.
                int weight = 0;
                if (auto *t = qobject_cast<KText *>(w))
                    weight = readOnly(t) ? 0 : 4;
                else if (auto *k = qobject_cast<KCombo *>(w))
                    weight = k->count() > 0 || k->isEditable() ? 4 : 0;
                else if (qobject_cast<KList *>(w) || qobject_cast<KScroll *>(w) || qobject_cast<KButton *>(w))
                    weight = 3;
                else if (qobject_cast<KCheck *>(w) || qobject_cast<KPicture *>(w))
                    weight = 2;
                else if (qobject_cast<KLabel *>(w))
                    weight = 1;
                if (weight)
                    out.append({target, w, weight});
            }
        }
        // Recursion happens for every child that is not another form, whether or not that child
        // became a candidate.
        collect(c, form, formName, out);
    }
}

class Agent {
public:
    // Seeding from actionSeed makes the sequence of choices repeat for the same seed. This is
    // separate from the program's own SeedRandom.
    Agent(const AgentOptions &o) : m_o(o), m_rng(o.actionSeed) {}
    int run();

private:
    // Returns a value from 0 to n-1, for example 0–3 for pick(4). Returning 0 for n = 0 avoids
    // taking the remainder by zero.
    std::uint64_t pick(std::uint64_t n) { return n ? m_rng() % n : 0; }
    // For example, chance(30) is true when pick(100) lands in 0–29, which is 30 of the 100 values.
    bool chance(int percent) { return int(pick(100)) < percent; }
    QString randomText(const KCombo *combo);
    QString chooseAction();
    QString actionFor(const Candidate &c);
    void perform(const QString &line);
    void connectMenus();
    void undoCheck();
    // Clicks a main-window menu item while it is enabled; the clicks made.
    int clickWhileEnabled(const QString &item);
    // perform and the end hook subtract m_actionStart from this total to get the runs of one
    // action.
    quint64 runs() const { return HandlerRuns() + m_menuRuns; }
    void logLine(const QString &l);
    [[noreturn]] void fail(const QString &key, const QString &why, const QString &expectLine = QString());
    [[noreturn]] void finish(int status);

    AgentOptions m_o;
    std::mt19937_64 m_rng;
    QFile m_log;
    ScriptDriver *m_driver = nullptr;
    CharacterTracker *m_tracker = nullptr;
    // These are the boxes whose text was typed or keyed but not yet confirmed with enter.
    // RunWindowChecks receives them as a set.
    QSet<QString> m_edited;
    // Queued lines are returned before any new random choice is made.
    QStringList m_follow;
    struct Box {
        QString title, text;
        MsgAnswer answer;
    };
    // Holds the message boxes shown during the current action only; perform clears it first.
    QList<Box> m_boxes;
    quint64 m_menuRuns = 0;
    quint64 m_actionStart = 0;
    QByteArray m_first; // the record as the start-up left it
};

int Agent::clickWhileEnabled(const QString &item)
{
    // If several actions share the name, the last one found is used. If none is found, no click is
    // made and 0 is returned.
    QObject *a = nullptr;
    for (QAction *act : mdiFormKT()->findChildren<QAction *>())
        if (act->objectName() == item)
            a = act;
    int n = 0;
    // The history holds at most a thousand steps.
    while (a && static_cast<QAction *>(a)->isEnabled() && n < 2000) {
        const QString line = QStringLiteral("click MDIFormKT.") + item;
        logLine(line);
        perform(line);
        ++n;
    }
    return n;
}

// The record fields in which two records differ, for the failure message.
QString differingFields(const QByteArray &x, const QByteArray &y)
{
    CharaRecord a, b;
    RecordFromBytes(x, a);
    RecordFromBytes(y, b);
    return DifferingFieldNames(a, b);
}

void Agent::undoCheck()
{
    // Redoing everything first makes "last" the newest state and brings every undo step into the
    // count that follows.
    clickWhileEnabled(QStringLiteral("MenuRedo"));
    const QByteArray last = RecordToBytes(Chara);
    const int undone = clickWhileEnabled(QStringLiteral("MenuUndo"));
    // Undoing all steps must give back the start-up record byte for byte.
    if (RecordToBytes(Chara) != m_first)
        fail(QStringLiteral("undo"), QStringLiteral("after undoing all %1 step(s) the record is not the start-up's (%2)")
                                         .arg(undone)
                                         .arg(differingFields(RecordToBytes(Chara), m_first)));
    const int redone = clickWhileEnabled(QStringLiteral("MenuRedo"));
    if (RecordToBytes(Chara) != last)
        fail(QStringLiteral("redo"), QStringLiteral("after redoing all %1 step(s) the record is not the last one (%2)")
                                         .arg(redone)
                                         .arg(differingFields(RecordToBytes(Chara), last)));
    // The step counts are compared only after both byte comparisons have passed.
    if (undone != redone)
        fail(QStringLiteral("redo"), QStringLiteral("%1 step(s) undone but %2 redone").arg(undone).arg(redone));
}

void Agent::logLine(const QString &l)
{
    // The log is flushed after each line, so it is complete up to the last action even if the
    // process dies or is killed. The parent also watches this file's size to detect a hang.
    m_log.write(l.toUtf8() + '\n');
    m_log.flush();
}

// std::_Exit runs no destructors or exit handlers, so the log and the standard streams are flushed
// by hand beforehand.
void Agent::finish(int status)
{
    m_log.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    // The windows are not torn down: the run is over, as when the program ends.
    std::_Exit(status);
}

void Agent::fail(const QString &key, const QString &why, const QString &expectLine)
{
    QString w = why;
    // Tabs and newlines are replaced because parseLog splits the log into lines and splits a #FAIL
    // line at its tabs. The expect line is written as it is given.
    w.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    logLine(QStringLiteral("#FAIL ") + key + QLatin1Char('\t') + w + QLatin1Char('\t') + expectLine);
    finish(ChildCheckFailed);
}

// Called before every action because windows and menus may appear later. The property marks
// actions already connected, so each trigger is counted only once.
void Agent::connectMenus()
{
    // Menu items are plain actions; their clicks count as handler runs too.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (QAction *a : top->findChildren<QAction *>()) {
            if (a->property("ktcmtCounted").toBool())
                continue;
            a->setProperty("ktcmtCounted", true);
            // Using the action as the context object ends the connection together with the action.
            QObject::connect(a, &QAction::triggered, a, [this] { ++m_menuRuns; });
        }
    }
}

QString Agent::randomText(const KCombo *combo)
{
    // The checks below are conditional on the earlier ones failing. After the combo entry, the
    // outcomes are: 3 in 1000 for 33000 characters, then 3% for 300 characters, then 15% for an
    // integer from -10 to 49 (pick(60) − 10), then 10% for a concatenation, else one pool entry.
    if (combo && combo->count() > 0 && chance(50))
        return combo->itemText(int(pick(std::uint64_t(combo->count()))));
    // A text past what a file's text holds (two bytes a character in code
    // page 932), and a merely long one: rare, as laying them out is slow.
    if (pick(1000) < 3)
        return QString(33000, QChar(u'長'));
    if (chance(3))
        return QString(300, QChar(u'長'));
    if (chance(15))
        return QString::number(int(pick(60)) - 10);
    if (chance(10)) {
        // A few characters of the pool run together.
        QString s;
        // Joins between one and four pool entries.
        for (int i = int(pick(4)) + 1; i > 0; --i)
            s += textPool()[int(pick(std::uint64_t(textPool().size())))];
        return s;
    }
    return textPool()[int(pick(std::uint64_t(textPool().size())))];
}

QString Agent::actionFor(const Candidate &c)
{
    const QString &t = c.target;
    if (!c.obj) {
        // The window itself.
        switch (pick(4)) {
        case 0:
        case 1: return QStringLiteral("activate ") + t;
        case 2:
            // The close box of the main window ends the program: not in a run that ends with the undo check.
            if (m_o.undoCheck && t == QLatin1String("MDIFormKT"))
                return QStringLiteral("activate ") + t;
            return QStringLiteral("close ") + t;
        default: {
            static const char *states[] = {"normal", "minimized", "maximized"};
            return QStringLiteral("state %1 %2").arg(t, QLatin1String(states[pick(3)]));
        }
        }
    }
    if (auto *text = qobject_cast<KText *>(c.obj)) {
        // Values 0–4 type a text (50%), 5–7 press enter (30%), and 8–9 send one key character
        // (20%).
        const int r = int(pick(10));
        if (r < 5) {
            // A person mostly confirms what was typed.
            if (chance(60))
                m_follow << QStringLiteral("key %1 enter").arg(t);
            QString s = randomText(nullptr);
            // Line breaks are stripped only for single-line boxes.
            if (!text->multiLine())
                s.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            // QuoteArg keeps the text as one argument when the driver's splitArgs splits the line.
            return QStringLiteral("type %1 %2").arg(t, QuoteArg(s));
        }
        if (r < 8)
            return QStringLiteral("key %1 enter").arg(t);
        return QStringLiteral("key %1 %2").arg(t, QuoteArg(KeyChars.mid(int(pick(std::uint64_t(KeyChars.size()))), 1)));
    }
    if (auto *combo = qobject_cast<KCombo *>(c.obj)) {
        // An editable combo is typed into 40% of the time, and always when it has no entries;
        // otherwise an index from 0 to count-1 is selected.
        if (combo->isEditable() && (chance(40) || combo->count() == 0))
            return QStringLiteral("type %1 %2").arg(t, QuoteArg(randomText(combo)));
        // A person can pick an entry of a drop-down list but never pick "none".
        return QStringLiteral("select %1 %2").arg(t).arg(pick(std::uint64_t(combo->count())));
    }
    if (auto *list = qobject_cast<KList *>(c.obj)) {
        // Gives -1 to count-1; for example, count 3 gives pick(4) − 1, which is -1 to 2. The extra
        // 5% adds more chances of -1, meaning no selection.
        const int n = chance(5) ? -1 : int(pick(std::uint64_t(list->count() + 1))) - 1;
        return QStringLiteral("select %1 %2").arg(t).arg(n);
    }
    if (auto *bar = qobject_cast<KScroll *>(c.obj)) {
        // One step past either end too: the bar stops there, as for a drag.
        const qint64 lo = std::max<qint64>(qint64(bar->minimum()) - 1, INT_MIN);
        const qint64 hi = std::min<qint64>(qint64(bar->maximum()) + 1, INT_MAX);
        return QStringLiteral("scroll %1 %2").arg(t).arg(lo + qint64(pick(std::uint64_t(hi - lo + 1))));
    }
    // Set from code as another window would; grey is a state only code shows,
    // never one a person or the record can put there.
    if (qobject_cast<KCheck *>(c.obj) && chance(30))
        return QStringLiteral("check %1 %2").arg(t).arg(pick(2));
    // This covers buttons, labels, pictures, menu actions and the check boxes not set above.
    return QStringLiteral("click ") + t;
}

QString Agent::chooseAction()
{
    if (!m_follow.isEmpty())
        return m_follow.takeFirst();
    QList<Candidate> cands;
    // For example, weights 1, 4 and 2 give total 7. With r = 5, the first candidate leaves r = 4,
    // the second leaves r = 0, and the third is chosen.
    for (const QString &formName : formNames()) {
        if (!formExists(formName))
            continue;
        QWidget *form = formByName(formName);
        // Only what is on the screen: a child of the hidden main window is not.
        if (!form->isVisible())
            continue;
        cands.append({formName, nullptr, 1});
        collect(form, form, formName, cands);
    }
    int total = 0;
    for (const Candidate &c : cands)
        total += c.weight;
    // An empty line means there is nothing to act on. run skips it without logging, but it still
    // counts as one of the actions.
    if (total == 0)
        return QString();
    int r = int(pick(std::uint64_t(total)));
    for (const Candidate &c : cands) {
        if (r < c.weight)
            return actionFor(c);
        r -= c.weight;
    }
    // Since r is below total, the loop always returns before reaching this point.
    return QString();
}

// The name in the delete confirmation: "キャラクター（NAME）のデータを削除します。".
QString deletedName(const QString &text)
{
    // Using the first head and the last tail keeps a name that contains the brackets whole. For
    // example, "キャラクター（A）のデータを削除します。" gives a = 0 and b = 8, so mid(7, 1) is "A".
    const QString head = QStringLiteral("キャラクター（");
    const QString tail = QStringLiteral("）のデータを削除します");
    const int a = int(text.indexOf(head));
    const int b = int(text.lastIndexOf(tail));
    // Returns an empty name when either part is missing or the two are out of order.
    if (a < 0 || b < a)
        return QString();
    return text.mid(a + head.size(), b - a - head.size());
}

void Agent::perform(const QString &line)
{
    bool ok = true;
    QList<bool> quoted;
    const QStringList args = ScriptDriver::splitArgs(line, ok, &quoted);
    const QString verb = args.value(0);
    // A type, any key other than enter, or a quoted "enter" (typed literally) leaves the box
    // unconfirmed. A bare enter confirms it.
    if (verb == QLatin1String("type") || (verb == QLatin1String("key") && (args.value(2) != QLatin1String("enter") || quoted.value(2))))
        m_edited.insert(args.value(1));
    else if (verb == QLatin1String("key"))
        m_edited.remove(args.value(1)); // confirmed: the box must agree again

    // Boxes and menu connections are reset before the count starts, so only this action's boxes
    // and handler runs are measured.
    m_boxes.clear();
    connectMenus();
    m_actionStart = runs();
    QElapsedTimer clock;
    clock.start();
    const int rc = m_driver->run({line});
    const quint64 n = runs() - m_actionStart;
    // Writes "#handlers N µs", which parseLog reads as the unit's handler count and time.
    logLine(QStringLiteral("#handlers %1 %2").arg(n).arg(clock.nsecsElapsed() / 1000));
    if (rc != ScriptDriver::Ok) {
        // In a replay, a refused line means the script no longer reproduces, so the process exits
        // with that status instead of reporting a failure.
        if (!m_o.replayPath.isEmpty())
            finish(ChildNotReproduced);
        fail(QStringLiteral("driver"), QStringLiteral("the driver refused the line (status %1)").arg(rc));
    }
    if (n > m_o.maxHandlers)
        fail(QStringLiteral("handlers"), QStringLiteral("the action ran %1 handlers (at most %2 allowed)").arg(n).arg(m_o.maxHandlers));

    // Only names from confirmed deletion boxes are passed to verify as characters that may
    // disappear.
    QStringList deletes;
    for (const Box &b : m_boxes)
        if (b.title == QStringLiteral("削除の確認") && b.answer == MsgAnswer::Yes)
            deletes << deletedName(b.text);
    // 上書 replaces one character with the edited one by design.
    const bool replacing = verb == QLatin1String("click") && args.value(1) == QLatin1String("FormTextSheet.CommandW");
    const QString why = m_tracker->verify(deletes, replacing);
    if (!why.isEmpty())
        fail(QStringLiteral("characters"), why);

    // Only the first mismatch is reported; its expect line can be added to a script.
    const QList<Mismatch> bad = RunWindowChecks(*m_driver, m_edited);
    if (!bad.isEmpty()) {
        const Mismatch &m = bad.first();
        fail(QStringLiteral("window %1 %2").arg(m.check, m.target),
             QStringLiteral("%1 shows %2, the record says %3").arg(m.target, QuoteArg(m.shown), QuoteArg(m.expected)),
             QStringLiteral("expect %1 %2").arg(m.target, QuoteArg(UnescapePrinted(m.expected))));
    }
}

int Agent::run()
{
    m_log.setFileName(m_o.logPath);
    // The two early returns of 2 are the only normal returns; every other path leaves through
    // finish.
    if (!m_log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(m_o.logPath));
        return 2;
    }
    const bool replay = !m_o.replayPath.isEmpty();
    QStringList script;
    if (replay) {
        QFile in(m_o.replayPath);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(m_o.replayPath));
            return 2;
        }
        script = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    }

    // The same start as ktcmt-script's, so that a run replays there too.
    SeedRandom(m_o.seed);
    SetProgramFolder(QDir(m_o.appDir).absolutePath());
    ScriptDriver driver;
    m_driver = &driver;
    if (!replay) {
        // Only a random run installs these callbacks. A replay feeds its script's answer lines to
        // the driver instead.
        driver.answerUnqueued = [this](bool yesNo, const QString &title, const QString &) {
            // Boxes that are not yes/no are answered "ok". Yes/no boxes get "yes" yesPercent times
            // in 100.
            QString a = !yesNo ? QStringLiteral("ok") : chance(m_o.yesPercent) ? QStringLiteral("yes") : QStringLiteral("no");
            // A run that ends the undo check keeps the program running to its end.
            if (m_o.undoCheck && title == QStringLiteral("修正不能のエラー"))
                a = QStringLiteral("yes");
            if (m_o.undoCheck && title == QStringLiteral("終了の確認"))
                a = QStringLiteral("no");
            logLine(QStringLiteral("#answered ") + a);
            return a;
        };
        // Save and print dialogs: mostly cancelled, else a file beside the
        // characters (or a folder that is not there, for the failure box).
        driver.dialogUnqueued = [this](bool print, int fileTypes) {
            QStringList a;
            // Values 0–1 cancel (half of all dialogs), 2 names "out", and 3 names a path in a
            // folder that does not exist. A save dialog also gets a file type index from 0 to
            // fileTypes-1, or 0 when fileTypes is below 1.
            const int r = int(pick(4));
            if (r < 2)
                a << QStringLiteral("cancel");
            else
                a << (r == 2 ? QStringLiteral("out") : QStringLiteral("missing/out")) + (print ? QStringLiteral(".pdf") : QStringLiteral(".txt"));
            if (!print && r >= 2)
                a << QString::number(pick(std::uint64_t(std::max(fileTypes, 1))));
            // This logs a line such as "#dialog save out.txt 1". parseLog attaches it to the last
            // action, and scriptOf writes it back without its tag.
            logLine(QStringLiteral("#dialog ") + (print ? QStringLiteral("printer ") : QStringLiteral("save ")) + a.join(QLatin1Char(' ')));
            return a;
        };
    }
    UiHooks &h = uiHooks();
    const auto driverMessage = h.message;
    // Wraps the driver's hook: the driver still gives the answer, and each box is recorded for the
    // deletion check.
    h.message = [this, driverMessage](const QString &title, const QString &text, MsgButtons b, MsgIcon i) {
        const MsgAnswer a = driverMessage(title, text, b, i);
        m_boxes.append({title, text, a});
        return a;
    };
    const auto driverEnd = h.end;
    // Logs the handler count of the action that ended the program, then "#ended", and only then
    // hands over to the driver's end.
    h.end = [this, driverEnd] {
        logLine(QStringLiteral("#handlers %1").arg(runs() - m_actionStart));
        logLine(QStringLiteral("#ended"));
        driverEnd();
    };

    StartProgram();
    // Running no lines lets start-up timers finish before m_first and the tracker take their
    // snapshots.
    driver.run({}); // start-up's pending timers
    m_first = RecordToBytes(Chara);
    CharacterTracker tracker(QDir(m_o.appDir).filePath(QStringLiteral("Characters")));
    m_tracker = &tracker;
    // A non-empty result names what could not be read and fails the run before any action.
    const QString unreadable = tracker.take();
    if (!unreadable.isEmpty())
        fail(QStringLiteral("characters"), unreadable);

    if (replay) {
        for (const QString &raw : script) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // Answer and expect lines go straight to the driver. They are not logged and are not
            // checked by perform.
            if (line.startsWith(QLatin1String("answer ")) || line.startsWith(QLatin1String("expect "))) {
                if (driver.run({line}) != ScriptDriver::Ok)
                    finish(ChildNotReproduced);
                continue;
            }
            logLine(line);
            perform(line);
        }
        if (m_o.undoCheck)
            undoCheck();
        finish(ScriptDriver::Ok);
    }
    // Empty choices use up an action too, so the loop runs exactly m_o.actions times.
    for (int i = 0; i < m_o.actions; ++i) {
        const QString line = chooseAction();
        if (line.isEmpty())
            continue;
        logLine(line);
        perform(line);
    }
    if (m_o.undoCheck)
        undoCheck();
    finish(ScriptDriver::Ok);
}

} // namespace

// Returns only the early status 2; every other outcome exits the process inside run.
int RunAgent(const AgentOptions &o)
{
    Agent a(o);
    return a.run();
}
