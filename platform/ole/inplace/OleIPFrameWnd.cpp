/*
 * Shows a document inside another program's window. CreateForDocument builds the frame around the
 * document's view, ActivateInPlace embeds it and puts the tools in a strip in the container's
 * frame, and OnDestroy undoes both. The view is borrowed from the document's own frame or made
 * new. m_rectPos holds the object's rectangle without the resize border, which FrameRectFor adds
 * when the window is placed. The site is not owned here and must stay valid until the tools are
 * out of the container's frame.
 */
#include "platform/ole/inplace/OleIPFrameWnd.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/Document.h"
#include "platform/framework/View.h"
#include "platform/ole/inplace/OleCntrFrameWnd.h"
#include "platform/ole/inplace/OleInPlaceSite.h"
#include "platform/ole/inplace/OleResizeBar.h"
#include "platform/ole/inplace/XEmbedClient.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLayout>
#include <QEvent>
#include <QShortcut>
#include <QTimer>
#include <QVariant>
#include <QWidget>

IMPLEMENT_DYNCREATE(COleIPFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(COleIPFrameWnd, CFrameWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_MESSAGE(WM_SIZECHILD, OnResizeChild)
END_MESSAGE_MAP()

namespace {

// A click in the frame's window, or on one of its tools in the container's
// frame, leaves the keyboard with the frame: the container (or its window
// manager) may take it for its own window on the click.
class ClickFocus : public QObject {
public:
    // The filter sits on the application because clicks land on child widgets and on the separate
    // tool strip. As the window's child it is deleted with it, and Qt then drops the filter.
    explicit ClickFocus(QWidget* pWindow) : QObject(pWindow), m_pWindow(pWindow) {
        qApp->installEventFilter(this);
    }
    static constexpr char kToolsOf[] = "afxInPlaceToolsOf";

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if ((pEvent->type() == QEvent::MouseButtonPress ||
             pEvent->type() == QEvent::MouseButtonRelease) &&
            pWatched->isWidgetType()) {
            QWidget* pWindow = static_cast<QWidget*>(pWatched)->window();
            // The strip is a window of its own, so it is known by the property ActivateInPlace
            // sets on it. The zero timer takes the focus after the click has been handled, and
            // does not fire once m_pWindow, its context, is destroyed.
            if (pWindow == m_pWindow || pWindow->property(kToolsOf).value<QObject*>() == m_pWindow)
                QTimer::singleShot(0, m_pWindow,
                                   [pFrame = m_pWindow] { CXEmbedClient::TakeFocus(pFrame); });
        }
        return false;
    }

private:
    QWidget* m_pWindow;
};

} // namespace

COleIPFrameWnd::COleIPFrameWnd() = default;
COleIPFrameWnd::~COleIPFrameWnd() = default;

COleIPFrameWnd* COleIPFrameWnd::CreateForDocument(CDocTemplate* pTemplate, CDocument* pDoc) {
    if (!pTemplate->m_pOleFrameClass)
        return nullptr;
    POSITION pos = pDoc->GetFirstViewPosition();
    CView* pView = pDoc->GetNextView(pos);
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    if (!pView)
        context.m_pNewViewClass =
            pTemplate->m_pOleViewClass ? pTemplate->m_pOleViewClass : pTemplate->m_pViewClass;
    context.m_pNewDocTemplate = pTemplate;
    CObject* pObject = pTemplate->m_pOleFrameClass->CreateObject();
    auto* pFrame = dynamic_cast<COleIPFrameWnd*>(pObject);
    if (!pFrame) {
        delete pObject;
        return nullptr;
    }
    if (!pFrame->LoadFrame(pTemplate->m_nIDServerResource, WS_CHILD, nullptr, &context)) {
        delete pFrame;
        return nullptr;
    }
    // A borrowed view keeps the state it has, so only a newly made one gets the initial update.
    if (pView)
        pFrame->BorrowView(pView);
    else
        pTemplate->InitialUpdateFrame(pFrame, pDoc, FALSE);
    return pFrame;
}

// The view keeps its text, its selection and its settings while it is in
// place: the same window only changes its frame.
void COleIPFrameWnd::BorrowView(CView* pView) {
    CFrameWnd* pOwner = pView->GetParentFrame();
    QWidget* pWidget = pView->GetWidget();
    if (pOwner) {
        // The handle and the layout index must be taken before addWidget moves the view out of its
        // owner's layout.
        m_hWndViewOwner = pOwner->GetSafeHwnd();
        if (QLayout* pLayout = static_cast<CWnd*>(pOwner)->GetClientWidget()->layout())
            m_nViewIndex = pLayout->indexOf(pWidget);
        if (pOwner->GetActiveView() == pView)
            pOwner->SetActiveView(nullptr, FALSE);
    }
    m_pClientWidget->layout()->addWidget(pWidget);
    pWidget->show();
    m_pBorrowedView = pView;
    SetActiveView(pView, FALSE);
}

// m_pBorrowedView is cleared first, so a second call does nothing. The view goes back to the index
// it was taken from, which keeps the order of the owner's layout.
void COleIPFrameWnd::ReturnView() {
    if (!m_pBorrowedView)
        return;
    CView* pView = m_pBorrowedView;
    m_pBorrowedView = nullptr;
    // Without its own frame the view goes with this one.
    auto* pOwner = static_cast<CFrameWnd*>(FromHandle(m_hWndViewOwner));
    if (!pOwner)
        return;
    SetActiveView(nullptr, FALSE);
    QWidget* pWidget = pView->GetWidget();
    auto* pLayout =
        static_cast<QBoxLayout*>(static_cast<CWnd*>(pOwner)->GetClientWidget()->layout());
    pLayout->insertWidget(m_nViewIndex, pWidget);
    pWidget->show();
    pOwner->SetActiveView(pView, FALSE);
}

// A window of its own (embedded later), without caption or menu bar: the
// container's frame has the menus.
QWidget* COleIPFrameWnd::CreateWidget(QWidget*, const CREATESTRUCT&) {
    m_pClientWidget = new QWidget;
    auto* pLayout = new QVBoxLayout(m_pClientWidget);
    pLayout->setContentsMargins(0, 0, 0, 0);
    new ClickFocus(m_pClientWidget);
    return m_pClientWidget;
}

int COleIPFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    LoadAccelTable(m_nIDResource);
    auto* pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), m_pWidget);
    pEscape->setContext(Qt::WindowShortcut);
    QObject::connect(pEscape, &QShortcut::activated, [this] { OnEscape(); });
    return 0;
}

