#pragma once
// The standard file dialog for opening or saving, on QFileDialog.

#include "platform/framework/WinUser.h"
#include "platform/system/CString.h"

class CWnd;

// Flags of the file dialog.
constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct OPENFILENAME {
    DWORD Flags = 0;
    LPCSTR lpstrTitle = nullptr;
    LPCSTR lpstrInitialDir = nullptr;
    DWORD nFilterIndex = 1;
};

class CFileDialog {
public:
    // The filter is "Name|Pattern|Name|Pattern||" as the framework writes it.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr,
                         LPCSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
    virtual ~CFileDialog() = default;

    virtual int DoModal(); // IDOK or IDCANCEL
    CString GetPathName() const { return m_strPathName; }
    CString GetFileName() const;
    CString GetFileExt() const;

    OPENFILENAME m_ofn;
    // The title, used when m_ofn.lpstrTitle is set to it.
    CString m_strTitle;

private:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFilter;
    CString m_strPathName;
    CWnd* m_pParentWnd;
};
