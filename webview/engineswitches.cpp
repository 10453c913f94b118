#include "webview/engineswitches.h"

QByteArray ComposeEngineSwitches(const QString &defaults, const QByteArray &environment,
                                 const QStringList &arguments, const QString &own)
{
    QByteArrayList parts;
    auto add = [&parts](const QByteArray &part) {
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    };
    add(defaults.toLocal8Bit());
    add(environment);
    const qsizetype start = arguments.indexOf(QStringLiteral("--webEngineArgs"));
    if (start >= 0) {
        for (const QString &argument : arguments.mid(start + 1)) {
            const QByteArray bytes = argument.toLocal8Bit();
            add(argument.contains(QLatin1Char(' ')) ? '"' + bytes + '"' : bytes);
        }
    }
    add(own.toLocal8Bit());
    return parts.join(' ');
}
