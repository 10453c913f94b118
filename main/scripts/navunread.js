(function () {
    // X's markup (the rules file): the entries of the side navigation per kind
    // (notifications, chat), and the mark on an entry that holds its unread
    // count (mark).
    var X = ZAB_RULES;

    // null: the navigation has no such entry; "": an entry without a mark.
    function read(entries) {
        var entry = document.querySelector(entries.join(','));
        if (!entry) return null;
        var mark = entry.querySelector(X.mark);
        return mark ? (mark.textContent || '').trim() : '';
    }

    return JSON.stringify({ notifications: read(X.notifications), chat: read(X.chat) });
})()
