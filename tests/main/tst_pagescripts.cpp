// The page scripts run in a real engine, injected at document creation into
// the main world, on small pages served by the test itself.

#include "main/pagescripts.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSignalSpy>
#include <QTest>

#include "webview/documentscript.h"
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <memory>
#include <unistd.h>

namespace {

const QByteArray Scheme = "zabtest";

enum { HideSideBar = 1, HideAds = 2, RevCarousel = 4, RevProfTabs = 8, AllScripts = 15 };

class PageServer : public QWebEngineUrlSchemeHandler
{
public:
    QHash<QString, QByteArray> pages; // path -> HTML

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const auto it = pages.constFind(job->requestUrl().path());
        if (it == pages.constEnd()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *body = new QBuffer(job);
        body->setData(*it);
        body->open(QIODevice::ReadOnly);
        job->reply("text/html", body);
    }
};

QByteArray Page(const QByteArray &body, const QByteArray &head = QByteArray())
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">" + head + "</head><body>" + body
        + "</body></html>";
}

// One post of the timeline: an article inside a cell, with the author spans first.
QByteArray Post(const QByteArray &label, const QByteArray &cellId = "cellInnerDivider",
                const QByteArray &articleId = "tweet")
{
    return "<div id=\"cell\" data-testid=\"" + cellId + "\"><div><article id=\"post\" data-testid=\""
        + articleId + "\"><div><span>Name</span><span>@name</span></div><div>" + label
        + "</div><div><span>Text of the post</span></div></article></div></div>";
}

// The page's feature switches where the page keeps them: on the React props of
// the root's first element, which the page renders after the document exists.
// The page's own isTrue tells how it was called.
const QByteArray ReactApp = R"(<div id="react-root"></div><script>
var sw = { isTrue: function (name) { return 'page:' + name + (this === sw ? ':method' : ':plain'); } };
var app = document.createElement('div');
app['__reactFiber$k3j'] = { children: { props: {} } };
app['__reactProps$k3j'] = { children: { props: { children: { props:
    { contextProviderProps: { featureSwitches: sw } } } } } };
document.getElementById('react-root').appendChild(app);
</script>)";

const QString AskSwitches = QStringLiteral(
    "['rweb_media_carousel_enabled', 'responsive_web_profile_redesign_enabled', 'other']"
    ".map(function (n) { return String(sw.isTrue(n)); }).join('|')");

} // namespace

class TestPageScripts : public QObject
{
    Q_OBJECT

private:
    QWebEngineProfile *profile = nullptr;
    QWebEngineView *view = nullptr;
    PageServer server;
    int pageNo = 0;

    bool open(const QByteArray &html, int scripts, const QString &before = QString());
    QVariant js(const QString &code);

private slots:
    void initTestCase();
    void cleanupTestCase();

    void textsMatchFiles();
    void inPlaceBeforePageScripts();
    void sideBar_data();
    void sideBar();
    void adPosts_data();
    void adPosts();
    void postExaminedOnce();
    void featureSwitches_data();
    void featureSwitches();
    void rerunDoesNotPatchTwice();
    void markedWindowLeftAlone();
};

// Loads the page with the chosen scripts registered; `before` runs ahead of them.
bool TestPageScripts::open(const QByteArray &html, int scripts, const QString &before)
{
    auto *page = new QWebEnginePage(profile, view);
    if (!before.isEmpty())
        page->scripts().insert(DocumentCreationScript(QStringLiteral("before"), before));
    for (int order = 0; order < PageScriptCount(); ++order) {
        if (scripts & (1 << order))
            page->scripts().insert(DocumentCreationScript(QString::number(order), PageScriptText(order)));
    }
    QWebEnginePage *old = view->page();
    view->setPage(page);
    if (old && old->profile() == profile)
        delete old;

    const QString path = QStringLiteral("/page%1.html").arg(++pageNo);
    server.pages.insert(path, html);
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    page->load(QUrl(QString::fromLatin1(Scheme) + QStringLiteral("://site") + path));
    return loaded.wait(20000) && loaded.first().first().toBool();
}

QVariant TestPageScripts::js(const QString &code)
{
    struct Result { bool done = false; QVariant value; };
    auto result = std::make_shared<Result>();
    view->page()->runJavaScript(code, [result](const QVariant &value) {
        result->value = value;
        result->done = true;
    });
    QDeadlineTimer deadline(10000);
    while (!result->done && !deadline.hasExpired())
        QTest::qWait(5);
    return result->value;
}

void TestPageScripts::initTestCase()
{
    profile = new QWebEngineProfile(this); // off the record
    profile->installUrlSchemeHandler(Scheme, &server);
    view = new QWebEngineView;
    view->resize(800, 600);
    view->show();
}

