// The named roundings must give exactly what floor, ceil and trunc give.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "geometry/Numeri.h"

namespace {

// Includes signed zeros, halves and magnitudes past the 32-bit and 64-bit integer ranges, where
// rounding by way of an integer conversion would go wrong.
std::vector<long double> Campioni() {
  std::vector<long double> v = {0.0L,          -0.0L,          0.5L,
                                -0.5L,         1.5L,           -1.5L,
                                2.5L,          -2.5L,          0.49999999999999999L,
                                1e18L,         -1e18L,         9.3e18L,
                                -9.3e18L,      4294967296.5L,  -4294967296.5L,
                                2147483647.5L, -2147483648.5L, LDBL_MAX,
                                -LDBL_MAX,     LDBL_MIN,       -LDBL_MIN};
  // Quarter steps from -10 to 10 are exact in binary, and their neighbours one representable value
  // away test both sides of the integers and halves.
  for (int i = -40; i <= 40; ++i) {
    const long double base = i * 0.25L;
    v.push_back(base);
    v.push_back(std::nextafter(base, std::numeric_limits<long double>::infinity()));
    v.push_back(std::nextafter(base, -std::numeric_limits<long double>::infinity()));
  }
  // The double nearest 0.3 is slightly smaller and widening keeps that error; a product rounded to
  // double would be exactly 30 and hide it.
  v.push_back(static_cast<long double>(0.3) * 100.0L);  // just below 30
  return v;
}

}  // namespace

TEST(Numeri, RoundingsMatchTheLibrary) {
  for (long double x : Campioni()) {
    SCOPED_TRACE(::testing::Message() << static_cast<double>(x));
    EXPECT_EQ(numeri::Pavimento(x), std::floor(x));
    EXPECT_EQ(numeri::Soffitto(x), std::ceil(x));
    EXPECT_EQ(numeri::Tronca(x), std::trunc(x));
    // Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
    EXPECT_EQ(numeri::Arrotonda(x), std::floor(x + 0.5L));
  }
  EXPECT_EQ(numeri::Pavimento(static_cast<long double>(0.3) * 100.0L), 29.0L);
}

TEST(Numeri, ConversionTruncatesAndSaturates) {
  struct Caso {
    long double v;
    std::int32_t atteso;
  };
  // The L suffix matters: as a double, 2.9999999999999999 would already be 3. Out-of-range values
  // clamp to the nearer limit and NaN becomes 0.
  const Caso casi[] = {
      {2.9999999999999999L, 2},   {-2.9999999999999999L, -2}, {2147483646.9L, 2147483646},
      {2147483647.0L, INT32_MAX}, {1e30L, INT32_MAX},         {-2147483648.0L, INT32_MIN},
      {-1e30L, INT32_MIN},        {std::nanl(""), 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << static_cast<double>(c.v));
    EXPECT_EQ(numeri::AInt32(c.v), c.atteso);
  }
  EXPECT_EQ(numeri::ArrotondaInt(-0.5L), 0);
  EXPECT_EQ(numeri::ArrotondaInt(-1.5L), -1);
  EXPECT_EQ(numeri::TroncaInt(-1.5L), -1);
}
