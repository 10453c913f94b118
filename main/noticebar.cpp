#include "main/noticebar.h"

#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QPalette>

QHBoxLayout *SetUpNoticeBar(QFrame *bar, const QString &objectName, const QColor &colour)
{
    bar->setObjectName(objectName);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setAutoFillBackground(true);
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, colour);
    colours.setColor(QPalette::WindowText, Qt::black);
    bar->setPalette(colours);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 2, 2, 2);
    return row;
}