void TestPageScripts::cleanupTestCase()
{
    delete view; // and its page, before the profile
    delete profile;
}

void TestPageScripts::textsMatchFiles()
{
    const QString dir = QDir::cleanPath(QStringLiteral(ZAB_TEST_DATA "/../../main/scripts"));
    const char *const files[] = {"hidesidebar.js", "hideads.js", "revertcarousel.js",
                                 "revertproftabs.js"};
    QCOMPARE(PageScriptCount(), 4);
    for (int order = 0; order < 4; ++order) {
        QFile file(dir + QLatin1Char('/') + QLatin1String(files[order]));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QCOMPARE(PageScriptText(order).toUtf8(), file.readAll());
    }
    QVERIFY(PageScriptText(-1).isEmpty());
    QVERIFY(PageScriptText(4).isEmpty());
}

void TestPageScripts::inPlaceBeforePageScripts()
{
    const QByteArray head = "<script>window.seen = [window.__zabHideSidebarInstalled,"
                            " window.__zabHideAdsInstalled, window.__zabRevertCarouselInstalled,"
                            " window.__zabRevertProfileTabsInstalled].join(',');</script>";
    QVERIFY(open(Page("", head), AllScripts));
    QCOMPARE(js(QStringLiteral("window.seen")).toString(), QStringLiteral("true,true,true,true"));
}

void TestPageScripts::sideBar_data()
{
    QTest::addColumn<QString>("pageDoes");
    QTest::newRow("nothing") << QString();
    QTest::newRow("removes the style")
        << QStringLiteral("document.getElementById('zab-hide-sidebar').remove();");
    QTest::newRow("replaces the head")
        << QStringLiteral("document.documentElement.replaceChild("
                          "document.createElement('head'), document.head);");
}

void TestPageScripts::sideBar()
{
    QFETCH(QString, pageDoes);
    const QByteArray body = "<header role=\"banner\" id=\"banner\">X</header>"
                            "<nav aria-label=\"Primary\" id=\"primary\">Home</nav>"
                            "<nav aria-label=\"Secondary\" id=\"secondary\">More</nav>"
                            "<header id=\"plain\">Title</header>";
    QVERIFY(open(Page(body), AllScripts));
    const QString displays = QStringLiteral(
        "['banner', 'primary', 'secondary', 'plain'].map(function (id) {"
        " return getComputedStyle(document.getElementById(id)).display; }).join(',')"
        " + ' styles:' + document.querySelectorAll('#zab-hide-sidebar').length");
    const QString expected = QStringLiteral("none,none,block,block styles:1");
    QTRY_COMPARE(js(displays).toString(), expected);

    if (!pageDoes.isEmpty()) {
        QCOMPARE(js(pageDoes + QStringLiteral(" document.getElementById('zab-hide-sidebar') === null"))
                     .toBool(), true);
        QTRY_COMPARE(js(displays).toString(), expected);
    }
}

void TestPageScripts::adPosts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected"); // cell display | post display | post mark

    QTest::newRow("広告") << Post("<span>広告</span>") << "none||1";
    QTest::newRow("Promoted with blanks") << Post("<span>\n  Promoted\u00a0 </span>") << "none||1";
    QTest::newRow("Ad") << Post("<span>Ad</span>") << "none||1";
    QTest::newRow("Ad in nested spans") << Post("<span><span>Ad</span></span>") << "none||1";
    QTest::newRow("no cell divider") << Post("<span>Ad</span>", "cellOther") << "|none|1";
    QTest::newRow("Ads") << Post("<span>Ads</span>") << "||1";
    QTest::newRow("ad") << Post("<span>ad</span>") << "||1";
    QTest::newRow("label inside a sentence") << Post("<span>An Ad here</span>") << "||1";
    QTest::newRow("label outside a span") << Post("<b>Ad</b>") << "||1";
    QTest::newRow("not a post") << Post("<span>Ad</span>", "cellInnerDivider", "card") << "||";
}

void TestPageScripts::adPosts()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QVERIFY(open(Page(body), AllScripts));
    QTRY_COMPARE(js(QStringLiteral(
                        "var c = document.getElementById('cell'), p = document.getElementById('post');"
                        " c.style.display + '|' + p.style.display + '|'"
                        " + (p.getAttribute('data-zab-ad-checked') || '')"))
                     .toString(),
                 expected);
}

