(function () {
    if (window.__zabHideAdsInstalled) return;
    window.__zabHideAdsInstalled = true;

    var labels = ['広告', 'Promoted', 'Ad'];
    var unchecked = 'article[data-testid="tweet"]:not([data-zab-ad-checked])';

    // Each post is examined once, when it first shows up, and marked so that
    // it is never examined again.
    function examine(post) {
        post.setAttribute('data-zab-ad-checked', '1');
        var spans = post.getElementsByTagName('span');
        for (var j = 0; j < spans.length; j++) {
            if (labels.indexOf(spans[j].textContent.trim()) < 0) continue;
            var target = post.closest('div[data-testid="cellInnerDivider"]') || post;
            target.style.display = 'none';
            return;
        }
    }

    function hideAdsIn(root) {
        if (root.nodeType === 1 && root.matches(unchecked)) examine(root);
        var posts = root.querySelectorAll(unchecked);
        for (var i = 0; i < posts.length; i++) examine(posts[i]);
    }

    // Every post reaches the document inside an added node (the parser's
    // included), so a change only needs a look at what it added: the timeline
    // grows by a few posts at a time and rescanning it all each time would
    // cost more than the rest of the page.
    function hideAddedAds(records) {
        for (var i = 0; i < records.length; i++) {
            var added = records[i].addedNodes;
            for (var k = 0; k < added.length; k++) {
                if (added[k].nodeType === 1 && added[k].isConnected) hideAdsIn(added[k]);
            }
        }
    }

    new MutationObserver(hideAddedAds).observe(document, { childList: true, subtree: true });
    hideAdsIn(document);
})();
