#pragma once
// Texts in the program's language for the engine's page actions, which make
// up its standard context menu; the engine ships them in English only.

class QWebEnginePage;

// Sets the texts of the page's actions; the same page may be given again.
void ApplyPageActionTexts(QWebEnginePage *page);
