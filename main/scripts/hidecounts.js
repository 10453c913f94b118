(function () {
    if (window.__zabHideCountsInstalled) return;
    window.__zabHideCountsInstalled = true;

    // X's markup (the rules file): the counts to hide (hide). The buttons keep
    // their icons and the links their texts ("View post engagements", "View
    // activity"); only the numbers go.
    var X = ZAB_RULES;

    // A sheet adopted by the document needs no element in the page, so the
    // page cannot throw it away, and it costs nothing when the page changes.
    var sheet = new CSSStyleSheet();
    sheet.replaceSync(X.hide.join(',') + '{display:none !important;}');
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([sheet]);
})();
