// STAND-IN: see PlatformRepairingView.h.
#include "repairing/PlatformRepairingView.h"

PlatformRepairingView::PlatformRepairingView() : SceneFactory(SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 200)) {}
