#pragma once
// The reference frames beside the inputs of every buried PE pipe load window: the typical
// apparent modulus of elasticity of HDPE and MDPE by load duration (the frame of the
// material chosen shows), the allowable compressive stress by material designation, and
// the safe deflection of pressurized pipe by DR. They write labels only: the engineer reads
// a value and types it. Kept with no project: opening and reopening show the first entries.
#include <memory>

class CalculatorWindow;
class WindowComponent;

namespace pe {

std::unique_ptr<WindowComponent> makeReferenceFrames(CalculatorWindow &window);

} // namespace pe
