#pragma once
// A short note of the zoom ("110 %") over the middle of the page area, shown
// whenever the zoom changes and gone again after a moment.

#include "main/tfloatingnote.h"

class TZoomIndicator : public TFloatingNote {
    Q_OBJECT
public:
    static constexpr int ShowMilliseconds = 1500;

    // Floats over host (the tab widget), centred on it.
    explicit TZoomIndicator(QWidget *host);

    void ShowPercent(int percent);

protected:
    QPoint Place(const QSize &host) const override;
};
