#pragma once
// A view that is an EDIT control filling its frame: the view's own window is
// the control's, and the document's text is the control's text, read and
// written as raw bytes, with the edit commands (undo, cut, copy, paste,
// delete, select all, find and replace).

#include "platform/framework/Edit.h"
#include "platform/framework/View.h"
#include "platform/gdi/Font.h"
#include "platform/system/WinTypes.h"

#include <memory>
#include <vector>

class CArchive;
class EditControl;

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

    // The view's window as an edit control: the same window, not a child of it.
    CEdit& GetEditCtrl() const { return const_cast<CEdit&>(m_wndEdit); }
    void SetTabStops(int nTabStops);
    int GetTabStops() const { return m_nTabStops; }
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

    // Printing: the page list grows as pages are laid out; the text prints
    // in the printer font, else in a font like the display font made for
    // the printer, else in the printer's own font.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Prints the text from nIndexStart (not beyond nIndexStop) into the
    // rectangle, line by line while lines fit and at least one line; the
    // index after the last character printed.
    UINT PrintInsideRect(CDC* pDC, RECT& rectLayout, UINT nIndexStart, UINT nIndexStop);

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    // The active view is the one the Find and Replace dialogs search.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The view's window is an EDIT control with the creation record's style.
    QWidget* CreateWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpcs);
    // Makes the view the window object of an edit control made apart from
    // it: the control's window and messages are the view's from now on, it
    // takes the old window's place in the parent's layout, and wndEdit is
    // left without a window.
    void AttachEditCtrl(CEdit& wndEdit);
    // The window's rectangle in its parent's client coordinates.
    void GetRectInParent(LPRECT lpRect) const;

    // The text changed: the document is modified.
    void OnEditChange();

    void OnEditUndo();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditClear();
    void OnEditSelectAll();
    void OnEditFind();
    void OnEditReplace();
    void OnEditRepeat();
    void OnUpdateNeedSel(CCmdUI* pCmdUI);
    void OnUpdateNeedClip(CCmdUI* pCmdUI);
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateNeedText(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    int m_nTabStops = 32; // dialog units: 8 characters
    CFont* m_pPrinterFont = nullptr;
    // The first character of each page laid out so far in this job.
    std::vector<WORD> m_aPageStart;
    // The display font made for the printer, for one job.
    std::unique_ptr<CFont> m_pMirrorFont;

private:
    // Lays out without drawing the pages before the current one.
    BOOL PaginateTo(CDC* pDC, CPrintInfo* pInfo);
    // The length of the text line that fits in nWidth from nStart.
    UINT FitLine(CDC* pDC, LPCSTR lpszText, UINT nStart, UINT nLineEnd, int nWidth, int nTabWidth,
                 TextKind kind) const;

    // The control becomes the view's; an old one goes once the events that
    // may still be inside it have been handled.
    void TakeControl(std::unique_ptr<EditControl> pControl);

    std::unique_ptr<EditControl> m_pControl;
    CEdit m_wndEdit;
};
