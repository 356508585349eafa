// STAND-IN: see BulbRepairingView.h.
#include "repairing/BulbRepairingView.h"

BulbRepairingView::BulbRepairingView() : SceneFactory(SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 200)) {}
