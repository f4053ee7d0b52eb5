// The program's style draws like the desktop's own and makes each standard
// icon once.
#include <QtTest>
#include <QStyleFactory>
#include <QStyleOption>

#include "shell/app_style.h"

// Checks that the installed style hands out one cached icon per standard pixmap, and that its
// pixels match a fresh instance of the desktop style named by BaseStyleName.
class TestAppStyle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void iconsAsTheDesktopStyleDraws_data();
    void iconsAsTheDesktopStyleDraws();
    void installingTwiceKeepsOneStyle();
};

void TestAppStyle::initTestCase()
{
    // Installed once for all rows; installingTwiceKeepsOneStyle installs a second time on top of
    // this.
    InstallAppStyle();
}

void TestAppStyle::iconsAsTheDesktopStyleDraws_data()
{
    QTest::addColumn<int>("pixmap");
    QTest::newRow("title bar close box") << int(QStyle::SP_TitleBarCloseButton);
    QTest::newRow("title bar restore box") << int(QStyle::SP_TitleBarNormalButton);
    QTest::newRow("title bar menu") << int(QStyle::SP_TitleBarMenuButton);
    QTest::newRow("message box warning") << int(QStyle::SP_MessageBoxWarning);
}

void TestAppStyle::iconsAsTheDesktopStyleDraws()
{
    QFETCH(int, pixmap);
    const auto sp = QStyle::StandardPixmap(pixmap);
    QStyle *style = QApplication::style();
    // QStyleFactory::create returns a new style that the caller owns, or null for an unknown name,
    // hence the unique_ptr and the check.
    std::unique_ptr<QStyle> desktop(QStyleFactory::create(BaseStyleName()));
    QVERIFY(desktop);
    const QIcon once = style->standardIcon(sp);
    // Made once: the second request is the same icon.
    QCOMPARE(style->standardIcon(sp).cacheKey(), once.cacheKey());
    for (int size : {16, 32}) {
        // The device pixel ratio is fixed at 1.0, so the images do not depend on the screen's
        // scale.
        const QImage got = once.pixmap(size, 1.0).toImage();
        QCOMPARE(got, desktop->standardIcon(sp).pixmap(size, 1.0).toImage());
        // A request with options is the desktop style's own answer.
        QStyleOption opt;
        opt.direction = Qt::LeftToRight;
        QCOMPARE(style->standardIcon(sp, &opt).pixmap(size, 1.0).toImage(),
                 desktop->standardIcon(sp, &opt).pixmap(size, 1.0).toImage());
    }
}

void TestAppStyle::installingTwiceKeepsOneStyle()
{
    QStyle *before = QApplication::style();
    const QString name = BaseStyleName();
    InstallAppStyle();
    // A second install keeps the same style object and the same base name.
    QCOMPARE(QApplication::style(), before);
    QCOMPARE(BaseStyleName(), name);
    QVERIFY(!name.isEmpty());
}

QTEST_MAIN(TestAppStyle)
#include "test_app_style.moc"
