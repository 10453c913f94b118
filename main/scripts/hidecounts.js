(function () {
    if (window.__zabHideCountsInstalled) return;
    window.__zabHideCountsInstalled = true;

    // X's markup: the counts to hide, one selector a line. The buttons keep
    // their icons; only the numbers go.
    var X = {
        hide: [
            '[data-testid="reply"] [data-testid="app-text-transition-container"]',
            '[data-testid="retweet"] [data-testid="app-text-transition-container"]',
            '[data-testid="unretweet"] [data-testid="app-text-transition-container"]',
            '[data-testid="like"] [data-testid="app-text-transition-container"]',
            '[data-testid="unlike"] [data-testid="app-text-transition-container"]',
            '[data-testid="bookmark"] [data-testid="app-text-transition-container"]',
            '[data-testid="removeBookmark"] [data-testid="app-text-transition-container"]',
            'a[href$="/analytics"] [data-testid="app-text-transition-container"]',
            // the figures under a post opened on its own page
            'a[href*="/status/"][href$="/retweets"]',
            'a[href*="/status/"][href$="/quotes"]',
            'a[href*="/status/"][href$="/likes"]'
        ]
    };

    // A sheet adopted by the document needs no element in the page, so the
    // page cannot throw it away, and it costs nothing when the page changes.
    var sheet = new CSSStyleSheet();
    sheet.replaceSync(X.hide.join(',') + '{display:none !important;}');
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([sheet]);
})();
