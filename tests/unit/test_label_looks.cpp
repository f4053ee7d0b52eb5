// A label drawn from a kept look shows exactly the pixels it painted before;
// only labels over a plain background are kept, and the kept looks stay few.
#include <QtTest>
#include <QScreen>

#include "shell/controls.h"
#include "shell/label_looks.h"

namespace {
// What the screen shows of a widget now, as painted (not redrawn for the picture).
QImage OnScreen(QWidget *w)
{
    QCoreApplication::processEvents();
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)) + w->window()->geometry().topLeft(), w->size());
    return w->screen()->grabWindow(0).toImage().copy(r);
}

LabelLook Look(const QString &text)
{
    LabelLook l;
    l.text = text;
    l.size = QSize(40, 17);
    return l;
}
}

class TestLabelLooks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptLookMatchesPaintedOne_data();
    void keptLookMatchesPaintedOne();
    void onlyPlainBackgroundCounts();
    void fewLooksKeptLeastRecentGoes();
    void partMustCoverWhatIsPainted();
};

void TestLabelLooks::keptLookMatchesPaintedOne_data()
{
    QTest::addColumn<bool>("framed");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("plain caption") << false << true;
    QTest::newRow("framed figure repaints only its inside") << true << true;
    QTest::newRow("disabled caption") << false << false;
}

void TestLabelLooks::keptLookMatchesPaintedOne()
{
    QFETCH(bool, framed);
    QFETCH(bool, enabled);
    QWidget window;
    window.setGeometry(0, 0, 200, 80);
    auto *client = new QWidget(&window);
    client->setGeometry(0, 0, 200, 80);
    client->setAutoFillBackground(true);
    auto *label = new KLabel(QStringLiteral("LabelLv"), QStringLiteral("3"), client);
    label->setGeometry(20, 20, 60, 17);
    label->setBorder(framed);
    label->setEnabled(enabled);
    auto *twin = new KLabel(QStringLiteral("LabelExp"), QStringLiteral("3"), client);
    twin->setGeometry(100, 20, 60, 17);
    twin->setBorder(framed);
    twin->setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage three = OnScreen(label);
    label->setCaption(QStringLiteral("4"));
    const QImage four = OnScreen(label);
    QVERIFY(three != four);
    // Back and forth: from here on the looks come from what was kept.
    for (int round = 0; round < 3; ++round) {
        label->setCaption(QStringLiteral("3"));
        QCOMPARE(OnScreen(label), three);
        label->setCaption(QStringLiteral("4"));
        QCOMPARE(OnScreen(label), four);
    }
    // A picture of the label alone has no window background beneath it: it
    // is neither kept nor drawn from what was kept.
    twin->setCaption(QStringLiteral("9"));
    const QImage nine = OnScreen(twin);
    QImage alone(label->size(), QImage::Format_RGB32);
    alone.fill(Qt::red);
    label->setCaption(QStringLiteral("9"));
    label->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(OnScreen(label), nine);
    label->setCaption(QStringLiteral("4"));
    QCOMPARE(OnScreen(label), four);
    label->setCaption(QStringLiteral("3"));
    QCOMPARE(OnScreen(label), three);
    label->setCaption(QStringLiteral("4"));

    // A new font makes the kept looks stale: the label paints afresh.
    QFont f = label->font();
    f.setPointSize(f.pointSize() + 4);
    label->setFont(f);
    const QImage bigFour = OnScreen(label);
    QVERIFY(bigFour != four);
    label->setCaption(QStringLiteral("3"));
    label->setCaption(QStringLiteral("4"));
    QCOMPARE(OnScreen(label), bigFour);
}

void TestLabelLooks::onlyPlainBackgroundCounts()
{
    QWidget client;
    client.setAutoFillBackground(true);
    auto *under = new QWidget(&client);
    under->setGeometry(0, 0, 30, 30);
    auto *label = new KLabel(QStringLiteral("L"), QStringLiteral("x"), &client);
    label->setGeometry(50, 0, 40, 17);
    QVERIFY(PlainBackgroundUnder(label).isValid());

    // A control painted before the label lies beneath part of it.
    under->setGeometry(40, 0, 30, 30);
    QVERIFY(!PlainBackgroundUnder(label).isValid());
    under->hide();
    QVERIFY(PlainBackgroundUnder(label).isValid());

    label->setAutoFillBackground(true);
    QVERIFY(!PlainBackgroundUnder(label).isValid());
    label->setAutoFillBackground(false);
    client.setAutoFillBackground(false);
    QVERIFY(!PlainBackgroundUnder(label).isValid());
    client.setAutoFillBackground(true);
    QPalette pal = client.palette();
    pal.setBrush(QPalette::Window, QBrush(Qt::red, Qt::Dense4Pattern));
    client.setPalette(pal);
    QVERIFY(!PlainBackgroundUnder(label).isValid());
}

void TestLabelLooks::fewLooksKeptLeastRecentGoes()
{
    LabelLooks looks;
    const QRect all(0, 0, 40, 17);
    QImage pic(40, 17, QImage::Format_RGB32);
    for (int i = 0; i < 4; ++i)
        looks.keep(Look(QString::number(i)), all, pic);
    QCOMPARE(looks.size(), 4);
    QPoint at;
    QVERIFY(looks.find(Look(QStringLiteral("0")), all, &at)); // "1" is now the least recently used
    looks.keep(Look(QStringLiteral("4")), all, pic);
    QCOMPARE(looks.size(), 4);
    QVERIFY(!looks.find(Look(QStringLiteral("1")), all, &at));
    QVERIFY(looks.find(Look(QStringLiteral("0")), all, &at));
    QVERIFY(looks.find(Look(QStringLiteral("4")), all, &at));
    LabelLook other = Look(QStringLiteral("0"));
    other.palette = 7;
    QVERIFY(!looks.find(other, all, &at));
    looks.clear();
    QCOMPARE(looks.size(), 0);
}

void TestLabelLooks::partMustCoverWhatIsPainted()
{
    LabelLooks looks;
    QImage pic(38, 15, QImage::Format_RGB32);
    looks.keep(Look(QStringLiteral("5")), QRect(1, 1, 38, 15), pic);
    QPoint at;
    QVERIFY(looks.find(Look(QStringLiteral("5")), QRect(1, 1, 38, 15), &at));
    QCOMPARE(at, QPoint(1, 1));
    QVERIFY(looks.find(Look(QStringLiteral("5")), QRect(5, 2, 10, 10), &at));
    // The frame was not kept: a whole repaint cannot come from this picture.
    QVERIFY(!looks.find(Look(QStringLiteral("5")), QRect(0, 0, 40, 17), &at));
}

QTEST_MAIN(TestLabelLooks)
#include "test_label_looks.moc"
