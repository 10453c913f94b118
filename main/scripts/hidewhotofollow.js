(function () {
    if (window.__zabHideWhoToFollowInstalled) return;
    window.__zabHideWhoToFollowInstalled = true;

    // X's markup (the rules file): the right column (column); what a card to
    // hide holds (marks: a person to follow, a trend, an offer of premium or
    // Grok Imagine, a live broadcast); the card is the nearest of (card) around
    // its mark, or the mark itself when it is a card of its own (cards: today's
    // news, an upsell), unless it holds one of (keep); wrappers that hold
    // nothing but the card go with it, up to (wrappers) of them. Cards X marks
    // only by their heading (headings) have their titles per UI language of
    // <html lang> (titles).
    var X = ZAB_RULES;
    var marks = X.marks.concat(X.cards).join(',');
    var cards = X.cards.join(',');

    function titles() {
        var lang = ((document.documentElement && document.documentElement.lang) || '')
            .toLowerCase().split('-')[0];
        return X.titles[lang] || [];
    }

    function hideCard(mark, column) {
        var card = mark.closest(X.card) || (mark.matches(cards) ? mark : null);
        if (!card || card === column || !column.contains(card) || card.querySelector(X.keep)) return;
        for (var n = 0; n < X.wrappers; n++) {
            var up = card.parentElement;
            if (up === column || up.childElementCount !== 1) break;
            card = up;
        }
        card.style.display = 'none';
    }

    function hideIn(root, column) {
        var found = root.querySelectorAll(marks);
        if (root.nodeType === 1 && root.matches(marks)) hideCard(root, column);
        for (var i = 0; i < found.length; i++) hideCard(found[i], column);
        var named = titles();
        if (named.length === 0) return;
        var headings = root.querySelectorAll(X.headings);
        for (var k = 0; k < headings.length; k++) {
            if (named.indexOf(headings[k].textContent.trim()) >= 0) hideCard(headings[k], column);
        }
    }

    // The column fills in bit by bit: look into what each change added,
    // inside the column or holding it.
    function scan(root) {
        var column = root.nodeType === 1 && root.closest(X.column);
        if (column) {
            hideIn(root, column);
            return;
        }
        var columns = root.querySelectorAll(X.column);
        for (var i = 0; i < columns.length; i++) hideIn(columns[i], columns[i]);
    }

    new MutationObserver(function (records) {
        for (var i = 0; i < records.length; i++) {
            var added = records[i].addedNodes;
            for (var k = 0; k < added.length; k++) {
                if (added[k].nodeType === 1 && added[k].isConnected) scan(added[k]);
            }
        }
    }).observe(document, { childList: true, subtree: true });
    scan(document);
})();