COleResizeBar* COleIPFrameWnd::GetResizeBar() const {
    CWnd* pBar = GetDescendantWindow(AFX_IDW_RESIZE_BAR);
    return pBar && pBar->IsKindOf(RUNTIME_CLASS(COleResizeBar)) ? static_cast<COleResizeBar*>(pBar)
                                                                : nullptr;
}

int COleIPFrameWnd::GetBorderWidth() const {
    return GetResizeBar() ? COleResizeBar::cxBorder : 0;
}

// With a resize bar the border is 6 wide, so an object at (100,50)-(300,200) gets a frame at
// (94,44)-(306,206); without one the two are equal.
CRect COleIPFrameWnd::FrameRectFor(const CRect& rcPos) const {
    CRect rect = rcPos;
    rect.InflateRect(GetBorderWidth(), GetBorderWidth());
    return rect;
}

// The resize bar covers the client area; the view fills what its border leaves.
void COleIPFrameWnd::RecalcLayout(BOOL bNotify) {
    if (!m_pClientWidget)
        return;
    int cx = GetBorderWidth();
    if (QLayout* pLayout = m_pClientWidget->layout())
        pLayout->setContentsMargins(cx, cx, cx, cx);
    // The bar is not in the layout, so its size has to be set by hand.
    if (COleResizeBar* pBar = GetResizeBar())
        pBar->GetWidget()->setGeometry(m_pClientWidget->rect());
    CFrameWnd::RecalcLayout(bNotify);
}

