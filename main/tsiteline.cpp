#include "main/tsiteline.h"

#include "main/noticebar.h"
#include "main/tpopupwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

TSiteLine::TSiteLine(QWidget *parent) : QFrame(parent)
{
    QHBoxLayout *row = SetUpNoticeBar(this, QStringLiteral("SiteLine"), QColor(0xFF, 0xD7, 0xD7));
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
