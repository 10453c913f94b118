// The question before an address goes to another program: what it names,
// its default answer, one question at a time, and when nothing is asked.

#include "main/texternalappprompt.h"
#include "settings/zabopst.h"
#include "tests/util/urlcatcher.h"

#include <QPushButton>
#include <QTest>

class TestTExternalAppPrompt : public QObject {
    Q_OBJECT
    UrlCatcher catcher;
    QWidget window;
    TOption Options;

private slots:
    void initTestCase() { window.show(); }
    void init()
    {
        Options = TOption();
        catcher.Clear();
    }
    void cleanup()
    {
        delete TExternalAppPrompt::Current();
    }

    void answers_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("yes");
        QTest::newRow("mail, open") << "mailto:a@example.com" << "メール" << true;
        QTest::newRow("program's own, cancel") << "foo://bar/baz" << "foo" << false;
        // Shown as spelt, not drawn as "x.com/live@".
        QTest::newRow("right-to-left override") << "foo://x.com%E2%80%AE@evil/" << "foo" << false;
    }
    void answers()
    {
        QFETCH(QString, url);
        QFETCH(QString, kind);
        QFETCH(bool, yes);
        TExternalAppPrompt *prompt = TExternalAppPrompt::Ask(&window, QUrl(url), Options);
        QVERIFY(prompt);
        QVERIFY(prompt->isVisible());
        QVERIFY(!prompt->isModal());
        QVERIFY(prompt->text().contains(url));
        QVERIFY(prompt->text().contains("(" + kind + ")"));
        QCOMPARE(prompt->defaultButton()->text(), QString("キャンセル"));
        QCOMPARE(prompt->escapeButton(), prompt->defaultButton());
        // A second request while the question is open is not asked.
        QVERIFY(!TExternalAppPrompt::Ask(&window, QUrl("mailto:other@example.com"), Options));
        QCOMPARE(catcher.Opened(), QStringList());
        if (yes)
            prompt->OpenButton()->click();
        else
            QTest::keyClick(prompt, Qt::Key_Escape);
        QTRY_VERIFY(!TExternalAppPrompt::Current());
        QCOMPARE(catcher.Opened(yes ? 1 : 0), yes ? QStringList{url} : QStringList());
    }

    void nothingAsked_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("useOSBrowser");
        QTest::newRow("open nothing setting") << "mailto:a@example.com" << 2;
        QTest::newRow("file") << "file:///etc/passwd" << 0;
        QTest::newRow("data") << "data:text/html,<p>x" << 1;
        QTest::newRow("web address") << "https://x.com/" << 1;
    }
    void nothingAsked()
    {
        QFETCH(QString, url);
        QFETCH(int, useOSBrowser);
        Options.UseOSBrowser = useOSBrowser;
        QVERIFY(!TExternalAppPrompt::Ask(&window, QUrl(url), Options));
        QCOMPARE(catcher.Opened(), QStringList());
    }

    void settingChangedWhileAskingSendsNothing()
    {
        TExternalAppPrompt *prompt =
            TExternalAppPrompt::Ask(&window, QUrl("mailto:a@example.com"), Options);
        QVERIFY(prompt);
        Options.UseOSBrowser = 2;
        prompt->OpenButton()->click();
        QTRY_VERIFY(!TExternalAppPrompt::Current());
        QCOMPARE(catcher.Opened(), QStringList());
    }
};

QTEST_MAIN(TestTExternalAppPrompt)
#include "tst_texternalappprompt.moc"
