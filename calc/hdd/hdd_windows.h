#pragma once
// The HDD calculators of steel pipe (pull force and installation stresses, operating
// stresses): their registration.

void registerHddCalculators();
