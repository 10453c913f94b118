(function () {
    if (window.__zabFollowingTabInstalled) return;
    window.__zabFollowingTabInstalled = true;

    // X's markup (the rules file): the home address (path), its timeline tabs
    // (tabs), the label of "Following" per UI language of <html lang>
    // (labels), and its place where no label matches (place).
    var X = ZAB_RULES;

    // Once per page: when the home timeline's tabs first show, choose
    // "Following" unless it is chosen already; after that the user decides.
    var observer = new MutationObserver(choose);
    function choose() {
        if (location.pathname !== X.path) return;
        var tabs = document.querySelectorAll(X.tabs);
        if (tabs.length <= X.place) return;
        observer.disconnect();
        var tab = tabs[X.place];
        var lang = (document.documentElement.lang || '').toLowerCase().split('-')[0];
        for (var i = 0; i < tabs.length; i++) {
            if (tabs[i].textContent.trim() === X.labels[lang]) tab = tabs[i];
        }
        if (tab.getAttribute('aria-selected') === 'true') return;
        // The page takes the click as its own and keeps the default from
        // happening; a click it does not take would load the page anew, and
        // choose again: keep that from happening.
        function stay(e) {
            if (!e.defaultPrevented) e.preventDefault();
        }
        window.addEventListener('click', stay);
        tab.click();
        window.removeEventListener('click', stay);
    }
    observer.observe(document, { childList: true, subtree: true });
    choose();
})();
