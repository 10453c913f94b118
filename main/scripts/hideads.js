(function () {
    if (window.__zabHideAdsInstalled) return;
    window.__zabHideAdsInstalled = true;

    // X's markup (the rules file): the post, the timeline cell around it (cell),
    // the line between cells (separator: an element of its own, or a cell
    // holding only it), and X's own mark of a promoted post (promoted), whatever
    // the UI language. The mark counts only around the post: inside one it
    // wraps the video player. The same mark makes other things promoted
    // (items: trends, accounts); a notification is an ad by its icon
    // (notification, notificationIcon, notificationAdIcon); some places hold
    // nothing but ads (slots: the top of Explore).
    var X = ZAB_RULES;
    var items = X.items.join(',');

    var slots = new CSSStyleSheet();
    slots.replaceSync(X.slots.join(',') + '{display:none !important;}');
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([slots]);
    var CHECKED = 'data-zab-ad-checked';
    var HIDDEN = 'data-zab-ad-hidden';

    // Never by text: a post or a name may read "Ad" as well as X's label does.
    function isAd(post) {
        return post.parentElement !== null && post.parentElement.closest(X.promoted) !== null;
    }

    function isSeparator(el) {
        return el.matches(X.separator) ||
            (el.matches(X.cell) && !el.querySelector(X.post) && el.querySelector(X.separator) !== null);
    }

    // Only what this script hid is shown again.
    function setHidden(el, hide) {
        if (hide) {
            el.setAttribute(HIDDEN, '1');
            el.style.display = 'none';
        } else if (el.hasAttribute(HIDDEN)) {
            el.removeAttribute(HIDDEN);
            el.style.display = '';
        }
    }

    // A whole cell goes, with the separator after it, so that neither an empty
    // cell nor a double line is left; a post outside any cell goes alone.
    function hideFor(post, hide) {
        var cell = post.closest(X.cell);
        setHidden(cell || post, hide);
        var next = cell && cell.nextElementSibling;
        if (next && isSeparator(next)) setHidden(next, hide);
    }

    function isPromotedItem(item) {
        return item.parentElement !== null && item.parentElement.closest(X.promoted) !== null;
    }

    function isAdNotification(notification) {
        var icon = notification.querySelector(X.notificationIcon);
        return icon !== null && (icon.getAttribute('d') || '').indexOf(X.notificationAdIcon) === 0;
    }

    // Promoted trends and accounts, ads among the notifications: their cell
    // goes, as a post's does.
    function judgeOthersIn(root) {
        var found = root.querySelectorAll(items);
        if (root.nodeType === 1 && root.matches(items) && isPromotedItem(root)) hideFor(root, true);
        for (var i = 0; i < found.length; i++) {
            if (isPromotedItem(found[i])) hideFor(found[i], true);
        }
        found = root.querySelectorAll(X.notification);
        if (root.nodeType === 1 && root.matches(X.notification) && isAdNotification(root))
            hideFor(root, true);
        for (var k = 0; k < found.length; k++) {
            if (isAdNotification(found[k])) hideFor(found[k], true);
        }
    }

    function judge(post) {
        post.setAttribute(CHECKED, '1');
        hideFor(post, isAd(post));
    }

    // A post that comes in anew, or comes back moved into a wrapper, is
    // judged again where it stands now.
    function judgeNewIn(root) {
        if (root.nodeType === 1 && root.matches(X.post)) judge(root);
        var posts = root.querySelectorAll(X.post);
        for (var i = 0; i < posts.length; i++) judge(posts[i]);
        judgeOthersIn(root);
    }

    // A separator that arrives after the cell it follows.
    function separatorAdded(el) {
        var prev = el.previousElementSibling;
        if (prev && prev.hasAttribute(HIDDEN) && prev.matches(X.cell) && isSeparator(el))
            setHidden(el, true);
    }

    // A node whose data-testid changed may have become a post, a cell or a
    // promoted wrapper (a framework reuses nodes), or stopped being a post.
    function testIdChanged(el) {
        if (el.hasAttribute(CHECKED) && !el.matches(X.post)) {
            el.removeAttribute(CHECKED);
            hideFor(el, false);
        }
        if (el.matches(X.post)) judge(el);
        var posts = el.querySelectorAll(X.post);
        for (var i = 0; i < posts.length; i++) judge(posts[i]);
        judgeOthersIn(el);
    }

    // Most posts arrive inside added nodes, but not all: a node already in the
    // page can become a post or a promoted wrapper when its data-testid
    // changes. Each batch looks only at what changed, never at the whole
    // timeline again.
    function onBatch(records) {
        for (var i = 0; i < records.length; i++) {
            var r = records[i];
            if (r.type === 'attributes') {
                if (r.target.isConnected) testIdChanged(r.target);
                continue;
            }
            var added = r.addedNodes;
            for (var k = 0; k < added.length; k++) {
                if (added[k].nodeType !== 1 || !added[k].isConnected) continue;
                judgeNewIn(added[k]);
                separatorAdded(added[k]);
            }
        }
    }

    new MutationObserver(onBatch).observe(document, {
        childList: true, subtree: true, attributes: true, attributeFilter: ['data-testid']
    });
    judgeNewIn(document);
})();
