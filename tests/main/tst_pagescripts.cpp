// The page scripts run in a real engine, injected at document creation into
// the main world, on small pages served by the test itself.

#include "main/pagescripts.h"
#include "main/tpagerules.h"
#include "main/userpagefiles.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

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
// The origin of the test's pages; "zabtest://other" is another one.
const QString Origin = QStringLiteral("zabtest://site");

enum {
    HideSideBar = 1, HideAds = 2, RevCarousel = 4, RevProfTabs = 8, FirstFour = 15,
    HideGrok = 16, HideWhoToFollow = 32, FollowingTab = 64, HideCounts = 128, AllScripts = 255
};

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

QByteArray Page(const QByteArray &body, const QByteArray &head = QByteArray(),
               const QByteArray &lang = QByteArray())
{
    const QByteArray html = lang.isEmpty() ? "<html>" : "<html lang=\"" + lang + "\">";
    return "<!DOCTYPE html>" + html + "<head><meta charset=\"utf-8\">" + head + "</head><body>"
        + body + "</body></html>";
}

// A timeline as X draws it: cells around the posts with a separator after
// each. The first cell holds the post under test (#post in #cell, followed by
// #sep); the last is an ordinary post (#next) that must stay.
struct Timeline {
    QByteArray label;         // inside the post under test
    QByteArray cell;          // data-testid of its cell
    QByteArray around;        // data-testid of a wrapper between cell and post
    QByteArray article;       // data-testid of the post
    bool separatorCell;       // the separator sits in a cell of its own

    Timeline(const QByteArray &label = QByteArray(), const QByteArray &cell = "cellInnerDiv",
             const QByteArray &around = QByteArray(), const QByteArray &article = "tweet",
             bool separatorCell = false)
        : label(label), cell(cell), around(around), article(article), separatorCell(separatorCell)
    {
    }

    QByteArray html() const
    {
        const QByteArray separator = separatorCell
            ? "<div id=\"sep\" data-testid=\"cellInnerDiv\"><div role=\"separator\"></div></div>"
            : "<div id=\"sep\" role=\"separator\"></div>";
        QByteArray post = "<article id=\"post\" data-testid=\"" + article
            + "\"><div><span>Name</span><span>@name</span></div><div>" + label
            + "</div><div><span>Text of the post</span></div></article>";
        if (!around.isEmpty())
            post = "<div data-testid=\"" + around + "\">" + post + "</div>";
        return "<div id=\"timeline\"><div id=\"cell\" data-testid=\"" + cell + "\"><div>" + post
            + "</div></div>" + separator
            + "<div data-testid=\"cellInnerDiv\"><article id=\"next\" data-testid=\"tweet\">"
              "<span>Someone</span><span>Advertising is fun</span></article></div></div>";
    }
};

