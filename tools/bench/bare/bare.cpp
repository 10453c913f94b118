// The floor of the engine for benchmarks: one tab per URL given on the command
// line, a plain QWebEngineView in each, and nothing else unless asked for.
//
//   zab_bare [--profile-dir DIR] [--page-size WxH] [--script FILE]...
//            [--spell-check LANG] [--zoom INDEX:FACTOR]... URL...
//
// With --profile-dir the views share one persistent profile stored in DIR, as
// ZAB's tabs do; otherwise they use the default (off-the-record) profile. The
// other options give it what ZAB gives its pages, so that both are measured on
// equal terms: --page-size the size of every view (the window grows around
// it), --script a script run in every document before the page's own (as
// ZAB's page scripts are), --spell-check the spell checker in that language
// (its dictionary beside the program, as ZAB's), --zoom the zoom of the tab at
// INDEX (0 based) among the URLs.
//
// On stdout: "loaded <url>" each time a view finishes loading successfully, and
// "renderer <pid> <url>" each time a view's page gets a renderer process.
// SIGTERM and SIGINT close the window in order, so a persistent profile is
// flushed to disk.

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTextStream>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <csignal>
#include <memory>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalFds[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    // Nothing else is async-signal-safe here; the event loop does the rest.
    [[maybe_unused]] ssize_t n = ::write(signalFds[0], &c, 1);
}

int usage(const char *problem = nullptr)
{
    if (problem)
        std::fprintf(stderr, "zab_bare: %s\n", problem);
    std::fputs("usage: zab_bare [--profile-dir DIR] [--page-size WxH] [--script FILE]...\n"
               "                [--spell-check LANG] [--zoom INDEX:FACTOR]... URL...\n",
               stderr);
    return 2;
}

struct Options {
    QString profileDir;
    QSize pageSize;
    QList<QWebEngineScript> scripts;
    QString spellCheck;
    QMap<int, double> zoom;
    QStringList urls;
};

// Reads the arguments; a message on stderr and false on a bad one.
bool parse(const QStringList &args, Options &o)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool takesValue = arg == QLatin1String("--profile-dir")
            || arg == QLatin1String("--page-size") || arg == QLatin1String("--script")
            || arg == QLatin1String("--spell-check") || arg == QLatin1String("--zoom");
        if (!takesValue) {
            o.urls << arg;
            continue;
        }
        if (++i == args.size()) {
            usage(qPrintable(arg + QStringLiteral(" needs a value")));
            return false;
        }
        const QString &value = args[i];
        if (arg == QLatin1String("--profile-dir")) {
            o.profileDir = value;
        } else if (arg == QLatin1String("--page-size")) {
            const QStringList wh = value.split(QLatin1Char('x'));
            const int w = wh.value(0).toInt(), h = wh.size() == 2 ? wh[1].toInt() : 0;
            if (w <= 0 || h <= 0) {
                usage(qPrintable(QStringLiteral("bad page size: ") + value));
                return false;
            }
            o.pageSize = QSize(w, h);
        } else if (arg == QLatin1String("--script")) {
            QFile file(value);
            if (!file.open(QIODevice::ReadOnly)) {
                usage(qPrintable(QStringLiteral("cannot read ") + value + QStringLiteral(": ")
                                 + file.errorString()));
                return false;
            }
            QWebEngineScript script;
            script.setName(QStringLiteral("bare-script-%1").arg(o.scripts.size()));
            script.setSourceCode(QString::fromUtf8(file.readAll()));
            script.setInjectionPoint(QWebEngineScript::DocumentCreation);
            script.setWorldId(QWebEngineScript::MainWorld);
            script.setRunsOnSubFrames(true);
            o.scripts << script;
        } else if (arg == QLatin1String("--spell-check")) {
            o.spellCheck = value;
        } else {
            const QStringList parts = value.split(QLatin1Char(':'));
            bool indexOk = false, factorOk = false;
            const int index = parts.value(0).toInt(&indexOk);
            const double factor = parts.size() == 2 ? parts[1].toDouble(&factorOk) : 0;
            if (!indexOk || !factorOk || index < 0 || factor <= 0) {
                usage(qPrintable(QStringLiteral("bad zoom: ") + value));
                return false;
            }
            o.zoom[index] = factor;
        }
    }
    if (o.urls.isEmpty()) {
        usage();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Chromium refuses to start as root with its sandbox on.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QApplication app(argc, argv);

    Options o;
    if (!parse(app.arguments().mid(1), o))
        return 2;

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalFds) == 0) {
        auto *notifier = new QSocketNotifier(signalFds[1], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
            char c;
            [[maybe_unused]] ssize_t n = ::read(signalFds[1], &c, 1);
            notifier->setEnabled(false);
            QApplication::closeAllWindows();
        });
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
    }

    // Declared before the window so that it is destroyed after every page.
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    std::unique_ptr<QWebEngineProfile> ownProfile;
    if (!o.profileDir.isEmpty()) {
        ownProfile = std::make_unique<QWebEngineProfile>(QStringLiteral("bare"));
        ownProfile->setPersistentStoragePath(o.profileDir);
        ownProfile->setCachePath(o.profileDir + QStringLiteral("/cache"));
        profile = ownProfile.get();
    }
    if (!o.spellCheck.isEmpty()) {
        profile->setSpellCheckLanguages({o.spellCheck});
        profile->setSpellCheckEnabled(true);
    }

    auto tabs = std::make_unique<QTabWidget>();
    tabs->setWindowTitle(QStringLiteral("zab_bare"));
    tabs->resize(1000, 700);

    QTextStream out(stdout);
    for (qsizetype i = 0; i < o.urls.size(); ++i) {
        const QString &arg = o.urls[i];
        auto *view = new QWebEngineView(tabs.get());
        auto *page = new QWebEnginePage(profile, view);
        page->scripts().insert(o.scripts);
        if (o.zoom.contains(int(i)))
            page->setZoomFactor(o.zoom[int(i)]);
        view->setPage(page);
        if (o.pageSize.isValid())
            view->setFixedSize(o.pageSize);
        tabs->addTab(view, arg);
        QObject::connect(view, &QWebEngineView::titleChanged, tabs.get(),
                         [t = tabs.get(), view](const QString &title) {
                             t->setTabText(t->indexOf(view), title);
                         });
        // The engine tells of a new renderer not always by its signal; the
        // load's end shows it too.
        auto tellRenderer = [&out, arg, page, last = std::make_shared<qint64>(0)] {
            const qint64 pid = page->renderProcessPid();
            if (pid > 0 && pid != *last)
                out << "renderer " << pid << ' ' << arg << Qt::endl;
            *last = pid;
        };
        QObject::connect(page, &QWebEnginePage::renderProcessPidChanged, view, tellRenderer);
        QObject::connect(view, &QWebEngineView::loadFinished, view,
                         [&out, arg, tellRenderer](bool ok) {
                             tellRenderer();
                             if (ok)
                                 out << "loaded " << arg << Qt::endl;
                         });
        view->load(QUrl::fromUserInput(arg));
    }
    // The window as small as the views' fixed size allows: tab bar and frame
    // around the page area.
    if (o.pageSize.isValid())
        tabs->resize(tabs->minimumSizeHint());

    tabs->show();
    const int rc = app.exec();
    tabs.reset(); // pages go before the profile
    return rc;
}
