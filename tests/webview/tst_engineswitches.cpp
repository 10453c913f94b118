// The engine switches ZAB puts into QTWEBENGINE_CHROMIUM_FLAGS: the user's own
// switches survive (the engine ignores --webEngineArgs once that variable is
// set) and win over our defaults, in an order the engine parses back right.

#include "webview/engineswitches.h"

#include <QTest>

class TestEngineSwitches : public QObject {
    Q_OBJECT
private slots:
    void composes_data()
    {
        QTest::addColumn<QString>("defaults");
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QByteArray>("expected");
        const QStringList none{"ZAB"};
        QTest::newRow("nothing") << "" << QByteArray() << none << "" << QByteArray();
        QTest::newRow("defaults before the user's variable")
            << "--log-level=3" << QByteArray(" --log-level=0 ") << none << "--disable-gpu"
            << QByteArray("--log-level=3 --log-level=0 --disable-gpu");
        QTest::newRow("arguments after --webEngineArgs, quoted when blank")
            << "--log-level=3" << QByteArray()
            << QStringList{"ZAB", "--verbose", "-platform", "xcb", "--webEngineArgs",
                           "--remote-debugging-port=9222", "--host-resolver-rules=MAP a 127.0.0.1"}
            << ""
            << QByteArray("--log-level=3 --remote-debugging-port=9222 "
                          "\"--host-resolver-rules=MAP a 127.0.0.1\"");
        QTest::newRow("variable and arguments both kept")
            << "" << QByteArray("--disable-gpu") << QStringList{"ZAB", "--webEngineArgs", "--lang=en"}
            << "--blink-settings=preferredColorScheme=0"
            << QByteArray("--disable-gpu --lang=en --blink-settings=preferredColorScheme=0");
    }

    void composes()
    {
        QFETCH(QString, defaults);
        QFETCH(QByteArray, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, own);
        QFETCH(QByteArray, expected);
        QCOMPARE(ComposeEngineSwitches(defaults, environment, arguments, own), expected);
    }
};

QTEST_GUILESS_MAIN(TestEngineSwitches)
#include "tst_engineswitches.moc"
