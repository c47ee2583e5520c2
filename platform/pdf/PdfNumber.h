#pragma once
// A number as content and objects write it, whatever the program's locale
// (which Qt takes from the user's environment: a decimal comma would make
// the number two).

#include <string>

// The value to nDecimals places, without trailing zeros.
std::string PdfNumber(double dValue, int nDecimals);
