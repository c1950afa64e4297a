#include "calc/crossings/highway_crossing_windows.h"

#include "calc/crossings/highway_crossing_description.h"
#include "calc/crossings/highway_crossing_report.h"
#include "calc/crossings/highway_crossing_window.h"
#include "framework/calculator_report.h"
#include "framework/registry.h"

void registerHighwayCrossingCalculator()
{
    CalculatorRegistry::instance().add({&crossings::highwayCrossingSpec(), [](ProgramState &program) -> CalculatorWindow * {
                                            return new crossings::HighwayCrossingWindow(program);
                                        }});
}

report::Report crossings::HighwayCrossingWindow::filledReport() const { return fillHighwayCrossingReport(*this); }
