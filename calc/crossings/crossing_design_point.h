#pragma once
// The crossing design point: what the last crossing calculation (highway or railroad) leaves
// for the factor chart windows to mark, in US customary units whatever the units system.
// One record per program, read through the program state every window receives; the two
// crossing windows share it and the last writer wins. Only the crossing windows write it,
// through the three functions below; the chart windows read it when they open.
#include <QString>
#include <optional>

class ProgramState;

struct CrossingDesignPoint {
    double CrossingTwOverD = 0;  // wall thickness over outside diameter, tw/D
    double CrossingEPrime = 0;   // E', modulus of soil reaction [ksi]
    QString CrossingSoilType;    // soil type of the burial factor: "A" or "B"
    double CrossingHOverBd = 0;  // 12 H / Bd, H in ft and Bd in inches
    double CrossingBdOverD = 0;  // bored diameter over pipe outside diameter
    double CrossingDepth = 0;    // H, depth of cover [ft]
    double CrossingEr = 0;       // Er, resilient modulus [ksi]
    double CrossingDiameter = 0; // D, pipe outside diameter [in.]
    int CrossingTrackCount = 0;  // tracks over a railroad crossing, 1 or 2
};

// The program's design point (0 and "" until a crossing window writes it).
CrossingDesignPoint &crossingDesignPoint(ProgramState &program);

// The initial wall ratio a crossing window's opening leaves: the charts that read it as
// "nothing calculated yet" compare with exactly this value.
inline constexpr double kInitialCrossingTwOverD = 1e-08;

// A crossing window is loaded (opened while not open): the seven initial values. The depth
// over bored diameter and the track count keep what an earlier calculation left.
void crossingWindowLoaded(ProgramState &program);

// A soil row is picked (by the user, the window's load or a project loader): its type "A" or
// "B"; the user-defined row, which has no type, passes an empty text and changes nothing.
void crossingSoilPicked(ProgramState &program, const QString &soilType);

// The values of one crossing calculation that has passed its input checks, converted to US
// customary units (a Metric E' and Er converted and rounded to one decimal before).
struct CrossingCalculation {
    double depth = 0;           // H [ft]
    double er = 0;              // Er [ksi]
    double diameter = 0;        // D [in.]
    double ePrime = 0;          // E' [ksi]
    double wallThickness = 0;   // tw [in.]
    double boredDiameter = 0;   // Bd [in.]
    std::optional<int> tracks;  // railroad crossings only; a highway leaves the count as it is
};

// A calculation completed: writes H, Er, D (and the track count), E' and tw/D = tw / D,
// H/Bd = 12 H / Bd, Bd/D. All or nothing: a ratio that cannot be formed (a zero D or Bd, a
// value that runs away) raises checked::NumericFault before anything is written, so that no
// inf or nan ever reaches the charts.
void crossingCalculated(ProgramState &program, const CrossingCalculation &calculation);
