#pragma once

#include <QWebEngineScript>

// A script that runs at the creation of every document of a page, frames
// included, in the page's own world (scripts that patch the page's objects
// must share it).
QWebEngineScript DocumentCreationScript(const QString &name, const QString &source);
