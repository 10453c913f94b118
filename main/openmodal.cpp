#include "main/openmodal.h"

#include <QApplication>
#include <QWidget>

bool RaiseOpenModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    modal->raise();
    modal->activateWindow();
    return true;
}

void CloseOpenModal()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
}
