#pragma once
// The eight Mueller windows, high and low pressure: diameter, upstream and downstream
// pressure, flow rate, on the short gas-flow layout.

void registerMuellerCalculators();
