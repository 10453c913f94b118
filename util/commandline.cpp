#include "util/commandline.h"

#include "util/versiontext.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QUrl>

#include <utility>

TCommandLine::TCommandLine(const QStringList &arguments)
{
    // Everything after --webEngineArgs belongs to the engine.
    QStringList own = arguments;
    const qsizetype engine = own.indexOf(QStringLiteral("--webEngineArgs"));
    if (engine >= 0)
        own.resize(engine);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ZAB, a browser dedicated to X."));
    // Qt's own options such as -reverse or -stylesheet are single-dash words,
    // not bundles of -v and -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption verbose(
        QStringLiteral("verbose"),
        QStringLiteral("Displays the web engine's diagnostics on standard error "
                       "(also with the environment variable ZAB_VERBOSE=1)."));
    parser.addOption(verbose);
    // Unknown options are no error: Qt's and the engine's own may come here.
    parser.parse(own);

    for (const QString &word : parser.positionalArguments()) {
        // A scheme of two letters or more: "C:\\x" and ":0" are no addresses.
        const QUrl url(word);
        if (url.isValid() && url.scheme().size() >= 2)
            FAddresses << word;
    }

    const QByteArray env = qgetenv("ZAB_VERBOSE");
    FVerbose = parser.isSet(verbose) || (!env.isEmpty() && env != "0");

    const QString name = own.isEmpty() ? QStringLiteral("ZAB") : QFileInfo(own.first()).fileName();
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        FAnswer = QStringLiteral("Usage: %1 [options] [address...]\n%2\n\nOptions:\n").arg(name, parser.applicationDescription());
        for (const auto &[names, text] : {std::pair{QStringLiteral("-h, --help"), help.description()},
                                          std::pair{QStringLiteral("-v, --version"), version.description()},
                                          std::pair{QStringLiteral("--verbose"), verbose.description()}})
            FAnswer += QStringLiteral("  %1  %2\n").arg(names, -15).arg(text);
        FAnswer += QStringLiteral("\nAn address of x.com opens in its section's tab or a new tab, in the "
                                  "running ZAB when there is one; other addresses go where links go "
                                  "(the setting UseOSBrowser).\n");
        FAnswer += QStringLiteral("\nWeb engine switches go after --webEngineArgs, "
                                  "e.g. --webEngineArgs --remote-debugging-port=9222\n"
                                  "(warning: any local program can then read and drive the X "
                                  "session through that port)\n");
    } else if (parser.isSet(version)) {
        FAnswer = VersionLines().join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
}

QStringList TCommandLine::FromArgv(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
