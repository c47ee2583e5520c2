#include "platform/framework/PreviewView.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/PreviewDevice.h"
#include "platform/framework/PrintInfo.h"
#include "platform/framework/View.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/WndBridge.h"
#include "platform/gdi/DC.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

CPreviewView*& ActivePreview() {
    static CPreviewView* pActive = nullptr;
    return pActive;
}

// The preview's window: closing it, or Escape, is the Close button.
class PreviewWindow : public QWidget {
public:
    explicit PreviewWindow(CPreviewView* pPreview) : m_pPreview(pPreview) {}

protected:
    void keyPressEvent(QKeyEvent* pEvent) override {
        if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier)
            close();
        else
            QWidget::keyPressEvent(pEvent);
    }

    void closeEvent(QCloseEvent* pEvent) override {
        pEvent->ignore();
        CPreviewView* pPreview = m_pPreview;
        QTimer::singleShot(0, [pPreview] {
            if (ActivePreview() == pPreview)
                pPreview->OnPreviewClose();
        });
    }

private:
    CPreviewView* m_pPreview;
};

CString StringOr(UINT nID, const char* pszDefault) {
    CString str;
    if (!str.LoadString(nID))
        str = pszDefault;
    return str;
}

QString ButtonText(const CString& str) {
    return CWndBridge::ToQt(str);
}

// The preview's paper is the printer's: its size, its printable area and
// its resolution, so that a unit on the preview page is a printer unit.
void SetUpPaper(QPrinter& printer, const CDC& dcPrinter) {
    const int nDpiX = dcPrinter.GetDeviceCaps(LOGPIXELSX);
    const int nDpiY = dcPrinter.GetDeviceCaps(LOGPIXELSY);
    POINT ptOffset{0, 0};
    POINT ptPage{static_cast<INT16>(dcPrinter.GetDeviceCaps(HORZRES)),
                 static_cast<INT16>(dcPrinter.GetDeviceCaps(VERTRES))};
    CDC& dc = const_cast<CDC&>(dcPrinter);
    if (dc.Escape(GETPRINTINGOFFSET, 0, nullptr, &ptOffset) <= 0 ||
        dc.Escape(GETPHYSPAGESIZE, 0, nullptr, &ptPage) <= 0) {
        ptOffset = {0, 0};
        ptPage = {static_cast<INT16>(dcPrinter.GetDeviceCaps(HORZRES)),
                  static_cast<INT16>(dcPrinter.GetDeviceCaps(VERTRES))};
    }
    const double dRight = ptPage.x - ptOffset.x - dcPrinter.GetDeviceCaps(HORZRES);
    const double dBottom = ptPage.y - ptOffset.y - dcPrinter.GetDeviceCaps(VERTRES);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(nDpiX);
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(double(ptPage.x) / nDpiX, double(ptPage.y) / nDpiY), QPageSize::Inch),
        QPageLayout::Portrait,
        QMarginsF(double(ptOffset.x) / nDpiX, double(ptOffset.y) / nDpiY,
                  std::max(0.0, dRight) / nDpiX, std::max(0.0, dBottom) / nDpiY),
        QPageLayout::Inch));
}

} // namespace

CPreviewView* CPreviewView::GetActive() {
    return ActivePreview();
}

// The job is prepared as a preview: the current printer without a dialog.
BOOL CPreviewView::DoPrintPreview(CView* pView) {
    if (ActivePreview() != nullptr)
        ActivePreview()->OnPreviewClose();
    auto pInfo = std::make_unique<CPrintInfo>();
    pInfo->m_bPreview = TRUE;
    if (!pView->OnPreparePrinting(pInfo.get()))
        return FALSE;
    auto* pPreview = new CPreviewView(pView, std::move(pInfo));
    if (!pPreview->Open()) {
        delete pPreview;
        return FALSE;
    }
    ActivePreview() = pPreview;
    return TRUE;
}

CPreviewView::CPreviewView(CView* pView, std::unique_ptr<CPrintInfo> pInfo)
    : m_pView(pView), m_pInfo(std::move(pInfo)) {}

CPreviewView::~CPreviewView() {
    if (ActivePreview() == this)
        ActivePreview() = nullptr;
}

