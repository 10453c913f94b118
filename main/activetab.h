#pragma once
// The tab shown in a tab widget of the window, and its browser; nullptr when
// there is none (no tab, or not one of ours).

class QTabWidget;
class TEDGSheet;
class TWVBrowser;

TEDGSheet *ActiveSheetOf(const QTabWidget *pages);
TWVBrowser *ActiveBrowserOf(const QTabWidget *pages);
