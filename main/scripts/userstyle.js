(function () {
    if (window.__zabUserStyleInstalled || location.origin !== ZAB_ORIGIN) return;
    window.__zabUserStyleInstalled = true;

    var style = document.createElement('style');
    style.id = 'zab-user-css';
    style.textContent = ZAB_TEXT;

    // In the document with its first element, so before the first paint, and
    // put back whenever the page throws it away.
    function place() {
        if (style.isConnected) return;
        var parent = document.head || document.documentElement;
        if (parent) parent.appendChild(style);
    }

    new MutationObserver(place).observe(document, { childList: true, subtree: true });
    place();
})();
