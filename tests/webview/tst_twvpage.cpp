// A page's alert, confirm and prompt on a real engine: the page gets the
// user's answer (an alert's page goes on at once), the dialog names the page's origin, and a browser deleted
// while its page waits for an answer ends the dialog without harm.

#include "webview/tdialogguard.h"
#include "webview/twvbrowser.h"
#include "webview/twvloader.h"
#include "webview/twvwindowparent.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineProfile>

#include <functional>

namespace {
QDialog *OpenDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}
}

class TestTWVPage : public QObject {
    Q_OBJECT
    QTemporaryDir dataDir;
    QWidget owner;
    TWVWindowParent *parent = nullptr;
    TWVBrowser *browser = nullptr;
    TWVLoader *loader = nullptr;

    // Calls `act` on the first dialog that shows. The dialog runs inside the
    // engine's call, so only a timer firing in its loop can answer it.
    static QTimer *whenDialogShows(QObject *context, const std::function<void(QDialog *)> &act)
    {
        auto *poll = new QTimer(context);
        poll->callOnTimeout([poll, act] {
            if (QDialog *dialog = OpenDialog()) {
                poll->deleteLater();
                poll->stop();
                act(dialog);
            }
        });
        poll->start(50);
        return poll;
    }

    // Runs a script whose value is the page's answer to the dialog it opens.
    QString runWithDialog(const QString &script, const std::function<void(QDialog *)> &answer,
                          QString *title = nullptr)
    {
        QSignalSpy done(browser, &TWVBrowser::OnExecuteScriptCompleted);
        QPointer<QTimer> poll = whenDialogShows(browser, [&](QDialog *dialog) {
            if (title)
                *title = dialog->windowTitle();
            answer(dialog);
        });
        browser->ExecuteScript(script, 1);
        const bool answered = done.wait(10000);
        // An alert is not waited for: its message shows after the page went on.
        (void)QTest::qWaitFor([&] { return poll.isNull(); }, 5000); // no dialog: none to wait for
        delete poll.data(); // still waiting when no dialog showed
        return answered ? done.last().at(1).toString() : QStringLiteral("<no result>");
    }

    void newBrowser()
    {
        browser = new TWVBrowser(loader, &owner);
        QSignalSpy created(browser, &TWVBrowser::OnAfterCreated);
        QVERIFY(browser->CreateBrowser(parent));
        QVERIFY(created.wait(10000));
        QSignalSpy loaded(browser->Page(), &QWebEnginePage::loadFinished);
        browser->ShowHtml(QStringLiteral("<html><body>page</body></html>"),
                          QStringLiteral("https://example.com/a/b?c"));
        QVERIFY(loaded.wait(10000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dataDir.isValid());
        loader = new TWVLoader;
        loader->UserDataFolder = dataDir.path() + "/ZABCache";
        QVERIFY(loader->StartWebView2());
        QTRY_VERIFY_WITH_TIMEOUT(loader->Initialized(), 10000);
        owner.resize(400, 300);
        parent = new TWVWindowParent(&owner);
        parent->resize(400, 300);
        owner.show();
        newBrowser();
    }

    void cleanupTestCase()
    {
        delete browser;
        delete parent;
        delete loader;
    }

    void pageGetsTheAnswer_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("result");
        QTest::newRow("alert") << "String(alert('hi'))" << "ok" << "\"undefined\"";
        QTest::newRow("confirm ok") << "confirm('sure?')" << "ok" << "true";
        QTest::newRow("confirm cancel") << "confirm('sure?')" << "cancel" << "false";
        QTest::newRow("prompt typed") << "prompt('name?', 'x')" << "type 名前" << "\"名前\"";
        QTest::newRow("prompt cancel") << "prompt('name?', 'x')" << "cancel" << "null";
    }
    void pageGetsTheAnswer()
    {
        QFETCH(QString, script);
        QFETCH(QString, answer);
        QFETCH(QString, result);
        QString title;
        const QString got = runWithDialog(script, [&](QDialog *dialog) {
            if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
                if (answer.startsWith("type ")) {
                    input->setTextValue(answer.mid(5));
                    input->accept();
                } else {
                    input->reject();
                }
            } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                box->button(answer == "ok" ? QMessageBox::Ok : QMessageBox::Cancel)->click();
            }
        }, &title);
        QCOMPARE(got, result);
        QCOMPARE(title, QStringLiteral("https://example.com"));
        QVERIFY(!TDialogGuard::IsOpen());
    }

    void scriptReportsItsOutcome_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("result");
        QTest::newRow("value") << "document.title = 'a'; 6 * 7" << 0 << "42";
        QTest::newRow("no value") << "var zabUnused = 1" << 0 << "null";
        QTest::newRow("undefined") << "undefined" << 0 << "null";
        QTest::newRow("ends in a comment") << "'x' // done" << 0 << "\"x\"";
        QTest::newRow("throws") << "throw new Error('boom')" << 1 << "\"Error: boom\"";
        QTest::newRow("type error") << "null.x" << 1
                                    << "\"TypeError: Cannot read properties of null (reading 'x')\"";
        QTest::newRow("syntax error") << "1 +" << 2 << "null";
        QTest::newRow("breaks out of the guard") << "} {" << 2 << "null";
    }
    void scriptReportsItsOutcome()
    {
        QFETCH(QString, script);
        QFETCH(int, errorCode);
        QFETCH(QString, result);
        QSignalSpy done(browser, &TWVBrowser::OnExecuteScriptCompleted);
        QVERIFY(browser->ExecuteScript(script, 7));
        QVERIFY(done.wait(10000));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toInt(), errorCode);
        QCOMPARE(done.at(0).at(1).toString(), result);
        QCOMPARE(done.at(0).at(2).toInt(), 7);
    }

    void browserDeletedWhileItsPageWaits()
    {
        QPointer<QWidget> view = browser->View();
        QPointer<QWebEnginePage> page = browser->Page();
        QPointer<QDialog> shown;
        // As a tab close by a click while the dialog's loop runs.
        whenDialogShows(this, [&](QDialog *dialog) {
            shown = dialog;
            delete browser;
            browser = nullptr;
        });
        browser->ExecuteScript(QStringLiteral("while (true) alert('again')"), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!browser, 10000);
        // The view went once the engine's call had returned; the alert loop
        // of the page showed no further dialog.
        QTRY_VERIFY_WITH_TIMEOUT(!view, 5000);
        QVERIFY(!page);
        QVERIFY(!shown || !shown->isVisible());
        QVERIFY(!OpenDialog());
        QVERIFY(!TDialogGuard::IsOpen());
        // A new browser in the same place works as before.
        newBrowser();
        QCOMPARE(runWithDialog("confirm('again?')",
                               [](QDialog *d) {
                                   qobject_cast<QMessageBox *>(d)->button(QMessageBox::Ok)->click();
                               }),
                 QStringLiteral("true"));
    }
};

QTEST_MAIN(TestTWVPage)
#include "tst_twvpage.moc"
