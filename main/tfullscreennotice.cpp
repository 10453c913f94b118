#include "main/tfullscreennotice.h"

TFullScreenNotice::TFullScreenNotice(QWidget *host) : TFloatingNote(host, ShowMilliseconds, 10)
{
    setObjectName(QStringLiteral("FullScreenNotice"));
    setAccessibleName(tr("Esc で全画面表示を終了"));
}

void TFullScreenNotice::Show()
{
    Flash(tr("Esc で全画面表示を終了"));
}

QPoint TFullScreenNotice::Place(const QSize &host) const
{
    return {(host.width() - width()) / 2, 24};
}
