#pragma once
// Why rows that windows of several methods share keep a broad kind (a ratio, a coefficient):
// what they measure has no bound of its own that a narrower kind would bring, and values of
// practice stand above the bound of the factors that are at most 1.
namespace broad_kind_reasons {

// Spangler's bending coefficient Kb of a pipe's bedding angle.
inline constexpr char SpanglerBending[] =
    "Spangler's bending coefficient Kb of the bedding angle, 0.294 on a line bearing to 0.125 on a bedding of "
    "180 degrees: no bedding constant, and no bound of its own";

// Marston's Ku' of a trench's backfill.
inline constexpr char MarstonFriction[] =
    "Marston's friction force coefficient Ku' of the backfill against the trench walls: 0.110 to 0.192 by "
    "the soil, with no bound of its own";

// Where Marston's method divides by Ku'.
inline constexpr char MarstonDivisor[] =
    "Marston's load coefficient is (1 - e^(-2 Ku' H / B)) / (2 Ku'): no backfill is without friction";

// Marston's Cd of a trench or a bore.
inline constexpr char MarstonLoadCoefficient[] =
    "Marston's load coefficient Cd of the soil at the cover's ratio to the trench's width: above zero, growing "
    "with the cover towards the ceiling the soil's friction sets, 1.4 at twice the width";

// A pipe's sliding friction on the ground or in a borehole.
inline constexpr char Friction[] =
    "a coefficient of the pipe's sliding friction on the ground or against the borehole: 0.1 to 0.5 and so "
    "on, zero or more, with no bound of its own";

} // namespace broad_kind_reasons
