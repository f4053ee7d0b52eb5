// Why the last input was refused. The windows beep on a refused input; the
// reason goes here too, so that it can be shown in a status bar on desktops
// that make no sound. A reason stays until a later input is accepted.
#pragma once

#include <QObject>
#include <QString>

class RefusalNotice : public QObject {
    Q_OBJECT
public:
    static RefusalNotice *instance();
    QString reason() const { return m_reason; }
    // Shows reason (also when it is the one already shown: a new refusal).
    void show(const QString &reason);
    void clear();

    // One person's input, from its start to the end of the work it set off.
    // An input that ran control handlers and was not refused is an accepted
    // change: it clears the reason. Inputs may nest; the outermost counts.
    void beginInput();
    void endInput();

    // Watches the application's mouse, key and wheel input for begin/end
    // (the desktop program; the scripted driver calls them per line).
    void watchApplicationInput();

    // RAII form of beginInput/endInput.
    class Input {
    public:
        Input() { RefusalNotice::instance()->beginInput(); }
        ~Input() { RefusalNotice::instance()->endInput(); }
        Input(const Input &) = delete;
        Input &operator=(const Input &) = delete;
    };

Q_SIGNALS:
    void changed(const QString &reason);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    RefusalNotice() = default;
    QString m_reason;
    quint64 m_shown = 0;
    int m_depth = 0;
    quint64 m_shownAtStart = 0;
    quint64 m_runsAtStart = 0;
    bool m_inputPending = false;
    bool m_watching = false;
};

class QMainWindow;
// Gives w a status bar (objectName "StatusBar") that shows the reason of the
// last refusal. alwaysShown false: the bar appears only while there is one.
void AttachRefusalBar(QMainWindow *w, bool alwaysShown);

// Shows the reason of a refusal that makes no beep (a limit the control
// itself enforces, so no value was put back).
void ShowRefusalReason(const QString &reason);