BOOL CPreviewView::Open() {
    CDC* pPrinterDC = m_pInfo->m_pPD->GetPrinterDC();
    if (pPrinterDC == nullptr)
        return FALSE;
    m_pPreviewDC =
        std::make_unique<CDC>(std::make_unique<CPreviewDevice>(pPrinterDC->GetSafeHdc()));
    m_pView->OnBeginPrinting(m_pPreviewDC.get(), m_pInfo.get());
    m_nFirstPage = m_pInfo->m_nCurPage;
    m_nPages = m_pInfo->GetMaxPage() == 0xFFFF ? 1 : std::max<UINT>(1, m_pInfo->GetMaxPage());
    m_nFirstPage = std::clamp<UINT>(m_nFirstPage, 1, m_nPages);
    m_pPreviewPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    SetUpPaper(*m_pPreviewPrinter, *pPrinterDC);
    BuildWindow();
    return TRUE;
}

void CPreviewView::BuildWindow() {
    m_pWindow = std::make_unique<PreviewWindow>(this);
    m_pWindow->setWindowTitle(CWndBridge::ToQt(AfxGetAppName()));
    m_pWindow->setWindowModality(Qt::ApplicationModal);
    auto* pLayout = new QVBoxLayout(m_pWindow.get());
    auto* pButtons = new QHBoxLayout;
    auto addButton = [&](const char* pszText, void (CPreviewView::*pfn)()) {
        auto* pButton = new QPushButton(ButtonText(pszText), m_pWindow.get());
        QObject::connect(pButton, &QPushButton::clicked, [this, pfn] { (this->*pfn)(); });
        pButtons->addWidget(pButton);
        return pButton;
    };
    addButton("&Print...", &CPreviewView::OnPreviewPrint);
    addButton("&Next Page", &CPreviewView::OnNextPage);
    addButton("Pre&v Page", &CPreviewView::OnPrevPage);
    m_pNumPageButton = addButton("", &CPreviewView::OnNumPageChange);
    addButton("Zoom &In", &CPreviewView::OnZoomIn);
    addButton("Zoom &Out", &CPreviewView::OnZoomOut);
    addButton("&Close", &CPreviewView::OnPreviewClose);
    m_pPageLabel = new QLabel(m_pWindow.get());
    pButtons->addWidget(m_pPageLabel);
    pButtons->addStretch();
    pLayout->addLayout(pButtons);

    m_pCanvas = new QPrintPreviewWidget(m_pPreviewPrinter.get(), m_pWindow.get());
    QObject::connect(m_pCanvas, &QPrintPreviewWidget::paintRequested,
                     [this](QPrinter* pPrinter) { PaintPages(pPrinter); });
    QObject::connect(m_pCanvas, &QPrintPreviewWidget::previewChanged,
                     [this] { ShowPageNumbers(); });
    m_pCanvas->setViewMode(m_pInfo->m_nNumPreviewPages == 2 ? QPrintPreviewWidget::FacingPagesView
                                                            : QPrintPreviewWidget::SinglePageView);
    m_pCanvas->setZoomMode(QPrintPreviewWidget::FitInView);
    pLayout->addWidget(m_pCanvas, 1);
    m_pWindow->resize(800, 700);
    m_pCanvas->updatePreview();
    m_pCanvas->setCurrentPage(static_cast<int>(m_nFirstPage));
    ShowPageNumbers();
    m_pWindow->show();
}

// Every page of the range, each with the view's OnPrepareDC and OnPrint on
// the printer's whole printable area.
void CPreviewView::PaintPages(QPrinter* pPrinter) {
    QPainter painter(pPrinter);
    const double dScale = double(pPrinter->resolution()) / m_pPreviewDC->GetDeviceCaps(LOGPIXELSX);
    if (dScale != 1.0)
        painter.scale(dScale, dScale);
    auto* pDevice = static_cast<CPreviewDevice*>(m_pPreviewDC->GetSafeHdc());
    const UINT nSavedPage = m_pInfo->m_nCurPage;
    for (UINT nPage = 1; nPage <= m_nPages; ++nPage) {
        if (nPage > 1)
            pPrinter->newPage();
        m_pInfo->m_nCurPage = nPage;
        m_pInfo->m_bContinuePrinting = TRUE;
        m_pInfo->m_rectDraw =
            CRect(0, 0, m_pPreviewDC->GetDeviceCaps(HORZRES), m_pPreviewDC->GetDeviceCaps(VERTRES));
        m_pPreviewDC->DPtoLP(&m_pInfo->m_rectDraw);
        m_pView->OnPrepareDC(m_pPreviewDC.get(), m_pInfo.get());
        if (!m_pInfo->m_bContinuePrinting)
            break;
        pDevice->SetPainter(&painter);
        m_pView->OnPrint(m_pPreviewDC.get(), m_pInfo.get());
        pDevice->SetPainter(nullptr);
    }
    m_pInfo->m_nCurPage = nSavedPage;
}

