#include "pc_lumetra_view.h"

#include <QVBoxLayout>

#include "colored_tab_ctrl.h"

CPC_LUMETRA_View::CPC_LUMETRA_View(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new CColoredTabCtrl(this);
    tabs_->setObjectName(QStringLiteral("settingsTabs"));
    layout->addWidget(tabs_);
}

void CPC_LUMETRA_View::SetActiveTab(int index) {
    if (index >= 0 && index < tabs_->count())
        tabs_->setCurrentIndex(index);
}

void CPC_LUMETRA_View::RemoveTab(int index) {
    if (index >= 0 && index < tabs_->count())
        tabs_->removeTab(index);
}

void CPC_LUMETRA_View::ShowDisplaySettings(int /*displayMode*/) {
    // The Set Display pages are not part of this build yet; their tab follows the display
    // mode once they are.
}

void CPC_LUMETRA_View::ActivateDisplaySettingsTab() { SetActiveTab(1); }

void CPC_LUMETRA_View::InstallAcquisitionPage(bool /*energy*/) {
    // The acquisition settings pages come with the acquisition recorder.
}
