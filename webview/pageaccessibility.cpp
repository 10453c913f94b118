#include "webview/pageaccessibility.h"

namespace {
const char Variable[] = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";
}

TPageAccessibility PageAccessibilityFor(bool isSet, const QByteArray &value)
{
#ifdef Q_OS_LINUX
    if (!isSet)
        return {QByteArrayLiteral("1"), QString()};
    // Qt 6.4 takes any value, "0" too, for "on": the engine's own switch
    // keeps the user's "off".
    if (value.trimmed() == "0")
        return {QByteArray(), QStringLiteral("--disable-renderer-accessibility")};
#else
    Q_UNUSED(isSet);
    Q_UNUSED(value);
#endif
    return {};
}

QString EnablePageAccessibility()
{
    const TPageAccessibility decision =
        PageAccessibilityFor(qEnvironmentVariableIsSet(Variable), qgetenv(Variable));
    if (!decision.SetVariable.isEmpty())
        qputenv(Variable, decision.SetVariable);
    return decision.Switch;
}
