// Baseline for the start-up benchmarks: a bare main window with six child
// windows with Japanese titles and text, nothing else. Quits once every
// child window's text has been painted (a start-up that never paints would
// be cheaper than any real one), printing the clock then ("first paint NS");
// exit status 1 if that never happens.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {
int unpainted = 0;

class Text : public QLabel {
public:
    using QLabel::QLabel;
protected:
    void paintEvent(QPaintEvent *e) override
    {
        QLabel::paintEvent(e);
        if (!m_painted) {
            m_painted = true;
            if (--unpainted == 0) {
                // The same line as bench-first-paint's, for bench/first_paint.py.
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch()).count();
                std::printf("first paint %lld\n", static_cast<long long>(ns));
                std::fflush(stdout);
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
    }
private:
    bool m_painted = false;
};
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("キャラクター作成支援ツール"));
    auto *area = new QMdiArea;
    main.setCentralWidget(area);
    const char *const titles[6] = {"基本設定", "基本能力", "技能", "装備", "言語など", "肖像"};
    for (int i = 0; i < 6; ++i) {
        auto *text = new Text(QStringLiteral("名前：サンプル\n種族：人間\n言語：共通語、西方語"));
        auto *sub = area->addSubWindow(text);
        sub->setWindowTitle(QString::fromUtf8(titles[i]));
        sub->resize(300, 200);
        sub->move(300 * (i % 2), 200 * (i / 2));
        sub->show();
        ++unpainted;
    }
    main.resize(1024, 768);
    main.show();
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(1); });
    return app.exec();
}
