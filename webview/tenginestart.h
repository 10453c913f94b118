#pragma once
// Starts the one engine environment with the switches the settings ask for,
// and says what goes wrong on the way in texts the window gave it: the
// environment that never comes, and the permission file that cannot be read
// or written. The loader is the caller's; it outlives every page.

#include <QObject>
#include <QString>

class TWVLoader;

class TEngineStart : public QObject {
    Q_OBJECT
public:
    struct Texts {
        QString Failed;              // the engine's reason follows it
        QString PermissionsNotSaved; // "%1": why the file could not be written
    };
    struct Settings {
        QString DataFolder;
        QString UserAgent; // empty: the engine's own
        bool DisableGPU = false;
        int ColorScheme = 0; // a TDesktopColorScheme value; 0 follows the desktop
    };

    TEngineStart(TWVLoader *loader, Texts texts, QObject *parent = nullptr);

    // Once per run. Failed comes later, through the event loop; a problem of
    // the permission file already known is said before this returns.
    void Start(const Settings &settings);

    TWVLoader *Loader() const { return FLoader; }

signals:
    // The environment will not come: the whole text to show.
    void Failed(const QString &message);
    // The remembered permissions are not what they should be: the text to show.
    void PermissionsProblem(const QString &message);

private:
    TWVLoader *FLoader;
    Texts FTexts;
};
