#pragma once
// The common print dialogs: Print (all pages or a range of pages) and Print
// Setup (the printer and its paper), on the printers the drawing library
// knows. The dialog fills a PRINTDLG record and can make a device context
// for the printer chosen; the context belongs to the dialog object.

#include "platform/framework/Wnd.h"
#include "platform/gdi/PrinterSettings.h"
#include "platform/system/WinTypes.h"

#include <deque>
#include <memory>

class CDC;
class CGdiDevice;
using HDC = CGdiDevice*;

// Flags of the print dialogs.
enum : DWORD {
    PD_ALLPAGES = 0x00000000,
    PD_SELECTION = 0x00000001,
    PD_PAGENUMS = 0x00000002,
    PD_NOSELECTION = 0x00000004,
    PD_NOPAGENUMS = 0x00000008,
    PD_PRINTSETUP = 0x00000040,
    PD_RETURNDC = 0x00000100,
    PD_RETURNDEFAULT = 0x00000400,
    PD_USEDEVMODECOPIES = 0x00040000,
    PD_DISABLEPRINTTOFILE = 0x00080000,
    PD_HIDEPRINTTOFILE = 0x00100000,
};

struct PRINTDLG {
    DWORD Flags = 0;
    HDC hDC = nullptr;
    WORD nFromPage = 0;
    WORD nToPage = 0;
    WORD nMinPage = 0;
    WORD nMaxPage = 0;
    WORD nCopies = 1;
    // The printer: valid once bHaveDevice is set.
    BOOL bHaveDevice = FALSE;
    DEVNAMES devNames;
    DEVMODE devMode;
};

class CPrintDialog {
public:
    // bPrintSetupOnly makes the Print Setup dialog, else the Print dialog.
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    virtual ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK with the choice in m_pd (and a context when PD_RETURNDC is set),
    // or IDCANCEL.
    virtual int DoModal();
    // The default printer without a dialog; FALSE when there is none.
    BOOL GetDefaults();
    // A context for the printer in m_pd, kept in m_pd.hDC; nullptr when it
    // cannot be made.
    HDC CreatePrinterDC();
    CDC* GetPrinterDC() const { return m_pPrinterDC.get(); }

    CString GetDeviceName() const { return m_pd.devNames.strDevice; }
    CString GetDriverName() const { return m_pd.devNames.strDriver; }
    CString GetPortName() const { return m_pd.devNames.strOutput; }
    BOOL PrintAll() const { return (m_pd.Flags & (PD_PAGENUMS | PD_SELECTION)) == 0; }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    int GetFromPage() const { return m_pd.nFromPage; }
    int GetToPage() const { return m_pd.nToPage; }

    PRINTDLG m_pd;

    // What a scripted user picks when a scripted dialog is answered IDOK: a
    // printer (or the one in m_pd when none is named) and, for Print, a page
    // range (none means all pages). Each answered dialog takes the next one.
    struct ScriptedChoice {
        CString strDevice;
        DEVMODE mode;
        BOOL bHaveMode = FALSE;
        WORD nFromPage = 0;
        WORD nToPage = 0;
    };
    static void QueueScriptedChoice(const ScriptedChoice& choice);
    static void ClearScriptedChoices();

private:
    int DoScripted();
    int DoInteractive();
    BOOL TakeDevice(const CString& strDevice, const DEVMODE* pMode);
    BOOL FinishOK();

    CWnd* m_pParentWnd;
    std::unique_ptr<CDC> m_pPrinterDC;
    static std::deque<ScriptedChoice>& ScriptedChoices();
};
