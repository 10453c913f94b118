#include "util/desktopcolorscheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
constexpr int PortalTimeoutMs = 1000; // the start waits no longer for an absent portal

// A variant as the portal gives it, once or twice wrapped (Read wraps twice).
QVariant Unwrapped(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// The answer of the portal to `method`, false without one; `unknownMethod`
// tells a portal that lacks the method from one that is not there.
bool AskPortal(const QString &method, QVariant *value, bool *unknownMethod)
{
    *unknownMethod = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, method);
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    const QDBusMessage reply = bus.call(call, QDBus::Block, PortalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        *unknownMethod = reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod");
        return false;
    }
    *value = Unwrapped(reply.arguments().constFirst());
    return true;
}
} // namespace

TDesktopColorScheme::TScheme TDesktopColorScheme::FromPortalValue(uint value)
{
    return value == 1 ? Dark : value == 2 ? Light : Unknown;
}

TDesktopColorScheme::TScheme TDesktopColorScheme::FromGtkThemeName(const QString &name)
{
    if (name.trimmed().isEmpty())
        return Unknown;
    // "Adwaita-dark", "Yaru-dark", "Adwaita:dark" (GTK_THEME's variant), "Breeze-Dark".
    static const QRegularExpression dark(QStringLiteral("[-_:]dark\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return dark.match(name).hasMatch() ? Dark : Light;
}

TDesktopColorScheme::TScheme TDesktopColorScheme::FromGtkSettings(const QString &iniText)
{
    static const QRegularExpression preferDark(
        QStringLiteral("^\\s*gtk-application-prefer-dark-theme\\s*=\\s*(\\S+)"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression themeName(QStringLiteral("^\\s*gtk-theme-name\\s*=\\s*(.*)$"),
                                              QRegularExpression::MultilineOption);
    const auto prefer = preferDark.match(iniText);
    if (prefer.hasMatch()) {
        const QString v = prefer.captured(1).toLower();
        if (v == QLatin1String("1") || v == QLatin1String("true"))
            return Dark;
    }
    const auto theme = themeName.match(iniText);
    return theme.hasMatch() ? FromGtkThemeName(theme.captured(1).remove(QLatin1Char('"'))) : Unknown;
}

TDesktopColorScheme::TScheme TDesktopColorScheme::FromPortal()
{
    // ReadOne is the portal's current call; older portals have only Read.
    QVariant value;
    bool unknownMethod = false;
    if (!AskPortal(QStringLiteral("ReadOne"), &value, &unknownMethod)
        && !(unknownMethod && AskPortal(QStringLiteral("Read"), &value, &unknownMethod)))
        return Unknown;
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    return ok ? FromPortalValue(scheme) : Unknown;
}

TDesktopColorScheme::TScheme TDesktopColorScheme::FromGtk()
{
    if (const TScheme fromEnvironment = FromGtkThemeName(qEnvironmentVariable("GTK_THEME"));
        fromEnvironment != Unknown)
        return fromEnvironment;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const char *folder : {"gtk-4.0", "gtk-3.0"}) {
        QFile file(config + QLatin1Char('/') + QLatin1String(folder) + QStringLiteral("/settings.ini"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const TScheme scheme = FromGtkSettings(QString::fromUtf8(file.read(64 * 1024)));
            if (scheme != Unknown)
                return scheme;
        }
    }
    return Unknown;
}

TDesktopColorScheme::TScheme TDesktopColorScheme::Read()
{
    const TScheme portal = FromPortal();
    return portal != Unknown ? portal : FromGtk();
}
