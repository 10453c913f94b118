#pragma once

#include <QString>

// The tab names (Japanese) are the identity of the section tabs: the tab
// table, its lookups and the settings use them whatever the language. Only
// what is shown goes through this: the name in the user's language.
QString TabCaption(const QString &tabName);

// A section tab whose page has left X: its name behind a warning mark.
QString OffXCaption(const QString &tabName);

// An ad-hoc tab's caption from its page's title: behind a mark of its own
// that no section tab's caption has, so that a page titled like a section
// ("通知 (5)") cannot pass for one; without invisible characters, blanks
// collapsed, the title's start only.
QString AdHocTabCaption(const QString &title);
