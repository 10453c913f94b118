(function () {
    if (window.__zabHideSidebarInstalled) return;
    window.__zabHideSidebarInstalled = true;

    // X's markup (the rules file): what is hidden (hide) and the id of our
    // style element (styleId). The banner header holds the navigation in every
    // UI language (the navigation's own label is translated).
    var X = ZAB_RULES;
    var css = X.hide.map(function (s) { return s + '{display:none !important;}'; }).join('');

    // Runs on every change of the document: the page may not have a head yet,
    // and it may throw our style element away when it rebuilds the head.
    function insertStyle() {
        if (!document.head) return;
        if (document.getElementById(X.styleId)) return;
        var style = document.createElement('style');
        style.id = X.styleId;
        style.textContent = css;
        document.head.appendChild(style);
    }

    new MutationObserver(insertStyle).observe(document, { childList: true, subtree: true });
    insertStyle();
})();
