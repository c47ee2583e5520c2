#pragma once
// Print preview: it takes the main window's client area and shows a view's
// pages as the current printer would print them, one page or two side by
// side, under a bar with Print, Next Page, Prev Page, One Page/Two Page,
// Zoom In, Zoom Out and Close. The pages are drawn through a context whose
// measurements, fonts and escapes are the printer's and whose drawing goes
// to the screen. While it is open the menu bar and the window's keys are
// off; Escape is Close.

#include "platform/system/CString.h"
#include "platform/system/WinTypes.h"

#include <memory>
#include <vector>

class CDC;
class CPreviewCanvas;
class CPrintInfo;
class CView;
class QLabel;
class QPainter;
class QPushButton;
class QScrollArea;
class QShortcut;
class QWidget;

class CPreviewView {
public:
    // Opens the preview of the view's pages on the current printer; FALSE
    // when there is no printer to preview on.
    static BOOL DoPrintPreview(CView* pView);
    // The preview open now, if any (one at a time).
    static CPreviewView* GetActive();

    ~CPreviewView();
    CPreviewView(const CPreviewView&) = delete;
    CPreviewView& operator=(const CPreviewView&) = delete;

    // The first page shown, and the document's pages.
    UINT GetCurrentPage() const { return m_nCurrentPage; }
    UINT GetPageCount() const { return m_nPages; }
    UINT GetNumPages() const { return m_nPages; }
    // 1 or 2 pages side by side.
    UINT GetPagesShown() const { return m_nPagesShown; }
    // 0 fits the pages in the window; 1 and 2 zoom in, 2 to at least the
    // paper's real size.
    int GetZoomState() const { return m_nZoomState; }
    CView* GetView() const { return m_pView; }
    QWidget* GetWindow() const { return m_pWindow; }
    CPreviewCanvas* GetCanvas() const { return m_pCanvas; }
    CDC* GetPreviewDC() const { return m_pPreviewDC.get(); }
    // The page label and whether Next Page and Prev Page can be used.
    const char* GetPageLabel() const { return m_strLabel.c_str(); }
    BOOL CanGoNext() const;
    BOOL CanGoPrev() const;

    // The area changed its size: the zoom follows.
    void OnSize();
    void OnNextPage();
    void OnPrevPage();
    void OnNumPageChange();
    void OnZoomIn();
    void OnZoomOut();
    // Closes the preview and starts the Print command of the view.
    void OnPreviewPrint();
    // Ends the job and gives the main window its client area back.
    void OnPreviewClose();

private:
    CPreviewView(CView* pView, std::unique_ptr<CPrintInfo> pInfo);
    BOOL Open();
    void BuildWindow();
    void EnterFrame();
    void LeaveFrame();
    void PaintPage(QPainter& painter, UINT nPage, double dScale);
    void ShowPages();
    double ZoomOf(int nState) const;

    CView* m_pView;
    std::unique_ptr<CPrintInfo> m_pInfo;
    std::unique_ptr<CDC> m_pPreviewDC;
    QWidget* m_pWindow = nullptr; // in the main window's client area
    QScrollArea* m_pScroll = nullptr;
    CPreviewCanvas* m_pCanvas = nullptr;
    QLabel* m_pPageLabel = nullptr;
    QPushButton* m_pNextButton = nullptr;
    QPushButton* m_pPrevButton = nullptr;
    QPushButton* m_pNumPageButton = nullptr;
    QPushButton* m_pZoomInButton = nullptr;
    QPushButton* m_pZoomOutButton = nullptr;
    // What the preview switched off, to be given back.
    std::vector<QWidget*> m_disabledWidgets;
    std::vector<QShortcut*> m_disabledShortcuts;
    QWidget* m_pMenuBar = nullptr;
    CString m_strLabel;
    UINT m_nPages = 1;
    UINT m_nCurrentPage = 1;
    UINT m_nPagesShown = 1;
    int m_nZoomState = 0;
    BOOL m_bClosing = FALSE;
};
