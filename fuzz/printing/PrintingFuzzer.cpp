// Feeds arbitrary templates, file names, times and pages to the header and
// footer text, and arbitrary text and doubles to the margin numbers.

#include "printing/PageSetupDlg.h"

#include "platform/system/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Takes bytes from the front of the input; missing bytes read as zero.
class Input {
public:
    Input(const std::uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) {}

    template <typename T> T Take() {
        T value{};
        size_t nCount = std::min(sizeof value, m_nSize);
        std::memcpy(&value, m_pData, nCount);
        Advance(nCount);
        return value;
    }
    // The bytes up to the next NUL or the end.
    std::string TakeString() {
        size_t nLength = strnlen(reinterpret_cast<const char*>(m_pData), m_nSize);
        std::string str(reinterpret_cast<const char*>(m_pData), nLength);
        Advance(std::min(nLength + 1, m_nSize));
        return str;
    }

private:
    void Advance(size_t nCount) {
        m_pData += nCount;
        m_nSize -= nCount;
    }
    const std::uint8_t* m_pData;
    size_t m_nSize;
};

void Check(bool bCondition) {
    if (!bCondition)
        std::abort();
}

void FuzzPageText(Input& input) {
    CPageSetupDlg dlg;
    // Times within 10000 years either side of 1970, where local time exists.
    time_t time = input.Take<std::int64_t>() % (10000LL * 366 * 86400);
    UINT nPage = input.Take<UINT>();
    bool bNullFileName = input.Take<std::uint8_t>() & 1;
    dlg.m_strHeader = input.TakeString();
    std::string strFileName = input.TakeString();
    LPCSTR pszFileName = bNullFileName ? nullptr : strFileName.c_str();

    CString strText = dlg.FormatHeader(CTime(time), pszFileName, nPage);
    Check(strText.GetLength() <= 127);
    // Without a % in the expanded template the time format changes nothing.
    CString strExpanded = dlg.m_strHeader;
    CPageSetupDlg::ExpandCodes(strExpanded, pszFileName, nPage);
    if (strExpanded.Find('%') < 0 && strExpanded.GetLength() <= 127)
        Check(strText == strExpanded);
}

// Whatever is read, writing it and reading that back gives the same text,
// short of the largest doubles, whose text rounded up to 5 digits reads back
// as infinity.
void CheckRoundTrip(double dValue) {
    CString strText = DoubleToText(dValue);
    CPageSetupDlg::InchesToHundredths(dValue);
    if (!std::isfinite(dValue) || std::fabs(dValue) > 1e300)
        return;
    Check(DoubleToText(TextToDouble(strText)) == strText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    Input input(pData, nSize);
    switch (input.Take<std::uint8_t>() % 3) {
    case 0:
        FuzzPageText(input);
        break;
    case 1:
        CheckRoundTrip(TextToDouble(input.TakeString().c_str()));
        break;
    default:
        CheckRoundTrip(input.Take<double>());
        break;
    }
    return 0;
}
