// STAND-IN: see TableChairRepairingView.h.
#include "repairing/TableChairRepairingView.h"

TableChairRepairingView::TableChairRepairingView() : SceneFactory(SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 200)) {}
