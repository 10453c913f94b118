(function () {
    if (window.__zabHideGrokInstalled) return;
    window.__zabHideGrokInstalled = true;

    // X's markup, one line each.
    var X = {
        // Hidden by a style sheet from the first paint on.
        hide: [
            'a[href="/i/grok"]',                  // navigation entry
            '[data-testid="GrokDrawer"]',         // floating button
            'button[aria-label*="Grok"]',         // a post's Grok button
            '[role="menuitem"][href*="/i/grok"]'  // menu entry that links to Grok
        ],
        // Menu entries named after Grok (the name is not translated).
        menuItem: '[role="menuitem"]',
        name: 'Grok'
    };

    // A sheet adopted by the document needs no element in the page, so the
    // page cannot throw it away.
    var sheet = new CSSStyleSheet();
    sheet.replaceSync(X.hide.join(',') + '{display:none !important;}');
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([sheet]);

    function hideItems(root) {
        var items = root.matches(X.menuItem) ? [root] : root.querySelectorAll(X.menuItem);
        for (var i = 0; i < items.length; i++) {
            if (items[i].textContent.indexOf(X.name) >= 0) items[i].style.display = 'none';
        }
    }

    // Menus are built when opened: look into what each change added.
    new MutationObserver(function (records) {
        for (var i = 0; i < records.length; i++) {
            var added = records[i].addedNodes;
            for (var k = 0; k < added.length; k++) {
                if (added[k].nodeType === 1) hideItems(added[k]);
            }
        }
    }).observe(document, { childList: true, subtree: true });
})();
