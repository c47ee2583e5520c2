#include "platform/framework/RecoveryFiles.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/Document.h"
#include "platform/framework/SessionEnd.h"
#include "platform/framework/WinApp.h"
#include "platform/system/PrivateProfile.h"
#include "platform/system/WindowsDirectory.h"

#include <cstdio>
#include <unistd.h>

namespace {

// More documents than this at one ending are not kept.
constexpr int kMaxEntries = 99;
constexpr char kSectionFormat[] = "Document%d";
constexpr char kPathKey[] = "Path";
constexpr char kTitleKey[] = "Title";
constexpr char kTypeKey[] = "Type";

CString ProfileString(LPCSTR lpszSection, LPCSTR lpszKey, LPCSTR lpszFile) {
    char szBuffer[1024];
    GetPrivateProfileString(lpszSection, lpszKey, "", szBuffer, sizeof szBuffer, lpszFile);
    return CString(szBuffer);
}

CString SectionOf(int nEntry) {
    CString strSection;
    strSection.Format(kSectionFormat, nEntry);
    return strSection;
}

} // namespace

CRecoveryFiles::CRecoveryFiles(CWinApp* pApp) : m_pApp(pApp) {}

CString CRecoveryFiles::IndexFile() const {
    return GetWindowsDirectory() + "/" + m_pApp->m_pszExeName + ".RCV";
}

CString CRecoveryFiles::BodyFile(int nEntry) const {
    CString strName;
    strName.Format("%s/%s.R%02d", GetWindowsDirectory().c_str(), m_pApp->m_pszExeName, nEntry);
    return strName;
}

// Entries kept at an earlier ending and not yet offered stay; new ones take
// the numbers after them. A document embedded in a container is its
// container's to keep.
int CRecoveryFiles::SaveModifiedDocuments() {
    const CString strIndex = IndexFile();
    int nEntry = 1;
    int nSaved = 0;
    const std::vector<CDocTemplate*>& templates = m_pApp->GetTemplates();
    for (size_t iType = 0; iType < templates.size(); ++iType) {
        POSITION pos = templates[iType]->GetFirstDocPosition();
        while (CDocument* pDoc = templates[iType]->GetNextDoc(pos)) {
            if (!pDoc->IsModified() || pDoc->m_bEmbedded)
                continue;
            while (nEntry <= kMaxEntries &&
                   !ProfileString(SectionOf(nEntry), kTitleKey, strIndex).IsEmpty())
                ++nEntry;
            if (nEntry > kMaxEntries) {
                std::fprintf(stderr, "No room to keep the text of %s\n", pDoc->GetTitle().c_str());
                continue;
            }
            if (!pDoc->SaveRecoveryFile(BodyFile(nEntry))) {
                std::fprintf(stderr, "The text of %s could not be kept\n",
                             pDoc->GetTitle().c_str());
                continue;
            }
            const CString strSection = SectionOf(nEntry);
            CString strType;
            strType.Format("%d", static_cast<int>(iType));
            WritePrivateProfileString(strSection, kPathKey, pDoc->GetPathName(), strIndex);
            WritePrivateProfileString(strSection, kTypeKey, strType, strIndex);
            // The title last: an entry counts once it has one.
            WritePrivateProfileString(strSection, kTitleKey, pDoc->GetTitle(), strIndex);
            ++nSaved;
        }
    }
    return nSaved;
}

void CRecoveryFiles::OfferToRestore() {
    const CString strIndex = IndexFile();
    if (::access(strIndex, F_OK) != 0)
        return;
    for (int nEntry = 1; nEntry <= kMaxEntries; ++nEntry) {
        const CString strSection = SectionOf(nEntry);
        const CString strTitle = ProfileString(strSection, kTitleKey, strIndex);
        if (strTitle.IsEmpty())
            continue;
        const CString strPath = ProfileString(strSection, kPathKey, strIndex);
        CString strPrompt;
        strPrompt.LoadString(AFX_IDP_ASK_TO_RECOVER);
        if (strPrompt.IsEmpty())
            strPrompt = "The text of %1 was kept when the program last ended without saving it.\n"
                        "Restore it?";
        strPrompt = AfxFormatString(strPrompt, strPath.IsEmpty() ? strTitle : strPath);
        const int nAnswer =
            AfxMessageBox(strPrompt, MB_YESNO | MB_ICONQUESTION, AFX_IDP_ASK_TO_RECOVER);
        // The question closed by the end of the session was never answered:
        // this text and the ones after it stay for the next start.
        if (CSessionEnd::IsEnding())
            return;
        // A text that could not be read back stays for the next start.
        if (nAnswer == IDYES && !Restore(nEntry, strSection))
            continue;
        ::unlink(BodyFile(nEntry));
        WritePrivateProfileString(strSection, nullptr, nullptr, strIndex);
    }
}

// A new document of the kept type takes the text and its old file's name.
BOOL CRecoveryFiles::Restore(int nEntry, const CString& strSection) {
    const CString strIndex = IndexFile();
    const std::vector<CDocTemplate*>& templates = m_pApp->GetTemplates();
    if (templates.empty())
        return FALSE;
    const UINT nType = GetPrivateProfileInt(strSection, kTypeKey, 0, strIndex);
    CDocTemplate* pTemplate = templates[nType < templates.size() ? nType : 0];
    CDocument* pDoc = pTemplate->OpenDocumentFile(nullptr);
    if (!pDoc)
        return FALSE;
    if (!pDoc->OnRecoverDocument(BodyFile(nEntry), ProfileString(strSection, kPathKey, strIndex))) {
        pDoc->OnCloseDocument();
        return FALSE;
    }
    return TRUE;
}
