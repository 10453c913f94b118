#include "main/ttabpages.h"

#include "main/tedgsheet.h"

#include <QTabWidget>

TTabPages::TTabPages(QTabWidget *pages) : QObject(pages), FPages(pages)
{
    connect(FPages, &QTabWidget::currentChanged, this, [this] {
        if (!FSettingPage)
            emit UserChanged();
    });
}

void TTabPages::SetActive(int index)
{
    FSettingPage = true;
    FPages->setCurrentIndex(index);
    FSettingPage = false;
}

void TTabPages::Add(TEDGSheet *sheet)
{
    FSettingPage = true;
    sheet->setPageControl(FPages);
    FSettingPage = false;
}

void TTabPages::Remove(TEDGSheet *sheet)
{
    FSettingPage = true;
    sheet->setPageControl(nullptr);
    FSettingPage = false;
    delete sheet;
}

int TTabPages::IndexOfSection(int TabIDX) const
{
    int found = -1;
    for (int i = 0; i < FPages->count(); ++i) {
        auto *sheet = qobject_cast<TEDGSheet *>(FPages->widget(i));
        if (sheet && !sheet->FAdHoc && sheet->FTabIDX == TabIDX)
            found = i;
    }
    return found;
}
