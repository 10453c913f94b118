#include "webview/enginediagnostics.h"

#include <QLoggingCategory>

namespace {

bool Quiet = false;
QtMessageHandler Previous = nullptr;

// Printed by the engine on every start in the default category, where a
// logging rule cannot reach them without silencing our own messages.
const char *const KnownNotices[] = {
    "Sandboxing disabled by user.",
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

void QuietEngineDiagnostics()
{
    if (Quiet)
        return;
    Quiet = true;
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webengine*.debug=false\n"
                                                    "qt.webengine*.info=false\n"
                                                    "js=false\n"));
    Previous = qInstallMessageHandler(FilterEngineNotices);
}

QString QuietEngineSwitches()
{
    // Fatal errors only: the reason of a crash still shows.
    return Quiet ? QStringLiteral("--log-level=3") : QString();
}
