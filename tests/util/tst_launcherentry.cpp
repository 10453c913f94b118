// The unread count on the dock's launcher: the signal as docks read it, on a
// private session bus; nothing at all without a bus.

#include "util/launcherentry.h"
#include "util/unreadcount.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

class Dock : public QObject {
    Q_OBJECT
public:
    QList<QPair<QString, QVariantMap>> updates;
public slots:
    void Update(const QString &appUri, const QVariantMap &properties)
    {
        updates.append({appUri, properties});
    }
};

class TestLauncherEntry : public QObject {
    Q_OBJECT
    QProcess bus;
    QTemporaryDir runtime;

private slots:
    void noBusNoSignal()
    {
        // Runs first: the session bus, once asked for, stays for the process.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        TLauncherEntry entry;
        QVERIFY(!entry.Publish({3, false}));
    }

    void publishedToTheDock()
    {
        bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
        if (!bus.waitForStarted(5000))
            QSKIP("dbus-daemon is not installed");
        QTRY_VERIFY_WITH_TIMEOUT(bus.canReadLine(), 10000);
        const QByteArray address = bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        QDBusConnection listener =
            QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("dock"));
        QVERIFY(listener.isConnected());
        Dock dock;
        TLauncherEntry entry;
        QVERIFY(entry.ObjectPath().startsWith(QLatin1String("/com/canonical/unity/launcherentry/")));
        QVERIFY(listener.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                 QStringLiteral("Update"), &dock,
                                 SLOT(Update(QString, QVariantMap))));

        QVERIFY(entry.Publish({4, false}));
        QTRY_COMPARE(dock.updates.size(), 1);
        QCOMPARE(dock.updates[0].first, QStringLiteral("application://zab.desktop"));
        QCOMPARE(dock.updates[0].second.value("count").toLongLong(), 4);
        QCOMPARE(dock.updates[0].second.value("count-visible").toBool(), true);

        QVERIFY(entry.Publish({}));
        QTRY_COMPARE(dock.updates.size(), 2);
        QCOMPARE(dock.updates[1].second.value("count-visible").toBool(), false);
    }

    void cleanupTestCase()
    {
        if (bus.state() != QProcess::NotRunning) {
            bus.terminate();
            bus.waitForFinished(5000);
        }
    }
};

QTEST_GUILESS_MAIN(TestLauncherEntry)
#include "tst_launcherentry.moc"
