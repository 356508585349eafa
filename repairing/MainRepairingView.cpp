// STAND-IN: see MainRepairingView.h.
#include "repairing/MainRepairingView.h"

namespace {

const SkeletonTable kRepairHubTable = [] {
    SkeletonTable t = SkeletonTable::repair(60, 151, {240, 330, 420}, 200);
    t.nextHidden = true;
    return t;
}();

}  // namespace

MainRepairingView::MainRepairingView() : SceneFactory(kRepairHubTable) {}

bool MainRepairingView::buildScene() {
    Create_SettingButton();
    EnabledSettingButton();
    return true;
}
