#pragma once
// Print preview: a window that shows a view's pages as the current printer
// would print them, one page or two side by side, with Print, Next Page,
// Prev Page, One Page/Two Page, Zoom In, Zoom Out and Close. The pages are
// drawn through a context whose measurements, fonts and escapes are the
// printer's and whose drawing goes to the screen.

#include "platform/system/WinTypes.h"

#include <memory>

class CDC;
class CPrintInfo;
class CView;
class QPrintPreviewWidget;
class QPrinter;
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

    UINT GetCurrentPage() const;
    UINT GetPageCount() const;
    UINT GetNumPages() const { return m_nPages; }
    CView* GetView() const { return m_pView; }
    QWidget* GetWindow() const { return m_pWindow.get(); }
    CDC* GetPreviewDC() const { return m_pPreviewDC.get(); }

    void OnNextPage();
    void OnPrevPage();
    void OnNumPageChange();
    void OnZoomIn();
    void OnZoomOut();
    // Closes the preview and starts the Print command of the view.
    void OnPreviewPrint();
    // Ends the job and the window.
    void OnPreviewClose();

private:
    CPreviewView(CView* pView, std::unique_ptr<CPrintInfo> pInfo);
    BOOL Open();
    void BuildWindow();
    void PaintPages(QPrinter* pPrinter);
    void ShowPageNumbers();

    CView* m_pView;
    std::unique_ptr<CPrintInfo> m_pInfo;
    std::unique_ptr<CDC> m_pPreviewDC;
    std::unique_ptr<QPrinter> m_pPreviewPrinter;
    std::unique_ptr<QWidget> m_pWindow;
    QPrintPreviewWidget* m_pCanvas = nullptr;
    class QLabel* m_pPageLabel = nullptr;
    class QPushButton* m_pNumPageButton = nullptr;
    UINT m_nPages = 1;
    UINT m_nFirstPage = 1;
    BOOL m_bClosing = FALSE;
};
