(function () {
    if (window.__zabHideSidebarInstalled) return;
    window.__zabHideSidebarInstalled = true;

    var css = 'nav[aria-label="Primary"]{display:none !important;}' +
              'header[role="banner"]{display:none !important;}';

    // Runs on every change of the document: the page may not have a head yet,
    // and it may throw our style element away when it rebuilds the head.
    function insertStyle() {
        if (!document.head) return;
        if (document.getElementById('zab-hide-sidebar')) return;
        var style = document.createElement('style');
        style.id = 'zab-hide-sidebar';
        style.textContent = css;
        document.head.appendChild(style);
    }

    new MutationObserver(insertStyle).observe(document, { childList: true, subtree: true });
    insertStyle();
})();
