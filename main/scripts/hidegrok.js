(function () {
    if (window.__zabHideGrokInstalled) return;
    window.__zabHideGrokInstalled = true;

    // X's markup (the rules file): Grok's own entries by what X marks them
    // with (hide), never by a text that merely contains "Grok"; and buttons
    // (labelled) that X names per UI language of <html lang> (labels).
    var X = ZAB_RULES;

    // The language is known once the document has its root element.
    function languageOf() {
        var root = document.documentElement;
        return root && root.lang ? root.lang.toLowerCase().split('-')[0] : '';
    }

    function css(language) {
        var names = X.labels[language] || [];
        var selectors = X.hide.concat(names.map(function (name) {
            return X.labelled.replace('%s', name.replace(/["\\]/g, '\\$&'));
        }));
        return selectors.join(',') + '{display:none !important;}';
    }

    // A sheet adopted by the document needs no element in the page, so the
    // page cannot throw it away.
    var sheet = new CSSStyleSheet();
    var language = languageOf();
    sheet.replaceSync(css(language));
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([sheet]);

    if (language) return;
    var observer = new MutationObserver(function () {
        language = languageOf();
        if (!language) return;
        observer.disconnect();
        sheet.replaceSync(css(language));
    });
    observer.observe(document, { childList: true, subtree: true, attributes: true,
                                 attributeFilter: ['lang'] });
})();
