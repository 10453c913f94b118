#pragma once
// Stands in for the system's programs: every address handed to the desktop
// for one of the given schemes is caught here instead of being opened.

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(const QStringList &schemes) : FSchemes(schemes)
    {
        for (const QString &scheme : FSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override
    {
        for (const QString &scheme : FSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList opened;

public slots:
    void open(const QUrl &url) { opened << url.toString(); }

private:
    QStringList FSchemes;
};
