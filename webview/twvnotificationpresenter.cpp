#include "webview/twvnotificationpresenter.h"

#include "util/sitename.h"
#include "util/xaddress.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QImage>
#include <QPointer>
#include <QWebEngineNotification>
#include <QWebEngineProfile>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString ObjectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString DefaultAction = QStringLiteral("default");
// A service that never reports closing must not make the list grow for ever.
constexpr size_t MaxShown = 64;

// The "image-data" hint: raw RGBA pixels, as the notification service takes them.
struct TNotifyImage {
    int Width = 0;
    int Height = 0;
    int RowStride = 0;
    bool HasAlpha = true;
    int BitsPerSample = 8;
    int Channels = 4;
    QByteArray Data;
};

QDBusArgument &operator<<(QDBusArgument &argument, const TNotifyImage &image)
{
    argument.beginStructure();
    argument << image.Width << image.Height << image.RowStride << image.HasAlpha
             << image.BitsPerSample << image.Channels << image.Data;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TNotifyImage &image)
{
    argument.beginStructure();
    argument >> image.Width >> image.Height >> image.RowStride >> image.HasAlpha
        >> image.BitsPerSample >> image.Channels >> image.Data;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(TNotifyImage)

namespace {

const QVariant &ProgramIcon()
{
    static const QVariant icon = [] {
        const QImage image = QImage(QStringLiteral(":/icons/zab.png"))
                                 .convertToFormat(QImage::Format_RGBA8888);
        if (image.isNull())
            return QVariant();
        TNotifyImage data;
        data.Width = image.width();
        data.Height = image.height();
        data.RowStride = int(image.bytesPerLine());
        data.Data = QByteArray(reinterpret_cast<const char *>(image.constBits()),
                               int(image.sizeInBytes()));
        return QVariant::fromValue(data);
    }();
    return icon;
}

// The body may be read as markup by the service: the page's text is text.
QString PlainBody(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

QString TWVNotificationPresenter::Summary(const QUrl &origin, const QString &title)
{
    if (IsXAddress(origin))
        return title;
    // Spelt in ASCII: a look-alike host would read as X's.
    return tr("%1 から: %2").arg(HostName(origin), title);
}

struct TWVNotificationPresenter::Shown {
    std::unique_ptr<QWebEngineNotification> Notification;
    uint Id = 0;
};

TWVNotificationPresenter::TWVNotificationPresenter(QObject *parent) : QObject(parent)
{
    qDBusRegisterMetaType<TNotifyImage>();
}

TWVNotificationPresenter::~TWVNotificationPresenter() = default;

void TWVNotificationPresenter::Install(QWebEngineProfile *profile)
{
    QPointer<TWVNotificationPresenter> self(this);
    profile->setNotificationPresenter([self](std::unique_ptr<QWebEngineNotification> notification) {
        if (self)
            self->Present(std::move(notification));
    });
}

void TWVNotificationPresenter::Present(std::unique_ptr<QWebEngineNotification> notification)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        ReportOnce(tr("デスクトップの通知を表示できません: セッションバスにつながりません (%1)")
                       .arg(bus.lastError().message()));
        return;
    }
    if (!FBudget.Allow(notification->origin())) {
        // Said at the first drop and then at every hundredth.
        const int dropped = FBudget.Dropped(notification->origin());
        if (dropped % 100 == 1)
            qWarning("notifications of %s dropped: %d, more than %d in %d s",
                     qPrintable(TNotificationBudget::Site(notification->origin())), dropped,
                     SiteBurst, SitePeriodMs / 1000);
        return;
    }
    if (!FListening) {
        FListening = true;
        bus.connect(Service, ObjectPath, Interface, QStringLiteral("ActionInvoked"), this,
                    SLOT(ActionInvoked(uint, QString)));
        bus.connect(Service, ObjectPath, Interface, QStringLiteral("NotificationClosed"), this,
                    SLOT(NotificationClosed(uint, uint)));
    }

    // A notification with the tag of one still shown takes its place.
    uint replaces = 0;
    if (!notification->tag().isEmpty()) {
        for (const auto &shown : FShown) {
            if (shown->Notification->tag() == notification->tag()
                && shown->Notification->origin() == notification->origin()) {
                replaces = shown->Id;
                break;
            }
        }
    }

    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("zab"));
    if (ProgramIcon().isValid())
        hints.insert(QStringLiteral("image-data"), ProgramIcon());
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ObjectPath, Interface,
                                                       QStringLiteral("Notify"));
    call << QStringLiteral("ZAB") << replaces << QStringLiteral("zab")
         << Summary(notification->origin(), notification->title())
         << PlainBody(notification->message())
         << QStringList{DefaultAction, tr("開く")} << hints << int(-1);

    auto shown = std::make_unique<Shown>();
    shown->Notification = std::move(notification);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, held = std::shared_ptr<Shown>(shown.release())]() mutable {
                watcher->deleteLater();
                const QDBusPendingReply<uint> reply = *watcher;
                if (reply.isError()) {
                    // No service, or one that turned it down: unseen, and said.
                    ReportOnce(tr("デスクトップの通知サービスが通知を受け付けませんでした: %1: %2")
                                   .arg(reply.error().name(), reply.error().message()));
                    return;
                }
                Shows(std::make_unique<Shown>(std::move(*held)), reply.value());
            });
}

void TWVNotificationPresenter::ReportOnce(const QString &problem)
{
    // Once a run: a page that notifies often would flood the output.
    if (FReported)
        return;
    FReported = true;
    qWarning("ZAB: %s", qPrintable(problem));
}

void TWVNotificationPresenter::Shows(std::unique_ptr<Shown> shown, uint id)
{
    shown->Id = id;
    QWebEngineNotification *notification = shown->Notification.get();
    // The page closed it: off the desktop too.
    connect(notification, &QWebEngineNotification::closed, this, [this, notification] {
        for (const auto &entry : FShown) {
            if (entry->Notification.get() == notification) {
                CloseOnDesktop(entry->Id);
                break;
            }
        }
        Forget(notification);
    });
    // A replaced one is no longer on the desktop.
    std::erase_if(FShown, [id](const std::unique_ptr<Shown> &entry) { return entry->Id == id; });
    FShown.push_back(std::move(shown));
    if (FShown.size() > MaxShown)
        FShown.erase(FShown.begin());
    notification->show();
}

void TWVNotificationPresenter::Forget(QWebEngineNotification *notification)
{
    // Deleted later: this may run inside the notification's own signal.
    for (auto it = FShown.begin(); it != FShown.end(); ++it) {
        if ((*it)->Notification.get() == notification) {
            (*it)->Notification.release()->deleteLater();
            FShown.erase(it);
            return;
        }
    }
}

void TWVNotificationPresenter::CloseOnDesktop(uint id)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ObjectPath, Interface,
                                                       QStringLiteral("CloseNotification"));
    call << id;
    bus.asyncCall(call);
}

void TWVNotificationPresenter::ActionInvoked(uint id, const QString &actionKey)
{
    if (actionKey != DefaultAction)
        return;
    for (const auto &entry : FShown) {
        if (entry->Id == id) {
            const QUrl origin = entry->Notification->origin();
            entry->Notification->click();
            emit NotificationClicked(origin);
            return;
        }
    }
}

void TWVNotificationPresenter::NotificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason);
    for (const auto &entry : FShown) {
        if (entry->Id == id) {
            QWebEngineNotification *notification = entry->Notification.get();
            // Not connected to the closed signal of ours: the page hears of it.
            disconnect(notification, nullptr, this, nullptr);
            notification->close();
            Forget(notification);
            return;
        }
    }
}