// Whether each element shows (a box on screen), as "id:1 id:0 ...".
QString Shown(const QStringList &ids)
{
    return QStringLiteral("[%1].map(function (id) { var e = document.getElementById(id);"
                          " return id + ':' + (e && e.getClientRects().length > 0 ? 1 : 0); }).join(' ')")
        .arg(QLatin1Char('\'') + ids.join(QLatin1String("', '")) + QLatin1Char('\''));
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

Q_DECLARE_METATYPE(Timeline)

class TestPageScripts : public QObject
{
    Q_OBJECT

private:
    QWebEngineProfile *profile = nullptr;
    QWebEngineView *view = nullptr;
    PageServer server;
    int pageNo = 0;

    // Loads the page with the chosen scripts registered; `before` runs ahead of
    // them, `after` behind them; `at` is the page's address (a fresh one when empty).
    bool open(const QByteArray &html, int scripts, const QString &before = QString(),
              const QStringList &after = QStringList(), QString at = QString());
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
    void pageChangesLater();
    void newSwitches_data();
    void newSwitches();
    void grokEntries_data();
    void grokEntries();
    void otherAds();
    void followingSort();
    void followingTab_data();
    void followingTab();
    void userFiles_data();
    void userFiles();
    void userFilesRead();
    void featureSwitches_data();
    void featureSwitches();
    void featureSwitchesStopWatching();
    void rerunDoesNotPatchTwice();
    void markedWindowLeftAlone();
};

bool TestPageScripts::open(const QByteArray &html, int scripts, const QString &before,
                           const QStringList &after, QString at)
{
    auto *page = new QWebEnginePage(profile, view);
    if (!before.isEmpty())
        page->scripts().insert(DocumentCreationScript(QStringLiteral("before"), before));
    for (int order = 0; order < PageScriptCount(); ++order) {
        if (scripts & (1 << order))
            page->scripts().insert(DocumentCreationScript(QString::number(order), PageScriptText(order)));
    }
    for (const QString &script : after)
        page->scripts().insert(DocumentCreationScript(QStringLiteral("after"), script));
    QWebEnginePage *old = view->page();
    view->setPage(page);
    if (old && old->profile() == profile)
        delete old;

    if (at.isEmpty())
        at = Origin + QStringLiteral("/page%1.html").arg(++pageNo);
    server.pages.insert(QUrl(at).path(), html);
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    page->load(QUrl(at));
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
    const char *const files[] = {"hidesidebar.js", "hideads.js",      "featureswitch.js",
                                 "featureswitch.js", "hidegrok.js",  "hidewhotofollow.js",
                                 "followingtab.js", "hidecounts.js"};
    // The scripts with the built-in rules in place: the texts hold X's markup
    // only through them.
    const char *const rules[] = {"hidesidebar", "hideads", nullptr, nullptr, "hidegrok",
                                 "hidewhotofollow", "followingtab", "hidecounts"};
    QCOMPARE(PageScriptCount(), 8);
    for (int order = 0; order < 8; ++order) {
        QFile file(dir + QLatin1Char('/') + QLatin1String(files[order]));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString text = QString::fromUtf8(file.readAll());
        const char *section = rules[order];
        QCOMPARE(text.contains(QLatin1String("ZAB_RULES")), section != nullptr);
        // The two feature switches share their source, called with their own names.
        if (order == 2 || order == 3)
            QVERIFY(PageScriptText(order).startsWith(text.trimmed()));
        else
            QCOMPARE(PageScriptText(order),
                     section ? TPageRules::BuiltIn().Fill(text, QLatin1String(section)) : text);
        QVERIFY(!PageScriptText(order).contains(QLatin1String("ZAB_RULES")));
    }
    QVERIFY(PageScriptText(2) != PageScriptText(3));
    QVERIFY(PageScriptText(-1).isEmpty());
    QVERIFY(PageScriptText(8).isEmpty());
}

void TestPageScripts::inPlaceBeforePageScripts()
{
    const QByteArray head = "<script>window.seen = [window.__zabHideSidebarInstalled,"
                            " window.__zabHideAdsInstalled, window.__zabRevertCarouselInstalled,"
                            " window.__zabRevertProfileTabsInstalled, window.__zabHideGrokInstalled,"
                            " window.__zabHideWhoToFollowInstalled, window.__zabFollowingTabInstalled,"
                            " window.__zabHideCountsInstalled].join(',');</script>";
    QVERIFY(open(Page("", head), AllScripts));
    QCOMPARE(js(QStringLiteral("window.seen")).toString(),
             QStringLiteral("true,true,true,true,true,true,true,true"));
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

// The banner holds the navigation in every UI language; the English label
// alone is not enough. Nothing else of the page goes, and nothing is added.
void TestPageScripts::sideBar()
{
    QFETCH(QString, pageDoes);
    const QByteArray body = "<header role=\"banner\" id=\"banner\">"
                            "<nav aria-label=\"メイン\" id=\"japanese\">ホーム</nav></header>"
                            "<nav aria-label=\"Primary\" id=\"primary\">Home</nav>"
                            "<nav aria-label=\"Secondary\" id=\"secondary\">More</nav>"
                            "<header id=\"plain\">Title</header><main id=\"main\">Timeline</main>";
    QVERIFY(open(Page(body), HideSideBar));
    const QString state = Shown({"banner", "japanese", "primary", "secondary", "plain", "main"})
        + QStringLiteral(" + ' styles:' + document.querySelectorAll('#zab-hide-sidebar').length"
                         " + ' body:' + document.body.getElementsByTagName('*').length");
    const QString expected = QStringLiteral(
        "banner:0 japanese:0 primary:0 secondary:1 plain:1 main:1 styles:1 body:6");
    QTRY_COMPARE(js(state).toString(), expected);
    QCOMPARE(js(QStringLiteral("document.getElementById('zab-hide-sidebar').textContent")).toString(),
             QStringLiteral("nav[aria-label=\"Primary\"]{display:none !important;}"
                            "header[role=\"banner\"]{display:none !important;}"));

    if (!pageDoes.isEmpty()) {
        QCOMPARE(js(pageDoes + QStringLiteral(" document.getElementById('zab-hide-sidebar') === null"))
                     .toBool(), true);
        QTRY_COMPARE(js(state).toString(), expected);
    }
}

void TestPageScripts::adPosts_data()
{
    QTest::addColumn<Timeline>("timeline");
    QTest::addColumn<QString>("expected"); // what shows, and whether the post was examined

    const QString hidden = QStringLiteral("cell:0 sep:0 post:0 next:1 checked:1");
    const QString shown = QStringLiteral("cell:1 sep:1 post:1 next:1 checked:1");
    // X's own mark around the post, whatever the language and the text.
    const QByteArray mark = "placementTracking";
    QTest::newRow("promoted, Japanese label") << Timeline{"<span>プロモーション</span>", "cellInnerDiv", mark} << hidden;
    QTest::newRow("promoted, label in another language")
        << Timeline{"<span>Anzeige</span>", "cellInnerDiv", mark} << hidden;
    QTest::newRow("promoted, no label at all") << Timeline{"", "cellInnerDiv", mark} << hidden;
    QTest::newRow("separator in a cell of its own")
        << Timeline{"", "cellInnerDiv", mark, "tweet", true} << hidden;
    QTest::newRow("old cell name") << Timeline{"", "cellInnerDivider", mark} << hidden;
    QTest::newRow("no cell: the post alone")
        << Timeline{"", "cellOther", mark} << "cell:1 sep:1 post:0 next:1 checked:1";

    // Ordinary posts whose text or author reads like X's labels stay.
    for (const char *label : {"<span>広告</span>", "<span>プロモーション</span>", "<span> Promoted </span>",
                              "<span>Ad</span>", "<span>#foo</span> <span>Ad</span> <span>#bar</span>",
                              "<div data-testid=\"User-Name\"><span><span>Ad</span></span></div>"})
        QTest::newRow(label) << Timeline{label} << shown;
    QTest::newRow("placement marker inside the post (a video)")
        << Timeline{"<div data-testid=\"placementTracking\"><video></video></div>"} << shown;
    QTest::newRow("not a post")
        << Timeline{"", "cellInnerDiv", mark, "card"} << "cell:1 sep:1 post:1 next:1 checked:0";
}

void TestPageScripts::adPosts()
{
    QFETCH(Timeline, timeline);
    QFETCH(QString, expected);
    QVERIFY(open(Page(timeline.html()), HideAds));
    QTRY_COMPARE(js(Shown({"cell", "sep", "post", "next"})
                    + QStringLiteral(" + ' checked:' + (document.getElementById('post')"
                                     ".hasAttribute('data-zab-ad-checked') ? 1 : 0)"))
                     .toString(),
                 expected);
}

// The page changes after its first pass, the way a framework changes it:
// posts arrive in batches, a label arrives in a later batch or as changed
// text, a node already in the page becomes a post, a separator comes after
// its cell. Each ad cell goes with its separator, nothing else goes.
void TestPageScripts::pageChangesLater()
{
    QVERIFY(open(Page("<main id=\"timeline\"></main>"), AllScripts));
    const QString state = QStringLiteral(
        "Array.prototype.map.call(document.getElementById('timeline').children, function (c) {"
        " return c.id + ':' + (c.getClientRects().length > 0 ? 1 : 0); }).join(' ')");
    // Cells of a post whose span says `text`, promoted when `wrapper` is
    // X's mark, each with its separator.
    const auto add = [&](const QString &id, const QString &text, const QString &article = "tweet",
                         const QString &wrapper = "plain") {
        js(QStringLiteral(
               "var t = document.getElementById('timeline'), c = document.createElement('div');"
               " c.id = '%1'; c.setAttribute('data-testid', 'cellInnerDiv');"
               " c.innerHTML = '<div data-testid=\"%4\"><article data-testid=\"%3\"><span>Name</span><span>%2</span></article></div>';"
               " var s = document.createElement('div'); s.id = '%1-sep'; s.setAttribute('role', 'separator');"
               " t.appendChild(c); t.appendChild(s);")
               .arg(id, text, article, wrapper));
    };

    add("plain", "Ad");
    add("ad", "Hello", "tweet", "placementTracking");
    QTRY_COMPARE(js(state).toString(), QStringLiteral("plain:1 plain-sep:1 ad:0 ad-sep:0"));

    // A label arriving later, or changed text, hides nothing.
    add("late", "Sponsor");
    QTRY_COMPARE(js(state).toString().section(' ', 4), QStringLiteral("late:1 late-sep:1"));
    js(QStringLiteral("var s = document.createElement('span'); s.textContent = 'プロモーション';"
                      " document.querySelector('#late article').appendChild(s);"
                      " document.querySelector('#late article span').firstChild.data = 'Ad';"));
    QTest::qWait(200);
    QCOMPARE(js(state).toString().section(' ', 4), QStringLiteral("late:1 late-sep:1"));

    // The wrapper of a post already judged becomes X's mark; a post is moved
    // into a mark.
    add("retext", "Hello");
    add("moved", "Hello");
    QTRY_COMPARE(js(state).toString().section(' ', 6), QStringLiteral("retext:1 retext-sep:1 moved:1 moved-sep:1"));
    js(QStringLiteral("document.querySelector('#retext > div').setAttribute('data-testid', 'placementTracking');"
                      " var m = document.querySelector('#moved > div'), w = document.createElement('div');"
                      " w.setAttribute('data-testid', 'placementTracking'); w.appendChild(m.firstChild); m.appendChild(w);"));
    QTRY_COMPARE(js(state).toString().section(' ', 6), QStringLiteral("retext:0 retext-sep:0 moved:0 moved-sep:0"));

    // A node reused as a post: its data-testid is set once it is in the page.
    add("reused", "Hello", "placeholder", "placementTracking");
    QTRY_COMPARE(js(state).toString().section(' ', 10), QStringLiteral("reused:1 reused-sep:1"));
    js(QStringLiteral("document.querySelector('#reused article').setAttribute('data-testid', 'tweet');"));
    QTRY_COMPARE(js(state).toString().section(' ', 10), QStringLiteral("reused:0 reused-sep:0"));
    // ... and reused again for something that is no post: it shows again.
    js(QStringLiteral("document.querySelector('#reused article').setAttribute('data-testid', 'card');"));
    QTRY_COMPARE(js(state).toString().section(' ', 10), QStringLiteral("reused:1 reused-sep:1"));

    // A promoted cell whose separator arrives in a later batch.
    js(QStringLiteral("var c = document.createElement('div'); c.id = 'lone'; c.setAttribute('data-testid', 'cellInnerDiv');"
                      " c.innerHTML = '<div data-testid=\"placementTracking\"><article data-testid=\"tweet\"></article></div>';"
                      " document.getElementById('timeline').appendChild(c);"));
    QTRY_COMPARE(js(state).toString().section(' ', 12), QStringLiteral("lone:0"));
    js(QStringLiteral("var s = document.createElement('div'); s.id = 'lone-sep'; s.setAttribute('role', 'separator');"
                      " document.getElementById('timeline').appendChild(s);"));
    QTRY_COMPARE(js(state).toString().section(' ', 12), QStringLiteral("lone:0 lone-sep:0"));
    QCOMPARE(js(state).toString().section(' ', 0, 3), QStringLiteral("plain:1 plain-sep:1 ad:0 ad-sep:0"));
}

void TestPageScripts::newSwitches_data()
{
    QTest::addColumn<int>("scripts");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("later"); // what the page does after it has loaded
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("lang");

    const QByteArray column =
        "<main data-testid=\"primaryColumn\"><div data-testid=\"cellInnerDiv\" id=\"timeline\">"
        "<div data-testid=\"UserCell\">Suggested in the timeline</div></div></main>"
        "<div data-testid=\"sidebarColumn\"><div><div id=\"stack\">"
        "<div id=\"search\"><form role=\"search\"><input></form></div>"
        "<div id=\"follow\"><aside><h2>おすすめユーザー</h2><div data-testid=\"UserCell\">A</div></aside></div>"
        "<div id=\"trends\"><section><h2>いまどうしてる？</h2><div data-testid=\"trend\">#tag</div></section></div>"
        "<div id=\"premium\"><aside><a href=\"/i/premium_sign_up\">プレミアム</a></aside></div>"
        "<nav aria-label=\"Footer\" id=\"footer\"><a href=\"/tos\">Terms</a></nav></div></div></div>";
    // Cards X marks by a link, by a test id of their own, or only by their
    // heading in the UI language.
    const QByteArray more =
        "<div data-testid=\"sidebarColumn\"><div><div id=\"stack\">"
        "<div id=\"search\"><form role=\"search\"><input></form></div>"
        "<div id=\"imagine\"><aside><a href=\"/i/imagine\">Grok Imagine</a></aside></div>"
        "<div id=\"upsell\"><div data-testid=\"super-upsell-UpsellCardRenderProperties\">Go</div></div>"
        "<div id=\"news\"><div data-testid=\"news_sidebar\"><h2>News</h2></div></div>"
        "<div id=\"live\"><section><h2>Xでライブ放送する</h2><div>Someone</div></section></div>"
        "<div id=\"other\"><section><h2>Live on X</h2><div>Someone</div></section></div>"
        "</div></div></div>";
    const QStringList moreIds = {"stack", "search", "imagine", "upsell", "news", "live", "other"};
    QTest::newRow("offers, news and live, Japanese") << int(HideWhoToFollow) << more << QString() << moreIds
        << "stack:1 search:1 imagine:0 upsell:0 news:0 live:0 other:1" << QByteArray("ja");
    QTest::newRow("offers, news and live, English") << int(HideWhoToFollow) << more << QString() << moreIds
        << "stack:1 search:1 imagine:0 upsell:0 news:0 live:1 other:0" << QByteArray("en");
    const QString lateCard = QStringLiteral(
        "document.getElementById('stack').insertAdjacentHTML('beforeend',"
        " '<div id=\"late\"><section><div data-testid=\"trend\">#late</div></section></div>');");
    const QStringList columnIds = {"timeline", "stack", "search", "follow", "trends", "premium",
                                   "footer", "late"};
    QTest::newRow("right column off") << 0 << column << lateCard << columnIds
        << "timeline:1 stack:1 search:1 follow:1 trends:1 premium:1 footer:1 late:1" << QByteArray();
    QTest::newRow("right column on") << int(HideWhoToFollow) << column << lateCard << columnIds
        << "timeline:1 stack:1 search:1 follow:0 trends:0 premium:0 footer:1 late:0" << QByteArray();

    const QByteArray counts =
        "<article data-testid=\"tweet\" tabindex=\"0\"><div role=\"group\">"
        "<button data-testid=\"reply\"><svg id=\"icon\" width=\"10\" height=\"10\"></svg>"
        "<span data-testid=\"app-text-transition-container\" id=\"replies\">12</span></button>"
        "<button data-testid=\"unretweet\"><span data-testid=\"app-text-transition-container\" id=\"reposts\">4</span></button>"
        "<button data-testid=\"unlike\"><span data-testid=\"app-text-transition-container\" id=\"likes\">3</span></button>"
        "<button data-testid=\"removeBookmark\"><span data-testid=\"app-text-transition-container\" id=\"marks\">2</span></button>"
        "<a href=\"/a/status/1/analytics\"><span data-testid=\"app-text-transition-container\" id=\"views\">1万</span></a>"
        "</div><a href=\"/a/status/1/analytics\" id=\"activity\">View activity</a></article>"
        "<article data-testid=\"tweet\" tabindex=\"-1\"><time>10:00</time>"
        "<a href=\"/a/status/2/analytics\"><span data-testid=\"app-text-transition-container\" id=\"opened\">3.4万</span>"
        "<span id=\"viewword\">件の表示</span></a>"
        "<a href=\"/a/status/2/quotes\" id=\"engagements\">View post engagements</a></article>"
        "<nav role=\"tablist\"><a role=\"tab\" href=\"/alice/likes\" id=\"likestab\">いいね</a></nav>";
    const QStringList countIds = {"icon", "replies", "reposts", "likes", "marks", "views", "activity",
                                  "opened", "viewword", "engagements", "likestab"};
    QTest::newRow("counts off") << 0 << counts << QString() << countIds
        << "icon:1 replies:1 reposts:1 likes:1 marks:1 views:1 activity:1 opened:1 viewword:1 engagements:1 likestab:1" << QByteArray();
    QTest::newRow("counts on") << int(HideCounts) << counts << QString() << countIds
        << "icon:1 replies:0 reposts:0 likes:0 marks:0 views:0 activity:1 opened:0 viewword:1 engagements:1 likestab:1" << QByteArray();
}

void TestPageScripts::newSwitches()
{
    QFETCH(int, scripts);
    QFETCH(QByteArray, body);
    QFETCH(QString, later);
    QFETCH(QStringList, ids);
    QFETCH(QString, expected);
    QFETCH(QByteArray, lang);
    QVERIFY(open(Page(body, QByteArray(), lang), scripts));
    if (!later.isEmpty())
        js(later);
    QTRY_COMPARE(js(Shown(ids)).toString(), expected);
}

void TestPageScripts::grokEntries_data()
{
    QTest::addColumn<int>("scripts");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("expected");
    const QString all = QStringLiteral(
        "home:1 grok:1 drawer:1 text:1 actions:1 summary:1 share:1 followups:1 profile:1 ask:1 mute:1 block:1");
    QTest::newRow("off") << 0 << QByteArray("en") << all;
    QTest::newRow("English") << int(HideGrok) << QByteArray("en")
        << "home:1 grok:0 drawer:0 text:1 actions:0 summary:0 share:1 followups:0 profile:1 ask:0 mute:1 block:1";
    QTest::newRow("Japanese") << int(HideGrok) << QByteArray("ja")
        << "home:1 grok:0 drawer:0 text:1 actions:0 summary:0 share:1 followups:0 profile:1 ask:0 mute:1 block:1";
    // Without texts of its language only X's marks count: the named buttons stay.
    QTest::newRow("other language") << int(HideGrok) << QByteArray("de")
        << "home:1 grok:0 drawer:0 text:1 actions:1 summary:1 share:1 followups:0 profile:1 ask:0 mute:1 block:1";
}

// Grok's own entries go by X's marks; menu items that only name a Grok
// account stay, in any UI language.
void TestPageScripts::grokEntries()
{
    QFETCH(int, scripts);
    QFETCH(QByteArray, lang);
    QFETCH(QString, expected);
    const bool ja = lang == "ja";
    const QByteArray actions = ja ? "Grokのアクション" : lang == "en" ? "Grok actions" : "Grok-Aktionen";
    const QByteArray summary = ja ? "プロフィールの要約" : lang == "en" ? "Profile Summary" : "Profilzusammenfassung";
    const QByteArray body =
        "<header role=\"banner\"><nav aria-label=\"Primary\"><a id=\"home\" href=\"/home\">Home</a>"
        "<a id=\"grok\" href=\"/i/grok\" aria-label=\"Grok\">Grok</a></nav></header>"
        "<div data-testid=\"GrokDrawer\" id=\"drawer\">Grok</div>"
        "<article data-testid=\"tweet\"><span id=\"text\">Grok wrote this</span>"
        "<button id=\"actions\" aria-label=\"" + actions + "\">G</button>"
        "<button id=\"share\" aria-label=\"Share post\">S</button>"
        "<div data-testid=\"followups_tweet\" id=\"followups\">Ask more</div>"
        "<a id=\"profile\" href=\"/grok\">@grok</a></article>"
        "<button id=\"summary\" aria-label=\"" + summary + "\">S</button><div id=\"layers\"></div>";
    QVERIFY(open(Page(body, QByteArray(), lang), scripts));
    js(QStringLiteral(
        "document.getElementById('layers').innerHTML = '<div role=\"menu\">"
        "<a role=\"menuitem\" id=\"ask\" href=\"/i/grok?text=1\">Ask</a>"
        "<div role=\"menuitem\" id=\"mute\"><span>Mute @grokfan</span></div>"
        "<div role=\"menuitem\" id=\"block\"><span>Block @Grok_news</span></div></div>';"));
    QTRY_COMPARE(js(Shown({"home", "grok", "drawer", "text", "actions", "summary", "share",
                           "followups", "profile", "ask", "mute", "block"}))
                     .toString(),
                 expected);
}

// Promoted trends and accounts by X's mark around them, ads among the
// notifications by their icon, and the ad at the top of Explore go; their
// ordinary kin stay.
void TestPageScripts::otherAds()
{
    const QByteArray body =
        "<div id=\"trends\">"
        "<div data-testid=\"cellInnerDiv\" id=\"ptrend\"><div data-testid=\"placementTracking\">"
        "<div data-testid=\"trend\">#promoted</div></div></div>"
        "<div data-testid=\"cellInnerDiv\" id=\"trend\"><div data-testid=\"trend\">#tag "
        "<span>Promoted</span></div></div>"
        "<div data-testid=\"placementTracking\"><div data-testid=\"UserCell\" id=\"paccount\">Brand</div></div>"
        "<div data-testid=\"UserCell\" id=\"account\">Ad</div></div>"
        "<div id=\"notifications\">"
        "<div data-testid=\"cellInnerDiv\" id=\"adnote\"><article data-testid=\"notification\">"
        "<svg><path d=\"M18.766 2H7.323l-4.8 12h5.324l-1.2 10z\"></path></svg>Offer</article></div>"
        "<div role=\"separator\" id=\"adnote-sep\"></div>"
        "<div data-testid=\"cellInnerDiv\" id=\"likenote\"><article data-testid=\"notification\">"
        "<svg><path d=\"M20.884 13.19c-1.351 2.48-4.001 5.12-8.379 7.67z\"></path></svg>Ad liked</article></div>"
        "<div role=\"separator\" id=\"likenote-sep\"></div></div>"
        "<div data-testid=\"eventHero\" id=\"hero\">Sale</div>";
    const QStringList ids = {"ptrend", "trend", "paccount", "account", "adnote", "adnote-sep",
                             "likenote", "likenote-sep", "hero"};
    QVERIFY(open(Page(body), 0));
    QTRY_COMPARE(js(Shown(ids)).toString(), QStringLiteral(
        "ptrend:1 trend:1 paccount:1 account:1 adnote:1 adnote-sep:1 likenote:1 likenote-sep:1 hero:1"));
    QVERIFY(open(Page(body), HideAds));
    QTRY_COMPARE(js(Shown(ids)).toString(), QStringLiteral(
        "ptrend:0 trend:1 paccount:0 account:1 adnote:0 adnote-sep:0 likenote:1 likenote-sep:1 hero:0"));
    // A notification coming later is judged as it comes.
    js(QStringLiteral("document.getElementById('notifications').insertAdjacentHTML('beforeend',"
                      " '<div data-testid=\"cellInnerDiv\" id=\"late\"><article data-testid=\"notification\">"
                      "<svg><path d=\"M18.766 2H7.323l-4.8 12h5.324l-1.2 10z\"></path></svg></article></div>');"));
    QTRY_COMPARE(js(Shown({"late"})).toString(), QStringLiteral("late:0"));
}

// The Following timeline's requests ask for the newest first, in the
// address of a GET and in the body of a POST; other requests and variables
// stay as the page wrote them.
void TestPageScripts::followingSort()
{
    const QString recorder = QStringLiteral(
        "window.sent = [];"
        "XMLHttpRequest.prototype.open = function (m, u) { this.u = m + ' ' + u; };"
        "XMLHttpRequest.prototype.send = function (b) { window.sent.push(this.u + (b ? ' ' + b : '')); };");
    QVERIFY(open(Page(""), FollowingTab, recorder));
    const QString vars = QStringLiteral("{\"count\":20,\"enableRanking\":true}");
    const QString enc = QString::fromUtf8(QUrl::toPercentEncoding(vars));
    js(QStringLiteral(
           "function req(m, u, b) { var x = new XMLHttpRequest(); x.open(m, u); x.send(b); }"
           "req('GET', '/i/api/graphql/q1/HomeLatestTimeline?variables=%1&features=%7B%7D');"
           "req('POST', '/i/api/graphql/q1/HomeLatestTimeline', JSON.stringify({variables: %2, queryId: 'q1'}));"
           "req('GET', '/i/api/graphql/q2/HomeTimeline?variables=%1');"
           "req('GET', '/i/api/graphql/q1/HomeLatestTimeline?variables=%7B%22count%22%3A20%7D');")
           .arg(enc, vars));
    const QStringList sent = js(QStringLiteral("window.sent.join('\\n')")).toString().split('\n');
    QCOMPARE(sent.size(), 4);
    const QUrl get(sent[0].section(' ', 1));
    QCOMPARE(QUrlQuery(get).queryItemValue(QStringLiteral("variables"), QUrl::FullyDecoded),
             QStringLiteral("{\"count\":20,\"enableRanking\":false}"));
    QCOMPARE(QUrlQuery(get).queryItemValue(QStringLiteral("features"), QUrl::FullyDecoded), QStringLiteral("{}"));
    QCOMPARE(sent[1], QStringLiteral("POST /i/api/graphql/q1/HomeLatestTimeline "
                                     "{\"variables\":{\"count\":20,\"enableRanking\":false},\"queryId\":\"q1\"}"));
    QVERIFY2(sent[2].contains(enc), qPrintable(sent[2]));
    QCOMPARE(sent[3], QStringLiteral("GET /i/api/graphql/q1/HomeLatestTimeline?variables=%7B%22count%22%3A20%7D"));
}

void TestPageScripts::followingTab_data()
{
    QTest::addColumn<int>("scripts");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<int>("chosen"); // the tab chosen when the tabs show
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("lang");

    const QString ja = QStringLiteral("おすすめ|フォロー中|リスト");
    QTest::newRow("off") << 0 << "/home" << ja << 0 << "chosen:0 clicks:0" << QByteArray();
    QTest::newRow("Japanese") << int(FollowingTab) << "/home" << ja << 0 << "chosen:1 clicks:1" << QByteArray();
    QTest::newRow("English") << int(FollowingTab) << "/home" << "For you|Following" << 0
                             << "chosen:1 clicks:1" << QByteArray();
    QTest::newRow("other language, by place") << int(FollowingTab) << "/home" << "Für dich|Folge ich"
                                              << 0 << "chosen:1 clicks:1" << QByteArray();
    QTest::newRow("already following") << int(FollowingTab) << "/home" << ja << 1 << "chosen:1 clicks:0" << QByteArray();
    QTest::newRow("not home") << int(FollowingTab) << "/notifications" << "すべて|認証済み|@ツイート"
                              << 0 << "chosen:0 clicks:0" << QByteArray();
    // The label of <html lang>'s language wins over the place.
    QTest::newRow("Japanese, by label") << int(FollowingTab) << "/home" << "おすすめ|リスト|フォロー中" << 0
                                        << "chosen:2 clicks:1" << QByteArray("ja");
    QTest::newRow("English, by label") << int(FollowingTab) << "/home" << "For you|Lists|Following" << 0
                                       << "chosen:2 clicks:1" << QByteArray("en-GB");
    // Tabs that the page does not handle (yet): the click must not load the page anew.
    QTest::newRow("page takes no click") << int(FollowingTab) << "/home?bare" << ja << 0
                                         << "chosen:0 clicks:0" << QByteArray();
}

// The tabs render after the document, the way the page's framework does,
// and a click on a tab chooses it.
void TestPageScripts::followingTab()
{
    QFETCH(int, scripts);
    QFETCH(QString, path);
    QFETCH(QString, labels);
    QFETCH(int, chosen);
    QFETCH(QString, expected);
    QFETCH(QByteArray, lang);
    const QByteArray body = R"(<div data-testid="primaryColumn"><div role="tablist" id="tabs"></div></div>
<script>
var clicks = 0;
function render(labels, chosen) {
    document.getElementById('tabs').innerHTML = labels.split('|').map(function (l, i) {
        return '<div role="presentation"><a href="/home" role="tab" aria-selected="' + (i === chosen)
            + '"><span>' + l + '</span></a></div>'; }).join('');
}
if (location.search !== '?bare') document.addEventListener('click', function (e) {
    var tab = e.target.closest('[role=tab]');
    if (!tab) return;
    e.preventDefault();
    clicks++;
    document.querySelectorAll('[role=tab]').forEach(function (t) {
        t.setAttribute('aria-selected', String(t === tab)); });
});
function state() {
    var tabs = Array.prototype.slice.call(document.querySelectorAll('[role=tab]'));
    return 'chosen:' + tabs.findIndex(function (t) { return t.getAttribute('aria-selected') === 'true'; })
        + ' clicks:' + clicks;
}
</script>)";
    QVERIFY(open(Page(body, QByteArray(), lang), scripts, QString(), QStringList(), Origin + path));
    js(QStringLiteral("window.first = true;"));
    js(QStringLiteral("setTimeout(function () { render('%1', %2); }, 50);").arg(labels).arg(chosen));
    QTRY_COMPARE(js(QStringLiteral("document.querySelectorAll('[role=tab]').length")).toInt(),
                 labels.count(QLatin1Char('|')) + 1);
    QTRY_COMPARE(js(QStringLiteral("state()")).toString(), expected);
    // Once only: tabs drawn again later are the user's business.
    js(QStringLiteral("render('%1', 0);").arg(labels));
    QTest::qWait(200);
    QCOMPARE(js(QStringLiteral("state()")).toString().section(' ', 1), expected.section(' ', 1));
    QCOMPARE(js(QStringLiteral("window.first")).toBool(), true); // still the same document
}

void TestPageScripts::userFiles_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("expected"); // at the end of the page's parse, before any paint

    const QString css = QStringLiteral("#t { color: rgb(1, 2, 3) !important; }");
    const QString styled = QStringLiteral("color:rgb(1, 2, 3)");
    const QString plain = QStringLiteral("color:rgb(0, 0, 0)");
    QTest::newRow("both") << css << "window.userRan = location.host;" << "site"
                          << styled + " user:site page:1";
    QTest::newRow("other origin") << css << "window.userRan = location.host;" << "other"
                                  << plain + " user:none page:1";
    QTest::newRow("syntax error") << css << "window.userRan = 1; this is not (" << "site"
                                  << styled + " user:none page:1";
    QTest::newRow("throws") << css << "window.userRan = 'ran'; null.x = 1;" << "site"
                            << styled + " user:ran page:1";
    QTest::newRow("ends in a comment") << css << "window.userRan = 'ran'; // done" << "site"
                                       << styled + " user:ran page:1";
    QTest::newRow("quotes and closing tags in the css")
        << "#t::after { content: \"</style>\\\"'\\n\"; }\n" + css << QString() << "site"
        << styled + " user:none page:1";
}

