// Renderer CPU cost of the page scripts: a timeline grows by thousands of
// posts in small batches, once with every page script and a user stylesheet
// and script registered and once without, alternating; prints the medians of
// the renderer's CPU time with their spread, the median of the per-pair
// ratios on/off, and the time spent in the scripts' own observer callbacks.
//
//   xvfb-run -a bench_scripts_cpu [posts] [batch] [runs per side]
//                                 [--initial N] [--data FILE]
//
//   bench_scripts_cpu --dump-scripts DIR
//
// The last form writes the text of every page script as ZAB registers it to
// DIR/NN.js (NN its order, from 00), for programs measured against ZAB.
//
// --initial puts N posts in the timeline before the count starts, and --data
// adds the page markup in FILE (a script building the live data of a heavy
// page, say) after the timeline: so the timeline grows from the weight of a
// page that has been scrolled for a while.

#include "main/pagescripts.h"
#include "main/userpagefiles.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "webview/documentscript.h"
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

const QString Origin = QStringLiteral("zabbench://site");

class PageServer : public QWebEngineUrlSchemeHandler
{
public:
    QByteArray html;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        auto *body = new QBuffer(job);
        body->setData(html);
        body->open(QIODevice::ReadOnly);
        job->reply("text/html", body);
    }
};

// The home timeline as the service renders it (but never trimmed): posts in
// cells with a separator after each, one in ten promoted (by its label or by
// the placement wrapper), the home tabs above and the right column's cards
// beside. The root's element carries no feature switches, so the revert
// scripts keep looking on every change.
QByteArray TimelinePage(int posts, int batch, int initial, const QByteArray &data)
{
    return QByteArrayLiteral(R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>ready</title>
<style>article{padding:8px;font:14px sans-serif}[role=separator]{border-bottom:1px solid #ccc}</style>
<script>document.addEventListener('click', function (e) { if (e.target.closest('[role=tab]')) e.preventDefault(); });</script></head>
<body><header role="banner"><nav aria-label="Primary"><a href="/home">Home</a><a href="/i/grok" aria-label="Grok">Grok</a></nav></header>
<div id="react-root"><div><main><div data-testid="primaryColumn"><div role="tablist">
<div role="presentation"><a href="/home" role="tab" aria-selected="true"><span>おすすめ</span></a></div>
<div role="presentation"><a href="/home" role="tab" aria-selected="false"><span>フォロー中</span></a></div></div>
<section id="timeline"></section></div>
<div data-testid="sidebarColumn"><div><div><div><form role="search"><input></form></div>
<div><aside><h2>おすすめユーザー</h2><div data-testid="UserCell">Someone</div></aside></div>
<div><section><div data-testid="trend">#trend</div></section></div></div></div></div></main></div></div>
<template id="post"><div data-testid="cellInnerDiv"><div><article data-testid="tweet" tabindex="0">
<div><div><a href="#"><img alt="" width="40" height="40"></a></div>
<div><div><a href="#"><span><span class="name">Name</span></span></a><a href="#"><span>@handle</span></a>
<span>·</span><a href="#"><time>2h</time></a></div>
<div lang="ja"><span class="text">text</span></div>
<div role="group"><button data-testid="reply"><span data-testid="app-text-transition-container">12</span></button>
<button data-testid="retweet"><span data-testid="app-text-transition-container">3</span></button>
<button data-testid="like"><span data-testid="app-text-transition-container">45</span></button>
<a href="/a/status/1/analytics"><span data-testid="app-text-transition-container">6.7K</span></a>
<button aria-label="Grok actions">G</button></div></div></div></article></div></div></template>
<script>
var total = )") + QByteArray::number(posts) + QByteArrayLiteral(R"(, batch = )") + QByteArray::number(batch)
        + QByteArrayLiteral(R"(, added = 0;
var tpl = document.getElementById('post').content;
function makePost(n) {
    var cell = tpl.firstElementChild.cloneNode(true);
    cell.querySelector('.name').textContent = 'User ' + n;
    cell.querySelector('.text').textContent = 'Post number ' + n + ' with a little text in it.';
    if (n % 20 === 9) {
        var label = document.createElement('span');
        label.textContent = 'プロモーション';
        cell.querySelector('time').parentNode.after(label);
    } else if (n % 20 === 19) {
        var article = cell.querySelector('article'), wrapper = document.createElement('div');
        wrapper.setAttribute('data-testid', 'placementTracking');
        article.replaceWith(wrapper);
        wrapper.appendChild(article);
    }
    return cell;
}
function step() {
    var timeline = document.getElementById('timeline');
    for (var k = 0; k < batch && added < total; k++) {
        timeline.appendChild(makePost(added++));
        var separator = document.createElement('div');
        separator.setAttribute('role', 'separator');
        timeline.appendChild(separator);
    }
    if (added < total)
        setTimeout(step, 0);
    else
        setTimeout(function () { document.title = 'done'; }, 0);
}
function start() { setTimeout(step, 0); }
(function () {
    var timeline = document.getElementById('timeline');
    for (var n = 0; n < )") + QByteArray::number(initial) + QByteArrayLiteral(R"(; n++) {
        timeline.appendChild(makePost(n));
        var separator = document.createElement('div');
        separator.setAttribute('role', 'separator');
        timeline.appendChild(separator);
    }
})();
</script>)") + data + QByteArrayLiteral("</body></html>");
}

// A user stylesheet and script of the README's kind, as a tab adds them.
const char *const UserCss = "[data-testid=\"primaryColumn\"] { max-width: 700px !important; }";
const char *const UserJs =
    "document.addEventListener('play', function (e) { e.target.muted = true; }, true);";

// User plus system CPU time of a process, in clock ticks.
long long ProcessCpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which may hold blanks: state is field 3,
    // utime 14 and stime 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

// Registered ahead of the page scripts in both modes: times every mutation
// observer callback, which in this page are the scripts' own routines only.
const char *const ObserverClock = R"(
(function () {
    var Observer = window.MutationObserver;
    window.__observerMs = 0;
    window.MutationObserver = function (callback) {
        return new Observer(function (records, observer) {
            var t = performance.now();
            try { return callback(records, observer); }
            finally { window.__observerMs += performance.now() - t; }
        });
    };
})();
)";

