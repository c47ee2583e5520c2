#pragma once
// The About box: the product name, the free memory, whether a maths
// coprocessor is present and the free space of the current drive.

#include "app/IconButton.h"

#include "platform/framework/BitmapButton.h"
#include "platform/framework/Dialog.h"
#include "platform/system/CString.h"

#include <cstdint>

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    BOOL OnInitDialog() override;

    // The texts the box shows for a number of free bytes, in whole kilobytes.
    static CString FormatFreeMemory(std::uint64_t nFreeBytes);
    static CString FormatFreeDisk(std::uint64_t nFreeBytes);

protected:
    CBitmapButton m_btnOK;
    CIconButton m_btnIcon;

    DECLARE_MESSAGE_MAP()
};
