// The floor of the engine for benchmarks: one tab per URL given on the command
// line, a plain QWebEngineView in each, and nothing else.
//
//   zab_bare [--profile-dir DIR] URL...
//
// With --profile-dir the views share one persistent profile stored in DIR, as
// ZAB's tabs do; otherwise they use the default (off-the-record) profile.
// "loaded <url>" goes to stdout each time a view finishes loading successfully.
// SIGTERM and SIGINT close the window in order, so a persistent profile is
// flushed to disk.

#include <QApplication>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTextStream>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEnginePage>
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

int usage()
{
    std::fputs("usage: zab_bare [--profile-dir DIR] URL...\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // Chromium refuses to start as root with its sandbox on.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QApplication app(argc, argv);

    QString profileDir;
    QStringList urls;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--profile-dir")) {
            if (++i == args.size())
                return usage();
            profileDir = args[i];
        } else {
            urls << args[i];
        }
    }
    if (urls.isEmpty())
        return usage();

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
    QWebEngineProfile *profile = nullptr;
    std::unique_ptr<QWebEngineProfile> ownProfile;
    if (!profileDir.isEmpty()) {
        ownProfile = std::make_unique<QWebEngineProfile>(QStringLiteral("bare"));
        ownProfile->setPersistentStoragePath(profileDir);
        ownProfile->setCachePath(profileDir + QStringLiteral("/cache"));
        profile = ownProfile.get();
    }

    auto tabs = std::make_unique<QTabWidget>();
    tabs->setWindowTitle(QStringLiteral("zab_bare"));
    tabs->resize(1000, 700);

    QTextStream out(stdout);
    for (const QString &arg : urls) {
        const QUrl url = QUrl::fromUserInput(arg);
        auto *view = new QWebEngineView(tabs.get());
        if (profile)
            view->setPage(new QWebEnginePage(profile, view));
        tabs->addTab(view, arg);
        QObject::connect(view, &QWebEngineView::titleChanged, tabs.get(),
                         [t = tabs.get(), view](const QString &title) {
                             t->setTabText(t->indexOf(view), title);
                         });
        QObject::connect(view, &QWebEngineView::loadFinished, view, [&out, arg](bool ok) {
            if (ok)
                out << "loaded " << arg << Qt::endl;
        });
        view->load(url);
    }

    tabs->show();
    const int rc = app.exec();
    tabs.reset(); // pages go before the profile
    return rc;
}
