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

    // Where X offers a sort for the Following timeline (sort), its requests
    // ask for the newest first: X reads the choice from one variable of the
    // request, in the address (GET) or in the body (POST).
    function newestFirst(variables) {
        if (!variables || typeof variables[X.sort.variable] !== 'boolean') return false;
        if (variables[X.sort.variable] === X.sort.value) return false;
        variables[X.sort.variable] = X.sort.value;
        return true;
    }
    var open = XMLHttpRequest.prototype.open;
    var send = XMLHttpRequest.prototype.send;
    XMLHttpRequest.prototype.open = function (method, url) {
        var args = Array.prototype.slice.call(arguments);
        this.__zabSorted = false;
        try {
            var address = new URL(String(url), location.href);
            if (address.pathname.slice(-X.sort.request.length) === X.sort.request) {
                this.__zabSorted = String(method).toUpperCase() === 'POST';
                var variables = JSON.parse(address.searchParams.get('variables'));
                if (newestFirst(variables)) {
                    address.searchParams.set('variables', JSON.stringify(variables));
                    args[1] = address.toString();
                }
            }
        } catch (e) { /* not ours to mend */ }
        return open.apply(this, args);
    };
    XMLHttpRequest.prototype.send = function (body) {
        var args = Array.prototype.slice.call(arguments);
        if (this.__zabSorted && typeof body === 'string') {
            try {
                var data = JSON.parse(body);
                if (data && newestFirst(data.variables)) args[0] = JSON.stringify(data);
            } catch (e) { /* not ours to mend */ }
        }
        return send.apply(this, args);
    };
})();
