#pragma once
// Which tab a clicked notification came from. A notification knows its
// site, not its page: X's own go to the notifications tab; another site's to
// its tab, the active one when that is of the site.

class QTabWidget;
class QUrl;

class TNotificationSenderTab {
public:
    // The index in pages, -1 when no tab shows the site.
    static int IndexIn(const QTabWidget *pages, const QUrl &origin);
};
