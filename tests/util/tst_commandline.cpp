// The command line: what --help and --version answer, what turns the engine's
// diagnostics on, and what must be left to Qt and to the engine.

#include "util/commandline.h"

#include <QTest>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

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
            // The versions of the libraries in use, not of those built against.
            QCOMPARE(line.Answer(), QStringLiteral("ZAB 0.43\nQt %1\nChromium %2\n")
                                        .arg(qVersion(), qWebEngineChromiumVersion()));
        } else if (answer == QLatin1String("help")) {
            QVERIFY2(line.Answer().startsWith(QLatin1String("Usage: zab [options] [address...]\n")), qPrintable(line.Answer()));
            for (const char *option : {"--help", "--version", "--verbose", "ZAB_VERBOSE", "--webEngineArgs"})
                QVERIFY2(line.Answer().contains(QLatin1String(option)), option);
        } else {
            QCOMPARE(line.Answer(), QString());
        }
    }

    // What a desktop passes for %U, beside words that belong to Qt.
    void addresses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("addresses");
        const QString post = QStringLiteral("https://x.com/i/status/20");
        QTest::newRow("one") << QStringList{post} << QStringList{post};
        QTest::newRow("several, in order")
            << QStringList{post, "--verbose", "http://example.com/a b", "mailto:a@example.com"}
            << QStringList{post, "http://example.com/a b", "mailto:a@example.com"};
        QTest::newRow("values of Qt's options")
            << QStringList{"-stylesheet", "a.qss", "-display", ":0", "-platform", "xcb", post}
            << QStringList{post};
        QTest::newRow("no scheme, drive letter") << QStringList{"x.com/home", "C:\\x", ""}
                                                 << QStringList{};
        QTest::newRow("engine's") << QStringList{"--webEngineArgs", post} << QStringList{};
    }

    void addresses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, addresses);
        QCOMPARE(TCommandLine(QStringList{"zab"} + arguments).Addresses(), addresses);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
