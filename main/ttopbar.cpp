#include "main/ttopbar.h"

#include "controls/trsbutton.h"
#include "util/japanesefont.h"

#include <QEvent>
#include <QWidget>

TTopBar::TTopBar(QWidget *panel) : QObject(panel), FPanel(panel)
{
    // The circular arrow (its caption in the form) comes from whichever
    // font of the system has it, through Qt's font fallback.
    const std::pair<const char *, int> fonts[] = {
        {"rsbReLoad", 14}, {"rsbClose", 12}, {"rsbPost", 12}, {"rsbFullSCR", 12},
        {"rsbCust", 12},   {"rsbZoomDN", 11}, {"rsbZoomUP", 11}};
    for (const auto &[name, size] : fonts)
        if (auto *button = FPanel->findChild<TRSButton *>(QLatin1String(name)))
            button->setFont(JapaneseSansFont(size, true));
    FPanel->installEventFilter(this);
}

bool TTopBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FPanel && event->type() == QEvent::Resize)
        AnchorRight();
    return QObject::eventFilter(watched, event);
}

void TTopBar::AnchorRight()
{
    constexpr int designWidth = 707;
    const int shift = FPanel->width() - designWidth;
    const std::pair<const char *, int> anchored[] = {
        {"rsbZoomDN", 578}, {"rsbZoomUP", 607}, {"rsbFullSCR", 636}, {"rsbCust", 673}};
    for (const auto &[name, left] : anchored)
        if (auto *button = FPanel->findChild<TRSButton *>(QLatin1String(name)))
            button->move(left + shift, button->y());
}