// The user's stylesheet and script, registered behind the page scripts as a
// tab registers them, for the origin of the test's pages.
void TestPageScripts::userFiles()
{
    QFETCH(QString, css);
    QFETCH(QString, script);
    QFETCH(QString, host);
    QFETCH(QString, expected);
    const QByteArray head = "<script>window.userSaw = window.userRan || 'none';</script>";
    const QByteArray body = "<header role=\"banner\" id=\"banner\">nav</header><div id=\"t\">text</div>"
        "<script>window.atParse = 'color:' + getComputedStyle(document.getElementById('t')).color"
        " + ' user:' + window.userSaw + ' page:1';</script>";
    QStringList user{UserStyleScript(css, Origin)};
    if (!script.isEmpty())
        user << UserScriptScript(script, Origin);
    QVERIFY(open(Page(body, head), HideSideBar, QString(), user,
                 QStringLiteral("zabtest://%1/user.html").arg(host)));
    QCOMPARE(js(QStringLiteral("window.atParse")).toString(), expected);
    // The page scripts work beside them.
    QTRY_COMPARE(js(Shown({"banner"})).toString(), QStringLiteral("banner:0"));
}

void TestPageScripts::userFilesRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(UserPageScripts(dir.path()).isEmpty());

    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("ZAB.js", " \n\t\n");
    write("ZAB.css", "\xEF\xBB\xBF" "a{b:c}");
    QCOMPARE(UserPageScripts(dir.path(), Origin), QStringList{UserStyleScript("a{b:c}", Origin)});

    write("ZAB.js", "let x = 'ß';");
    write("zab.css", "x{}"); // names are exact
    QCOMPARE(UserPageScripts(dir.path(), Origin),
             (QStringList{UserStyleScript("a{b:c}", Origin),
                          UserScriptScript(QString::fromUtf8("let x = 'ß';"), Origin)}));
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
    QTest::newRow("all") << int(AllScripts) << "false|false|page:other:plain";
}

