(function () {
    if (window.__zabRevertProfileTabsInstalled) return;
    window.__zabRevertProfileTabsInstalled = true;
    var patched = false;

    // The page's feature switches hang off the React props of the root's first
    // element; they appear only once the page has rendered, so keep trying.
    function patch() {
        if (patched) return true;
        var root = document.querySelector('#react-root');
        if (!root || !root.firstElementChild) return false;
        var node = root.firstElementChild;
        var names = Object.keys(node);
        var key = null;
        for (var i = 0; i < names.length; i++) {
            if (names[i].indexOf('__reactProps') === 0) { key = names[i]; break; }
        }
        if (key === null) return false;
        var switches = node[key];
        var path = ['children', 'props', 'children', 'props', 'contextProviderProps', 'featureSwitches'];
        for (var k = 0; k < path.length; k++) {
            if (!switches) return false;
            switches = switches[path[k]];
        }
        if (!switches || typeof switches.isTrue !== 'function') return false;
        var isTrue = switches.isTrue;
        switches.isTrue = function (name) {
            if (name === 'responsive_web_profile_redesign_enabled') return false;
            return isTrue(name);
        };
        patched = true;
        return true;
    }

    new MutationObserver(patch).observe(document, { childList: true, subtree: true });
    patch();
})();
