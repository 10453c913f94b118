#include "webview/enginediagnostics.h"

#include <QLoggingCategory>

namespace {

bool Quiet = false;
QtMessageHandler Previous = nullptr;

// Printed by the engine in the default category, where a logging rule cannot
// reach them without silencing our own messages. The second is not even true
// here: the switches after --webEngineArgs are carried into the variable.
const char *const KnownNotices[] = {
    "Sandboxing disabled by user.",
    "Note 'webEngineArgs' are overridden by QTWEBENGINE_CHROMIUM_FLAGS",
};

void FilterEngineNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        for (const char *notice : KnownNotices)
            if (message == QLatin1String(notice))
                return;
    }
    if (Previous)
        Previous(type, context, message);
}

} // namespace

void SetEngineDiagnostics(bool verbose)
{
    if (verbose) {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.webengine*.debug=true\n"));
        return;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webengine*.debug=false\n"
                                                    "qt.webengine*.info=false\n"
                                                    "js=false\n"));
    if (!Quiet)
        Previous = qInstallMessageHandler(FilterEngineNotices);
    Quiet = true;
}

QString QuietEngineSwitches()
{
    // Fatal errors only: the reason of a crash still shows.
    return Quiet ? QStringLiteral("--log-level=3") : QString();
}
