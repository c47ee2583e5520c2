#include "app/AboutDlg.h"

#include "resources/ResourceIds.h"

#include "platform/gdi/Icon.h"
#include "platform/system/SystemInfo.h"

#include <cinttypes>
#include <cstdio>
#include <unistd.h>

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

namespace {

// Kilobytes of 1024 bytes, the remainder dropped, in a string-table format
// with one "%lu". The byte counts are 64-bit: today's memory and disks
// overflow the 32 bits the old system counted in.
CString FormatKilobytes(UINT nIDFormat, std::uint64_t nFreeBytes) {
    CString strFormat;
    strFormat.LoadString(nIDFormat);
    char szBuffer[80];
    std::snprintf(szBuffer, sizeof szBuffer, strFormat,
                  static_cast<unsigned long>(nFreeBytes >> 10));
    return CString(szBuffer);
}

} // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() = default;

CString CAboutDlg::FormatFreeMemory(std::uint64_t nFreeBytes) {
    return FormatKilobytes(IDS_ABOUT_MEMORY_FREE, nFreeBytes);
}

CString CAboutDlg::FormatFreeDisk(std::uint64_t nFreeBytes) {
    return FormatKilobytes(IDS_ABOUT_DISK_FREE, nFreeBytes);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();

    m_btnIcon.m_hIcon = LoadIcon(IDR_MAINFRAME);
    m_btnIcon.SubclassDlgItem(IDC_ABOUT_ICON, this);
    m_btnIcon.SizeToIcon();

    m_btnOK.LoadBitmaps(IDB_OK, IDB_OK_SEL, IDB_OK_FOCUS);
    m_btnOK.SubclassDlgItem(IDOK, this);
    m_btnOK.SizeToContent();

    SetDlgItemText(IDC_ABOUT_MEMORY, FormatFreeMemory(GetFreeMemory()));

    // Every processor this program runs on does floating point in hardware.
    CString strCoprocessor;
    strCoprocessor.LoadString(IDS_ABOUT_COPROCESSOR);
    SetDlgItemText(IDC_ABOUT_COPROCESSOR, strCoprocessor);

    // The current drive is the disk of the current directory.
    char szCurrentDir[4096];
    std::uint64_t nFreeDisk =
        ::getcwd(szCurrentDir, sizeof szCurrentDir) ? GetFreeDiskSpace(szCurrentDir) : 0;
    CString strDisk;
    if (nFreeDisk == 0)
        strDisk.LoadString(IDS_ABOUT_DISK_UNAVAILABLE);
    else
        strDisk = FormatFreeDisk(nFreeDisk);
    SetDlgItemText(IDC_ABOUT_DISK, strDisk);
    return TRUE;
}
