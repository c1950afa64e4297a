#pragma once
// The compressor calculators: centrifugal adiabatic head, adiabatic and polytropic
// horsepower, fan laws, and the reciprocating cylinder capacity.
void registerCompressorCalculators();

