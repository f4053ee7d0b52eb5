/*
 * Holds one shared notice with the last reason an input was refused, and emits changed to status
 * bars attached to main windows. An application-wide event filter brackets each spontaneous user
 * input with beginInput and endInput. If handlers ran during the input but no refusal was shown,
 * the old reason is cleared; a new refusal stays. A depth count lets nested brackets act as one.
 */
#include "shell/refusal.h"

#include "shell/controls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

RefusalNotice *RefusalNotice::instance()
{
    // The notice is created on first call and never deleted.
    static RefusalNotice *notice = new RefusalNotice;
    return notice;
}

void RefusalNotice::show(const QString &reason)
{
    // Every show is counted, even one repeating the same text, so that endInput still sees a fresh
    // refusal.
    ++m_shown;
    m_reason = reason;
    Q_EMIT changed(m_reason);
}

void RefusalNotice::clear()
{
    // No signal is emitted when the reason is already empty.
    if (m_reason.isEmpty())
        return;
    m_reason.clear();
    Q_EMIT changed(m_reason);
}

void RefusalNotice::beginInput()
{
    // Only the outermost bracket records the starting counts.
    if (m_depth++ > 0)
        return;
    m_shownAtStart = m_shown;
    m_runsAtStart = HandlerRuns();
}

void RefusalNotice::endInput()
{
    // An endInput with no matching beginInput is ignored. For example: with m_shown at 3, a
    // handler run and no show, the reason is cleared; after a show, m_shown is 4, so the reason is
    // kept.
    if (m_depth <= 0 || --m_depth > 0)
        return;
    if (m_shown == m_shownAtStart && HandlerRuns() != m_runsAtStart)
        clear();
}

void RefusalNotice::watchApplicationInput()
{
    // The filter is installed once, and only after an application object exists.
    if (m_watching || !QCoreApplication::instance())
        return;
    m_watching = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool RefusalNotice::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // One input is the event and everything it set off before the
        // event loop turns again: ended by a zero timer.
        if (e->spontaneous() && !m_inputPending) {
            m_inputPending = true;
            beginInput();
            QTimer::singleShot(0, this, [this] {
                m_inputPending = false;
                endInput();
            });
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}

void ShowRefusalReason(const QString &reason)
{
    RefusalNotice::instance()->show(reason);
}

void AttachRefusalBar(QMainWindow *w, bool alwaysShown)
{
    auto *bar = new QStatusBar(w);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    w->setStatusBar(bar);
    RefusalNotice *notice = RefusalNotice::instance();
    // With alwaysShown false, the bar is visible only while there is a reason to show.
    auto showReason = [bar, alwaysShown](const QString &reason) {
        if (reason.isEmpty())
            bar->clearMessage();
        else
            bar->showMessage(reason);
        if (!alwaysShown)
            bar->setVisible(!reason.isEmpty());
    };
    // Using the bar as the connection's context means the connection ends when the bar is
    // destroyed. The call below shows a reason that was set before attaching.
    QObject::connect(notice, &RefusalNotice::changed, bar, showReason);
    showReason(notice->reason());
}
