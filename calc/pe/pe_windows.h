#pragma once
// The PE pipe design, static surcharge and live load calculators: registration.
void registerPeCalculators();

// Each family registers its own windows.
void registerPeDesignCalculators();
void registerSurchargeCalculators();
void registerWheelLoadCalculators();
void registerSurfaceLoadCalculators();
