// Where the settings file and the browser data go: beside the executable when
// its folder is writable and not a system folder, else the user's XDG folders.

#include "util/zabdatalocation.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestZabDataLocation : public QObject {
    Q_OBJECT
    QTemporaryDir FHome;

private slots:
    void initTestCase()
    {
        QVERIFY(FHome.isValid());
        qputenv("HOME", FHome.path().toLocal8Bit());
    }

    void chooses_data()
    {
        QTest::addColumn<QString>("exeDir");
        QTest::addColumn<bool>("xdgSet");
        QTest::addColumn<bool>("portable");
        // A copied build: data beside it.
        QTest::newRow("writable folder") << "writable" << true << true;
        // Installed under /usr: never written there, not even by root.
        QTest::newRow("system folder") << "/usr/bin" << true << false;
        QTest::newRow("missing folder") << "/proc/zab-no-such-folder" << true << false;
        QTest::newRow("XDG variables unset") << "/usr/bin" << false << false;
    }

    void chooses()
    {
        QFETCH(QString, exeDir);
        QFETCH(bool, xdgSet);
        QFETCH(bool, portable);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        if (exeDir == QLatin1String("writable"))
            exeDir = work.path();
        const QString config = xdgSet ? work.filePath("cfg") : FHome.filePath(".config");
        const QString data = xdgSet ? work.filePath("data") : FHome.filePath(".local/share");
        if (xdgSet) {
            qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
            qputenv("XDG_DATA_HOME", data.toLocal8Bit());
        } else {
            qunsetenv("XDG_CONFIG_HOME");
            qunsetenv("XDG_DATA_HOME");
        }

        const TZabDataLocation where = ZabDataLocationFor(exeDir);

        QCOMPARE(where.Portable, portable);
        if (portable) {
            QCOMPARE(where.ConfigDir, exeDir);
            QCOMPARE(where.DataDir, exeDir);
            QVERIFY(!QFileInfo::exists(config));
            return;
        }
        QCOMPARE(where.ConfigDir, config + "/ZAB");
        QCOMPARE(where.DataDir, data + "/ZAB");
        // Created, and private: the browser data holds the log-in cookies.
        for (const QString &dir : {where.ConfigDir, where.DataDir}) {
            QVERIFY2(QFileInfo(dir).isDir(), qPrintable(dir));
            QCOMPARE(QFileInfo(dir).permissions() & 0x0077, QFileDevice::Permissions());
        }
    }
};

QTEST_GUILESS_MAIN(TestZabDataLocation)
#include "tst_zabdatalocation.moc"