QVariant RunJs(QWebEnginePage *page, const QString &code)
{
    bool done = false;
    QVariant result;
    page->runJavaScript(code, [&](const QVariant &value) { result = value; done = true; });
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 10000)
        QTest::qWait(5);
    return result;
}

struct Run {
    double cpuMs = -1;
    double wallMs = 0;
    double observerMs = 0;
    int hidden = 0;
};

Run RunOnce(QWebEngineProfile *profile, QWebEngineView *view, bool scriptsOn)
{
    Run run;
    auto *page = new QWebEnginePage(profile, view);
    page->scripts().insert(DocumentCreationScript(QStringLiteral("clock"), QString::fromLatin1(ObserverClock)));
    if (scriptsOn) {
        for (int order = 0; order < PageScriptCount(); ++order)
            page->scripts().insert(DocumentCreationScript(QString::number(order), PageScriptText(order)));
        page->scripts().insert(DocumentCreationScript(
            QStringLiteral("css"), UserStyleScript(QString::fromUtf8(UserCss), Origin)));
        page->scripts().insert(DocumentCreationScript(
            QStringLiteral("js"), UserScriptScript(QString::fromUtf8(UserJs), Origin)));
    }
    view->setPage(page);
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    page->load(QUrl(Origin + QStringLiteral("/home")));
    if (!loaded.wait(30000) || !loaded.first().first().toBool()) {
        delete page;
        return run;
    }
    QTest::qWait(300); // let the first paint settle
    const qint64 pid = page->renderProcessPid();
    QSignalSpy titled(page, &QWebEnginePage::titleChanged);
    const long long before = ProcessCpuTicks(pid);
    QElapsedTimer wall;
    wall.start();
    page->runJavaScript(QStringLiteral("start()"));
    while (page->title() != QLatin1String("done") && wall.elapsed() < 300000)
        titled.wait(1000);
    const long long after = ProcessCpuTicks(pid);
    run.wallMs = wall.elapsed();
    if (before >= 0 && after >= 0)
        run.cpuMs = (after - before) * 1000.0 / sysconf(_SC_CLK_TCK);
    run.hidden = RunJs(page, QStringLiteral(
        "Array.prototype.filter.call(document.querySelectorAll('[data-testid=cellInnerDiv]'),"
        " function (c) { return c.style.display === 'none'; }).length")).toInt();
    run.observerMs = RunJs(page, QStringLiteral("window.__observerMs")).toDouble();
    view->setPage(nullptr);
    delete page;
    QTest::qWait(300);
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n == 0)
        return 0;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int DumpScripts(const QString &folder)
{
    for (int order = 0; order < PageScriptCount(); ++order) {
        QFile file(QStringLiteral("%1/%2.js").arg(folder).arg(order, 2, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(PageScriptText(order).toUtf8()) < 0) {
            std::fprintf(stderr, "bench_scripts_cpu: cannot write %s: %s\n",
                         qPrintable(file.fileName()), qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--dump-scripts") == 0)
        return DumpScripts(QString::fromLocal8Bit(argv[2]));
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QWebEngineUrlScheme scheme("zabbench");
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    int initial = 0;
    QByteArray data;
    QList<int> numbers;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--initial") && i + 1 < args.size()) {
            initial = args[++i].toInt();
        } else if (args[i] == QLatin1String("--data") && i + 1 < args.size()) {
            QFile file(args[++i]);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "bench_scripts_cpu: cannot read %s: %s\n", qPrintable(args[i]),
                             qPrintable(file.errorString()));
                return 2;
            }
            data = file.readAll();
        } else {
            numbers << args[i].toInt();
        }
    }
    const int posts = numbers.value(0, 3000);
    const int batch = numbers.value(1, 5);
    const int runs = numbers.value(2, 7);
    if (posts <= 0 || batch <= 0 || runs <= 0) {
        std::fputs("bench_scripts_cpu: posts, batch and runs must be above 0\n", stderr);
        return 2;
    }

    PageServer server;
    server.html = TimelinePage(posts, batch, initial, data);
    auto *profile = new QWebEngineProfile;
    profile->installUrlSchemeHandler("zabbench", &server);
    auto *view = new QWebEngineView;
    view->resize(1000, 800);
    view->show();

    std::printf("%d posts in batches of %d after %d, %d runs per side, renderer CPU in ms\n", posts,
                batch, initial, runs);
    RunOnce(profile, view, false); // warm-up, not counted
    std::vector<double> off, on, ratios, observers;
    for (int pair = 0; pair < runs; ++pair) {
        // Which side goes first alternates, so that a drift of the machine's
        // load weighs on both alike.
        double cpu[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const bool scriptsOn = (k == 1) != (pair % 2 == 1);
            const Run run = RunOnce(profile, view, scriptsOn);
            std::printf("run %2d  scripts %-3s  cpu %8.0f  wall %8.0f  observers %6.0f  hidden cells %d\n",
                        2 * pair + k + 1, scriptsOn ? "on" : "off", run.cpuMs, run.wallMs,
                        run.observerMs, run.hidden);
            std::fflush(stdout);
            if (run.cpuMs < 0)
                return 1;
            (scriptsOn ? on : off).push_back(run.cpuMs);
            cpu[scriptsOn] = run.cpuMs;
            if (scriptsOn)
                observers.push_back(run.observerMs);
        }
        if (cpu[0] > 0)
            ratios.push_back(cpu[1] / cpu[0]);
    }
    auto range = [](const std::vector<double> &v) {
        return std::make_pair(*std::min_element(v.begin(), v.end()),
                              *std::max_element(v.begin(), v.end()));
    };
    const auto [offLo, offHi] = range(off);
    const auto [onLo, onHi] = range(on);
    const auto [ratioLo, ratioHi] = ratios.empty() ? std::make_pair(0.0, 0.0) : range(ratios);
    std::printf("median off %.0f ms (%.0f–%.0f), on %.0f ms (%.0f–%.0f), ratio %.2f (%.2f–%.2f)\n",
                Median(off), offLo, offHi, Median(on), onLo, onHi, Median(ratios), ratioLo, ratioHi);
    std::printf("the scripts' own observer callbacks: median %.0f ms per run\n", Median(observers));
    delete view;
    delete profile;
    return 0;
}
