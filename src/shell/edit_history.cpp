#include "shell/edit_history.h"

#include "abilities/ability_rules.h"
#include "abilities/form_ability.h"
#include "equipment/form_equip.h"
#include "languages/form_lang.h"
#include "shell/chara_file.h"
#include "shell/numtext.h"
#include "skills/form_exp.h"
#include "shell/controls.h"
#include "shell/forms.h"
#include "shell/globals.h"
#include "shell/load_current.h"
#include "shell/mdi_form_kt.h"
#include "shell/recovery.h"
#include "shell/ui_seam.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QUndoStack>
#include <array>
#include <memory>
#include <optional>

namespace {

// A record as it stood after a step, with the hand-entry marks of that
// moment: putting back a record puts back which of its values were typed.
struct State {
    std::shared_ptr<const CharaRecord> rec;
    std::array<Byte, 6> locks{};
};

State currentState()
{
    return {std::make_shared<const CharaRecord>(Chara), ProfileLock};
}

class History;
History &history();

// One user action: the record before it and after it with all its refreshes.
class StepCommand : public QUndoCommand {
public:
    StepCommand(const QString &caption, State before, State after, QString mergeKey, bool open)
        : QUndoCommand(caption), m_before(std::move(before)), m_after(std::move(after)), m_key(std::move(mergeKey)), m_open(open)
    {
    }
    int id() const override { return m_key.isEmpty() ? -1 : 1; }
    bool mergeWith(const QUndoCommand *other) override;
    void undo() override;
    void redo() override;
    bool open() const { return m_open; }
    const QString &key() const { return m_key; }

private:
    State m_before, m_after;
    QString m_key;   // keys typed into one box merge while it is open
    bool m_open;     // no Enter yet, and nothing else in between
    bool m_done = true; // pushed after the action: the first redo has happened
};

class History : public QObject {
public:
    QUndoStack stack;
    State last;              // the record the history stands at
    bool baseline = false;   // the start-up's record is taken
    bool started = false;
    // A step's record being made current through the load path.
    bool applying = false;
    State target;
    bool pushWhenApplied = false;
    bool settingTyped = false; // second pass: typed abilities shown as they stand
    QString appliedCaption;
    // What the current action acts on.
    QPointer<QObject> noted;
    ActionKind notedKind = ActionKind::Other;
    QString notedCaption;
    const StepCommand *openStep = nullptr;
    std::optional<CharaRecord> restorable;
    bool changedThisRun = false;
    QAction *undoItem = nullptr;
    QAction *redoItem = nullptr;
    QAction *restoreItem = nullptr;

    History()
    {
        stack.setUndoLimit(1000);
        connect(&stack, &QUndoStack::indexChanged, this, [this] { updateItems(); });
    }

    void updateItems()
    {
        if (undoItem) {
            const QString u = stack.undoText();
            undoItem->setEnabled(stack.canUndo());
            undoItem->setText(stack.canUndo() ? QStringLiteral("元に戻す（%1）(&U)").arg(u) : QStringLiteral("元に戻す(&U)"));
        }
        if (redoItem) {
            const QString r = stack.redoText();
            redoItem->setEnabled(stack.canRedo());
            redoItem->setText(stack.canRedo() ? QStringLiteral("やり直し（%1）(&R)").arg(r) : QStringLiteral("やり直し(&R)"));
        }
    }

    void note(QObject *t, ActionKind kind)
    {
        // The last control the person pressed or typed into before the
        // change names the step.
        if (!t)
            return;
        noted = t;
        notedKind = kind;
        notedCaption = StepCaption(t);
    }

    void settle()
    {
        if (!started || KTimer::firstPending())
            return;
        if (!baseline) {
            last = currentState();
            baseline = true;
            clearNote();
            return;
        }
        if (applying) {
            finishApply();
            return;
        }
        const QString key = noted && notedKind != ActionKind::Other ? QString::number(quintptr(noted.data())) : QString();
        if (Chara == *last.rec) {
            last.locks = ProfileLock;
            // Enter, or anything done elsewhere, ends the typing of a box.
            if (openStep && noted && (notedKind != ActionKind::Typing || key != openStep->key()))
                openStep = nullptr;
            return;
        }
        State now = currentState();
        const QString caption = notedCaption.isEmpty() ? QStringLiteral("編集") : notedCaption;
        push(new StepCommand(caption, last, now, key, notedKind == ActionKind::Typing));
        last = now;
        clearNote();
    }

