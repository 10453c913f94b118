#pragma once

#include <QString>
#include <functional>

// The language of the user interface. Japanese is the language the texts are
// written in and the default; English is used when the user asked for any
// other language.
enum class TUiLanguage { Japanese, English };

// Decides from the environment, the way message catalogues are chosen:
// LANGUAGE, LC_ALL, LC_MESSAGES, LANG, the first one set and not empty.
// Unset, "C" and "POSIX" keep Japanese.
TUiLanguage ChooseUiLanguage(const std::function<QString(const char *)> &getEnv);
TUiLanguage ChooseUiLanguage(); // from this process's environment

// Installs the program's translation (and Qt's own, which follows the same
// language) into the application. Call once, before any window is made.
void InstallUiTranslations(TUiLanguage language);
