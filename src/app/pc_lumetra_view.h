#pragma once

#include <QWidget>

class CColoredTabCtrl;

// The settings pane in the middle of the main window: a coloured tab control with the
// settings pages ("Set Measure", "Set Display" and, while connected, "Set Acquisition").
class CPC_LUMETRA_View : public QWidget {
    Q_OBJECT
public:
    explicit CPC_LUMETRA_View(QWidget* parent = nullptr);

    CColoredTabCtrl* TabControl() const { return tabs_; }
    void SetActiveTab(int index);
    void RemoveTab(int index);
    void ShowDisplaySettings(int displayMode);
    void ActivateDisplaySettingsTab();
    void InstallAcquisitionPage(bool energy);

private:
    CColoredTabCtrl* tabs_;
};
