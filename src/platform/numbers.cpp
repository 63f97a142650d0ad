/*
 * Converts between text and numbers and narrows wide values to 16 or 32 bits. TextValue reads from
 * left to right, passes the & forms to BasedValue and otherwise builds a plain decimal text for
 * strtold. Reading stops at the first character that does not fit, and what follows is ignored.
 * Narrowing to fewer bits goes through unsigned types, which keeps the low bits.
 */
#include "platform/numbers.h"

#include <cmath>
#include <cstdlib>

#include "platform/fault.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// &H and &O: digits up to the first that is no digit of the base, as an
// unsigned 64-bit number whose bits are then read as signed.
long double BasedValue(const std::string& text, size_t pos) {
  int shift;
  if (pos < text.size() && (text[pos] == 'H' || text[pos] == 'h')) {
    shift = 4;
  } else if (pos < text.size() && (text[pos] == 'O' || text[pos] == 'o')) {
    shift = 3;
  } else {
    return 0;
  }
  uint64_t value = 0;
  for (++pos; pos < text.size(); ++pos) {
    const char c = text[pos];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (shift == 4 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (shift == 4 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      break;
    }
    // Ends an octal number at 8 or 9: &O18 gives 1.
    if (digit >= (1 << shift)) break;
    // The bits about to be shifted out must be zero. Sixteen F digits after &H still fit and read
    // as -1; a seventeenth overflows. Leading zeros never count against the limit.
    if (value >> (64 - shift)) {
      ReportFault(kOverflow);
      return 0;
    }
    value = (value << shift) | static_cast<uint64_t>(digit);
  }
  return static_cast<long double>(static_cast<int64_t>(value));
}

}  // namespace

long double TextValue(const std::string& text) {
  size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos < text.size() && text[pos] == '&') return BasedValue(text, pos + 1);

  // Gather the decimal form, blanks dropped, into a text strtold reads exactly.
  std::string number;
  bool digits = false, point = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) number += text[pos++];
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsBlank(c)) continue;
    if (c >= '0' && c <= '9') {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  // A lone sign or point is no number, and neither is an exponent without digits before it: "E5"
  // gives 0.
  if (!digits) return 0;
  // D is rewritten as e, the form strtold knows: "1 2.5D-1" becomes "12.5e-1", which is 1.25. An
  // exponent mark without digits adds e+0 and changes nothing.
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
    ++pos;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    long exponent = 0;
    for (; pos < text.size(); ++pos) {
      const char c = text[pos];
      if (IsBlank(c)) continue;
      if (c < '0' || c > '9') break;
      // Far beyond any finite value already; keep the count from overflowing.
      if (exponent < 100000) exponent = exponent * 10 + (c - '0');
    }
    number += 'e';
    number += negative ? '-' : '+';
    number += std::to_string(exponent);
  }
  return std::strtold(number.c_str(), nullptr);
}

int16_t ToInt16(long double value) {
  // Rounding to single first can decide a tie: 2.50000001 becomes 2.5 and then 2.
  const float single = static_cast<float>(value);
  const float whole = std::nearbyint(single);
  // Written as a negated range test so that a NaN, which fails every comparison, also gives 0. The
  // cast below needs a value in range. 40000 passes and wraps to -25536.
  if (!(whole >= -2147483648.0f && whole < 2147483648.0f)) return 0;
  return Wrap16(static_cast<int32_t>(whole));
}

int32_t ToInt32(long double value) {
  const long double whole = std::nearbyint(value);
  if (!(whole >= -9223372036854775808.0L && whole < 9223372036854775808.0L)) return 0;
  // The low 32 bits are kept: 4294967301 gives 5.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(whole))));
}

int16_t Wrap16(long long value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned long long>(value)));
}

std::string NumText(long long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string NumItem(long long value) { return NumText(value) + " "; }

std::string FourDigitField(long long value) {
  const std::string digits = std::to_string(value);
  // The minus sign takes a place too, so -1234 needs five and prints as "%-1234".
  if (digits.size() > 4) return "%" + digits;
  return std::string(4 - digits.size(), ' ') + digits;
}
