// The browser tab on a real engine: navigation held back until the browser
// and its page scripts are ready, no reload of the shown address, the
// remembered zoom step, and where pages that ask for a new window go.

#include "controls/tintlist.h"
#include "main/tedgsheet.h"
#include "main/tpopupnotice.h"
#include "main/tsiteline.h"
#include "settings/zabopst.h"
#include "tests/util/urlcatcher.h"
#include "webview/twvbrowser.h"
#include "webview/twvloader.h"
#include "webview/twvpage.h"
#include "webview/twvwindowparent.h"
#include "webview/txpagescripts.h"

#include <QApplication>
#include <algorithm>
#include <QBuffer>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

class PageServer : public QWebEngineUrlSchemeHandler {
public:
    struct Request {
        QString path;
        bool ready;
        int pending;
    };
    QList<Request> log;
    QHash<QString, QByteArray> pages;
    TEDGSheet *watched = nullptr;

    int count(const QString &path) const
    {
        return int(std::count_if(log.begin(), log.end(),
                                 [&](const Request &r) { return r.path == path; }));
    }
    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const QString path = job->requestUrl().path();
        log.append({path, watched && watched->Ready(), watched ? watched->PendingCount() : -1});
        auto *body = new QBuffer(job);
        body->setData(pages.value(path, "<html><head><title>t</title></head><body>page</body></html>"));
        job->reply("text/html", body);
    }
};

class TestTEDGSheet : public QObject {
    Q_OBJECT
    QTemporaryDir dataDir;
    TOption Options;
    TIntList ZoomStepList;
    PageServer server;
    UrlCatcher systemBrowser;
    QTabWidget pages;
    TWVLoader *loader = nullptr;