    void push(StepCommand *cmd)
    {
        stack.push(cmd);
        const int top = stack.index() - 1;
        const auto *step = top >= 0 ? static_cast<const StepCommand *>(stack.command(top)) : nullptr;
        openStep = step && step->open() ? step : nullptr;
        changedThisRun = true;
        RecoveryKeeper::instance().changed(Chara);
    }

    void clearNote()
    {
        noted = nullptr;
        notedKind = ActionKind::Other;
        notedCaption.clear();
    }

    // Makes s current the way "呼出" does; the history stands still until it
    // has reached every window.
    void apply(const State &s, bool pushAfter = false, const QString &caption = QString())
    {
        applying = true;
        settingTyped = false;
        target = s;
        pushWhenApplied = pushAfter;
        appliedCaption = caption;
        openStep = nullptr;
        MakeCurrentAsLoaded(*s.rec);
    }

    // The load path ends in the abilities recomputation, which derives the
    // abilities anew; a record whose abilities were typed by hand (kept as
    // typed until the next recomputation) comes back otherwise. Such a
    // record is put back as it stands, its abilities shown as typed, and the
    // windows that follow the abilities refresh from it once more.
    bool keepTypedAbilities()
    {
        if (settingTyped || *target.rec == Chara)
            return false;
        // KTCMT_DEBUG_HISTORY=1 names the fields the load path changed (for
        // the random user's undo check).
        if (qEnvironmentVariableIsSet("KTCMT_DEBUG_HISTORY"))
            qWarning("history: load path gave %s", qPrintable(DifferingFieldNames(Chara, *target.rec)));
        settingTyped = true;
        Chara = *target.rec;
        CharaWork = *target.rec;
        FormAbility *abi = formAbility();
        const Derived d = SumAbilities(Chara.Ability);
        for (int i = 0; i < 6; ++i) {
            abi->TextAdd[i]->setText(BonusText(d.bonus[size_t(i)]));
            abi->TextAbility[i]->setText(NumText(Chara.Ability[size_t(i)]));
        }
        abi->LabelTotalAdd->setCaption(NumText(d.bonusTotal));
        abi->LabelTotalMain->setCaption(NumText(Chara.AbilityTotal));
        // What a typed ability asks for; as after a load, the languages
        // chosen stay those of the record.
        CharacterLoaded = 1;
        formEquip()->TimerReset->setEnabled(true);
        formLang()->TimerReset->setEnabled(true);
        return true;
    }

    void finishApply()
    {
        if (keepTypedAbilities())
            return;
        applying = false;
        // The history's steps follow one another: whatever the refreshes
        // made of it, the record is the step's.
        if (!(Chara == *target.rec)) {
            if (qEnvironmentVariableIsSet("KTCMT_DEBUG_HISTORY"))
                qWarning("history: forced %s (typed pass %d)", qPrintable(DifferingFieldNames(Chara, *target.rec)), int(settingTyped));
            Chara = *target.rec;
        }
        ProfileLock = target.locks;
        clearNote();
        if (pushWhenApplied) {
            State now = currentState();
            if (!(*now.rec == *last.rec))
                push(new StepCommand(appliedCaption, last, now, QString(), false));
            last = now;
            return;
        }
        last = currentState();
        changedThisRun = true;
        RecoveryKeeper::instance().changed(Chara);
    }