BOOL COleIPFrameWnd::OnCreateControlBars(CFrameWnd*, CFrameWnd*) {
    return TRUE;
}

BOOL COleIPFrameWnd::ActivateInPlace(COleInPlaceSite* pSite) {
    m_pInPlaceSite = pSite;
    m_rectPos = pSite->GetPosRect();
    RecalcLayout();
    CRect rect = FrameRectFor(m_rectPos);
    if (!CXEmbedClient::Embed(m_pWidget, pSite->GetWindow(),
                              QRect(rect.left, rect.top, rect.Width(), rect.Height()))) {
        m_pInPlaceSite = nullptr;
        return FALSE;
    }
    if (pSite->GetFrameWindow() != 0) {
        m_pMainFrame = std::make_unique<COleCntrFrameWnd>();
        // The order matters: the bars are made in the strip, and PlaceInContainer asks for a
        // height measured from the bars. The first step that fails skips the rest.
        if (!m_pMainFrame->CreateStrip() || !OnCreateControlBars(m_pMainFrame.get(), nullptr) ||
            !m_pMainFrame->PlaceInContainer(pSite)) {
            DeactivateUI();
            CXEmbedClient::Release(m_pWidget);
            m_pInPlaceSite = nullptr;
            return FALSE;
        }
        m_pMainFrame->ShowBars();
        m_pMainFrame->GetWidget()->setProperty(ClickFocus::kToolsOf,
                                               QVariant::fromValue<QObject*>(m_pWidget));
    }
    // TakeFocus does nothing for a window that is not embedded, so it follows Embed. It gives the
    // X focus to the frame's window as a whole; the view is then chosen within it.
    CXEmbedClient::TakeFocus(m_pWidget);
    if (CView* pView = GetActiveView())
        pView->SetFocus();
    return TRUE;
}

void COleIPFrameWnd::DeactivateUI() {
    if (!m_pMainFrame)
        return;
    // This must come before the reset: the strip's destructor takes its window out but does not
    // give the room back to the site.
    m_pMainFrame->RemoveFromContainer();
    m_pMainFrame.reset();
}

// The site is not told, so a rectangle from the container is not echoed back to it; OnResizeChild
// reports the user's changes itself.
void COleIPFrameWnd::SetObjectRect(const CRect& rcPos) {
    m_rectPos = rcPos;
    CRect rect = FrameRectFor(rcPos);
    if (m_pWidget)
        m_pWidget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

// The rectangle is in the frame's client coordinates from before the drag;
// the frame's origin lies at the object's corner less the border.
LRESULT COleIPFrameWnd::OnResizeChild(WPARAM, LPARAM lParam) {
    CRect rect = *reinterpret_cast<const RECT*>(lParam);
    int cx = GetBorderWidth();
    // A drag moves only the window, so m_rectPos still holds the old place. For an object at
    // (100,50)-(300,200) with border 6, dragging the right handle by 20 sends (0,0)-(232,162); the
    // offset (94,44) makes it (94,44)-(326,206), and shrinking by 6 gives (100,50)-(320,200).
    rect.OffsetRect(m_rectPos.left - cx, m_rectPos.top - cx);
    rect.InflateRect(-cx, -cx);
    SetObjectRect(rect);
    if (m_pInPlaceSite)
        m_pInPlaceSite->OnPosRectChange(rect);
    return 0;
}

void COleIPFrameWnd::OnEscape() {
    if (m_pInPlaceSite)
        m_pInPlaceSite->OnDeactivateRequest();
}

// The frame leaves the container's windows before its window goes, so that
// nothing of the container is destroyed with it.
void COleIPFrameWnd::OnDestroy() {
    // The view's widget must be back in its own frame before this window is destroyed, because Qt
    // deletes children with their parent.
    ReturnView();
    DeactivateUI();
    if (m_pWidget)
        CXEmbedClient::Release(m_pWidget);
    m_pInPlaceSite = nullptr;
    CFrameWnd::OnDestroy();
}
