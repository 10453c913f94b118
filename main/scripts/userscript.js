(function () {
    if (window.__zabUserScriptInstalled || location.origin !== ZAB_ORIGIN) return;
    window.__zabUserScriptInstalled = true;

    // An error of the user's script ends it, not the page.
    try {
ZAB_TEXT
    } catch (e) {
        console.error('ZAB.js: ' + e);
    }
})();
