// One program per data folder: a second start from the folder, whatever its
// temp folder, is refused and asks the first to come forward; the folder is
// free again once the first has gone.

#include "util/singleinstance.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

// The first instance, answering from a thread of its own as another process would.
class FirstInstance {
public:
    explicit FirstInstance(const QString &folder) : FInstance(new TSingleInstance(folder))
    {
        FThread.start();
        FInstance->moveToThread(&FThread);
    }
    ~FirstInstance()
    {
        QMetaObject::invokeMethod(FInstance, [this] { delete FInstance; }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
    }
    bool TryBecomePrimary()
    {
        bool primary = false;
        QMetaObject::invokeMethod(FInstance, [&] { primary = FInstance->TryBecomePrimary(); },
                                  Qt::BlockingQueuedConnection);
        return primary;
    }
    // Makes the first stop answering for a while, as a hung program.
    void Hang(int ms)
    {
        QMetaObject::invokeMethod(FInstance, [ms] { QThread::msleep(ms); });
    }
    TSingleInstance *operator->() const { return FInstance; }
    TSingleInstance *get() const { return FInstance; }

private:
    QThread FThread;
    TSingleInstance *FInstance;
};

class TestSingleInstance : public QObject {
    Q_OBJECT
    QTemporaryDir root;

private slots:
    void secondStartHandsOver_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("lockInFolder");
        QVERIFY(root.isValid());
        QTest::newRow("short path") << root.filePath("short") << true;
        // Too long a path for a local socket in the folder.
        QTest::newRow("long path") << root.filePath(QString(120, QLatin1Char('d'))) << true;
        // No file can be made there (as a folder that is not writable).
        QTest::newRow("no lock in the folder") << root.filePath("missing/folder") << false;
    }
    void secondStartHandsOver()
    {
        QFETCH(QString, folder);
        QFETCH(bool, lockInFolder);
        if (lockInFolder)
            QVERIFY(QDir().mkpath(folder));
        const QByteArray tmp = qgetenv("TMPDIR");
        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir runtime; // made for the owner alone, as the runtime folder must be
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QTemporaryDir firstTmp, secondTmp;

        qputenv("TMPDIR", firstTmp.path().toLocal8Bit());
        auto first = std::make_unique<FirstInstance>(folder);
        QVERIFY(first->TryBecomePrimary());
        // In the folder when its path is short enough, then in the user's
        // runtime folder; never a name in /tmp itself.
        const QStringList names = (*first)->ServerNames();
        const bool inFolder = names.first() == QFileInfo(folder).absoluteFilePath() + "/ZAB.sock";
        QCOMPARE(inFolder, folder.size() < 100);
        QCOMPARE(QFileInfo(names.at(inFolder ? 1 : 0)).absolutePath(), runtime.path());
        for (const QString &name : names)
            QVERIFY2(QFileInfo(name).absolutePath() != "/tmp", qPrintable(name));
        QCOMPARE(QFileInfo((*first)->LockPath()).absolutePath() == QFileInfo(folder).absoluteFilePath(),
                 lockInFolder);
        QSignalSpy raised((*first).get(), &TSingleInstance::ActivationRequested);

        qputenv("TMPDIR", secondTmp.path().toLocal8Bit());
        // The addresses of the second start reach the first as given.
        const QStringList addresses{"https://x.com/i/status/20?s=1#top",
                                    QString::fromUtf8("https://example.com/a b/\u691c\u7d22")};
        {
            TSingleInstance second(folder);
            QVERIFY(!second.TryBecomePrimary(addresses));
            QCOMPARE(second.HandOverError(), QString());
        }
        QTRY_COMPARE(raised.count(), 1);
        QCOMPARE(raised.at(0).at(0).toStringList(), addresses);

        first.reset();
        TSingleInstance next(folder);
        QVERIFY(next.TryBecomePrimary());
        if (runtimeBefore.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtimeBefore);
        if (tmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmp);
    }

    // A first that holds the folder but does not answer is no silent success:
    // the second says why it ends.
    void hungFirstIsSaid()
    {
        const QString folder = root.filePath("hung");
        QVERIFY(QDir().mkpath(folder));
        FirstInstance first(folder);
        QVERIFY(first.TryBecomePrimary());
        first.Hang(3500); // longer than the second waits for an answer
        TSingleInstance second(folder);
        QVERIFY(!second.TryBecomePrimary());
        QVERIFY2(second.HandOverError().startsWith(QStringLiteral("ZAB は既に起動していますが、応答がありません")),
                 qPrintable(second.HandOverError()));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
