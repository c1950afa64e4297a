#pragma once
// The chain every buried PE pipe live-load calculator runs: the earth load by the chosen
// method, then the calculator's own live-load step, then Bd/Do, E'n/E', the soil support
// factor, the ring deflection and the ring compressive stress of the pipe. US customary
// units; a zero divisor or an overflow raises checked::NumericFault.
#include <functional>

#include "calc/pe/buried_pipe_load.h"

namespace pe {

struct BuriedPipeInputs {
    double w = 0;  // unit weight of soil, lb/ft³
    double H = 0;  // cover above the pipe crown, ft
    double Ku = 0; // friction force coefficient Ku'
    EarthLoadMethod method = EarthLoadMethod::Prism;
    // Bd, Do, E', E'n, DL, K, DR and E; the two pressures are the chain's.
    RingInputs pipe;
};

struct LiveLoadChainResults {
    double earthPressure = 0;    // Pe, lb/ft²
    double liveLoadPressure = 0; // PL, lb/ft²
    RingResults ring;
};

// The live-load step runs after the earth load and gives PL in lb/ft².
LiveLoadChainResults liveLoadChain(const BuriedPipeInputs &in, const std::function<double()> &liveLoad);

} // namespace pe
