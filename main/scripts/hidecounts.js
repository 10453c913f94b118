(function () {
    if (window.__zabHideCountsInstalled) return;
    window.__zabHideCountsInstalled = true;

    // X's markup: the counts to hide, one selector a line. The buttons keep
    // their icons and the links their texts ("View post engagements", "View
    // activity"); only the numbers go.
    var X = {
        hide: [
            '[role="group"] [data-testid="reply"] [data-testid="app-text-transition-container"]',
            '[role="group"] [data-testid$="retweet"] [data-testid="app-text-transition-container"]',
            '[role="group"] [data-testid$="like"] [data-testid="app-text-transition-container"]',
            '[role="group"] [data-testid$="ookmark"] [data-testid="app-text-transition-container"]',
            // views, in the action bar and under a post opened on its own page
            '[data-testid="tweet"] a[href$="/analytics"] [data-testid="app-text-transition-container"]'
        ]
    };

    // A sheet adopted by the document needs no element in the page, so the
    // page cannot throw it away, and it costs nothing when the page changes.
    var sheet = new CSSStyleSheet();
    sheet.replaceSync(X.hide.join(',') + '{display:none !important;}');
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([sheet]);
})();
