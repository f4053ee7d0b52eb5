// Time to the first paint of the real program's window: starts the program
// as a user would (every child window opened and arranged, a first
// character rolled), prints the clock when every visible child window has
// painted its client area, and quits. bench/first_paint.py compares it with
// the bare Qt program (bare-mdi prints the same line).
//
// usage: bench-first-paint     (run under an X server, e.g. xvfb-run)
#include <QApplication>
#include <QMdiArea>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "shell/app.h"
#include "shell/forms.h"
#include "shell/mdi_form_kt.h"

namespace {
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint || m_done || !o->objectName().endsWith(QLatin1String("_client")))
            return false;
        m_painted.insert(o);
        int visible = 0;
        for (QMdiSubWindow *w : mdiFormKT()->area()->subWindowList())
            visible += w->isVisible() ? 1 : 0;
        if (visible > 0 && m_painted.size() >= visible) {
            m_done = true;
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::steady_clock::now().time_since_epoch()).count();
            std::printf("first paint %lld\n", static_cast<long long>(ns));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
private:
    QSet<QObject *> m_painted;
    bool m_done = false;
};
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KTCMT"));
    FirstPaint watch;
    app.installEventFilter(&watch);
    StartProgram();
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(1); });
    return app.exec();
}
