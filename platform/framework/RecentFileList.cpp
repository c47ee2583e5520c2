/*
 * Keeps a fixed number of paths, most recent first, with empty strings filling the unused end. Add
 * and Remove preserve both the size and this order, and UpdateMenu and WriteList rely on it when
 * they stop at the first empty entry.
 */
#include "platform/framework/RecentFileList.h"

#include "platform/framework/CmdUI.h"
#include "platform/framework/WinApp.h"

#include <algorithm>

// nSize must be at least 1, because Add takes the last slot for a new path.
CRecentFileList::CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize)
    : m_nStart(nStart), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat),
      m_nSize(nSize), m_arrNames(static_cast<size_t>(nSize)) {}

CString CRecentFileList::operator[](int nIndex) const {
    return nIndex >= 0 && nIndex < m_nSize ? m_arrNames[nIndex] : CString();
}

void CRecentFileList::Add(LPCSTR lpszPathName) {
    CString strPath(lpszPathName);
    if (strPath.IsEmpty())
        return;
    auto it = std::find_if(m_arrNames.begin(), m_arrNames.end(),
                           [&](const CString& s) { return s.CompareNoCase(strPath) == 0; });
    // A new path reuses the last slot, which drops the oldest entry of a full list.
    if (it == m_arrNames.end())
        it = m_arrNames.end() - 1;
    // Only the entries up to the match move: adding C to A, B, C, D gives C, A, B, D. The
    // assignment after it takes over the new spelling of the path.
    std::rotate(m_arrNames.begin(), it, it + 1);
    m_arrNames.front() = strPath;
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex < 0 || nIndex >= m_nSize)
        return;
    m_arrNames.erase(m_arrNames.begin() + nIndex);
    // An empty entry at the end restores the size that the index checks assume.
    m_arrNames.emplace_back();
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
    std::vector<CString> items;
    for (int i = 0; i < m_nSize && !m_arrNames[i].IsEmpty(); ++i) {
        CString strText;
        strText.Format("&%d %s", i + 1, m_arrNames[i].c_str());
        items.push_back(strText);
    }
    pCmdUI->SetMenuItems(items);
    pCmdUI->Enable(!items.empty());
}

void CRecentFileList::ReadList() {
    CWinApp* pApp = AfxGetApp();
    for (int i = 0; i < m_nSize; ++i) {
        CString strEntry;
        // The format must take one int; with "File%d", index 0 is read from "File1".
        strEntry.Format(m_strEntryFormat, i + 1);
        m_arrNames[i] = pApp->GetProfileString(m_strSectionName, strEntry);
    }
}

void CRecentFileList::WriteList() {
    CWinApp* pApp = AfxGetApp();
    for (int i = 0; i < m_nSize && !m_arrNames[i].IsEmpty(); ++i) {
        CString strEntry;
        strEntry.Format(m_strEntryFormat, i + 1);
        pApp->WriteProfileString(m_strSectionName, strEntry, m_arrNames[i]);
    }
}
