// Which addresses a page may load, which stay out, and which go to another
// program only after the user's yes; and the program kind the question names.

#include "webview/schemepolicy.h"

#include <QTest>
#include <QUrl>

Q_DECLARE_METATYPE(TSchemeAction)

class TestSchemePolicy : public QObject {
    Q_OBJECT
private slots:
    void action_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("byProgram");
        QTest::addColumn<bool>("servedHere");
        QTest::addColumn<TSchemeAction>("expected");
        const auto Load = TSchemeAction::Load;
        const auto Refuse = TSchemeAction::Refuse;
        const auto Ask = TSchemeAction::AskSystem;
        QTest::newRow("https page") << "https://x.com/home" << true << false << false << Load;
        QTest::newRow("http frame") << "HTTP://example.com/" << false << false << false << Load;
        QTest::newRow("mail") << "mailto:a@example.com" << true << false << false << Ask;
        QTest::newRow("telephone") << "tel:+81-3-0000" << true << false << false << Ask;
        QTest::newRow("program's own") << "foo://bar/baz" << true << false << false << Ask;
        QTest::newRow("upper-case mail") << "MAILTO:a@example.com" << true << false << false << Ask;
        QTest::newRow("program's own in a frame") << "foo://bar" << false << false << false << Refuse;
        QTest::newRow("file") << "file:///etc/passwd" << true << false << false << Refuse;
        QTest::newRow("file by the program") << "file:///etc/passwd" << true << true << false << Refuse;
        QTest::newRow("file in a frame") << "file:///etc/passwd" << false << false << false << Refuse;
        QTest::newRow("javascript") << "javascript:alert(1)" << true << false << false << Refuse;
        QTest::newRow("view-source") << "view-source:https://x.com/" << true << false << false << Refuse;
        QTest::newRow("engine settings") << "chrome://settings" << true << false << false << Refuse;
        QTest::newRow("engine tools") << "devtools://devtools/" << true << false << false << Refuse;
        QTest::newRow("resources") << "qrc:/icons/zab.png" << true << false << false << Refuse;
        QTest::newRow("data page by a page") << "data:text/html,<script>1</script>" << true << false << false << Refuse;
        QTest::newRow("data frame") << "data:text/html,<p>hi" << false << false << false << Load;
        QTest::newRow("data page by the program") << "data:text/html,<p>error" << true << true << false << Load;
        QTest::newRow("blob page by a page") << "blob:https://x.com/0b1c" << true << false << false << Refuse;
        QTest::newRow("blob frame") << "blob:https://x.com/0b1c" << false << false << false << Load;
        QTest::newRow("empty frame") << "about:blank" << false << false << false << Load;
        QTest::newRow("empty page") << "about:blank" << true << false << false << Load;
        QTest::newRow("srcdoc frame") << "about:srcdoc" << false << false << false << Load;
        QTest::newRow("other about page") << "about:version" << true << false << false << Refuse;
        QTest::newRow("served by the program") << "zabtest://x/page" << true << false << true << Load;
        QTest::newRow("no scheme") << "x.com/home" << true << false << false << Refuse;
        QTest::newRow("nothing") << "" << true << false << false << Refuse;
    }
    void action()
    {
        QFETCH(QString, url);
        QFETCH(bool, mainFrame);
        QFETCH(bool, byProgram);
        QFETCH(bool, servedHere);
        QFETCH(TSchemeAction, expected);
        TNavigationFacts facts;
        facts.MainFrame = mainFrame;
        facts.ByProgram = byProgram;
        facts.ServedHere = servedHere;
        QCOMPARE(SchemeAction(QUrl(url), facts), expected);
    }

    void programKind_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("kind");
        QTest::newRow("mail") << "mailto:a@example.com" << "メール";
        QTest::newRow("telephone") << "tel:117" << "電話";
        QTest::newRow("program's own, by its scheme") << "Foo://bar" << "foo";
    }
    void programKind()
    {
        QFETCH(QString, url);
        QFETCH(QString, kind);
        QCOMPARE(SchemeProgramKind(QUrl(url)), kind);
    }
};

QTEST_GUILESS_MAIN(TestSchemePolicy)
#include "tst_schemepolicy.moc"
