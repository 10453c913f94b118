#include "webview/scriptoutcome.h"

namespace {
const QLatin1String ErrorKey("__zabScriptError");
// A symbol key: invisible to the page's own look at the window's property names.
const QLatin1String RanKey("window[Symbol.for(\"zab.scriptRan\")]");
} // namespace

QString GuardedScript(const QString &script, int serial)
{
    // A try statement's value is that of its block (or its catch block); the
    // finally part leaves it alone. The line breaks end a trailing comment.
    return QStringLiteral("try {\n%1\n} catch (e) { ({\"%2\": String(e)}) } finally { %3 = %4; }")
        .arg(script, ErrorKey, RanKey, QString::number(serial));
}

QString RanScript(int serial)
{
    return QStringLiteral("%1 === %2").arg(RanKey, QString::number(serial));
}

TScriptResult ReadGuardedResult(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        if (map.size() == 1 && map.contains(ErrorKey))
            return {TScriptOutcome::Threw, map.value(ErrorKey)};
    }
    return {TScriptOutcome::Succeeded, value};
}
