// The engine switches ZAB puts into QTWEBENGINE_CHROMIUM_FLAGS, read back as
// the engine reads them (split at blanks outside quotes, a later switch of a
// name wins): the user's own switches survive (the engine ignores
// --webEngineArgs once that variable is set) and win over our defaults, and
// an argument with blanks stays one argument.

#include "webview/engineswitches.h"

#include <QMap>
#include <QProcess>
#include <QTest>

namespace {
// name -> value in effect; "" for a switch without a value.
QMap<QString, QString> InEffect(const QByteArray &switches)
{
    QMap<QString, QString> effect;
    for (const QString &argument : QProcess::splitCommand(QString::fromLocal8Bit(switches))) {
        const qsizetype equal = argument.indexOf(QLatin1Char('='));
        effect.insert(argument.left(equal), equal < 0 ? QString() : argument.mid(equal + 1));
    }
    return effect;
}
} // namespace

class TestEngineSwitches : public QObject {
    Q_OBJECT
private slots:
    void composes_data()
    {
        using Effect = QMap<QString, QString>;
        QTest::addColumn<QString>("defaults");
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("own");
        QTest::addColumn<Effect>("expected");
        const QStringList none{"ZAB"};
        QTest::newRow("nothing") << "" << QByteArray() << none << "" << Effect{};
        QTest::newRow("the user's variable wins over our defaults")
            << "--log-level=3 --disable-logging" << QByteArray(" --log-level=0 ") << none
            << "--disable-gpu"
            << Effect{{"--log-level", "0"}, {"--disable-logging", ""}, {"--disable-gpu", ""}};
        QTest::newRow("arguments after --webEngineArgs, one argument with blanks")
            << "--log-level=3" << QByteArray()
            << QStringList{"ZAB", "--verbose", "-platform", "xcb", "--webEngineArgs",
                           "--remote-debugging-port=9222", "--host-resolver-rules=MAP a 127.0.0.1",
                           "--log-level=1"}
            << ""
            << Effect{{"--log-level", "1"}, {"--remote-debugging-port", "9222"},
                      {"--host-resolver-rules", "MAP a 127.0.0.1"}};
        QTest::newRow("variable and arguments both kept, arguments last")
            << "" << QByteArray("--disable-gpu --lang=de")
            << QStringList{"ZAB", "--webEngineArgs", "--lang=en"}
            << "--blink-settings=preferredColorScheme=0"
            << Effect{{"--disable-gpu", ""}, {"--lang", "en"},
                      {"--blink-settings", "preferredColorScheme=0"}};
    }

    void composes()
    {
        QFETCH(QString, defaults);
        QFETCH(QByteArray, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, own);
        using Effect = QMap<QString, QString>;
        QFETCH(Effect, expected);
        QCOMPARE(InEffect(ComposeEngineSwitches(defaults, environment, arguments, own)), expected);
    }
};

QTEST_GUILESS_MAIN(TestEngineSwitches)
#include "tst_engineswitches.moc"