    void restore()
    {
        if (restorable)
            apply({std::make_shared<const CharaRecord>(*restorable), ProfileLock}, true, QStringLiteral("前回の作業を復元"));
    }
};

History &history()
{
    static History *h = new History;
    return *h;
}

bool StepCommand::mergeWith(const QUndoCommand *other)
{
    const auto *o = static_cast<const StepCommand *>(other);
    if (history().openStep != this || o->m_key != m_key)
        return false;
    m_after = o->m_after;
    m_open = o->m_open;
    // Typed back to what it was: no step at all.
    if (*m_after.rec == *m_before.rec)
        setObsolete(true);
    return true;
}

void StepCommand::undo()
{
    history().apply(m_before);
}

void StepCommand::redo()
{
    if (m_done) {
        m_done = false;
        return;
    }
    history().apply(m_after);
}

// The project's control (or menu item) a widget belongs to.
QObject *controlOf(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<KText *>(w) || qobject_cast<KCombo *>(w) || qobject_cast<KList *>(w) || qobject_cast<KScroll *>(w)
            || qobject_cast<KCheck *>(w) || qobject_cast<KButton *>(w) || qobject_cast<KLabel *>(w) || qobject_cast<KPicture *>(w))
            return w;
        if (w->isWindow())
            return w->windowType() == Qt::Popup ? nullptr : w;
    }
    return nullptr;
}

// Notes what the person's clicks and keys act on, for the steps' captions.
class ActionWatcher : public QObject {
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A key or click the first widget leaves goes on to its parents: the
        // widget with the focus, or the one under the pointer, names the action.
        if (e->type() == QEvent::KeyPress && o->isWidgetType() && QApplication::focusWidget()
            && o != QApplication::focusWidget() && !qobject_cast<QMenu *>(o))
            return false;
        if (e->type() == QEvent::MouseButtonPress && o->isWidgetType()
            && o != QApplication::widgetAt(static_cast<QMouseEvent *>(e)->globalPosition().toPoint()))
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonRelease:
            if (auto *menu = qobject_cast<QMenu *>(o)) {
                if (QAction *a = menu->actionAt(static_cast<QMouseEvent *>(e)->position().toPoint()))
                    NoteUserAction(a);
            }
            break;
        case QEvent::MouseButtonPress:
            if (o->isWidgetType() && !qobject_cast<QMenu *>(o))
                if (QObject *c = controlOf(static_cast<QWidget *>(o)))
                    NoteUserAction(c);
            break;
        case QEvent::KeyPress: {
            auto *ke = static_cast<QKeyEvent *>(e);
            if (auto *menu = qobject_cast<QMenu *>(o)) {
                if (menu->activeAction() && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter))
                    NoteUserAction(menu->activeAction());
                break;
            }
            if (!o->isWidgetType())
                break;
            QObject *c = controlOf(static_cast<QWidget *>(o));
            const bool text = qobject_cast<KText *>(c) || (qobject_cast<KCombo *>(c) && static_cast<KCombo *>(c)->isEditable());
            const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
            if (c)
                NoteUserAction(c, !text ? ActionKind::Other : enter ? ActionKind::Confirm : ActionKind::Typing);
            break;
        }
        default:
            break;
        }
        return false;
    }
};

QString withoutAccelerator(QString s)
{
    static const QRegularExpression acc(QStringLiteral("\\(&.\\)$"));
    s.remove(acc);
    s.remove(QLatin1Char('&'));
    return s;
}

} // namespace

