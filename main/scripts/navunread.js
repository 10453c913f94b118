(function () {
    // X's markup: the entries of the side navigation per kind, and the mark
    // on an entry that holds its unread count.
    var X = {
        notifications: [
            'header[role="banner"] nav a[data-testid="AppTabBar_Notifications_Link"]',
            'header[role="banner"] nav a[href^="/notifications"]'
        ],
        chat: [
            'header[role="banner"] nav a[data-testid="AppTabBar_DirectMessage_Link"]',
            'header[role="banner"] nav a[href^="/i/chat"]',
            'header[role="banner"] nav a[href^="/messages"]'
        ],
        mark: 'div[aria-live]'
    };

    // null: the navigation has no such entry; "": an entry without a mark.
    function read(entries) {
        var entry = document.querySelector(entries.join(','));
        if (!entry) return null;
        var mark = entry.querySelector(X.mark);
        return mark ? (mark.textContent || '').trim() : '';
    }

    return JSON.stringify({ notifications: read(X.notifications), chat: read(X.chat) });
})()