    TEDGSheet *newSheet(int tabIdx = -1)
    {
        auto *sheet = new TEDGSheet(&pages, Options, ZoomStepList, loader);
        sheet->FTabIDX = tabIdx;
        sheet->FAdHoc = tabIdx < 0;
        sheet->setPageControl(&pages);
        server.watched = sheet;
        return sheet;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dataDir.isValid());
        loader = new TWVLoader;
        loader->UserDataFolder = dataDir.path() + "/ZABCache";
        QVERIFY(loader->StartWebView2());
        QVERIFY(!loader->Initialized()); // only through the event loop
        QTRY_VERIFY(loader->Initialized());
        loader->Profile()->installUrlSchemeHandler("zabtest", &server);
        ZoomStepList.SetCount(9);
        for (int i = 0; i < 9; ++i)
            ZoomStepList.SetItems(i, -1);
        pages.resize(640, 480);
        pages.show();
    }

    void init()
    {
        Options = TOption();
        server.log.clear();
        server.pages.clear();
        systemBrowser.Clear();
    }

    void cleanup()
    {
        server.watched = nullptr;
        while (pages.count() > 0)
            delete pages.widget(0);
    }

    void cleanupTestCase()
    {
        delete loader;
    }

    void onlyLastPendingAddressLoads()
    {
        TEDGSheet *sheet = newSheet();
        sheet->Loaded();
        sheet->NavigateTo("zabtest://x/first");
        sheet->NavigateTo("zabtest://x/second");
        QVERIFY(!sheet->Ready());
        QCOMPARE(sheet->PendingURL(), QString("zabtest://x/second"));
        QTRY_COMPARE(server.count("/second"), 1);
        QTRY_COMPARE(sheet->WVB()->Source(), QString("zabtest://x/second"));
        QTest::qWait(300);
        QCOMPARE(server.count("/first"), 0);
        QVERIFY(sheet->PendingURL().isEmpty());
    }

    void shownAddressIsNotReloaded()
    {
        TEDGSheet *sheet = newSheet();
        sheet->Loaded();
        sheet->NavigateTo("zabtest://x/page");
        QTRY_COMPARE(server.count("/page"), 1);
        QTRY_COMPARE(sheet->WVB()->Source(), QString("zabtest://x/page"));
        sheet->NavigateTo("zabtest://x/page");
        QTest::qWait(300);
        QCOMPARE(server.count("/page"), 1);
        // Any difference, a trailing "/" included, navigates.
        sheet->NavigateTo("zabtest://x/page/");
        QTRY_COMPARE(server.count("/page/"), 1);
    }

    void scriptsRegisteredBeforeFirstNavigation_data()
    {
        QTest::addColumn<bool>("allOn");
        QTest::newRow("no script") << false;
        QTest::newRow("all") << true;
    }
    void scriptsRegisteredBeforeFirstNavigation()
    {
        QFETCH(bool, allOn);
        Options.HideSideBar = Options.HideADS = Options.RevCarousel = Options.RevProfTabs = allOn;
        Options.HideGrok = Options.HideWhoToFollow = Options.FollowingTab = Options.HideCounts = allOn;
        server.pages["/markers"] =
            "<html><head><script>document.title = [window.__zabHideSidebarInstalled,"
            "window.__zabHideAdsInstalled, window.__zabRevertCarouselInstalled,"
            "window.__zabRevertProfileTabsInstalled, window.__zabHideGrokInstalled,"
            "window.__zabHideWhoToFollowInstalled, window.__zabFollowingTabInstalled,"
            "window.__zabHideCountsInstalled].map(v => v === true ? 1 : 0).join('');"
            "</script></head><body></body></html>";
        TEDGSheet *sheet = newSheet();
        QSignalSpy created(sheet->WVB(), &TWVBrowser::OnAfterCreated);
        sheet->Loaded();
        sheet->NavigateTo("zabtest://x/markers");
        QTRY_COMPARE(created.count(), 1);
        // Right after creation the tab is still waiting for its confirmations.
        QCOMPARE(sheet->Ready(), !allOn);
        QTRY_COMPARE(server.count("/markers"), 1);
        QVERIFY(server.log.last().ready);
        QCOMPARE(server.log.last().pending, 0);
        // Registered for X's pages; this one is none of them, so none ran
        // (the end-to-end tests see them run in X's pages from the start).
        QCOMPARE(qobject_cast<TWVPage *>(sheet->WVB()->Page())->XScripts()->Scripts().size(),
                 allOn ? 8 : 0);
        QTRY_COMPARE(sheet->WVB()->DocumentTitle(), QString("00000000"));
    }

    void rememberedZoomStepForFixedTabsOnly_data()
    {
        QTest::addColumn<int>("tabIdx");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("fixed tab at 150%") << 2 << 9 << 9;
        QTest::newRow("fixed tab, none stored") << 2 << -1 << 6;
        QTest::newRow("ad-hoc tab") << -1 << 9 << 6;
    }
    void rememberedZoomStepForFixedTabsOnly()
    {
        QFETCH(int, tabIdx);
        QFETCH(int, stored);
        QFETCH(int, expected);
        for (int i = 0; i < 9; ++i)
            ZoomStepList.SetItems(i, stored);
        TEDGSheet *sheet = newSheet(tabIdx);
        sheet->Loaded();
        sheet->NavigateTo("zabtest://x/zoom");
        QTRY_VERIFY(sheet->Ready());
        QCOMPARE(sheet->WVB()->ZoomStep(), expected);
    }

    void newWindowGoesWhereTheSettingSays_data()
    {
        QTest::addColumn<int>("useOSBrowser");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<QString>("adHoc");
        QTest::addColumn<QString>("system");
        const QString web = "https://example.invalid/post/1";
        QTest::newRow("new tab") << 0 << web << true << web << "";
        QTest::newRow("system browser") << 1 << web << true << "" << web;
        QTest::newRow("file address never leaves") << 1 << "file:///etc/passwd" << true << "" << "";
        QTest::newRow("data address is never a page") << 0 << "data:text/html,<p>x" << true << ""
                                                       << "";
        QTest::newRow("nowhere") << 2 << web << true << "" << "";
        // Without a click: blocked; the notice opens it once, as a click would.
        QTest::newRow("script alone, new tab") << 0 << web << false << web << "";
        QTest::newRow("script alone, system browser") << 1 << web << false << "" << web;
        QTest::newRow("script alone, nowhere") << 2 << web << false << "" << "";
    }
    void newWindowGoesWhereTheSettingSays()
    {
        QFETCH(int, useOSBrowser);
        QFETCH(QString, target);
        QFETCH(bool, clicked);
        QFETCH(QString, adHoc);
        QFETCH(QString, system);
        Options.UseOSBrowser = useOSBrowser;
        server.pages["/links"] = "<html><head><title>links</title></head><body style='margin:0'>"
                                 "<a id=a target=_blank style='display:block;height:100px' href='"
                                 + target.toUtf8() + "'>link</a></body></html>";
        TEDGSheet *sheet = newSheet();
        QSignalSpy adHocSpy(sheet, &TEDGSheet::OpenAdHocTabRequested);
        sheet->Loaded();
        sheet->NavigateTo("zabtest://x/links");
        QTRY_COMPARE(sheet->WVB()->DocumentTitle(), QString("links"));
        if (clicked) {
            QWidget *surface = sheet->WVB()->View()->focusProxy();
            QVERIFY(surface);
            QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, 20));
        } else {
            sheet->WVB()->ExecuteScript("document.getElementById('a').click()", 0);
            QTRY_COMPARE(sheet->PopupNotice()->Address(), target);
            QVERIFY(!sheet->PopupNotice()->isHidden());
            // The page moves down below the notice.
            QCOMPARE(sheet->WindowParent()->y(), sheet->PopupNotice()->geometry().bottom() + 1);
            QTest::qWait(300);
            QCOMPARE(adHocSpy.count(), 0);
            QCOMPARE(systemBrowser.Opened(), QStringList());
            sheet->PopupNotice()->OpenButton()->click();
            QVERIFY(sheet->PopupNotice()->isHidden());
            // Below the line that names the site (the test pages are not X's).
            QCOMPARE(sheet->WindowParent()->y(), sheet->SiteLine()->geometry().bottom() + 1);
        }
        if (!adHoc.isEmpty()) {
            QTRY_COMPARE(adHocSpy.count(), 1);
            QCOMPARE(adHocSpy.at(0).at(0).toString(), adHoc);
        }
        if (!system.isEmpty())
            QCOMPARE(systemBrowser.Opened(1), QStringList{system});
        QTest::qWait(500);
        QCOMPARE(adHocSpy.count(), adHoc.isEmpty() ? 0 : 1);
        QCOMPARE(systemBrowser.Opened(), system.isEmpty() ? QStringList() : QStringList{system});
        QCOMPARE(pages.count(), 1); // the engine opened no window of its own
        if (clicked)
            QVERIFY(sheet->PopupNotice()->isHidden());
    }

    void selectionSearch_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("opened");
        QTest::newRow("text") << "a b&c" << "https://www.google.com/search?q=a+b%26c";
        QTest::newRow("nothing selected") << "" << "";
    }
    void selectionSearch()
    {
        QFETCH(QString, selected);
        QFETCH(QString, opened);
        server.pages["/select"] = "<html><head><title>sel</title></head><body><p id=p>"
                                  + selected.toHtmlEscaped().toUtf8() + "</p></body></html>";
        TEDGSheet *sheet = newSheet();
        QSignalSpy adHocSpy(sheet, &TEDGSheet::OpenAdHocTabRequested);
        sheet->Loaded();
        sheet->NavigateTo("zabtest://x/select");
        QTRY_COMPARE(sheet->WVB()->DocumentTitle(), QString("sel"));
        sheet->WVB()->ExecuteScript(
            "var r = document.createRange(); r.selectNodeContents(document.getElementById('p'));"
            "getSelection().removeAllRanges(); getSelection().addRange(r);", 0);

        // Every menu request replaces the search item of the one before.
        QMenu first, second, third;
        for (QMenu *menu : {&first, &second, &third})
            emit sheet->WVB()->OnContextMenuRequested(menu);
        QVERIFY(first.actions().isEmpty());
        QVERIFY(second.actions().isEmpty());
        QCOMPARE(third.actions().size(), 1);
        QCOMPARE(third.actions().at(0)->text(), QString("選択文字列を Google で検索"));

        third.actions().at(0)->trigger();
        if (opened.isEmpty()) {
            QTest::qWait(500);
            QCOMPARE(adHocSpy.count(), 0);
        } else {
            QTRY_COMPARE(adHocSpy.count(), 1);
            QCOMPARE(adHocSpy.at(0).at(0).toString(), opened);
        }
    }

    void engineMenuSpeaksJapanese_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("oneItem");
        QTest::newRow("page") << QPoint(300, 300) << "戻る";
        QTest::newRow("link") << QPoint(20, 20) << "リンクのアドレスをコピー";
        QTest::newRow("edit field") << QPoint(20, 120) << "貼り付け";
    }

    void engineMenuSpeaksJapanese()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, oneItem);
        Options.RMenuType = 0;
        server.pages["/engine-menu"] =
            "<html><head><title>engine</title></head><body style='margin:0'>"
            "<a href='/x' style='display:block;width:100px;height:60px'>link</a>"
            "<input style='position:absolute;left:0;top:100px;width:100px'>"
            "</body></html>";
        TEDGSheet *sheet = newSheet();
        sheet->Loaded();
        sheet->NavigateTo("zabtest://x/engine-menu");
        QTRY_COMPARE(sheet->WVB()->DocumentTitle(), QString("engine"));
        QWidget *surface = sheet->WVB()->View()->focusProxy();
        QVERIFY(surface);
        QTest::mousePress(surface, Qt::RightButton, {}, at);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QStringList english;
        QStringList captions;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            captions << action->text();
            // Names such as "Google" aside, every item says something in Japanese.
            const QString text = action->text();
            if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
                english << text;
        }
        menu->close();
        QTest::mouseRelease(surface, Qt::RightButton, {}, at);
        QVERIFY2(captions.contains(oneItem), qPrintable(captions.join(" | ")));
        QVERIFY2(english.isEmpty(), qPrintable(english.join(" | ")));
    }

    void ownMenuOpensOnRightButtonDown()
    {
        Options.RMenuType = 1;
        server.pages["/menu"] = "<html><head><title>menu</title></head><body>text</body></html>";
        TEDGSheet *sheet = newSheet();
        sheet->Loaded();
        sheet->NavigateTo("zabtest://x/menu");
        QTRY_COMPARE(sheet->WVB()->DocumentTitle(), QString("menu"));
        QVERIFY(!sheet->WVB()->DefaultContextMenusEnabled());
        QWidget *surface = sheet->WVB()->View()->focusProxy();
        QVERIFY(surface);
        QTest::mousePress(surface, Qt::RightButton, {}, QPoint(40, 30));
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList captions;
        for (QAction *action : menu->actions())
            captions << (action->isSeparator() ? "-" : action->text());
        QCOMPARE(captions, (QStringList{"戻る", "進む", "リロード", "-", "コピー", "すべて選択", "-",
                                        "選択文字列を Google で検索"}));
        menu->close();
        QTest::mouseRelease(surface, Qt::RightButton, {}, QPoint(40, 30));
    }
};

int main(int argc, char **argv)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QWebEngineUrlScheme scheme("zabtest");
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
    QApplication app(argc, argv);
    TestTEDGSheet test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tedgsheet.moc"
