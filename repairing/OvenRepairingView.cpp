// STAND-IN: see OvenRepairingView.h.
#include "repairing/OvenRepairingView.h"

OvenRepairingView::OvenRepairingView() : SceneFactory(SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 200)) {}
