// The asked-for font names and their installed stand-ins.
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>
#include "shell/font_table.h"

class TestFontTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a font name a window asks for with the installed family expected to stand in
    // for it.
    void askedForNamesResolveToTheInstalledStandIn_data()
    {
        QTest::addColumn<QString>("askedFor");
        QTest::addColumn<QString>("standIn");
        QTest::newRow("gothic") << QStringLiteral("ＭＳ ゴシック") << QStringLiteral("IPAGothic");
        QTest::newRow("proportional gothic") << QStringLiteral("ＭＳ Ｐゴシック") << QStringLiteral("IPAPGothic");
        QTest::newRow("mincho") << QStringLiteral("ＭＳ 明朝") << QStringLiteral("IPAMincho");
    }
    void askedForNamesResolveToTheInstalledStandIn()
    {
        QFETCH(QString, askedFor);
        QFETCH(QString, standIn);
        if (!QFontDatabase::families().contains(standIn))
            QSKIP("the IPA fonts are not installed");
        // Called before InstalledFamily, which reads what this resolution set up.
        ResolveFontStandIns();
        QCOMPARE(InstalledFamily(askedFor), standIn);
        // The font a window gets draws with the same family the toolkit's
        // own substitution of the asked-for name would give.
        QCOMPARE(QFontInfo(ProgramFont(askedFor, 9)).family(), QFontInfo(QFont(askedFor, 9)).family());
        QCOMPARE(ProgramFont(askedFor, 9).pointSize(), 9);
    }
    void otherNamesStayAsAsked()
    {
        ResolveFontStandIns();
        QCOMPARE(InstalledFamily(QStringLiteral("ＭＳ ＵＩ Ｇｏｔｈｉｃ")), QStringLiteral("ＭＳ ＵＩ Ｇｏｔｈｉｃ"));
        QCOMPARE(InstalledFamily(QString()), QString());
    }
};

QTEST_MAIN(TestFontTable)
#include "test_font_table.moc"
