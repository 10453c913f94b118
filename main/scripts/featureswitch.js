// Turns one of the page's feature switches off, so that the page keeps its
// earlier look. Called with the window's mark of this script and the name of
// the switch.
(function (installedMark, feature) {
    if (window[installedMark]) return;
    window[installedMark] = true;

    // The page's feature switches hang off the React props of the root's first
    // element; they appear only once the page has rendered, so keep trying
    // until they are patched.
    function patch() {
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
            if (name === feature) return false;
            return isTrue(name);
        };
        return true;
    }

    if (patch()) return;
    var observer = new MutationObserver(function () {
        if (patch()) observer.disconnect();
    });
    observer.observe(document, { childList: true, subtree: true });
})