void TestPageScripts::featureSwitches()
{
    QFETCH(int, scripts);
    QFETCH(QString, expected);
    QVERIFY(open(Page(ReactApp), scripts));
    QTRY_COMPARE(js(AskSwitches).toString(), expected);
}

// Once the switches are patched, the page's later changes cost the scripts
// nothing: their observers are gone.
void TestPageScripts::featureSwitchesStopWatching()
{
    const QString countObservers = QStringLiteral(
        "window.liveObservers = 0;"
        "(function () {"
        " var Original = window.MutationObserver;"
        " window.MutationObserver = function (callback) {"
        "  var o = new Original(callback), observe = o.observe.bind(o), disconnect = o.disconnect.bind(o);"
        "  var live = false;"
        "  o.observe = function (t, options) { if (!live) { live = true; ++window.liveObservers; } observe(t, options); };"
        "  o.disconnect = function () { if (live) { live = false; --window.liveObservers; } disconnect(); };"
        "  return o;"
        " };"
        "})();");
    QVERIFY(open(Page(ReactApp), RevCarousel | RevProfTabs, countObservers));
    QTRY_COMPARE(js(AskSwitches).toString(), QStringLiteral("false|false|page:other:plain"));
    QCOMPARE(js(QStringLiteral("window.liveObservers")).toInt(), 0);
    // Patched before the page was there to watch: no observer at all.
    js(QStringLiteral("window.liveObservers = 0;"));
    js(PageScriptText(2).replace(QStringLiteral("__zabRevertCarouselInstalled"), QStringLiteral("again")));
    QCOMPARE(js(QStringLiteral("window.liveObservers + '|' + sw.isTrue('rweb_media_carousel_enabled')")).toString(),
             QStringLiteral("0|false"));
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
        + Timeline{"<span>Ad</span>"}.html() + ReactApp;
    QVERIFY(open(Page(body), FirstFour, markers));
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