// Posts arrive while the page runs; each is judged once, by what it holds
// when first seen.
void TestPageScripts::postExaminedOnce()
{
    QVERIFY(open(Page("<main id=\"timeline\"></main>"), HideAds));
    const QString add = QStringLiteral(
        "var d = document.createElement('div'); d.innerHTML = %1;"
        " d.firstChild.id = '%2'; document.getElementById('timeline').appendChild(d.firstChild);");
    const auto addPost = [&](const char *cell, const QByteArray &label) {
        const QString html = QString::fromUtf8(Post(label)).replace(QLatin1Char('\''), QLatin1String("\\'"));
        js(add.arg(QLatin1Char('\'') + html + QLatin1Char('\''), QLatin1String(cell)));
    };
    const QString state = QStringLiteral(
        "Array.prototype.map.call(document.getElementById('timeline').children, function (c) {"
        " var post = c.matches('article') ? c : c.querySelector('article');"
        " return c.id + ':' + (c.style.display || 'shown') + ':'"
        " + (post.getAttribute('data-zab-ad-checked') || '-'); }).join(' ')");

    addPost("late", "<span>Sponsor</span>");
    QTRY_COMPARE(js(state).toString(), QStringLiteral("late:shown:1"));

    js(QStringLiteral("var s = document.createElement('span'); s.textContent = 'Ad';"
                      " document.querySelector('#late article').appendChild(s);"));
    addPost("ad", "<span>Ad</span>");
    QTRY_COMPARE(js(state).toString(), QStringLiteral("late:shown:1 ad:none:1"));

    // A post added on its own, without a cell around it.
    js(QStringLiteral("var d = document.createElement('div');"
                      " d.innerHTML = '<article id=\"bare\" data-testid=\"tweet\"><span>Ad</span></article>';"
                      " document.getElementById('timeline').appendChild(d.firstChild);"));
    QTRY_COMPARE(js(state).toString(), QStringLiteral("late:shown:1 ad:none:1 bare:none:1"));
}

void TestPageScripts::featureSwitches_data()
{
    QTest::addColumn<int>("scripts");
    QTest::addColumn<QString>("expected");

    QTest::newRow("neither") << 0
        << "page:rweb_media_carousel_enabled:method|"
           "page:responsive_web_profile_redesign_enabled:method|page:other:method";
    QTest::newRow("carousel") << int(RevCarousel)
        << "false|page:responsive_web_profile_redesign_enabled:plain|page:other:plain";
    QTest::newRow("profile tabs") << int(RevProfTabs)
        << "page:rweb_media_carousel_enabled:plain|false|page:other:plain";
    QTest::newRow("both, chained") << int(RevCarousel | RevProfTabs) << "false|false|page:other:plain";
    QTest::newRow("all four") << int(AllScripts) << "false|false|page:other:plain";
}

void TestPageScripts::featureSwitches()
{
    QFETCH(int, scripts);
    QFETCH(QString, expected);
    QVERIFY(open(Page(ReactApp), scripts));
    QTRY_COMPARE(js(AskSwitches).toString(), expected);
}

void TestPageScripts::rerunDoesNotPatchTwice()
{
    QVERIFY(open(Page(ReactApp), AllScripts));
    QTRY_COMPARE(js(AskSwitches).toString(), QStringLiteral("false|false|page:other:plain"));
    js(QStringLiteral("window.patchedIsTrue = sw.isTrue;"));
    for (int order = 0; order < PageScriptCount(); ++order)
        js(PageScriptText(order));
    js(QStringLiteral("document.body.appendChild(document.createElement('p'));"));
    QCOMPARE(js(QStringLiteral("sw.isTrue === window.patchedIsTrue")).toBool(), true);
}

void TestPageScripts::markedWindowLeftAlone()
{
    const QString markers = QStringLiteral(
        "window.__zabHideSidebarInstalled = true; window.__zabHideAdsInstalled = true;"
        " window.__zabRevertCarouselInstalled = true; window.__zabRevertProfileTabsInstalled = true;");
    const QByteArray body = "<nav aria-label=\"Primary\" id=\"primary\">Home</nav>"
        + Post("<span>Ad</span>") + ReactApp;
    QVERIFY(open(Page(body), AllScripts, markers));
    // Let the page change once more so any observer would have run.
    js(QStringLiteral("document.body.appendChild(document.createElement('p'));"));
    QCOMPARE(js(QStringLiteral(
                    "getComputedStyle(document.getElementById('primary')).display"
                    " + '|' + document.querySelectorAll('style').length"
                    " + '|' + document.getElementById('cell').style.display"
                    " + '|' + document.querySelectorAll('[data-zab-ad-checked]').length"))
                 .toString(),
             QStringLiteral("block|0||0"));
    QCOMPARE(js(AskSwitches).toString(),
             QStringLiteral("page:rweb_media_carousel_enabled:method|"
                            "page:responsive_web_profile_redesign_enabled:method|page:other:method"));
}

int main(int argc, char *argv[])
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QWebEngineUrlScheme scheme(Scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestPageScripts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagescripts.moc"
