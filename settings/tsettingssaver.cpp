#include "settings/tsettingssaver.h"

TSettingsSaver::TSettingsSaver(int delayMs, std::function<bool(QString *)> save, QObject *parent)
    : QObject(parent), FSave(std::move(save))
{
    FTimer.setSingleShot(true);
    FTimer.setInterval(delayMs);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        QString error;
        if (!FSave(&error))
            emit Failed(error);
    });
}

void TSettingsSaver::Request()
{
    FTimer.start();
}
