#pragma once
// The edit view of a text document.

#include "platform/framework/EditView.h"
#include "platform/gdi/Font.h"
#include "platform/system/CTime.h"

class CPadView : public CEditView {
    DECLARE_DYNCREATE(CPadView)
public:
    CPadView();
    ~CPadView() override;

    // The view defaults, shared by all views, with their as-loaded twins.
    static BOOL m_bDefaultWordWrap;
    static BOOL m_bDefaultWordWrapLoaded;
    static UINT m_nDefaultTabStops;
    static UINT m_nDefaultTabStopsLoaded;
    static LOGFONT m_lfDefaultScreen;
    static LOGFONT m_lfDefaultScreenLoaded;
    static LOGFONT m_lfDefaultPrinter;
    static LOGFONT m_lfDefaultPrinterLoaded;

    static void LoadSettings();
    static void SaveSettings();

    BOOL GetWordWrap() const;
    // Puts the view into or out of word-wrap mode by replacing its edit
    // control; TRUE when the control was replaced.
    BOOL ApplyWordWrap(BOOL bWrap);

    // Printing: the margins and time stamps of the job, then each page's
    // header, rule, text, rule and footer.
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // The page setup margins for this printer, measured from the paper's
    // edges, as distances from the printable area's edges.
    virtual void CalcPrintMargins(CDC* pDC);
    const RECT& GetPrintMargins() const { return m_rectMargins; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnViewFont();
    void OnEditWordWrap();
    void OnUpdateEditWordWrap(CCmdUI* pCmdUI);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnViewPrinterFont();
    void OnViewMirrorFont();
    void OnUpdateViewMirrorFont(CCmdUI* pCmdUI);
    void OnUpdateViewPrinterFont(CCmdUI* pCmdUI);
    void OnSize(UINT nType, int cx, int cy);
    void OnEditDateTime();
    void OnEditChange();
    void OnTimer(UINT nIDEvent);
    void OnViewTabStops();
    void OnEditCopy();
    void OnEditCut();
    void OnQuickPrint();

    DECLARE_MESSAGE_MAP()

    RECT m_rectMargins = {};
    UINT m_nUpdateTimer = 0;
    BOOL m_bReplacingControl = FALSE;
    CFont m_fontDisplay;
    CFont m_fontPrinter;
    CTime m_timeHeader;
    CTime m_timeFooter;

private:
    // Tells the document's server items that the text changed.
    void UpdateServerItems();
};
