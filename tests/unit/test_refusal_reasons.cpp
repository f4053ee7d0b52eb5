// Every refused input says why: one row per place the program beeps. Each
// row runs the real program through the scripted driver in a fresh folder:
// the set-up lines, then the refused input, which must beep once and put its
// reason in the main window's status bar; an accepted input then clears it.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

namespace {
// Lines the driver prints for "print TARGET".
QString printed(const QStringList &out, const QString &target, int nth)
{
    int seen = 0;
    for (const QString &l : out) {
        if (l.startsWith(target + QLatin1Char('=')) && seen++ == nth)
            return l.mid(target.size() + 1);
    }
    return QStringLiteral("<missing>");
}
} // namespace

class TestRefusalReasons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reasonShown_data();
    void reasonShown();
};

void TestRefusalReasons::reasonShown_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("reason");

    const QString intRange = QStringLiteral("番号と年齢には -32768 から 32767 までの数を入力してください");
    QTest::newRow("profile age beyond 16 bits") << 1 << QStringList{"type FormBase.TextAge 99999"}
                                                << "key FormBase.TextAge enter" << intRange;
    QTest::newRow("profile number beyond 16 bits") << 1 << QStringList{"type FormBase.TextID -40000"}
                                                   << "key FormBase.TextID enter" << intRange;
    QTest::newRow("base value beyond a Single")
        << 1 << QStringList{"type FormAbility.TextAb(0) 1" + QString(40, QLatin1Char('0'))}
        << "key FormAbility.TextAb(0) enter" << QStringLiteral("大きすぎる数は基本値に入力できません");
    QTest::newRow("ability beyond its adjustment")
        << 1 << QStringList{"type FormAbility.TextAbility(0) 99999"} << "key FormAbility.TextAbility(0) enter"
        << QStringLiteral("この能力値にはできません（基本値との差が大きすぎます）");

    QTest::newRow("held experience beyond 32 bits")
        << 1 << QStringList{"type FormExp.TextExp 99999999999"} << "key FormExp.TextExp enter"
        << QStringLiteral("経験点が大きすぎます");
    QStringList fiveSlots{"click FormExp.LabelSType", "type FormExp.TextExp 20", "key FormExp.TextExp enter"};
    for (int i = 1; i <= 5; ++i)
        fiveSlots << QStringLiteral("type FormExp.ComboNSkill 技能%1").arg(i) << "scroll FormExp.HScrollLv 1";
    QTest::newRow("sixth general skill") << 11 << fiveSlots << "type FormExp.ComboNSkill 技能6"
                                         << QStringLiteral("一般技能の枠が空いていません（５つまで）");
    QTest::newRow("general level over the points")
        << 11
        << QStringList{"click FormExp.LabelSType", "type FormExp.TextExp 5", "key FormExp.TextExp enter",
                       "type FormExp.ComboNSkill 技能1", "scroll FormExp.HScrollLv 3", "type FormExp.TextExp 1"}
        << "key FormExp.TextExp enter" << QStringLiteral("一般技能の残り数が足りません");
    QTest::newRow("general points beyond 16 bits")
        << 1 << QStringList{"click FormExp.LabelSType", "type FormExp.TextExp 99999"} << "key FormExp.TextExp enter"
        << QStringLiteral("合計レベルには -32768 から 32767 までの数を入力してください");

    QTest::newRow("two-handed weapon in the off hand")
        << 1 << QStringList{"click FormEquip.LabelLeft"} << "select FormEquip.ComboWeapon(2) 13"
        << QStringLiteral("両手持ちの武器は逆腕に持てません");
    QTest::newRow("second weapon beside a two-handed one")
        << 1 << QStringList{"select FormEquip.ComboWeapon(0) 13"} << "click FormEquip.LabelLeft"
        << QStringLiteral("両手持ちの武器を持っているので、逆腕に武器は持てません");
    QTest::newRow("shield beside a two-handed weapon")
        << 1 << QStringList{"select FormEquip.ComboWeapon(0) 13"} << "select FormEquip.ComboShield 1"
        << QStringLiteral("両手持ちの武器を持っているので、盾は持てません");
    QTest::newRow("money not a whole number") << 1 << QStringList{"type FormEquip.TextGold 12.5"}
                                              << "key FormEquip.TextGold enter"
                                              << QStringLiteral("所持金には範囲内の整数を入力してください");

    QTest::newRow("given language cleared") << 11 << QStringList{"select FormLang.ComboLang 0"}
                                            << "click FormLang.CheckLang(0)"
                                            << QStringLiteral("種族や生まれで決まる言語は外せません");
    QTest::newRow("language over the allowance")
        << 11
        << QStringList{"type FormAbility.TextAbility(2) 5", "key FormAbility.TextAbility(2) enter",
                       "select FormLang.ComboLang 3"}
        << "click FormLang.CheckLang(0)" << QStringLiteral("言語の残りがありません");
    QTest::newRow("language delete without a row") << 11 << QStringList{} << "click FormLang.CommandLangDelete(0)"
                                                   << QStringLiteral("削除する言語を一覧から選んでください");
    QTest::newRow("language delete of a skill's language")
        << 11
        << QStringList{"type FormExp.TextExp 100000", "key FormExp.TextExp enter", "select FormExp.ComboSkill 3",
                       "scroll FormExp.HScrollLv 1", "select FormLang.ListLang(0) 2"}
        << "click FormLang.CommandLangDelete(0)" << QStringLiteral("技能で使える言語は削除できません");
    QTest::newRow("song beyond the bard level") << 11 << QStringList{"select FormLang.ComboSong 0"}
                                                << "click FormLang.CheckSong"
                                                << QStringLiteral("呪歌の残りがありません（バード技能のレベルまで）");

    QStringList fullList;
    for (int i = 1; i <= 100; ++i)
        fullList << QStringLiteral("writefile Characters/KTC01-%1.ktc").arg(i, 2, 10, QLatin1Char('0'));
    // The edited character's number names no file: 上書 saves it as a new one.
    fullList << "type FormBase.TextID 150" << "key FormBase.TextID enter" << "click MDIFormKT.MenuCharaList";
    QTest::newRow("save beyond 100 characters") << 1 << fullList << "click FormTextSheet.CommandW"
                                                << QStringLiteral("保存できるキャラクターは100人までです");
}

