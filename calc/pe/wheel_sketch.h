#pragma once
// The load sketches of the two-wheel windows and reports. Over the pipe: one axle seen
// along the ground, a dual wheel with its load P at each end, the pipe beneath the axle
// and along it; X from a load to the point of the crown under the middle of the axle, R
// the straight line from that load's contact point to that point, H the cover. Beside
// the pipe: one dual wheel with its load P and the pipe in cross-section beside it; X to
// the pipe's vertical centre line, H to the crown, R to the nearest point of the pipe
// wall, whose depth is H'.
#include <QImage>
#include <QSize>

#include "calc/pe/wheel_load.h"

QImage drawWheelSketch(pe::WheelPlace place, QSize size);
