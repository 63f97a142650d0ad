/*
 * Turns text into extended-precision numbers, stores such numbers into 16 and 32 bits, and formats
 * integers as text. Reading keeps the full long double; the narrowing happens in ToInt16 and
 * ToInt32, which wrap or give 0 without a fault. The tables pin down the edges where rounding,
 * wrapping and the out-of-range result meet. Only text that overflows a based value raises a
 * fault, so only the TextValue tests need the scripted host.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/numbers.h"
#include "support/scripted_host.h"

using NumbersTest = HostTest;

TEST_F(NumbersTest, TextValue) {
  struct Case {
    const char* text;
    long double value;
  };
  // Blanks and tabs are skipped even between digits, and reading stops at the first character that
  // cannot continue the number: "1.5.3" is 1.5 and "2e1e1" is 20. Hexadecimal and octal values are
  // taken as signed 64-bit patterns, so sixteen F digits give -1 while &HFFFF stays 65535. Leading
  // zeros do not use up the 64 bits.
  const std::vector<Case> cases = {
      {"", 0},         {"40", 40},       {"  -2.5", -2.5L}, {"+7", 7},        {"4 0", 40},
      {"4\t0", 40},    {"1 . 5", 1.5L},  {".5", 0.5L},      {"5.", 5},        {"12abc", 12},
      {"abc", 0},      {"-", 0},         {"E5", 0},         {"1e2", 100},     {"1E+2", 100},
      {"25d-1", 2.5L}, {"1D 2", 100},    {"1e", 1},         {"1.5.3", 1.5L},  {"3-4", 3},
      {"1,5", 1},      {"- 3", -3},      {"--3", 0},        {"7;x", 7},       {"2e1e1", 20},
      {"&H28", 40},    {"&h10", 16},     {"&HFFFF", 65535}, {"  &O17", 15},   {"&o8", 0},
      {"&H1G", 1},     {"&H 5", 0},      {"&X5", 0},        {"&", 0},         {"&HFFFFFFFFFFFFFFFF", -1},
      {"&H0000000000000000001", 1},      {"&O1777777777777777777777", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextValue(c.text), c.value) << '"' << c.text << '"';
  }
  EXPECT_TRUE(host.faults.empty());
}

TEST_F(NumbersTest, TextValueKeepsExtendedPrecision) {
  EXPECT_EQ(TextValue("0.1"), 0.1L);
  EXPECT_NE(TextValue("0.1"), static_cast<long double>(0.1));
  // 2^64 - 1 needs all 64 bits of an extended mantissa; a double would round it to 2^64.
  EXPECT_EQ(TextValue("18446744073709551615"), 18446744073709551615.0L);
  EXPECT_TRUE(std::isinf(TextValue("1e99999")));
  EXPECT_EQ(TextValue("1e-99999"), 0);
}

TEST_F(NumbersTest, BasedValuesBeyond64BitsOverflow) {
  // Both texts are 2^64, one more than the largest pattern that fits.
  for (const char* text : {"&H10000000000000000", "&O2000000000000000000000"}) {
    host.AnswerNextFault(true);
    EXPECT_EQ(TextValue(text), 0) << text;
  }
  ASSERT_EQ(host.faults.size(), 2u);
  EXPECT_EQ(host.faults[0].number, 6);
  EXPECT_EQ(host.faults[0].message, "Overflow");
}

TEST(Numbers, StoredIntoSixteenBits) {
  struct Case {
    long double value;
    int16_t stored;
  };
  // The value becomes a float, is rounded with halves to even, must fit 32 bits, and then keeps
  // its low 16. So 65537.6 rounds to 65538 and leaves 2, while 16777219 becomes 16777220 as a
  // float and leaves 4. A value outside 32 bits gives 0.
  const std::vector<Case> cases = {
      {2.5L, 2},        {3.5L, 4},          {-2.5L, -2},       {-3.5L, -4},      {0.5L, 0},
      {1.5L, 2},        {2.4999L, 2},       {32767, 32767},    {32768, -32768},  {65535, -1},
      {65536, 0},       {65537.6L, 2},      {-32769, 32767},
      // Single precision first: 16777217 is 16777216 as a float.
      {16777217, 0},    {16777219, 4},
      {2147483520.0L, -128},                // the largest float below 2^31
      {2147483648.0L, 0},                   // beyond 32 bits
      {-2147483520.0L, 128},                // the lowest float above -2^31
      {-2147483904.0L, 0},                  // below it
      {1e30L, 0},       {INFINITY, 0},      {NAN, 0},
      // Rounds to 2^31 as a float.
      {2147483600.0L, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ToInt16(c.value), c.stored) << static_cast<double>(c.value);
}

TEST(Numbers, StoredIntoThirtyTwoBits) {
  struct Case {
    long double value;
    int32_t stored;
  };
  // Here the value is rounded to a 64-bit integer and its low 32 bits are kept: 2^32 + 5 leaves 5,
  // and 2^31 turns into INT32_MIN. Beyond 64 bits the result is 0.
  const std::vector<Case> cases = {
      {2.5L, 2},
      {3.5L, 4},
      {-0.5L, 0},
      {16777217, 16777217},  // no single-precision step here
      {2147483647, 2147483647},
      {2147483648.0L, INT32_MIN},
      {4294967296.0L + 5, 5},
      {-2147483649.0L, INT32_MAX},
      {9223372036854775807.0L, -1},  // 2^63 - 1 in extended precision
      {9223372036854775808.0L, 0},   // 2^63: beyond 64 bits
      {-9223372036854775808.0L, 0},
      {1e30L, 0},
      {NAN, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ToInt32(c.value), c.stored) << static_cast<double>(c.value);
}

TEST(Numbers, WrapKeepsLowSixteenBits) {
  EXPECT_EQ(Wrap16(32767 + 1), -32768);
  EXPECT_EQ(Wrap16(-32768 - 1), 32767);
  EXPECT_EQ(Wrap16(0x12345), 0x2345);
  EXPECT_EQ(Wrap16(-1), -1);
}

TEST(Numbers, NumberTexts) {
  // A number that is not negative gets a blank where the minus would stand; NumItem adds another
  // blank behind.
  EXPECT_EQ(NumText(5), " 5");
  EXPECT_EQ(NumText(0), " 0");
  EXPECT_EQ(NumText(-5), "-5");
  EXPECT_EQ(NumItem(2), " 2 ");
  EXPECT_EQ(NumItem(-12), "-12 ");
  EXPECT_EQ(FourDigitField(5), "   5");
  EXPECT_EQ(FourDigitField(0), "   0");
  EXPECT_EQ(FourDigitField(9999), "9999");
  // A text longer than four characters is not cut but printed whole after a percent sign. The
  // minus takes a place, so -999 fits and -1000 does not.
  EXPECT_EQ(FourDigitField(12345), "%12345");
  EXPECT_EQ(FourDigitField(-5), "  -5");
  EXPECT_EQ(FourDigitField(-999), "-999");
  EXPECT_EQ(FourDigitField(-1000), "%-1000");
}
