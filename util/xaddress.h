#pragma once

class QUrl;

// A page of X: https on x.com or one of its subdomains. Section tabs show
// and count only these; anything else came there by a link, a redirect or
// another window's script.
bool IsXAddress(const QUrl &url);

// A page not yet anywhere (no address, about:blank): neither X nor another site.
bool IsNoAddress(const QUrl &url);
