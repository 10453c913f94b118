// The rules of the page scripts: the built-in ones, and a user's copy that
// replaces them only when it can stand in for them.

#include "main/tpagerules.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray BuiltInText()
{
    QFile file(QStringLiteral(":/scripts/rules.json"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The built-in rules with one text replaced.
QByteArray Edited(const QByteArray &from, const QByteArray &to)
{
    QByteArray text = BuiltInText();
    return text.replace(from, to);
}
}

class TestTPageRules : public QObject {
    Q_OBJECT
private slots:
    void builtInRulesHaveEverySection()
    {
        const TPageRules rules = TPageRules::BuiltIn();
        for (const char *section : {"hidesidebar", "hideads", "hidegrok", "hidewhotofollow",
                                    "followingtab", "hidecounts", "navunread"})
            QVERIFY2(!rules.Section(QLatin1String(section)).isEmpty(), section);
        QVERIFY(TPageRules::Mismatch(QJsonDocument::fromJson(BuiltInText()).object()).isEmpty());
    }

    // What the user's file holds, whether it is used, and what the error names.
    void userCopy_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<none>": no file; "<dir>": a folder of that name
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("error");
        const QByteArray promoted = "\"promoted\": \"[data-testid=\\\"placementTracking\\\"]\"";
        QTest::newRow("no file") << QByteArray("<none>") << false << "";
        QTest::newRow("mended selector")
            << Edited(promoted, "\"promoted\": \"[data-testid=\\\"adMark\\\"]\"") << true << "";
        QTest::newRow("a longer list and a key of its own")
            << Edited("\"styleId\"", "\"mine\": 1, \"styleId\"")
                   .replace("\"header[role=\\\"banner\\\"]\"", "\"header[role=\\\"banner\\\"]\", \"aside\"")
            << true << "";
        QTest::newRow("not JSON") << QByteArray("{ \"hideads\": ") << false << "JSON";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << false << "JSON";
        QTest::newRow("key missing") << Edited(",\n        " + promoted, "") << false << "hideads.promoted";
        QTest::newRow("kind changed")
            << Edited("\"wrappers\": 2", "\"wrappers\": \"2\"") << false << "hidewhotofollow.wrappers";
        QTest::newRow("a list item of another kind")
            << Edited("\"hide\": [\n            \"nav", "\"hide\": [\n            3, \"nav")
            << false << "hidesidebar.hide[0]";
        QTest::newRow("unreadable") << QByteArray("<dir>") << false << "ZAB.rules.json";
    }
    void userCopy()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, used);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("ZAB.rules.json"));
        if (content == "<dir>") {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ZAB.rules.json")));
        } else if (content != "<none>") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QString said;
        const TPageRules rules = TPageRules::Load(folder.path(), &said);
        QCOMPARE(rules.FromUser(), used);
        if (error.isEmpty()) {
            QCOMPARE(said, QString());
        } else {
            QVERIFY2(said.contains(error), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("組み込み")), qPrintable(said));
            // Refused as a whole: the built-in rules, untouched.
            QCOMPARE(rules.Section(QStringLiteral("hideads")),
                     TPageRules::BuiltIn().Section(QStringLiteral("hideads")));
        }
        if (content.startsWith("{") && used)
            QCOMPARE(rules.Section(QStringLiteral("hideads")),
                     QJsonDocument::fromJson(content).object().value(QStringLiteral("hideads")).toObject());
    }

    void fillPutsTheSectionInPlace()
    {
        const QString script = TPageRules::BuiltIn().Fill(QStringLiteral("var X = ZAB_RULES; f(X);"),
                                                          QStringLiteral("hideads"));
        QVERIFY(script.startsWith(QStringLiteral("var X = {")));
        QVERIFY(script.contains(QStringLiteral("\"promoted\":\"[data-testid=\\\"placementTracking\\\"]\"")));
        QVERIFY(script.endsWith(QStringLiteral("}; f(X);")));
    }
};

QTEST_MAIN(TestTPageRules)
#include "tst_tpagerules.moc"
