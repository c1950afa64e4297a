#pragma once
// The HDD calculators of steel pipe (pull force and installation stresses, operating
// stresses) and of PE pipe (allowable tensile load, collapse after installation): their
// registration.

void registerHddCalculators();
