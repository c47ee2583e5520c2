#pragma once
// A view that is an EDIT control filling its frame: the document's text is
// the control's text, read and written as raw bytes, with the edit commands
// (undo, cut, copy, paste, delete, select all).

#include "platform/framework/Edit.h"
#include "platform/framework/View.h"
#include "platform/system/WinTypes.h"

class CArchive;
class CFont;

class CEditView : public CView {
    DECLARE_DYNCREATE(CEditView)
public:
    CEditView();
    ~CEditView() override;

    // WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL |
    // ES_AUTOVSCROLL | ES_MULTILINE | ES_NOHIDESEL
    static constexpr DWORD dwStyleDefault = 0x50B001C4;
    // The most text a view holds, in bytes.
    static constexpr int nMaxSize = 65534;

    CEdit& GetEditCtrl() const { return const_cast<CEdit&>(m_wndEdit); }
    void SetTabStops(int nTabStops);
    UINT GetBufferLength() const;
    LPCSTR LockBuffer() const;
    void UnlockBuffer() const;

    // Loading: a file of nMaxSize + 1 bytes or more shows "The file is too
    // large to open." and abandons the load; otherwise exactly the file's
    // bytes become the text. Storing writes the text.
    void SerializeRaw(CArchive& ar);

    // The font for printing; nullptr means the screen font.
    void SetPrinterFont(CFont* pFont);
    CFont* GetPrinterFont() const { return m_pPrinterFont; }

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

    // The style the edit control is created with (after PreCreateWindow).
    DWORD GetEditStyle() const { return m_dwEditStyle; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpcs);
    // The text changed: the document is modified.
    void OnEditChange();

    void OnEditUndo();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditClear();
    void OnEditSelectAll();
    void OnUpdateNeedSel(CCmdUI* pCmdUI);
    void OnUpdateNeedClip(CCmdUI* pCmdUI);
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateNeedText(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    CEdit m_wndEdit;
    DWORD m_dwEditStyle = dwStyleDefault;
    int m_nTabStops = 32; // dialog units: 8 characters
    CFont* m_pPrinterFont = nullptr;
};
