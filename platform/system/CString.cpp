/*
 * Implements a byte string on top of std::string, with int lengths and positions and -1 for "not
 * found". Case conversion works byte by byte through AnsiUpper and AnsiLower, which the comparison
 * and the Make methods share, so the result does not depend on the locale. The slicing methods
 * clamp their arguments instead of failing, and null text counts as empty in comparisons and
 * searches. GetBuffer and ReleaseBuffer form a pair: after writing through the pointer, the caller
 * must release it to set the length again.
 */
#include "platform/system/CString.h"

#include "platform/system/StringTable.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

// Takes an unsigned char because the upper ranges would never match a negative char. 0xD7 is left
// out, as is 0xF7 in IsAnsiLower, so neither byte changes case.
bool IsAnsiUpper(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A ||
           c == 0x8C || c == 0x8E || c == 0x9F;
}

bool IsAnsiLower(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || c == 0x9A ||
           c == 0x9C || c == 0x9E || c == 0xFF;
}

} // namespace

char AnsiUpper(char ch) {
    auto c = static_cast<unsigned char>(ch);
    if (!IsAnsiLower(c))
        return ch;
    // These four pairs do not lie 0x20 apart like the rest: 0x9A goes to 0x8A, but 'a' (0x61) to
    // 'A' (0x41).
    switch (c) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return static_cast<char>(c - 0x20);
    }
}

char AnsiLower(char ch) {
    auto c = static_cast<unsigned char>(ch);
    if (!IsAnsiUpper(c))
        return ch;
    switch (c) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return static_cast<char>(c + 0x20);
    }
}

int CString::Compare(const char* psz) const {
    int r = m_str.compare(psz ? psz : "");
    // std::string promises only the sign of its result, so it is reduced to -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Compares lowered bytes as unsigned values, so those from 0x80 up sort after ASCII. When one text
// begins the other, the shorter is less: "ab" against "ABC" gives -1.
int CString::CompareNoCase(const char* psz) const {
    std::string_view other(psz ? psz : "");
    size_t n = std::min(m_str.size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        auto a = static_cast<unsigned char>(AnsiLower(m_str[i]));
        auto b = static_cast<unsigned char>(AnsiLower(other[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (m_str.size() == other.size())
        return 0;
    return m_str.size() < other.size() ? -1 : 1;
}

CString CString::Left(int nCount) const {
    nCount = std::clamp(nCount, 0, GetLength());
    return CString(m_str.substr(0, static_cast<size_t>(nCount)));
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const {
    nFirst = std::clamp(nFirst, 0, GetLength());
    // The start is clamped first, as the room left depends on it: Mid(4, 5) of "abcdef" takes 2
    // characters, "ef".
    nCount = std::clamp(nCount, 0, GetLength() - nFirst);
    return CString(m_str.substr(static_cast<size_t>(nFirst), static_cast<size_t>(nCount)));
}

CString CString::Right(int nCount) const {
    nCount = std::clamp(nCount, 0, GetLength());
    return CString(m_str.substr(m_str.size() - static_cast<size_t>(nCount)));
}

int CString::Find(char ch) const {
    auto pos = m_str.find(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* pszSub) const {
    // An empty or null search text is found at 0.
    auto pos = m_str.find(pszSub ? pszSub : "");
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
    auto pos = m_str.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

void CString::MakeUpper() { std::transform(m_str.begin(), m_str.end(), m_str.begin(), AnsiUpper); }

void CString::MakeLower() { std::transform(m_str.begin(), m_str.end(), m_str.begin(), AnsiLower); }

void CString::TrimLeft() {
    auto first = m_str.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks has no first character to keep and is erased whole.
    m_str.erase(0, first == std::string::npos ? m_str.size() : first);
}

void CString::TrimRight() {
    auto last = m_str.find_last_not_of(" \t\r\n");
    m_str.erase(last == std::string::npos ? 0 : last + 1);
}

void CString::Format(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    va_list copy;
    // The first pass only measures and uses up its argument list, so the second needs another one.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    std::vector<char> buf(static_cast<size_t>(std::max(n, 0)) + 1);
    std::vsnprintf(buf.data(), buf.size(), pszFormat, args);
    va_end(args);
    // Assigned only after formatting is done, so an argument may point into this string's own
    // text. A formatting error leaves the string empty.
    m_str.assign(buf.data(), static_cast<size_t>(std::max(n, 0)));
}

// An unknown identifier leaves the present text as it was.
BOOL CString::LoadString(UINT nID) {
    const char* text = AfxFindString(nID);
    if (!text)
        return FALSE;
    m_str = text;
    return TRUE;
}

// Grows the string when needed but never shrinks it. The pointer holds only until the string is
// next changed.
char* CString::GetBuffer(int nMinLength) {
    if (GetLength() < nMinLength)
        m_str.resize(static_cast<size_t>(nMinLength));
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength) {
    // A negative length means up to the first zero byte: "abc" written into a buffer of 10 gives
    // length 3.
    if (nNewLength < 0)
        nNewLength = static_cast<int>(std::char_traits<char>::length(m_str.c_str()));
    m_str.resize(static_cast<size_t>(nNewLength));
}

// Inserted text is not searched for marks again, and a null argument inserts nothing. "%1 of %2"
// with "3" and "7" gives "3 of 7"; any other "%" is copied as it stands.
CString AfxFormatString(const char* pszFormat, const char* psz1, const char* psz2) {
    CString result;
    for (const char* p = pszFormat; *p; ++p) {
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            const char* arg = p[1] == '1' ? psz1 : psz2;
            result += arg ? arg : "";
            // Skips the digit; the loop's own step skips the rest of the mark.
            ++p;
        } else {
            result += *p;
        }
    }
    return result;
}
