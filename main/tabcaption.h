#pragma once

#include <QString>

// The tab names (Japanese) are the identity of the section tabs: the tab
// table, its lookups and the settings use them whatever the language. Only
// what is shown goes through this: the name in the user's language.
QString TabCaption(const QString &tabName);

