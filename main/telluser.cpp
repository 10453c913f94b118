#include "main/telluser.h"

#include <QMessageBox>

void TellUser(QWidget *window, const QString &text)
{
    qWarning("%s", qPrintable(text));
    if (!window)
        return;
    QWidget *top = window->window();
    auto *box = new QMessageBox(QMessageBox::Warning, top->windowTitle(), text, QMessageBox::Ok, top);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal); // the window goes on taking input
    box->show();
}
