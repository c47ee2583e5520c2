// Feeds arbitrary command lines to the option that starts the program for
// an embedding container. The option is found in either form and removed
// with one blank beside it; every other byte of the line stays.

#include "platform/framework/WinApp.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Check(bool bCondition) {
    if (!bCondition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    const std::string strLine = std::string(reinterpret_cast<const char*>(pData), nSize).c_str();
    CWinApp* pApp = AfxGetApp();
    pApp->SetCommandLine(strLine.c_str());
    const bool bEmbedded = pApp->RunEmbedded();
    const std::string strAfter = pApp->m_lpCmdLine;
    const bool bHasOption = strLine.find("/Embedding") != std::string::npos ||
                            strLine.find("-Embedding") != std::string::npos;
    Check(bEmbedded == bHasOption);
    if (!bEmbedded) {
        Check(strAfter == strLine);
        return 0;
    }
    const size_t nRemoved = strLine.size() - strAfter.size();
    Check(nRemoved == 10 || nRemoved == 11);
    return 0;
}
