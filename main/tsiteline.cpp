#include "main/tsiteline.h"

#include "main/tpopupwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

TSiteLine::TSiteLine(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("SiteLine"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xD7, 0xD7));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 2, 2);
    FText = new QLabel(tr("\u26A0 X ではないサイト:"), this);
    FOrigin = new QLineEdit(this);
    FOrigin->setReadOnly(true);
    FOrigin->setFocusPolicy(Qt::ClickFocus);
    FOrigin->setAccessibleName(FText->text());
    FText->setBuddy(FOrigin);
    row->addWidget(FText);
    row->addWidget(FOrigin, 1);
    hide();
}

void TSiteLine::ShowFor(const QUrl &url, bool off)
{
    if (off) {
        FOrigin->setText(TPopupWindow::Origin(url));
        FOrigin->setCursorPosition(0);
    }
    if (off == !isHidden())
        return;
    setVisible(off);
    emit Changed();
}
