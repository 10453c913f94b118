(function () {
    if (window.__zabHideAdsInstalled) return;
    window.__zabHideAdsInstalled = true;

    // X's markup, one line each.
    var X = {
        post: 'article[data-testid="tweet"]',
        // The timeline cell around a post (the second is its older name).
        cell: 'div[data-testid="cellInnerDiv"],div[data-testid="cellInnerDivider"]',
        // The line between cells: an element of its own, or a cell holding only it.
        separator: '[role="separator"]',
        // Promoted posts sit inside this, whatever the UI language.
        promoted: '[data-testid="placementTracking"]',
        // A span reading exactly one of these (after trimming) marks a promoted post.
        labels: ['広告', 'Promoted', 'Ad', 'プロモーション']
    };
    var CHECKED = 'data-zab-ad-checked';
    var HIDDEN = 'data-zab-ad-hidden';
    var unchecked = X.post + ':not([' + CHECKED + '])';

    function isAd(post) {
        if (post.closest(X.promoted)) return true;
        var spans = post.getElementsByTagName('span');
        for (var j = 0; j < spans.length; j++) {
            if (X.labels.indexOf(spans[j].textContent.trim()) >= 0) return true;
        }
        return false;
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

    function judge(post) {
        post.setAttribute(CHECKED, '1');
        hideFor(post, isAd(post));
    }

    function judgeNewIn(root) {
        if (root.nodeType === 1 && root.matches(unchecked)) judge(root);
        var posts = root.querySelectorAll(unchecked);
        for (var i = 0; i < posts.length; i++) judge(posts[i]);
    }

    // Something changed at node: the post around it, if one was judged
    // before, is judged again (its label may have come in a later batch).
    function judgeAround(node) {
        var el = node && (node.nodeType === 1 ? node : node.parentElement);
        var post = el && el.isConnected && el.closest(X.post);
        if (post && post.hasAttribute(CHECKED)) judge(post);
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
    }

    // Most posts arrive inside added nodes, but not all: a label can arrive
    // later inside a post already judged, and a node already in the page can
    // become a post when its data-testid changes. Each batch looks only at
    // what changed, never at the whole timeline again.
    function onBatch(records) {
        for (var i = 0; i < records.length; i++) {
            var r = records[i];
            if (r.type === 'attributes') {
                if (r.target.isConnected) testIdChanged(r.target);
                continue;
            }
            if (r.type === 'childList') {
                var added = r.addedNodes;
                if (added.length === 0) continue;
                for (var k = 0; k < added.length; k++) {
                    if (added[k].nodeType !== 1 || !added[k].isConnected) continue;
                    judgeNewIn(added[k]);
                    separatorAdded(added[k]);
                }
            }
            judgeAround(r.target);
        }
    }

    new MutationObserver(onBatch).observe(document, {
        childList: true, subtree: true, characterData: true,
        attributes: true, attributeFilter: ['data-testid']
    });
    judgeNewIn(document);
})();
