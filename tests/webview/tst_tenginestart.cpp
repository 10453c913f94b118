// Starting the engine: what goes wrong reaches the window in the texts it
// gave, the environment that never comes later, a damaged permission file at
// once, a permission that cannot be written whenever it happens.

#include "webview/tenginestart.h"
#include "webview/tpermissionstore.h"
#include "webview/twvloader.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class TestTEngineStart : public QObject {
    Q_OBJECT
    const TEngineStart::Texts texts{"ENGINE FAILED: ", "NOT SAVED (%1)"};

    static void Write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void unmakeableDataFolderFailsInTheWindowsWords()
    {
        QTemporaryDir dir;
        Write(dir.filePath("plainfile"), "x"); // no folder can be made inside it
        TWVLoader loader;
        TEngineStart engine(&loader, texts);
        QSignalSpy failed(&engine, &TEngineStart::Failed);
        QSignalSpy problem(&engine, &TEngineStart::PermissionsProblem);
        engine.Start({dir.filePath("plainfile/ZABCache"), QString(), false, 1});
        QCOMPARE(failed.count(), 0); // said through the event loop, once connected everywhere
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(!loader.ErrorMessage().isEmpty());
        QCOMPARE(failed.at(0).at(0).toString(), "ENGINE FAILED: " + loader.ErrorMessage());
        QVERIFY(!loader.Initialized());

        // An answer that cannot be kept is said with its reason.
        QSignalSpy saveFailed(loader.PermissionStore(), &TPermissionStore::SaveFailed);
        QVERIFY(!loader.PermissionStore()->Remember(QUrl("https://x.com"),
                                                    TPermissionKind::Notifications, true));
        QCOMPARE(saveFailed.count(), 1);
        QCOMPARE(problem.count(), 1);
        QCOMPARE(problem.at(0).at(0).toString(),
                 QString("NOT SAVED (%1)").arg(saveFailed.at(0).at(0).toString()));
    }

    void damagedPermissionFileIsSaidAtTheStart()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath("ZABCache");
        QVERIFY(QDir().mkpath(data));
        Write(data + "/permissions.json", "not json");
        TWVLoader loader;
        TEngineStart engine(&loader, texts);
        QSignalSpy problem(&engine, &TEngineStart::PermissionsProblem);
        engine.Start({data, QString(), false, 1});
        QCOMPARE(problem.count(), 1);
        QVERIFY(!loader.PermissionStore()->LoadProblem().isEmpty());
        QCOMPARE(problem.at(0).at(0).toString(), loader.PermissionStore()->LoadProblem());
        QTRY_VERIFY(loader.Initialized()); // the engine starts all the same
    }
};

QTEST_MAIN(TestTEngineStart)
#include "tst_tenginestart.moc"
