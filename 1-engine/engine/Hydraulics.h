// The constants of the pipe and orifice formulas, in the US units the program
// works in: feet, inches, GPM.
#pragma once

namespace rz {

// pi / 4: the area of a circle is 0.785 times its diameter squared.
inline constexpr double kQuarterPi = 0.785;
// Square inches in a square foot.
inline constexpr double kSquareInchesPerSquareFoot = 144.0;
// Twice the acceleration of gravity, ft/s^2: the orifice velocity is
// sqrt(2 g h).
inline constexpr double kTwiceGravity = 64.4;
// Cubic feet per second to US gallons per minute.
inline constexpr double kGpmPerCfs = 448.8;
// Hazen-Williams in US units: loss in feet per 100 feet of pipe is
// 0.2083 (100 / C)^1.852 Q^1.852 / d^4.866, Q in GPM and d in inches.
inline constexpr double kHazenWilliamsFactor = 0.2083;
inline constexpr double kHazenWilliamsFlowExponent = 1.852;
inline constexpr double kHazenWilliamsDiameterExponent = 4.866;
// Friction losses and crown slopes are given per 100 feet of pipe.
inline constexpr double kFeetPerHundred = 100.0;
// Square feet in an acre.
inline constexpr double kSquareFeetPerAcre = 43560.0;
// Inches in a foot: hole diameters are kept in both.
inline constexpr double kInchesPerFoot = 12.0;

}  // namespace rz
