#pragma once
// The four Colebrook-White windows: internal diameter, upstream pressure, downstream
// pressure and flow rate by the general flow equation with the fully rough factor.
struct TransmissionEquation;
struct TransmissionWindow;
enum class GasFlowUnknown;

void registerColebrookWhiteCalculators();

// The equation's boxes, captions, reference and masks, and the numbers of its layouts:
// the fundamental-equation windows are these with an efficiency box.
TransmissionEquation colebrookWhiteEquation();
TransmissionWindow colebrookWhiteWindow(const char *formId, const char *table, const char *title, GasFlowUnknown unknown);