QString StepCaption(QObject *target)
{
    if (!target)
        return QString();
    if (auto *a = qobject_cast<QAction *>(target))
        return withoutAccelerator(a->text());
    if (auto *b = qobject_cast<KButton *>(target))
        return b->text();
    if (auto *c = qobject_cast<KCheck *>(target))
        return c->text();
    // Controls without a caption of their own: named as their windows' labels name them.
    struct Name {
        const char *control;
        const char *caption;
    };
    static const Name names[] = {
        {"TextChara(0)", "名前"}, {"TextChara(1)", "通名"}, {"TextChara(2)", "解説"}, {"ComboSex", "性別"},
        {"TextAge", "年齢"}, {"TextID", "番号"}, {"ComboLace", "種族"}, {"ComboShift", "適応"}, {"ComboAge", "年齢区分"},
        {"TextAb", "副能力値"}, {"TextAbility", "能力値"}, {"ListSkill", "技能"}, {"ComboSkill", "技能"},
        {"HScrollLv", "技能レベル"}, {"ComboNSkill", "一般技能"}, {"ComboLevel", "一般技能レベル"}, {"TextExp", "経験点"},
        {"ComboWeapon", "武器"}, {"HScrollSTa", "武器の必要筋力"}, {"ComboShield", "盾"}, {"ComboArmor", "鎧"},
        {"HScrollSTd", "鎧の必要筋力"}, {"TextGold", "所持金"}, {"ComboGod", "信仰"}, {"ComboLang", "言語"},
        {"ListLang", "言語"}, {"ListSong", "呪歌"}, {"FilePL", "肖像"}, {"ImagePort", "肖像"}, {"ListC", "キャラクターリスト"},
    };
    const QString name = target->objectName();
    const QString base = name.section(QLatin1Char('('), 0, 0);
    for (const Name &n : names)
        if (name == QLatin1String(n.control) || base == QLatin1String(n.control))
            return QString::fromUtf8(n.caption);
    if (auto *l = qobject_cast<KLabel *>(target); l && !l->caption().isEmpty() && l->caption().size() <= 12)
        return l->caption();
    if (auto *w = qobject_cast<QWidget *>(target))
        return w->window() == w || qobject_cast<ChildForm *>(w) ? w->windowTitle() : StepCaption(w->parentWidget());
    return QString();
}

void NoteUserAction(QObject *target, ActionKind kind)
{
    history().note(target, kind);
}

QUndoStack *EditHistoryStack()
{
    return &history().stack;
}

void CreateEditMenu(QMenuBar *bar)
{
    History &h = history();
    QMenu *menu = bar->addMenu(QStringLiteral("編集(&E)"));
    menu->menuAction()->setObjectName(QStringLiteral("MenuEdit"));
    h.undoItem = MakeMenuItem(menu, QStringLiteral("MenuUndo"), QStringLiteral("元に戻す(&U)"));
    h.undoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    h.redoItem = MakeMenuItem(menu, QStringLiteral("MenuRedo"), QStringLiteral("やり直し(&R)"));
    h.redoItem->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    MakeSeparator(menu, QStringLiteral("MenuBar301"));
    h.restoreItem = MakeMenuItem(menu, QStringLiteral("MenuRestore"), QStringLiteral("前回の作業を復元(&R)"));
    h.restoreItem->setEnabled(false);
    // A step is taken back only once the action before it has settled.
    OnMenuClick(h.undoItem, [] {
        SettleEditHistory();
        if (!history().applying)
            history().stack.undo();
    });
    OnMenuClick(h.redoItem, [] {
        SettleEditHistory();
        if (!history().applying)
            history().stack.redo();
    });
    OnMenuClick(h.restoreItem, [] {
        SettleEditHistory();
        if (!history().applying)
            history().restore();
    });
    h.updateItems();
}

void StartEditHistory()
{
    History &h = history();
    if (h.started)
        return;
    h.started = true;
    RemoveStaleTemporaries(RecoveryFilePath());
    h.restorable = ReadRecoveryFile(RecoveryFilePath());
    if (h.restoreItem)
        h.restoreItem->setEnabled(h.restorable.has_value());
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new ActionWatcher);
    // The desktop: an action is over when the event loop falls idle with no
    // refresh pending and no button held (a drag is one action); a message
    // box's own loop is the middle of an action.
    if (QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance()) {
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, &h, [] {
            if (QThread::currentThread()->loopLevel() <= 1 && QGuiApplication::mouseButtons() == Qt::NoButton)
                SettleEditHistory();
        });
    }
    SetEndWork([] {
        // A normal end keeps the work; a run without any change leaves the
        // last session's work there to be restored next time.
        if (history().changedThisRun)
            RecoveryKeeper::instance().flush(Chara);
    });
}

void SettleEditHistory()
{
    history().settle();
}
