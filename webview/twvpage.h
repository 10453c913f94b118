#pragma once
// The page of one browser: the engine's hooks that decide, on the user's
// behalf, what a page may do beyond showing itself.

#include <QWebEnginePage>

class TWVPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit TWVPage(QWebEngineProfile *profile, QObject *parent = nullptr);
};
