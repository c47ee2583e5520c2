/*
 * Formats a class identifier with fixed-width fields and scans it back with the same layout; the
 * bare form is the braced text with its punctuation filtered out.
 */
#include "platform/ole/ClassIdText.h"

#include <cstdio>
#include <cstring>

CString StringFromCLSID(REFCLSID clsid) {
    CString str;
    str.Format("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", clsid.Data1, clsid.Data2,
               clsid.Data3, clsid.Data4[0], clsid.Data4[1], clsid.Data4[2], clsid.Data4[3],
               clsid.Data4[4], clsid.Data4[5], clsid.Data4[6], clsid.Data4[7]);
    return str;
}

BOOL CLSIDFromString(LPCSTR lpsz, CLSID* pClsid) {
    // 38 is 32 digits, four hyphens and two braces.
    if (lpsz == nullptr || std::strlen(lpsz) != 38)
        return FALSE;
    unsigned int d1 = 0, d2 = 0, d3 = 0, b[8] = {};
    char chEnd = 0;
    const int n = std::sscanf(lpsz, "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x%c", &d1, &d2, &d3,
                              &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &chEnd);
    // Eleven numbers and the closing character make twelve conversions.
    if (n != 12 || chEnd != '}')
        return FALSE;
    // The caller's identifier is written only from here on, after the tests have passed.
    pClsid->Data1 = d1;
    pClsid->Data2 = static_cast<WORD>(d2);
    pClsid->Data3 = static_cast<WORD>(d3);
    for (int i = 0; i < 8; ++i)
        pClsid->Data4[i] = static_cast<BYTE>(b[i]);
    return TRUE;
}

CString HexFromCLSID(REFCLSID clsid) {
    const CString strBraced = StringFromCLSID(clsid);
    CString str;
    for (char ch : strBraced.str())
        if (ch != '{' && ch != '}' && ch != '-')
            str += ch;
    return str;
}
