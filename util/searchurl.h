#pragma once

#include <QString>

// The result of a script as JSON text with the double quotes at its start and
// its end removed; escapes inside are left as they are.
QString StripOuterQuotes(const QString &json);

// Encodes a query value: letters, digits and ! $ ' ( ) * - . @ _ stay, a blank
// becomes "+", everything else is written as UTF-8 bytes in "%XX" form.
QString URLEncodeQueryValue(const QString &text);

// The web search address for a text.
QString SearchURL(const QString &text);
