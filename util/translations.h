#pragma once
// The program's language and the translations of Qt's own texts (file
// chooser, edit-field menus, standard buttons) that go with it.

#include <QString>

class QCoreApplication;

// The language of the program's texts, as a language code ("ja").
QString ProgramLanguage();

// Installs Qt's translations for ProgramLanguage() where the system has
// them; without them Qt's texts stay English.
void InstallTranslations(QCoreApplication *app);
