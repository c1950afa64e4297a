#pragma once
// The rupture crater window: the crater a ruptured buried gas line leaves, by the Gasunie
// soil-function model (depth and width), NEN 3651 (radius) and the PRCI/Gasunie/Battelle
// model (gas velocity, depth and width). It works in SI units: the rows bring US customary
// values (Metric entries by the method's own SI factors), the formula takes them into SI
// and its lengths and velocity back. The soil list fills the soil parameter and the two
// wall angles, which stay editable; Clear empties the pipe data. The record holds the inputs.
#include "framework/calculator_window.h"

const CalculatorSpec &craterSpec();
