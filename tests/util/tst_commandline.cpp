// The command line: what --help and --version answer, what turns the engine's
// diagnostics on, and what must be left to Qt and to the engine.

#include "util/commandline.h"

#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("env");
        QTest::addColumn<QString>("answer"); // "help", "version" or ""
        QTest::addColumn<bool>("verbose");
        QTest::newRow("nothing") << QStringList{} << QByteArray() << "" << false;
        QTest::newRow("--help") << QStringList{"--help"} << QByteArray() << "help" << false;
        QTest::newRow("-h") << QStringList{"-h"} << QByteArray() << "help" << false;
        QTest::newRow("--version") << QStringList{"--version"} << QByteArray() << "version" << false;
        QTest::newRow("-v") << QStringList{"-v"} << QByteArray() << "version" << false;
        QTest::newRow("--verbose") << QStringList{"--verbose"} << QByteArray() << "" << true;
        QTest::newRow("ZAB_VERBOSE=1") << QStringList{} << QByteArray("1") << "" << true;
        QTest::newRow("ZAB_VERBOSE=0") << QStringList{} << QByteArray("0") << "" << false;
        // Qt's own single-dash options hold the letters v and h.
        QTest::newRow("Qt options") << QStringList{"-reverse", "-stylesheet", "a.qss"} << QByteArray()
                                    << "" << false;
        // The engine's switches are no error, and what follows
        // --webEngineArgs is the engine's even when it looks like ours.
        QTest::newRow("engine switch") << QStringList{"--remote-debugging-port=9222"} << QByteArray()
                                       << "" << false;
        QTest::newRow("after --webEngineArgs")
            << QStringList{"--webEngineArgs", "--help", "--verbose"} << QByteArray() << "" << false;
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, env);
        QFETCH(QString, answer);
        QFETCH(bool, verbose);
        if (env.isNull())
            qunsetenv("ZAB_VERBOSE");
        else
            qputenv("ZAB_VERBOSE", env);

        const TCommandLine line(QStringList{"/usr/bin/zab"} + arguments);

        QCOMPARE(line.Verbose(), verbose);
        if (answer == QLatin1String("version")) {
            QCOMPARE(line.Answer(), QStringLiteral("ZAB 0.43\n"));
        } else if (answer == QLatin1String("help")) {
            QVERIFY2(line.Answer().startsWith(QLatin1String("Usage: zab [options]\n")), qPrintable(line.Answer()));
            for (const char *option : {"--help", "--version", "--verbose", "ZAB_VERBOSE", "--webEngineArgs"})
                QVERIFY2(line.Answer().contains(QLatin1String(option)), option);
        } else {
            QCOMPARE(line.Answer(), QString());
        }
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
