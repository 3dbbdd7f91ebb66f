// The program's fixed constants, its sentinels and the named rounding steps.
//
// Every formula computes in long double (64-bit mantissa) and rounds to double only
// where a value is stored. Constants written in a formula are doubles first: the
// stored 0.3 lies just below 0.3, and that difference shows at exact boundaries.
#pragma once

#include <cmath>
#include <cstdint>

namespace numeri {

// π and its multiples exactly as the drawing code has always used them.
inline constexpr double Pi = 3.141592654;
inline constexpr double MezzoPi = 1.570796327;
inline constexpr double TreMezziPi = 4.712388981;
inline constexpr double DuePi = 6.283185308;
// 1/π as the polar angle uses it.
inline constexpr double InversoPi = 0.31830988614222805;

// Stands in for a coordinate or slope that does not exist (a vertical line has no slope);
// returned by EquazioneRetta::XPerY, YPerX and Pendenza.
inline constexpr std::int32_t ValoreAssente = 2147483647;

// A double constant of a formula, widened for the long double arithmetic.
constexpr long double L(double v) { return static_cast<long double>(v); }

// floor(v), exactly. The library's floor and trunc on long double switch the x87 rounding
// mode around every call, which dominates the fit loops; rint rounds to nearest in the
// default mode and one comparison corrects it.
inline long double Pavimento(long double v) {
  const long double r = __builtin_rintl(v);
  return r > v ? r - 1.0L : r;
}

// ceil(v), exactly.
inline long double Soffitto(long double v) {
  const long double r = __builtin_rintl(v);
  return r < v ? r + 1.0L : r;
}

// Nearest integer as the drawing code rounds: floor(v + 0.5), halves upward.
inline long double Arrotonda(long double v) { return Pavimento(v + 0.5L); }

// A plain conversion: the integer part, toward zero.
inline long double Tronca(long double v) { return v < 0.0L ? Soffitto(v) : Pavimento(v); }

// Saturating conversion to a 32-bit coordinate (the integer part of v), so that
// out-of-range geometry never invokes undefined behaviour. NaN gives 0.
inline std::int32_t AInt32(long double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0L) return INT32_MAX;
  if (v <= -2147483648.0L) return INT32_MIN;
  // A whole number of this range is exact in a double, whose conversion needs no change
  // of the x87 rounding mode.
  return static_cast<std::int32_t>(static_cast<double>(Tronca(v)));
}

// Nearest integer (floor(v + 0.5)) as a 32-bit coordinate.
inline std::int32_t ArrotondaInt(long double v) { return AInt32(Arrotonda(v)); }

// Truncation toward zero as a 32-bit coordinate.
inline std::int32_t TroncaInt(long double v) { return AInt32(Tronca(v)); }

// A coordinate moved by an offset, saturating instead of overflowing.
inline std::int32_t Somma(std::int32_t a, std::int64_t d) {
  return AInt32(static_cast<long double>(a) + static_cast<long double>(d));
}

}  // namespace numeri
