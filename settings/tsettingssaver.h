#pragma once
// Writes the settings soon after they change, not only when the program
// closes in order: a crash or a kill then loses at most the last moment.
// A burst of changes is written once, a short quiet time after the last.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class TSettingsSaver : public QObject {
    Q_OBJECT
public:
    // `save` writes the file and says why when it could not.
    TSettingsSaver(int delayMs, std::function<bool(QString *error)> save, QObject *parent = nullptr);

    // Something changed: write it after the quiet time.
    void Request();
    // The orderly close writes the settings itself.
    void Cancel() { FTimer.stop(); }
    bool Pending() const { return FTimer.isActive(); }

signals:
    // A write failed; the settings stay asked for until the next change.
    void Failed(const QString &error);

private:
    std::function<bool(QString *)> FSave;
    QTimer FTimer;
};
