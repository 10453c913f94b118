// The shutdown signals reach the event loop; when they cannot be taken over,
// the program says so instead of ending without its settings later.

#include "util/shutdownsignals.h"

#include <QTest>

#include <csignal>
#include <sys/resource.h>

class TestShutdownSignals : public QObject {
    Q_OBJECT
private slots:
    void failureIsSaidThenSignalsArrive()
    {
        int calls = 0;
        // No file descriptor left for the hand-over.
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &old), 0);
        rlimit none = old;
        none.rlim_cur = 0;
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &none), 0);
        QTest::ignoreMessage(QtWarningMsg, "ZAB: no orderly end on SIGTERM, SIGINT or SIGHUP: "
                                           "socketpair: Too many open files");
        const bool installed = InstallShutdownSignals([&] { ++calls; });
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &old), 0);
        QVERIFY(!installed);

        QVERIFY(InstallShutdownSignals([&] { ++calls; }));
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            const int before = calls;
            QCOMPARE(::raise(signal), 0);
            QTRY_COMPARE(calls, before + 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestShutdownSignals)
#include "tst_shutdownsignals.moc"