void TestRefusalReasons::reasonShown()
{
    QFETCH(int, seed);
    QFETCH(QStringList, setup);
    QFETCH(QString, refused);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Characters/Portraits")));
    const QString status = QStringLiteral("MDIFormKT.StatusBar.text");
    QStringList script = setup;
    script << "print App.beeps" << "print " + status << refused << "print App.beeps" << "print " + status
           // An accepted change clears the reason.
           << "select FormBase.ComboSex 1" << "print " + status;

    QProcess driver;
    driver.start(QStringLiteral(KTCMT_DRIVER),
                 {QStringLiteral("--app-dir"), dir.path(), QStringLiteral("--seed"), QString::number(seed)});
    QVERIFY(driver.waitForStarted());
    driver.write(script.join(QLatin1Char('\n')).toUtf8());
    driver.closeWriteChannel();
    QVERIFY(driver.waitForFinished(60000));
    const QStringList out = QString::fromUtf8(driver.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY2(driver.exitCode() == 0, qPrintable(out.join(QLatin1Char('\n'))));

    const int before = printed(out, QStringLiteral("App.beeps"), 0).toInt();
    QCOMPARE(printed(out, QStringLiteral("App.beeps"), 1).toInt(), before + 1);
    QVERIFY2(printed(out, status, 0) != reason, "the set-up already showed the reason");
    QCOMPARE(printed(out, status, 1), reason);
    QCOMPARE(printed(out, status, 2), QString());
}

QTEST_GUILESS_MAIN(TestRefusalReasons)
#include "test_refusal_reasons.moc"
