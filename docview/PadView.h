#pragma once
// The edit view of a text document.

#include "platform/framework/EditView.h"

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

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnViewTabStops();

    DECLARE_MESSAGE_MAP()

    RECT m_rectMargins = {};
    UINT m_nUpdateTimer = 0;
    BOOL m_bReplacingControl = FALSE;
};
