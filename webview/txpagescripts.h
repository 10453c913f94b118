#pragma once
// The program's scripts for the pages of X (the page adjustments, the user's
// ZAB.css and ZAB.js) on one page: each runs only in documents of X, never
// in another site's page or frame, which could read what they leave behind
// (their markers tell the program and the user's switches); and they are
// in the page's collection only while its main frame is on X, so their text
// is not handed to the renderers of other sites the tab goes to.

#include <QList>
#include <QObject>
#include <QWebEngineScript>

class QWebEnginePage;

class TXPageScripts : public QObject {
    Q_OBJECT
public:
    explicit TXPageScripts(QWebEnginePage *page);

    // Installed at once while the page is on X, else when it heads there.
    void Add(const QString &name, const QString &source);
    // Those of another page (the opener of a popup), as they are.
    void AddAll(const QList<QWebEngineScript> &scripts);
    QList<QWebEngineScript> Scripts() const { return FScripts; }

    // The main frame is about to load the address: in with X, out otherwise.
    void MainFrameHeadingTo(const QUrl &url);
    bool Installed() const { return FInstalled; }

    // The script as installed: run on X's documents only, main frames only.
    static QWebEngineScript XOnly(const QString &name, const QString &source);

private:
    void Install(bool on);

    QWebEnginePage *FPage;
    QList<QWebEngineScript> FScripts;
    bool FInstalled = false;
};
