#include "platform/system/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

constexpr int kSignificantDigits = 5;

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

const char* SkipDigits(const char* p) {
    while (IsDigit(*p))
        ++p;
    return p;
}

// The end of the longest decimal number that starts at p, or p itself when
// there is none.
const char* ScanDecimal(const char* p) {
    const char* pStart = p;
    if (*p == '+' || *p == '-')
        ++p;
    const char* pDigits = p;
    p = SkipDigits(p);
    bool bIntegerDigits = p != pDigits;
    bool bFractionDigits = false;
    if (*p == '.') {
        const char* pFraction = p + 1;
        const char* pEnd = SkipDigits(pFraction);
        bFractionDigits = pEnd != pFraction;
        if (bIntegerDigits || bFractionDigits)
            p = pEnd;
    }
    if (!bIntegerDigits && !bFractionDigits)
        return pStart;
    if (*p == 'e' || *p == 'E') {
        const char* pExponent = p + 1;
        if (*pExponent == '+' || *pExponent == '-')
            ++pExponent;
        if (IsDigit(*pExponent))
            p = SkipDigits(pExponent);
    }
    return p;
}

// Removes the zeros after the point at the end of a mantissa, keeping the point.
void TrimZeros(std::string& strMantissa) {
    if (strMantissa.find('.') == std::string::npos)
        strMantissa += '.';
    while (strMantissa.back() == '0')
        strMantissa.pop_back();
}

std::string ToChars(double dValue, std::chars_format format, int nPrecision) {
    char szBuffer[400];
    auto result = std::to_chars(szBuffer, szBuffer + sizeof szBuffer, dValue, format, nPrecision);
    return std::string(szBuffer, result.ptr);
}

std::string ExponentForm(const std::string& strScientific) {
    size_t nE = strScientific.find('e');
    std::string strMantissa = strScientific.substr(0, nE);
    TrimZeros(strMantissa);
    int nExponent = std::atoi(strScientific.c_str() + nE + 1);
    char szExponent[16];
    std::snprintf(szExponent, sizeof szExponent, "e%c%03d", nExponent < 0 ? '-' : '+',
                  std::abs(nExponent));
    return strMantissa + szExponent;
}

} // namespace

double TextToDouble(LPCSTR pszText) {
    if (pszText == nullptr)
        return 0.0;
    const char* p = pszText;
    while (IsBlank(*p))
        ++p;
    const char* pEnd = ScanDecimal(p);
    if (pEnd == p)
        return 0.0;
    // strtod in the "C" locale reads the number without regard to the user's
    // decimal separator; too large a number gives infinity, too small a tiny
    // number or 0, as atof does.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    std::string strNumber(p, pEnd);
    return strtod_l(strNumber.c_str(), nullptr, cLocale);
}

CString DoubleToText(double dValue) {
    if (std::isnan(dValue))
        return CString("nan");
    if (std::isinf(dValue))
        return CString(dValue < 0 ? "-inf" : "inf");
    // The exponent is that of the value already rounded to 5 digits, so that
    // 99999.5 becomes 1.e+005 and 0.099999 stays 0.099999 rounded, as %g does.
    std::string strScientific =
        ToChars(dValue, std::chars_format::scientific, kSignificantDigits - 1);
    int nExponent = std::atoi(strScientific.c_str() + strScientific.find('e') + 1);
    if (dValue != 0.0 && (nExponent < -1 || nExponent >= kSignificantDigits))
        return CString(ExponentForm(strScientific));
    std::string strFixed =
        ToChars(dValue, std::chars_format::fixed, kSignificantDigits - 1 - nExponent);
    TrimZeros(strFixed);
    return CString(strFixed);
}
