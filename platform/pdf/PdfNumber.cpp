/*
 * Formats a double in fixed notation through to_chars, then trims the zeros that end its fraction.
 */
#include "platform/pdf/PdfNumber.h"

#include <charconv>

std::string PdfNumber(double dValue, int nDecimals) {
    // Enough for the largest double with its places.
    char buffer[400];
    const auto [pEnd, error] =
        std::to_chars(buffer, buffer + sizeof buffer, dValue, std::chars_format::fixed, nDecimals);
    if (error != std::errc())
        return "0";
    std::string text(buffer, pEnd);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A value such as -0.0000001 at six places has been trimmed to "-0" here.
    return text == "-0" ? "0" : text;
}
