#pragma once
// The recent-file list: the last files opened or saved, most recent first,
// shown in the File menu in place of the "Recent File" placeholder and kept
// in the profile under "File1", "File2", ...

#include "platform/system/CString.h"

#include <vector>

class CCmdUI;

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize);

    int GetSize() const { return m_nSize; }
    // The entry at the index, "" when there is none.
    CString operator[](int nIndex) const;
    // Puts the path first; an entry of the same path (without regard to case) moves up.
    void Add(LPCSTR lpszPathName);
    void Remove(int nIndex);
    // The menu texts "&1 PATH", ... or the grayed placeholder when the list is empty.
    void UpdateMenu(CCmdUI* pCmdUI);
    void ReadList();
    // Writes the entries from "File1" on, stopping at the first empty one.
    void WriteList();

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;

private:
    int m_nSize;
    std::vector<CString> m_arrNames;
};
