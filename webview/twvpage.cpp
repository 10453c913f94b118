#include "webview/twvpage.h"

TWVPage::TWVPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent) {}
