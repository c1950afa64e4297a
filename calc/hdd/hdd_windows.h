#pragma once
// The HDD pull force and installation stress calculator: its registration.

void registerHddCalculators();
