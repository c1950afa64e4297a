#pragma once
// The maximum allowable pipe span window: the operating pressure against the MAOP, the
// hydrotest against 49 CFR 192.619, then the longest span between supports limited by
// bending and by deflection.

struct CalculatorSpec;

void registerMaxPipeSpanCalculator();

// The window's description (its rows by index: Text1(i) is row i, Text2(i) row 20 + i,
// Text3(i) row 30 + i).
const CalculatorSpec &maxPipeSpanSpec();
