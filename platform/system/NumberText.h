#pragma once
// Numbers as text, the same in every locale: a decimal point, never a comma.

#include "platform/system/CString.h"

// Reads a number as atof does in the "C" locale: leading blanks skipped, then
// the longest leading decimal number (sign, digits, a point and digits, an
// exponent) taken; 0.0 when there is none. Hexadecimal forms, "inf" and "nan"
// are not numbers here. A number too large for a double reads as infinity.
double TextToDouble(LPCSTR pszText);

// Writes a number in the general form with 5 significant digits: fixed when
// the value taken to 5 digits is 0 or from 0.1 up to below 100000, else with
// a signed exponent of at least three digits; trailing zeros after the point
// are removed but the point stays. 1.0 is "1.", 0.05 "5.e-002" and 123456
// "1.2346e+005". Infinities and NaN are "inf", "-inf" and "nan".
CString DoubleToText(double dValue);
