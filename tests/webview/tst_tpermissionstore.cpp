#include "webview/tpermissionstore.h"

#include "tests/util/unprivileged.h"

#include <QDir>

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
        QTest::addColumn<bool>("damaged"); // kept aside, and said so
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not json") << QByteArray("origins: x.com allow\n") << true;
        QTest::newRow("cut short") << QByteArray("{\"version\":1,\"origins\":{\"https://x.com\":{\"notif")
                                   << true;
        QTest::newRow("array") << QByteArray("[{\"https://x.com\":\"allow\"}]") << true;
        QTest::newRow("wrong values")
            << QByteArray("{\"origins\":{\"https://x.com\":{\"notifications\":true,\"camera\":\"yes\"},"
                          "\"not an origin\":{\"notifications\":\"allow\"},\"https://y.com\":\"allow\"}}")
            << false;
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00{\x00\"", 6) << true;
    }

    void badFileGivesEmptyStore()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        QTemporaryDir folder;
        const QString path = folder.filePath("bad.json");
        Write(path, bytes);
        TPermissionStore store(path);
        QVERIFY(store.IsEmpty());
        // A damaged file is not lost: it is kept aside under a dated name.
        const QStringList aside = QDir(folder.path()).entryList({"bad.json.broken-20*"});
        QCOMPARE(aside.size(), damaged ? 1 : 0);
        if (damaged) {
            QVERIFY(!QFile::exists(path));
            QFile kept(folder.filePath(aside.at(0)));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), bytes);
            QVERIFY2(store.LoadProblem().contains(kept.fileName()), qPrintable(store.LoadProblem()));
            // Said once: the next start finds no damaged file.
            QCOMPARE(TPermissionStore(path).LoadProblem(), QString());
        } else {
            QCOMPARE(store.LoadProblem(), QString());
        }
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
        QSignalSpy failed(&store, &TPermissionStore::SaveFailed);
        QVERIFY(!store.Remember(QUrl("https://x.com"), TPermissionKind::Notifications, true));
        QCOMPARE(store.Lookup(QUrl("https://x.com"), TPermissionKind::Notifications), Decision::Allow);
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.at(0).at(0).toString().contains(PathOf("plainfile/permissions.json")));
    }

    // Forgetting that cannot reach the file forgets nothing; a file that
    // cannot be read is never written over.
    void failedWritesLoseNothing()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("permissions.json");
        {
            TPermissionStore store(path);
            QVERIFY(store.Remember(QUrl("https://x.com"), TPermissionKind::Notifications, true));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        // Readable, but neither the file nor its folder writable for the user.
        QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x5555));
        QFile::setPermissions(path, QFileDevice::Permissions(0x4444));
        auto forget = [&] {
            TPermissionStore store(path);
            QSignalSpy forgotten(&store, &TPermissionStore::Forgotten);
            QVERIFY(!store.ForgetAll());
            QVERIFY(!store.LastError().isEmpty());
            QCOMPARE(forgotten.size(), 0);
            QCOMPARE(store.Lookup(QUrl("https://x.com"), TPermissionKind::Notifications), Decision::Allow);
        };
        auto unreadable = [&] {
            TPermissionStore store(path);
            QVERIFY(store.LoadProblem().contains(path));
            QVERIFY(!store.Remember(QUrl("https://y.com"), TPermissionKind::Camera, false));
        };
        auto run = geteuid() == 0 ? RunAsNobody : [](const std::function<void()> &f) { f(); };
        run(forget);
        QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777));
        QFile::setPermissions(path, {});
        run(unreadable);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"permissions.json"});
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