UINT CPreviewView::GetCurrentPage() const {
    return m_pCanvas != nullptr ? static_cast<UINT>(m_pCanvas->currentPage()) : 0;
}

UINT CPreviewView::GetPageCount() const {
    return m_pCanvas != nullptr ? static_cast<UINT>(m_pCanvas->pageCount()) : 0;
}

void CPreviewView::ShowPageNumbers() {
    const BOOL bTwo = m_pCanvas->viewMode() == QPrintPreviewWidget::FacingPagesView;
    m_pNumPageButton->setText(ButtonText(bTwo ? StringOr(AFX_IDS_ONEPAGE, "&One Page")
                                              : StringOr(AFX_IDS_TWOPAGE, "&Two Page")));
    // The description holds the one-page and the two-page form, one a line.
    const CString strDesc = m_pInfo->m_strPageDesc.IsEmpty() ? CString("Page %u\nPages %u-%u\n")
                                                             : m_pInfo->m_strPageDesc;
    const int nBreak = strDesc.Find('\n');
    CString strLine =
        nBreak < 0 ? strDesc : (bTwo ? strDesc.Mid(nBreak + 1) : strDesc.Left(nBreak));
    if (const int nEnd = strLine.Find('\n'); nEnd >= 0)
        strLine = strLine.Left(nEnd);
    const UINT nPage = GetCurrentPage();
    CString strText;
    if (bTwo && nPage < m_nPages)
        strText.Format(strLine, nPage, nPage + 1);
    else
        strText.Format(nBreak < 0 ? strDesc : strDesc.Left(nBreak), nPage);
    m_pPageLabel->setText(CWndBridge::ToQt(strText));
}

void CPreviewView::OnNextPage() {
    const int nStep = m_pCanvas->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1;
    m_pCanvas->setCurrentPage(std::min(m_pCanvas->currentPage() + nStep, m_pCanvas->pageCount()));
    ShowPageNumbers();
}

void CPreviewView::OnPrevPage() {
    const int nStep = m_pCanvas->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1;
    m_pCanvas->setCurrentPage(std::max(m_pCanvas->currentPage() - nStep, 1));
    ShowPageNumbers();
}

// The choice is the application's, kept in the profile at exit.
void CPreviewView::OnNumPageChange() {
    const BOOL bTwo = m_pCanvas->viewMode() != QPrintPreviewWidget::FacingPagesView;
    m_pInfo->m_nNumPreviewPages = bTwo ? 2 : 1;
    if (CWinApp* pApp = AfxGetApp())
        pApp->m_nNumPreviewPages = m_pInfo->m_nNumPreviewPages;
    const int nPage = m_pCanvas->currentPage();
    m_pCanvas->setViewMode(bTwo ? QPrintPreviewWidget::FacingPagesView
                                : QPrintPreviewWidget::SinglePageView);
    m_pCanvas->setCurrentPage(nPage);
    ShowPageNumbers();
}

void CPreviewView::OnZoomIn() {
    m_pCanvas->zoomIn();
}

void CPreviewView::OnZoomOut() {
    m_pCanvas->zoomOut();
}

void CPreviewView::OnPreviewPrint() {
    CView* pView = m_pView;
    OnPreviewClose();
    pView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

// The view's end of the job, then the window and this object go.
void CPreviewView::OnPreviewClose() {
    if (m_bClosing)
        return;
    m_bClosing = TRUE;
    POINT point{};
    m_pView->OnEndPrintPreview(m_pPreviewDC.get(), m_pInfo.get(), point, this);
    if (ActivePreview() == this)
        ActivePreview() = nullptr;
    // The window may be inside one of its own buttons' signals: it goes on
    // the next turn of the loop, and the paper it shows goes with it.
    QObject::disconnect(m_pCanvas, nullptr, nullptr, nullptr);
    m_pWindow->hide();
    QWidget* pWindow = m_pWindow.release();
    QPrinter* pPrinter = m_pPreviewPrinter.release();
    QObject::connect(pWindow, &QObject::destroyed, [pPrinter] { delete pPrinter; });
    pWindow->deleteLater();
    delete this;
}
