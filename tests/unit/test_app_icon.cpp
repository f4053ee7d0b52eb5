// The program's own icon on every window: the main window, its child
// windows, the sheet window and the message boxes.
#include <QtTest>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include "shell/app.h"
#include "shell/app_icon.h"
#include "shell/controls.h"
#include "shell/forms.h"
#include "shell/mdi_form_kt.h"
#include "shell/ui_seam.h"

// Starts the whole program once in a temporary folder, then checks that the application icon
// reaches every window and message box with each drawn size intact.
class TestAppIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void iconHasEveryDrawnSize();
    void drawsAsAnIconHoldingEverySize_data();
    void drawsAsAnIconHoldingEverySize();
    void everyWindowShowsIt();
    void messageBoxShowsIt();

private:
    QTemporaryDir m_dir;
};

// Characters/Portraits is made before the program starts there, the beep hook is replaced by a
// lambda that does nothing, and the timers queued by start-up are drained so its windows exist
// before any test runs.
void TestAppIcon::initTestCase()
{
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Characters/Portraits")));
    SetProgramFolder(m_dir.path());
    uiHooks().beep = [] {};
    StartProgram();
    KTimer::drainPending();
}

void TestAppIcon::iconHasEveryDrawnSize()
{
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    // For each size, the icon must list it, and its pixmap at device ratio 1.0 must equal the
    // resource picture of that size pixel for pixel; both sides are converted to premultiplied
    // ARGB32 so a mere format difference fails nothing.
    for (int s : AppIconSizes()) {
        QVERIFY2(icon.availableSizes().contains(QSize(s, s)), qPrintable(QString::number(s)));
        // Each size is the drawn picture itself, not another one scaled.
        const QImage drawn(QStringLiteral(":/icons/hicolor/%1x%1/apps/ktcmt.png").arg(s));
        QCOMPARE(drawn.size(), QSize(s, s));
        const QImage got = icon.pixmap(QSize(s, s), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(got.size(), drawn.size());
        QCOMPARE(got, drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void TestAppIcon::drawsAsAnIconHoldingEverySize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("mode");
    // The row names state the expected behaviour, but the test only demands the same result as an
    // icon filled with every size up front.
    QTest::newRow("between drawn sizes: the next larger, scaled down") << 20 << int(QIcon::Normal);
    QTest::newRow("above the largest: the largest as it is") << 300 << int(QIcon::Normal);
    QTest::newRow("disabled, made from the drawn picture") << 40 << int(QIcon::Disabled);
    QTest::newRow("selected") << 16 << int(QIcon::Selected);
    QTest::newRow("active") << 100 << int(QIcon::Active);
}

void TestAppIcon::drawsAsAnIconHoldingEverySize()
{
    QFETCH(int, size);
    QFETCH(int, mode);
    // The icon reads its sizes as they are drawn; what it draws is what an
    // icon holding every size from the start draws.
    QIcon every;
    // The reference icon is given every drawn size at once through addFile.
    for (int s : AppIconSizes())
        every.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/ktcmt.png").arg(s), QSize(s, s));
    const QIcon lazy = AppIcon();
    const auto m = QIcon::Mode(mode);
    // Size, pixmap, painting and listed sizes are all compared for the row's mode, so the lazily
    // read icon must match the reference in every way it is used.
    QCOMPARE(lazy.actualSize(QSize(size, size), m), every.actualSize(QSize(size, size), m));
    QCOMPARE(lazy.pixmap(QSize(size, size), 1.0, m).toImage(), every.pixmap(QSize(size, size), 1.0, m).toImage());
    QImage a(size, size, QImage::Format_ARGB32_Premultiplied), b(a);
    a.fill(Qt::transparent);
    b.fill(Qt::transparent);
    {
        QPainter pa(&a), pb(&b);
        lazy.paint(&pa, a.rect(), Qt::AlignCenter, m);
        every.paint(&pb, b.rect(), Qt::AlignCenter, m);
    }
    QCOMPARE(a, b);
    QCOMPARE(lazy.availableSizes(m), every.availableSizes(m));
}

void TestAppIcon::everyWindowShowsIt()
{
    // Two menu handlers are run, then the timers and events they queue are drained so their
    // windows exist before the windows are gathered.
    MDIFormKT *main = mdiFormKT();
    main->MenuPort_Click();
    main->MenuCharaList_Click();
    KTimer::drainPending();
    QCoreApplication::processEvents();

    // Copies of one QIcon share its cacheKey, so a window with the same key shows the
    // application's icon itself.
    const qint64 app = QApplication::windowIcon().cacheKey();
    QStringList seen;
    QList<QWidget *> windows = QApplication::topLevelWidgets();
    // MDI subwindows are not top-level widgets, so they are added from the main window's children.
    for (QMdiSubWindow *sub : main->findChildren<QMdiSubWindow *>())
        windows.append(sub);
    for (QWidget *w : std::as_const(windows)) {
        if (w->objectName().isEmpty() && !qobject_cast<QMdiSubWindow *>(w))
            continue; // Qt's own helper windows (menus, tooltips)
        auto *sub = qobject_cast<QMdiSubWindow *>(w);
        // An unnamed subwindow is reported by the name of the widget it holds, so the form names
        // checked below can match it.
        const QString name = sub && sub->objectName().isEmpty() && sub->widget() ? sub->widget()->objectName() : w->objectName();
        QVERIFY2(w->windowIcon().cacheKey() == app, qPrintable(name));
        // What the desktop is given for a shown top-level window.
        if (w->isWindow() && w->isVisible())
            QVERIFY2(!w->windowHandle()->icon().isNull()
                         && w->windowHandle()->icon().availableSizes() == QApplication::windowIcon().availableSizes(),
                     qPrintable(name));
        seen << name;
    }
    // Each listed form must have been seen, so a window that was never created fails as well as
    // one with the wrong icon.
    for (const char *form : {"MDIFormKT", "FormBase", "FormAbility", "FormExp", "FormEquip", "FormLang", "FormPort",
                             "FormTextSheet"})
        QVERIFY2(seen.contains(QLatin1String(form)), form);
}

void TestAppIcon::messageBoxShowsIt()
{
    // The test expects ShowMessage to run an event loop while its box is up: the zero-delay timer
    // then finds the visible box, records its icon key and clicks its first button so the call can
    // return.
    qint64 boxIcon = 0;
    bool shown = false;
    QTimer::singleShot(0, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            shown = true;
            boxIcon = box->windowIcon().cacheKey();
            box->buttons().first()->click();
        }
    });
    ShowMessage(QStringLiteral("バージョン情報"), QStringLiteral("KTCMT"), MsgButtons::Ok, MsgIcon::Information);
    QVERIFY(shown);
    QCOMPARE(boxIcon, QApplication::windowIcon().cacheKey());
}

// QTEST_MAIN creates a full QApplication, which the widgets and message boxes need.
QTEST_MAIN(TestAppIcon)
#include "test_app_icon.moc"
