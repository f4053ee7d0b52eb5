// Where the program keeps its characters: beside itself when a Characters
// folder is there, else in the user's data folder, which only then is made.
#include <QtTest>
#include <QTemporaryDir>

#include "shell/app_folder.h"

// Registers AppFolderKind with Qt's meta-type system so QTest::addColumn and QFETCH can carry it
// as a column of the data tables below.
Q_DECLARE_METATYPE(AppFolderKind)

class TestAppFolder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choice_data();
    void choice();
    void prepare_data();
    void prepare();
    void prepareFailsOnAFileInTheWay();

private:
    // Every path the tests make lies inside the one QTemporaryDir, which removes it all when the
    // test object is destroyed.
    QString path(const QString &rel) const { return m_dir.filePath(rel); }
    QTemporaryDir m_dir;
};

// Each row gives the driver's --app-dir, what lies beside the program, the user's data folder, and
// the expected kind and folder; choice() resolves the path columns, so "bin" means that row's
// program folder and "" means no folder at all.
void TestAppFolder::choice_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("makeBesideProgram"); // "dir", "file" or ""
    QTest::addColumn<QString>("userData");
    QTest::addColumn<AppFolderKind>("kind");
    QTest::addColumn<QString>("folder");

    QTest::newRow("build folder or portable copy: Characters beside the program")
        << "" << "dir" << "data" << AppFolderKind::Portable << "bin";
    QTest::newRow("installed: no Characters beside the program")
        << "" << "" << "data" << AppFolderKind::UserData << "data";
    QTest::newRow("a file called Characters is no characters folder")
        << "" << "file" << "data" << AppFolderKind::UserData << "data";
    QTest::newRow("the driver's --app-dir wins over a folder beside the program")
        << "given" << "dir" << "data" << AppFolderKind::Given << "given";
    QTest::newRow("the driver's --app-dir wins over the user's data folder")
        << "given" << "" << "data" << AppFolderKind::Given << "given";
    // With an empty data path ChooseAppFolder gets a null QString, and the program's folder is
    // expected even though no Characters folder was made there.
    QTest::newRow("no home, no data folder: the program's folder")
        << "" << "" << "" << AppFolderKind::Portable << "bin";
}

void TestAppFolder::choice()
{
    QFETCH(QString, given);
    QFETCH(QString, makeBesideProgram);
    QFETCH(QString, userData);
    QFETCH(AppFolderKind, kind);
    QFETCH(QString, folder);

    // The program folder is named from the row's data tag: its first 20 characters with spaces
    // made underscores, e.g. "installed: no Charac" becomes "installed:_no_Charac".
    const QString bin = path(QString::fromLatin1(QTest::currentDataTag()).left(20).replace(QLatin1Char(' '), QLatin1Char('_')));
    QVERIFY(QDir().mkpath(bin));
    if (makeBesideProgram == QLatin1String("dir"))
        QVERIFY(QDir(bin).mkdir(QStringLiteral("Characters")));
    if (makeBesideProgram == QLatin1String("file")) {
        // Opening a QFile write-only creates an empty file named Characters, which the row expects
        // not to count as a characters folder; f closes it when the block ends.
        QFile f(QDir(bin).filePath(QStringLiteral("Characters")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // "" stays an empty QString, "bin" becomes the row's program folder, and any other name
    // becomes a path in the temporary folder.
    auto resolve = [&](const QString &s) {
        if (s.isEmpty())
            return QString();
        return s == QLatin1String("bin") ? bin : path(s);
    };
    // Arguments in order: the driver's folder, the program's folder, the user's data folder.
    const AppFolderChoice c = ChooseAppFolder(resolve(given), bin, resolve(userData));
    QCOMPARE(c.kind, kind);
    QCOMPARE(c.folder, resolve(folder));
}

void TestAppFolder::prepare_data()
{
    QTest::addColumn<AppFolderKind>("kind");
    QTest::addColumn<bool>("made");

    QTest::newRow("user's data folder: Characters/Portraits made") << AppFolderKind::UserData << true;
    QTest::newRow("portable folder: never touched") << AppFolderKind::Portable << false;
    QTest::newRow("the driver's folder: never touched") << AppFolderKind::Given << false;
}

void TestAppFolder::prepare()
{
    QFETCH(AppFolderKind, kind);
    QFETCH(bool, made);

    // The kind's integer value gives each row its own folder, and the nested share/ktcmt path
    // means the UserData row also checks that missing parent folders are made.
    const QString folder = path(QStringLiteral("prepare-%1/share/ktcmt").arg(int(kind)));
    QVERIFY(PrepareAppFolder({kind, folder}));
    QCOMPARE(QFileInfo(folder + QStringLiteral("/Characters/Portraits")).isDir(), made);
    // For Portable and Given not even the chosen folder itself is created.
    if (!made)
        QVERIFY(!QFileInfo::exists(folder));
    // A second start finds the folders there and leaves what they hold.
    if (made) {
        // One byte is written before the second call; a size still of 1 afterwards shows the
        // existing file was neither removed nor emptied.
        QFile keep(folder + QStringLiteral("/Characters/KTC01-01.ktc"));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        QCOMPARE(keep.write("x"), 1);
        keep.close();
        QVERIFY(PrepareAppFolder({kind, folder}));
        QCOMPARE(QFileInfo(keep.fileName()).size(), 1);
    }
}

void TestAppFolder::prepareFailsOnAFileInTheWay()
{
    const QString folder = path(QStringLiteral("blocked"));
    QVERIFY(QDir().mkpath(folder));
    // A plain file named Characters stands where a folder must be, so Characters/Portraits cannot
    // be made.
    QFile f(folder + QStringLiteral("/Characters"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QString failed;
    // Besides returning false, PrepareAppFolder reports through its second argument the path it
    // could not make.
    QVERIFY(!PrepareAppFolder({AppFolderKind::UserData, folder}, &failed));
    QCOMPARE(failed, folder + QStringLiteral("/Characters/Portraits"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since only files and folders are
// touched.
QTEST_GUILESS_MAIN(TestAppFolder)
#include "test_app_folder.moc"
