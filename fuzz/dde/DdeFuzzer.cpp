// Feeds arbitrary bytes to the execute channel: to the frame decoder, whole
// and in pieces of every size, which must give the same requests and then
// encode them back to the bytes they came from; and, as a command text, to
// the application's command handler, whose open and print commands name a
// file that this fuzzer only records.

#include "app/VellumApp.h"

#include "platform/dde/DdeRequest.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Check(bool bCondition) {
    if (!bCondition)
        std::abort();
}

// The requests the bytes give, fed nStep bytes at a time; whether the
// stream was refused; the bytes left over.
std::vector<DdeRequest> DecodeAll(std::string_view bytes, size_t nStep, bool* pbBad,
                                  std::string* pRest) {
    std::vector<DdeRequest> requests;
    std::string buffer;
    *pbBad = false;
    for (size_t i = 0; i < bytes.size() && !*pbBad; i += nStep) {
        buffer.append(bytes.substr(i, nStep));
        while (std::optional<DdeRequest> request = DdeRequest::Decode(buffer, pbBad))
            requests.push_back(std::move(*request));
    }
    *pRest = buffer;
    return requests;
}

void FuzzFrames(std::string_view bytes) {
    bool bBad = false;
    std::string rest;
    const std::vector<DdeRequest> whole = DecodeAll(bytes, bytes.size() + 1, &bBad, &rest);
    std::string encoded;
    for (const DdeRequest& request : whole) {
        Check(request.strTopic.find('\0') == std::string::npos);
        encoded += request.Encode();
    }
    if (!bBad)
        Check(encoded + rest == bytes);
    for (size_t nStep : {1, 2, 3, 7}) {
        bool bBadStep = false;
        std::string restStep;
        const std::vector<DdeRequest> pieces = DecodeAll(bytes, nStep, &bBadStep, &restStep);
        Check(bBadStep == bBad && pieces.size() == whole.size());
        for (size_t i = 0; i < whole.size(); ++i)
            Check(pieces[i].strTopic == whole[i].strTopic &&
                  pieces[i].strCommand == whole[i].strCommand);
    }
}

// The application with the documents left out: a command that names a
// file stops at the file, which no window then shows or prints.
class CCommandApp : public CVellumApp {
public:
    CDocument* OpenDocumentFile(LPCSTR lpszFileName) override {
        Check(lpszFileName != nullptr);
        m_strOpened = lpszFileName;
        return nullptr;
    }
    std::string m_strOpened;
};

void FuzzCommand(std::string_view bytes) {
    static CCommandApp app;
    // The channel hands the handler at most 519 characters and a NUL.
    std::string strCommand(bytes.substr(0, 519));
    strCommand = strCommand.c_str();
    std::vector<char> buffer(strCommand.begin(), strCommand.end());
    buffer.push_back('\0');
    app.m_strOpened.clear();
    app.OnDDECommand(buffer.data());
    Check(app.m_strOpened.size() <= strCommand.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    if (nSize == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(pData) + 1, nSize - 1);
    if (pData[0] & 1)
        FuzzCommand(bytes);
    else
        FuzzFrames(bytes);
    return 0;
}
