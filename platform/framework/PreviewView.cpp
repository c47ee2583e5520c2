#include "platform/framework/PreviewView.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/PreviewCanvas.h"
#include "platform/framework/PreviewDevice.h"
#include "platform/framework/PrintInfo.h"
#include "platform/framework/View.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/Wnd.h"
#include "platform/framework/WndBridge.h"
#include "platform/gdi/DC.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

CPreviewView*& ActivePreview() {
    static CPreviewView* pActive = nullptr;
    return pActive;
}

// The preview's area: it covers its parent, the main window's client area,
// and follows its size; Escape is the Close button.
class PreviewWindow : public QWidget {
public:
    explicit PreviewWindow(CPreviewView* pPreview, QWidget* pParent)
        : QWidget(pParent), m_pPreview(pPreview) {
        setAutoFillBackground(true);
        pParent->installEventFilter(this);
        setGeometry(pParent->rect());
    }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        if (pObject == parentWidget() && pEvent->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    // The zooms are measured against the pages fitted in the area.
    void resizeEvent(QResizeEvent* pEvent) override {
        QWidget::resizeEvent(pEvent);
        if (ActivePreview() == m_pPreview)
            m_pPreview->OnSize();
    }

    void keyPressEvent(QKeyEvent* pEvent) override {
        if (pEvent->key() != Qt::Key_Escape || pEvent->modifiers() != Qt::NoModifier) {
            QWidget::keyPressEvent(pEvent);
            return;
        }
        // The preview goes on the next turn of the loop, not inside its own event.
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

// The printer's paper: its size, its printable area and its resolution.
CPreviewCanvas::Paper PaperOf(CDC& dcPrinter) {
    CPreviewCanvas::Paper paper;
    paper.nDpiX = dcPrinter.GetDeviceCaps(LOGPIXELSX);
    paper.nDpiY = dcPrinter.GetDeviceCaps(LOGPIXELSY);
    paper.printable = QSize(dcPrinter.GetDeviceCaps(HORZRES), dcPrinter.GetDeviceCaps(VERTRES));
    POINT ptOffset{0, 0};
    POINT ptPage{0, 0};
    if (dcPrinter.Escape(GETPRINTINGOFFSET, 0, nullptr, &ptOffset) > 0 &&
        dcPrinter.Escape(GETPHYSPAGESIZE, 0, nullptr, &ptPage) > 0) {
        paper.offset = QPoint(ptOffset.x, ptOffset.y);
        paper.size = QSize(ptPage.x, ptPage.y);
    } else {
        paper.size = paper.printable;
    }
    return paper;
}

QMainWindow* MainWindowWidget() {
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd ? qobject_cast<QMainWindow*>(pMainWnd->GetWidget()) : nullptr;
}

} // namespace

CPreviewView* CPreviewView::GetActive() {
    return ActivePreview();
}

// The job is prepared as a preview: the current printer without a dialog.
BOOL CPreviewView::DoPrintPreview(CView* pView) {
    if (ActivePreview() != nullptr)
        ActivePreview()->OnPreviewClose();
    if (MainWindowWidget() == nullptr)
        return FALSE;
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
    m_nPages = m_pInfo->GetMaxPage() == 0xFFFF ? 1 : std::max<UINT>(1, m_pInfo->GetMaxPage());
    m_nCurrentPage = std::clamp<UINT>(m_pInfo->m_nCurPage, 1, m_nPages);
    m_nPagesShown = m_pInfo->m_nNumPreviewPages == 2 ? 2 : 1;
    BuildWindow();
    CPreviewCanvas::Paper paper = PaperOf(*pPrinterDC);
    m_pCanvas = new CPreviewCanvas(
        paper,
        [this](QPainter& painter, unsigned nPage, double dScale) {
            PaintPage(painter, nPage, dScale);
        },
        m_pScroll);
    m_pScroll->setWidget(m_pCanvas);
    EnterFrame();
    ShowPages();
    ActivePreview() = this;
    return TRUE;
}

void CPreviewView::BuildWindow() {
    m_pWindow = new PreviewWindow(this, MainWindowWidget()->centralWidget());
    auto* pLayout = new QVBoxLayout(m_pWindow);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    auto* pBar = new QWidget(m_pWindow);
    auto* pButtons = new QHBoxLayout(pBar);
    pButtons->setContentsMargins(4, 2, 4, 2);
    auto addButton = [&](const CString& strText, void (CPreviewView::*pfn)()) {
        auto* pButton = new QPushButton(CWndBridge::ToQt(strText), pBar);
        pButton->setFocusPolicy(Qt::TabFocus);
        QObject::connect(pButton, &QPushButton::clicked, [this, pfn] { (this->*pfn)(); });
        pButtons->addWidget(pButton);
        return pButton;
    };
    addButton("&Print...", &CPreviewView::OnPreviewPrint);
    m_pNextButton = addButton("&Next Page", &CPreviewView::OnNextPage);
    m_pPrevButton = addButton("Pre&v Page", &CPreviewView::OnPrevPage);
    m_pNumPageButton =
        addButton(StringOr(AFX_IDS_TWOPAGE, "&Two Page"), &CPreviewView::OnNumPageChange);
    m_pZoomInButton = addButton("Zoom &In", &CPreviewView::OnZoomIn);
    m_pZoomOutButton = addButton("Zoom &Out", &CPreviewView::OnZoomOut);
    addButton("&Close", &CPreviewView::OnPreviewClose);
    m_pPageLabel = new QLabel(pBar);
    pButtons->addWidget(m_pPageLabel);
    pButtons->addStretch();
    pLayout->addWidget(pBar);
    m_pScroll = new QScrollArea(m_pWindow);
    m_pScroll->setAlignment(Qt::AlignCenter);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setFocusPolicy(Qt::StrongFocus);
    pLayout->addWidget(m_pScroll, 1);
}

// The preview covers everything in the main window's client area (the
// document windows and the bars), which stay as they are beneath it but
// cannot take the focus; the menus and keys of the main window are off
// until it closes.
void CPreviewView::EnterFrame() {
    QMainWindow* pMain = MainWindowWidget();
    for (QWidget* pChild :
         pMain->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (pChild != m_pWindow && pChild->isEnabled()) {
            pChild->setEnabled(false);
            m_disabledWidgets.push_back(pChild);
        }
    for (QShortcut* pShortcut : pMain->findChildren<QShortcut*>())
        if (pShortcut->isEnabled()) {
            pShortcut->setEnabled(false);
            m_disabledShortcuts.push_back(pShortcut);
        }
    if (QMenuBar* pMenuBar = pMain->menuBar(); pMenuBar->isEnabled()) {
        pMenuBar->setEnabled(false);
        m_pMenuBar = pMenuBar;
    }
    m_pWindow->raise();
    m_pWindow->show();
    m_pScroll->setFocus(Qt::OtherFocusReason);
}

void CPreviewView::LeaveFrame() {
    for (QWidget* pWidget : m_disabledWidgets)
        pWidget->setEnabled(true);
    for (QShortcut* pShortcut : m_disabledShortcuts)
        pShortcut->setEnabled(true);
    if (m_pMenuBar)
        m_pMenuBar->setEnabled(true);
}

// Each page gets the view's OnPrepareDC and OnPrint on the printer's whole
// printable area, its lines at least a screen pixel wide.
void CPreviewView::PaintPage(QPainter& painter, UINT nPage, double dScale) {
    auto* pDevice = static_cast<CPreviewDevice*>(m_pPreviewDC->GetSafeHdc());
    pDevice->SetMinLineWidth(std::max(1, static_cast<int>(std::ceil(1.0 / dScale))));
    const UINT nSavedPage = m_pInfo->m_nCurPage;
    m_pInfo->m_nCurPage = nPage;
    m_pInfo->m_bContinuePrinting = TRUE;
    m_pInfo->m_rectDraw =
        CRect(0, 0, m_pPreviewDC->GetDeviceCaps(HORZRES), m_pPreviewDC->GetDeviceCaps(VERTRES));
    m_pPreviewDC->DPtoLP(&m_pInfo->m_rectDraw);
    m_pView->OnPrepareDC(m_pPreviewDC.get(), m_pInfo.get());
    if (m_pInfo->m_bContinuePrinting) {
        pDevice->SetPainter(&painter);
        m_pView->OnPrint(m_pPreviewDC.get(), m_pInfo.get());
        pDevice->SetPainter(nullptr);
    }
    m_pInfo->m_nCurPage = nSavedPage;
}

BOOL CPreviewView::CanGoNext() const {
    return m_nCurrentPage + m_nPagesShown <= m_nPages;
}

BOOL CPreviewView::CanGoPrev() const {
    return m_nCurrentPage > 1;
}

// The zoom of each state: the pages fitted, the paper's real size (or the
// fitted size, when that is larger already), and halfway between.
double CPreviewView::ZoomOf(int nState) const {
    const double dFit = m_pCanvas->FitZoom(m_pScroll->viewport()->size());
    const double dLargest = std::max(1.0, dFit * 1.5);
    switch (nState) {
    case 0:
        return dFit;
    case 1:
        return (dFit + dLargest) / 2;
    default:
        return dLargest;
    }
}

void CPreviewView::ShowPages() {
    m_pCanvas->SetPages(m_nCurrentPage, m_nPagesShown, m_nPages);
    m_pCanvas->SetZoom(ZoomOf(m_nZoomState));
    const BOOL bTwo = m_nPagesShown == 2;
    m_pNumPageButton->setText(CWndBridge::ToQt(bTwo ? StringOr(AFX_IDS_ONEPAGE, "&One Page")
                                                    : StringOr(AFX_IDS_TWOPAGE, "&Two Page")));
    // The description holds the one-page and the two-page form, one a line.
    const CString strDesc = m_pInfo->m_strPageDesc.IsEmpty() ? CString("Page %u\nPages %u-%u\n")
                                                             : m_pInfo->m_strPageDesc;
    const int nBreak = strDesc.Find('\n');
    const CString strOne = nBreak < 0 ? strDesc : strDesc.Left(nBreak);
    CString strTwo = nBreak < 0 ? strDesc : strDesc.Mid(nBreak + 1);
    if (const int nEnd = strTwo.Find('\n'); nEnd >= 0)
        strTwo = strTwo.Left(nEnd);
    m_strLabel.Empty();
    if (bTwo && m_nCurrentPage < m_nPages)
        m_strLabel.Format(strTwo, m_nCurrentPage, m_nCurrentPage + 1);
    else
        m_strLabel.Format(strOne, m_nCurrentPage);
    m_pPageLabel->setText(CWndBridge::ToQt(m_strLabel));
    m_pNextButton->setEnabled(CanGoNext());
    m_pPrevButton->setEnabled(CanGoPrev());
    m_pZoomInButton->setEnabled(m_nZoomState < 2);
    m_pZoomOutButton->setEnabled(m_nZoomState > 0);
}

void CPreviewView::OnSize() {
    if (m_pCanvas != nullptr)
        ShowPages();
}

void CPreviewView::OnNextPage() {
    if (!CanGoNext())
        return;
    m_nCurrentPage += m_nPagesShown;
    ShowPages();
}

void CPreviewView::OnPrevPage() {
    if (!CanGoPrev())
        return;
    m_nCurrentPage = m_nCurrentPage > m_nPagesShown ? m_nCurrentPage - m_nPagesShown : 1;
    ShowPages();
}

// The choice is the application's, kept in the profile at exit.
void CPreviewView::OnNumPageChange() {
    m_nPagesShown = m_nPagesShown == 2 ? 1 : 2;
    m_pInfo->m_nNumPreviewPages = m_nPagesShown;
    if (CWinApp* pApp = AfxGetApp())
        pApp->m_nNumPreviewPages = m_nPagesShown;
    ShowPages();
}

void CPreviewView::OnZoomIn() {
    m_nZoomState = std::min(2, m_nZoomState + 1);
    ShowPages();
}

void CPreviewView::OnZoomOut() {
    m_nZoomState = std::max(0, m_nZoomState - 1);
    ShowPages();
}

void CPreviewView::OnPreviewPrint() {
    CView* pView = m_pView;
    OnPreviewClose();
    pView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

// The view's end of the job, then the main window gets its client area back
// and this object goes.
void CPreviewView::OnPreviewClose() {
    if (m_bClosing)
        return;
    m_bClosing = TRUE;
    POINT point{};
    m_pView->OnEndPrintPreview(m_pPreviewDC.get(), m_pInfo.get(), point, this);
    if (ActivePreview() == this)
        ActivePreview() = nullptr;
    LeaveFrame();
    // The window may be inside one of its own buttons' signals: it goes on
    // the next turn of the loop.
    m_pWindow->hide();
    m_pWindow->parentWidget()->removeEventFilter(m_pWindow);
    m_pWindow->deleteLater();
    // The keys go back to the view that had them.
    if (QWidget* pViewWidget = m_pView->GetWidget())
        pViewWidget->setFocus(Qt::OtherFocusReason);
    delete this;
}
