// Spell check on a real engine with the dictionary the build makes: a
// misspelt English word in a text field is marked, the page menu offers the
// suggestions and one replaces the word; Japanese text is not marked.

#include "webview/spellcheck.h"
#include "webview/twvview.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineContextMenuRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <unistd.h>

class TestSpellCheck : public QObject {
    Q_OBJECT
    QWebEngineProfile *profile = nullptr;
    TWVView *view = nullptr;
    QStringList menuTexts;
    QString choose; // the item to choose from the next menu, as a user would

    QVariant Run(const QString &script)
    {
        QVariant result;
        bool done = false;
        view->page()->runJavaScript(script, [&](const QVariant &v) {
            result = v;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            qWarning("no answer from the page to: %s", qPrintable(script));
        return result;
    }

    // The middle of a word of the field, in view coordinates.
    QPoint WordAt(const QString &word)
    {
        const QVariantList rect = Run(QStringLiteral(
            "(function () { var w = document.createTreeWalker(document.getElementById('ed'),"
            " NodeFilter.SHOW_TEXT); for (var n = w.nextNode(); n; n = w.nextNode()) {"
            " var i = n.data.indexOf('%1'); if (i < 0) continue; var r = document.createRange();"
            " r.setStart(n, i); r.setEnd(n, i + %2); var b = r.getBoundingClientRect();"
            " return [b.left + b.width / 2, b.top + b.height / 2]; } return null; })()")
                                      .arg(word)
                                      .arg(word.size()))
                                      .toList();
        return rect.size() == 2 ? QPoint(rect[0].toInt(), rect[1].toInt()) : QPoint();
    }

    // Right-clicks a word; the menu shown is recorded and closed again.
    void RightClick(const QPoint &at)
    {
        menuTexts.clear();
        QWidget *target = view->focusProxy() ? view->focusProxy() : view;
        QTest::mouseClick(target, Qt::RightButton, {}, at);
    }

private slots:
    void initTestCase()
    {
        // Chromium's sandbox refuses to start as root.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        NameSpellCheckDictionaryFolder();
        profile = new QWebEngineProfile(this);
        QVERIFY2(EnableSpellCheck(profile),
                 qPrintable(QStringLiteral("no dictionary in ") + SpellCheckDictionaryFolder()));
        QCOMPARE(profile->spellCheckLanguages(), QStringList{QStringLiteral("en-US")});

        view = new TWVView;
        view->setPage(new QWebEnginePage(profile, view));
        connect(view, &TWVView::ContextMenuRequested, this, [this](QMenu *menu) {
            for (QAction *action : menu->actions())
                menuTexts << action->text();
            QTimer::singleShot(0, menu, [this, menu] {
                for (QAction *action : menu->actions())
                    if (!choose.isEmpty() && action->text() == choose)
                        action->trigger();
                choose.clear();
                menu->close();
            });
        });
        view->resize(800, 300);
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        view->setHtml(QStringLiteral(
            "<html><body><div id='ed' contenteditable='true' spellcheck='true'"
            " style='font: 28px sans-serif; padding: 10px'>helo wrld これはてすとです</div>"
            "</body></html>"));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QVERIFY(loaded.wait(20000));
        view->setFocus();
        Run(QStringLiteral("document.getElementById('ed').focus()"));
    }

    void misspeltWordOffersSuggestions()
    {
        const QPoint at = WordAt(QStringLiteral("wrld"));
        QVERIFY(!at.isNull());
        // The checker marks the field once it has looked at it, a moment after
        // it got the focus.
        QString misspelt;
        for (int attempt = 0; attempt < 30 && misspelt.isEmpty(); ++attempt) {
            RightClick(at);
            QTRY_VERIFY_WITH_TIMEOUT(!menuTexts.isEmpty(), 5000);
            misspelt = view->lastContextMenuRequest()->misspelledWord();
            if (misspelt.isEmpty())
                QTest::qWait(500);
        }
        QCOMPARE(misspelt, QStringLiteral("wrld"));
        QVERIFY(view->lastContextMenuRequest()->spellCheckerSuggestions().contains("world"));
        QVERIFY2(menuTexts.contains(QStringLiteral("world")), qPrintable(menuTexts.join('|')));

        // Choosing the suggestion puts it in place of the word.
        choose = QStringLiteral("world");
        RightClick(at);
        QTRY_COMPARE_WITH_TIMEOUT(
            Run(QStringLiteral("document.getElementById('ed').textContent")).toString(),
            QStringLiteral("helo world これはてすとです"), 10000);
    }

    // Asked the same way, an English misspelling beside it is marked: so an
    // unmarked Japanese word is the checker's answer, not a missed click.
    void japaneseIsNotMarked_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("marked");
        QTest::newRow("English") << QStringLiteral("helo") << true;
        QTest::newRow("Japanese") << QStringLiteral("てすと") << false;
    }
    void japaneseIsNotMarked()
    {
        QFETCH(QString, word);
        QFETCH(bool, marked);
        const QPoint at = WordAt(word);
        QVERIFY(!at.isNull());
        RightClick(at);
        QTRY_VERIFY_WITH_TIMEOUT(!menuTexts.isEmpty(), 5000);
        QCOMPARE(view->lastContextMenuRequest()->misspelledWord(), marked ? word : QString());
        QCOMPARE(view->lastContextMenuRequest()->spellCheckerSuggestions().isEmpty(), !marked);
    }

    void cleanupTestCase()
    {
        delete view;
    }
};

QTEST_MAIN(TestSpellCheck)
#include "tst_spellcheck.moc"
