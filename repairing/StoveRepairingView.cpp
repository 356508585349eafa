// STAND-IN: see StoveRepairingView.h.
#include "repairing/StoveRepairingView.h"

StoveRepairingView::StoveRepairingView() : SceneFactory(SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 200)) {}
