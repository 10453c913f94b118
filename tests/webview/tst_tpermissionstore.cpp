#include "webview/tpermissionstore.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Decision = TPermissionStore::Decision;

class tst_TPermissionStore : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString PathOf(const QString &name) const { return dir.filePath(name); }

    static void Write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static QJsonObject Origins(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object().value("origins").toObject();
    }

private slots:
    void roundTripAcrossRuns()
    {
        const QString path = PathOf("round/permissions.json"); // folder made on first write
        {
            TPermissionStore store(path);
            QVERIFY(store.IsEmpty());
            QVERIFY(store.Remember(QUrl("https://x.com/home"), TPermissionKind::Notifications, true));
            QVERIFY(store.Remember(QUrl("https://x.com"), TPermissionKind::CameraAndMicrophone, false));
            QVERIFY(store.Remember(QUrl("http://127.0.0.1:8080/a"), TPermissionKind::Geolocation, true));
            // A later answer replaces the earlier one.
            QVERIFY(store.Remember(QUrl("https://x.com"), TPermissionKind::Notifications, false));
        }
        TPermissionStore again(path);
        QCOMPARE(again.Lookup(QUrl("https://X.COM:443/notifications"), TPermissionKind::Notifications),
                 Decision::Block);
        QCOMPARE(again.Lookup(QUrl("https://x.com"), TPermissionKind::CameraAndMicrophone), Decision::Block);
        // Kinds and origins are apart: camera alone, another port, another scheme.
        QCOMPARE(again.Lookup(QUrl("https://x.com"), TPermissionKind::Camera), Decision::None);
        QCOMPARE(again.Lookup(QUrl("http://127.0.0.1:8080"), TPermissionKind::Geolocation), Decision::Allow);
        QCOMPARE(again.Lookup(QUrl("http://127.0.0.1:8081"), TPermissionKind::Geolocation), Decision::None);
        QCOMPARE(again.Lookup(QUrl("http://x.com"), TPermissionKind::Notifications), Decision::None);
        QCOMPARE(again.Entries().size(), 3);
    }

    void badFileGivesEmptyStore_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not json") << QByteArray("origins: x.com allow\n");
        QTest::newRow("cut short") << QByteArray("{\"version\":1,\"origins\":{\"https://x.com\":{\"notif");
        QTest::newRow("array") << QByteArray("[{\"https://x.com\":\"allow\"}]");
        QTest::newRow("wrong values")
            << QByteArray("{\"origins\":{\"https://x.com\":{\"notifications\":true,\"camera\":\"yes\"},"
                          "\"not an origin\":{\"notifications\":\"allow\"},\"https://y.com\":\"allow\"}}");
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00{\x00\"", 6);
    }

    void badFileGivesEmptyStore()
    {
        QFETCH(QByteArray, bytes);
        const QString path = PathOf("bad.json");
        Write(path, bytes);
        TPermissionStore store(path);
        QVERIFY(store.IsEmpty());
        QCOMPARE(store.Lookup(QUrl("https://x.com"), TPermissionKind::Notifications), Decision::None);
        // The next answer replaces the bad file with a good one.
        QVERIFY(store.Remember(QUrl("https://x.com"), TPermissionKind::Notifications, true));
        QCOMPARE(TPermissionStore(path).Lookup(QUrl("https://x.com"), TPermissionKind::Notifications),
                 Decision::Allow);
    }

    void kindsOfALaterVersionSurvive()
    {
        const QString path = PathOf("later.json");
        Write(path, "{\"version\":2,\"origins\":{\"https://x.com\":{\"midi\":\"allow\"}}}");
        TPermissionStore store(path);
        QVERIFY(store.Entries().isEmpty());
        QVERIFY(store.Remember(QUrl("https://x.com"), TPermissionKind::Microphone, true));
        const QJsonObject site = Origins(path).value("https://x.com").toObject();
        QCOMPARE(site.value("midi").toString(), QStringLiteral("allow"));
        QCOMPARE(site.value("microphone").toString(), QStringLiteral("allow"));
    }

    void forgetAll()
    {
        const QString path = PathOf("forget.json");
        TPermissionStore store(path);
        store.Remember(QUrl("https://x.com"), TPermissionKind::Notifications, true);
        store.Remember(QUrl("https://y.com"), TPermissionKind::ScreenCapture, false);
        QSignalSpy forgotten(&store, &TPermissionStore::Forgotten);
        QVERIFY(store.ForgetAll());
        QVERIFY(store.IsEmpty());
        QCOMPARE(forgotten.size(), 1);
        QCOMPARE(forgotten.at(0).at(0).value<QList<TPermissionStore::Entry>>().size(), 2);
        QVERIFY(Origins(path).isEmpty());
        QVERIFY(TPermissionStore(path).IsEmpty());
    }

    void unwritableFileKeepsTheAnswerForTheRun()
    {
        Write(PathOf("plainfile"), "x");
        TPermissionStore store(PathOf("plainfile/permissions.json"));
        QVERIFY(!store.Remember(QUrl("https://x.com"), TPermissionKind::Notifications, true));
        QCOMPARE(store.Lookup(QUrl("https://x.com"), TPermissionKind::Notifications), Decision::Allow);
    }

    void originWithoutHostIsNeverRemembered()
    {
        TPermissionStore store(PathOf("nohost.json"));
        QVERIFY(!store.Remember(QUrl("data:text/html,hi"), TPermissionKind::Notifications, true));
        QVERIFY(store.IsEmpty());
        QVERIFY(!QFile::exists(PathOf("nohost.json")));
    }
};

QTEST_GUILESS_MAIN(tst_TPermissionStore)
#include "tst_tpermissionstore.moc"
