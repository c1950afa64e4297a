#pragma once
// What the crossing windows (highway, railroad, uncased) check on their inputs, as rows of
// their descriptions: the method's own ranges with their English and Metric messages, and
// the refusals that compare the wall with the diameter and with the wall the design
// pressure requires. The rows are read by id: "pressure", "outsideDiameter",
// "wallThickness", "smys", "designFactor", "jointFactor", "deratingFactor" in working units.
#include "description/calculator_description.h"

namespace crossings {

// Operating pressure 0 to 5,000 psi (34.47 MPa).
RangeCheck pressureRange();
// Operating or installation temperature -20 to 450 °F (-29 to 232 °C).
RangeCheck temperatureRange();
// Outside diameter 2 to 42 in (the same words in Metric).
RangeCheck diameterRange();
// SMYS 24,000 to 80,000 psi (165.5 to 551.6 MPa).
RangeCheck smysRange();
// Depth of cover 3 to 10 ft (0.92 to 3.04 m).
RangeCheck depthRange();
// Bored diameter from D to D + 6 in (D + 152 mm), D the value of diameterRow.
RangeCheck boredDiameterRange(int diameterRow);
// A user-defined impact factor 1 to 2.5 under the given title; a box holding no number
// is refused with the same message, emptied.
RangeCheck impactFactorRange(const QString &title);

// The wall against the diameter, run before row `before`: tw/D from 0.01 to 0.08; no wall
// below 0.083 in on a diameter of 6.25 in or less; none above 1.562 in on 14 in or more.
// Refused with the message (critical, under `title`) and page `page` to the front.
InputCheck wallAgainstDiameter(int before, const QString &title, int page);
// The wall the design pressure requires, p D / (2 S F E T), run before row `before`: a
// thinner wall is refused with both walls in inches, as wallAgainstDiameter refuses.
InputCheck requiredWall(int before, const QString &title, int page);

} // namespace crossings
