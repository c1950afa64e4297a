#pragma once
// The span and bending windows of a steel pipe resting on supports (the maximum span window
// and the surface impact window register with them): the bending stress and
// deflection of a span under its own weight, and the bending stress of fluid flowing around
// the pipe. Each is its description, with the steel pipe selector configured its own way.

void registerSpanCalculators();
