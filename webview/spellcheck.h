#pragma once

#include <QString>

class QWebEngineProfile;

// The folder the engine reads its spelling dictionaries from: the one named by
// QTWEBENGINE_DICTIONARIES_PATH, else "qtwebengine_dictionaries" beside the
// executable, where the build puts them.
QString SpellCheckDictionaryFolder();

// Names that folder to the engine; before its first profile, which is when
// the engine reads where its dictionaries are.
void NameSpellCheckDictionaryFolder();

// Switches the profile's spell checker on for English (US) when its dictionary
// is there; without it the engine would only complain. Returns whether it is on.
bool EnableSpellCheck(QWebEngineProfile *profile);
