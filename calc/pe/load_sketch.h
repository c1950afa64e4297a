#pragma once
// The load sketch of the static surcharge windows and reports: the loaded rectangle on
// the surface in perspective, its edges N, M and M1 and its parts a to d, the vertical
// from the point above the pipe down to the crown at depth H, and the pipe. Beneath the
// load the point lies inside the rectangle, dividing it into widths M and M1; beside it
// the point lies at M1 outside the rectangle's edge of length M.
#include <QImage>
#include <QSize>

#include "calc/pe/surcharge_load.h"

QImage drawSurchargeSketch(pe::SurchargePlace place, QSize size);
