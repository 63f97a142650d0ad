// Number semantics shared by every subsystem.
#pragma once

#include <cstdint>
#include <string>

// The numeric value of a text: decimal with blanks skipped anywhere, an
// optional exponent (E, e, D, d), or &H / &O for hexadecimal and octal.
// Worked out in extended precision. A too large &H or &O value raises
// "Overflow" and gives 0.
long double TextValue(const std::string& text);

// Storing a fraction into a 16-bit variable: rounded to single precision, then
// to the nearest integer (halves to even) as a 32-bit integer whose low 16 bits
// are kept; beyond the 32-bit range gives 0. No fault.
int16_t ToInt16(long double value);

// Storing a fraction into a 32-bit variable: nearest integer (halves to even)
// as a 64-bit integer whose low 32 bits are kept; beyond 64 bits gives 0.
int32_t ToInt32(long double value);

// 16-bit arithmetic keeps the low 16 bits.
int16_t Wrap16(long long value);

// A number as text: leading blank when not negative, minus sign otherwise,
// no trailing blank (" 5", "-5").
std::string NumText(long long value);

// A number printed as an item of a line: NumText followed by one blank.
std::string NumItem(long long value);

// A whole number in four digit places, right-aligned behind blanks ("   5");
// a number that needs more places is printed whole behind "%" ("%12345").
std::string FourDigitField(long long value);
