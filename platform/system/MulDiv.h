#pragma once
// Scaling by a fraction as the system did it.

// nNumber * nNumerator / nDenominator with a 64-bit product, rounded to the
// nearest integer (halves away from zero); -1 when the denominator is 0 or
// the result does not fit in 32 bits.
int MulDiv(int nNumber, int nNumerator, int nDenominator);
