// The view defaults that every new edit view starts with, and their
// persistence in the profile.

#include "docview/FontSetting.h"
#include "docview/PadView.h"

#include "platform/edit/TextKind.h"
#include "platform/framework/WinApp.h"

namespace {
const char szSettings[] = "Settings";
const char szWordWrap[] = "WordWrap";
const char szTabStops[] = "TabStops";
const char szFont[] = "Font";
const char szPrintFont[] = "PrintFont";
const char szLinuxTextFiles[] = "LinuxTextFiles";
} // namespace

BOOL CPadView::m_bDefaultWordWrap = 0;
BOOL CPadView::m_bDefaultWordWrapLoaded = 0;
UINT CPadView::m_nDefaultTabStops = 0;
UINT CPadView::m_nDefaultTabStopsLoaded = 0;
LOGFONT CPadView::m_lfDefaultScreen = {};
LOGFONT CPadView::m_lfDefaultScreenLoaded = {};
LOGFONT CPadView::m_lfDefaultPrinter = {};
LOGFONT CPadView::m_lfDefaultPrinterLoaded = {};

void CPadView::LoadSettings() {
    CWinApp* pApp = AfxGetApp();
    m_bDefaultWordWrap = static_cast<BOOL>(pApp->GetProfileInt(szSettings, szWordWrap, 0));
    m_bDefaultWordWrapLoaded = m_bDefaultWordWrap;
    m_nDefaultTabStops = pApp->GetProfileInt(szSettings, szTabStops, 32);
    m_nDefaultTabStopsLoaded = m_nDefaultTabStops;
    ReadFontSetting(szFont, m_lfDefaultScreen);
    m_lfDefaultScreenLoaded = m_lfDefaultScreen;
    ReadFontSetting(szPrintFont, m_lfDefaultPrinter);
    m_lfDefaultPrinterLoaded = m_lfDefaultPrinter;
    // Files with LF line ends and UTF-8 files read as such unless the user
    // set LinuxTextFiles=0; the key is the user's alone and never written.
    SetLinuxTextFiles(pApp->GetProfileInt(szSettings, szLinuxTextFiles, 1) != 0);
}

void CPadView::SaveSettings() {
    CWinApp* pApp = AfxGetApp();
    if (m_nDefaultTabStops != m_nDefaultTabStopsLoaded)
        pApp->WriteProfileInt(szSettings, szTabStops, m_nDefaultTabStops);
    if (m_bDefaultWordWrap != m_bDefaultWordWrapLoaded)
        pApp->WriteProfileInt(szSettings, szWordWrap, m_bDefaultWordWrap);
    WriteFontSetting(szFont, m_lfDefaultScreen, m_lfDefaultScreenLoaded);
    WriteFontSetting(szPrintFont, m_lfDefaultPrinter, m_lfDefaultPrinterLoaded);
}
