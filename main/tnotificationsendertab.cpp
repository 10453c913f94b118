#include "main/tnotificationsendertab.h"

#include "main/tedgsheet.h"
#include "util/sections.h"
#include "webview/twvbrowser.h"

#include <QTabWidget>
#include <QUrl>

namespace {
QUrl Site(const QUrl &url)
{
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                        | QUrl::RemoveUserInfo);
}
}

int TNotificationSenderTab::IndexIn(const QTabWidget *pages, const QUrl &origin)
{
    const QUrl sender = Site(origin);
    const bool fromX = sender == Site(QUrl(TSections::Origin()));
    int found = -1;
    for (int i = 0; i < pages->count(); ++i) {
        auto *sheet = qobject_cast<TEDGSheet *>(pages->widget(i));
        if (!sheet || !sheet->WVB())
            continue;
        if (fromX && sheet->IsSection(TSectionId::Notifications))
            return i;
        if (Site(QUrl(sheet->WVB()->Source())) == sender
            && (found < 0 || i == pages->currentIndex()))
            found = i;
    }
    return found;
}
