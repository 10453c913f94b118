#pragma once

#include <QString>

// The first `limit` UTF-16 units of a text, one less rather than half of a
// surrogate pair.
QString TextStart(const QString &text, qsizetype limit);

// The unread badge at the very start of a page title: from its first
// character, which must be "(", through the first ")". Empty when none.
// Bounded, as the page chooses its title: a number of more than four
// digits reads "(9999+)", other content longer than four units is cut to
// three and "…".
QString TitleBadge(const QString &title);

// The start of a title as an ad-hoc tab's caption: at most 20 UTF-16 units,
// one less rather than half of a surrogate pair.
QString AdHocCaption(const QString &title);
