/*
 * Builds a frame window from Qt widgets and runs it from creation to deletion, with its menu,
 * view, control bars, caption and command route. A top-level frame is a QMainWindow around a
 * client widget; a child frame is a plain widget that is its own client. LoadFrame stores the
 * resource numbers and the title before it calls Create, because OnCreate reads them to build the
 * menu and the accelerators. m_pViewActive then steers the frame: commands go to that view first,
 * and its document supplies the caption and decides about closing. PostNcDestroy deletes the
 * object, so a frame has to be made with new.
 */
#include "platform/framework/FrameWnd.h"

#include "platform/framework/AccelTable.h"
#include "platform/framework/AfxRes.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/Document.h"
#include "platform/framework/KeyboardState.h"
#include "platform/framework/MenuBar.h"
#include "platform/framework/SessionEnd.h"
#include "platform/framework/StatusBar.h"
#include "platform/framework/View.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/WndBridge.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/IconHandle.h"
#ifdef VELLUM_HAVE_HELPCLIENT
#include "platform/help/WinHelp.h"
#endif

#include <QBoxLayout>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QVBoxLayout>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_DROPFILES()
ON_WM_SYSCOLORCHANGE()
ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(0, 0, 0, 0);

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

// WS_CHILD chooses the shape. The vertical layout made in both cases is what CreateView,
// RecalcLayout and DockBarWidget later work on, and a set m_pMainWindow is what makes OnCreate
// build a menu bar.
QWidget* CFrameWnd::CreateWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) {
    if (cs.style & WS_CHILD) {
        m_pClientWidget = new QWidget(pParentWidget);
        auto* pLayout = new QVBoxLayout(m_pClientWidget);
        pLayout->setContentsMargins(0, 0, 0, 0);
        return m_pClientWidget;
    }
    m_pMainWindow = new QMainWindow(pParentWidget);
    m_pClientWidget = new QWidget(m_pMainWindow);
    auto* pLayout = new QVBoxLayout(m_pClientWidget);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainWindow->setCentralWidget(m_pClientWidget);
    // LoadFrame passes rectDefault, whose width is 0, so such a frame starts at 640 by 480.
    if (cs.cx <= 0)
        m_pMainWindow->resize(640, 480);
    return m_pMainWindow;
}

QWidget* CFrameWnd::GetClientWidget() const {
    return m_pClientWidget;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    m_nIDResource = nIDResource;
    // A number without a menu leaves m_nIDMenu as it was, and OnCreate loads no menu while that is
    // 0.
    if (AfxFindMenu(nIDResource))
        m_nIDMenu = nIDResource;
    CString strFullString;
    if (strFullString.LoadString(nIDResource)) {
        // The title is the part before the first newline: "Editor\nText" gives "Editor".
        int nNewLine = strFullString.Find('\n');
        m_strTitle = nNewLine < 0 ? strFullString : strFullString.Left(nNewLine);
    }
    // Only a frame without a parent borrows the program's name; a child frame may keep an empty
    // title.
    if (m_strTitle.IsEmpty() && pParentWnd == nullptr)
        m_strTitle = AfxGetAppName();
    if (!Create(nullptr, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd, 0, pContext))
        return FALSE;
    // The icon is set on the widget, so this has to follow Create.
    LoadFrameIcon(nIDResource);
    return TRUE;
}

// The frame shows the icon resource of its number, when the program has one.
void CFrameWnd::LoadFrameIcon(UINT nIDResource) {
    if (HICON hIcon = LoadIcon(nIDResource); hIcon && m_pWidget)
        m_pWidget->setWindowIcon(QIcon(QPixmap::fromImage(hIcon->image)));
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    // A result of -1 from the WM_CREATE handler makes the creation of the window fail.
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    if (m_pMainWindow) {
        m_pMenuBar = std::make_unique<CMenuBar>(this, m_pMainWindow->menuBar());
        if (m_nIDMenu)
            SetMenuResource(m_nIDMenu);
        LoadAccelTable(m_nIDResource);
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    }
    return 0;
}

// No context, or one without a view class, is no error: the frame is created without a view.
BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

// Needs a context with a view class, which OnCreateClient has checked. The view is created with an
// empty rectangle because the client's layout gives it its size.
CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    auto* pView = static_cast<CWnd*>(pContext->m_pNewViewClass->CreateObject());
    if (!pView)
        return nullptr;
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this,
                       nID, pContext)) {
        delete pView;
        return nullptr;
    }
    if (auto* pLayout = m_pClientWidget->layout())
        pLayout->addWidget(pView->GetWidget());
    return pView;
}

void CFrameWnd::LoadAccelTable(UINT nIDResource) {
    if (const AcceleratorTableResource* pTable = AfxFindAccelerators(nIDResource))
        m_pAccelTable = std::make_unique<CAccelTable>(this, *pTable);
}

void CFrameWnd::SetMenuResource(UINT nIDMenu) {
    const MenuResource* pMenu = AfxFindMenu(nIDMenu);
    if (!m_pMenuBar || !pMenu)
        return;
    // A menu that is already loaded is kept, so asking for the same number again does not rebuild
    // its popups.
    if (m_pMenuBar->GetResourceID() != nIDMenu || m_pMenuBar->GetPopups().empty())
        m_pMenuBar->Load(*pMenu);
}

void CFrameWnd::UpdateMenuState() {
    if (m_pMenuBar)
        for (QMenu* pPopup : m_pMenuBar->GetPopups())
            m_pMenuBar->UpdatePopup(pPopup);
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // The new view is stored before anyone is told, so a handler that calls GetActiveDocument
    // already gets the new view's document. The old view hears of the change before the new one.
    m_pViewActive = pViewNew;
    if (bNotify && pViewOld)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    if (bNotify && pViewNew)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument() {
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame() {
    return this;
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    // With -1 the present state decides: a minimized frame is restored, a visible one stays as it
    // is, a hidden one is shown at its normal size.
    if (nCmdShow == -1)
        nCmdShow = IsIconic() ? SW_RESTORE : (IsWindowVisible() ? SW_SHOW : SW_SHOWNORMAL);
    ShowWindow(nCmdShow);
    BringWindowToTop();
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    if (!m_pViewActive && pDoc) {
        POSITION pos = pDoc->GetFirstViewPosition();
        while (CView* pView = pDoc->GetNextView(pos))
            if (pView->GetParentFrame() == this && pView->GetDlgCtrlID() == AFX_IDW_PANE_FIRST) {
                // Activated without notice, since the view has not had its OnInitialUpdate yet;
                // the call after ActivateFrame tells it.
                SetActiveView(pView, FALSE);
                break;
            }
    }
    if (pDoc) {
        POSITION pos = pDoc->GetFirstViewPosition();
        while (CView* pView = pDoc->GetNextView(pos))
            if (pView->GetParentFrame() == this)
                pView->OnInitialUpdate();
    }
    if (bMakeVisible) {
        ActivateFrame(-1);
        // The view is passed as both the new and the old one, as no other view loses the
        // activation. A frame that is not made visible sends no such notice here.
        if (m_pViewActive)
            m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::RecalcLayout(BOOL) {
    if (m_pClientWidget && m_pClientWidget->layout())
        m_pClientWidget->layout()->activate();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    CDocument* pDoc = GetActiveDocument();
    // The document's name appears only in a frame with the FWS_ADDTOTITLE style; without it the
    // caption is the title alone.
    if (bAddToTitle && (m_dwStyle & FWS_ADDTOTITLE) && pDoc)
        UpdateFrameTitleForDocument(pDoc->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

// The caption reads "Title - Document", or the title alone without a document.
void CFrameWnd::UpdateFrameTitleForDocument(LPCSTR lpszDocName) {
    CString strText = m_strTitle;
    // "Editor" with "a.txt" reads "Editor - a.txt"; an empty title gives just "a.txt", without the
    // dash.
    if (lpszDocName && *lpszDocName)
        strText = strText.IsEmpty() ? CString(lpszDocName) : strText + " - " + lpszDocName;
    SetWindowText(strText);
}

// The message goes to the first pane of the frame's status bar, if it has one.
void CFrameWnd::SetMessageText(LPCSTR lpszText) {
    m_strMessageText = lpszText;
    CControlBar* pBar = GetControlBar(AFX_IDW_STATUS_BAR);
    // The number alone does not prove the type, and the cast below is unchecked.
    if (pBar && pBar->IsKindOf(RUNTIME_CLASS(CStatusBar)))
        static_cast<CStatusBar*>(pBar)->SetPaneText(0, lpszText);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
    if (!m_pClientWidget)
        return nullptr;
    // A window handle here is the widget's pointer, which leads from the Qt child back to its
    // window object. Only direct children of the client widget are looked at, so a bar nested
    // deeper is not found; children without a window object are passed over.
    for (QWidget* pChild : m_pClientWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (CWnd* pWnd = FromHandle(reinterpret_cast<HWND>(pChild));
            pWnd && pWnd->GetDlgCtrlID() == nID && pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)))
            return static_cast<CControlBar*>(pWnd);
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
    pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    RecalcLayout();
}

void CFrameWnd::DockBarWidget(QWidget* pBarWidget, BOOL bTop) {
    auto* pLayout = static_cast<QBoxLayout*>(m_pClientWidget->layout());
    // Bars touch the client area, as the edges of the old windows did.
    pLayout->setSpacing(0);
    // The mark lets later calls tell the top bars from the view and the bottom bars.
    pBarWidget->setProperty("afxBarTop", static_cast<bool>(bTop));
    if (!bTop) {
        pLayout->addWidget(pBarWidget);
        return;
    }
    // A new top bar goes behind the top bars already there: with A, view, S in the layout, B lands
    // at index 1 and gives A, B, view, S. Bottom bars are simply appended, as the view is, so they
    // have to be docked after the view to end up below it.
    int nIndex = 0;
    while (nIndex < pLayout->count() && pLayout->itemAt(nIndex)->widget() &&
           pLayout->itemAt(nIndex)->widget()->property("afxBarTop").toBool())
        ++nIndex;
    pLayout->insertWidget(nIndex, pBarWidget);
}

BOOL CFrameWnd::OnBarCheck(UINT nID) {
    // The command's number is also the bar's control number. FALSE lets the command travel on to
    // the next handler.
    CControlBar* pBar = GetControlBar(nID);
    if (!pBar)
        return FALSE;
    ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
    return TRUE;
}

// A frame without the bar leaves the item to the next frame on the route.
void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    if (CControlBar* pBar = GetControlBar(pCmdUI->m_nID)) {
        pCmdUI->SetCheck(pBar->IsVisible());
        return;
    }
    pCmdUI->m_bContinueRouting = TRUE;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
    int nVirtKey = pCmdUI->m_nID == ID_INDICATOR_CAPS  ? VK_CAPITAL
                   : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                       : VK_SCROLL;
    // The lowest bit of GetKeyState is the toggle state, not whether the key is held down. Numbers
    // other than those of CAPS and NUM are treated as SCRL.
    pCmdUI->Enable(GetKeyState(nVirtKey) & 1);
}

void CFrameWnd::SetMessageText(UINT nID) {
    CString strMessage;
    GetMessageString(nID, strMessage);
    SetMessageText(strMessage);
}

// A command's prompt is its string up to the first newline.
void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
    // Emptied first, so a number without a string gives an empty message instead of the caller's
    // old text.
    rMessage.Empty();
    const char* psz = AfxFindString(nID);
    if (!psz)
        return;
    CString str(psz);
    int nNewLine = str.Find('\n');
    rMessage = nNewLine < 0 ? str : str.Left(nNewLine);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // An lParam of 0 means a menu or accelerator command, not a control's notification. The idle
    // message is set before the command runs, so a message set by the command itself stays.
    if (lParam == 0)
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    return CWnd::OnCommand(wParam, lParam);
}

// The command route of a frame: its active view (which hands the command to
// its document), then the frame itself, and for a top-level frame last the
// application. A document window leaves the application to the main window,
// which asks it first (see CMDIFrameWnd::OnCmdMsg).
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The first object to handle the command ends the route, so a view's handler takes precedence
    // over the frame's for the same number.
    if (CView* pView = GetActiveView(); pView && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (GetParentFrame() == nullptr)
        if (CWinApp* pApp = AfxGetApp(); pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    return FALSE;
}

void CFrameWnd::OnSize(UINT nType, int, int) {
    // A minimized window has no client area worth laying out.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

// Closing the main window asks every document whether to save; a document
// window asks its document when it is the document's last window. At the
// end of the session nothing is asked: the text is in the recovery files.
void CFrameWnd::OnClose() {
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this) {
        const BOOL bEndSession = CSessionEnd::IsEnding();
        // FALSE from SaveAllModified stops the closing before any document is closed.
        if (!bEndSession && !pApp->SaveAllModified())
            return;
        pApp->CloseAllDocuments(bEndSession);
        if (!m_pWidget)
            return;
        DestroyWindow();
        return;
    }
    CDocument* pDocument = GetActiveDocument();
    if (pDocument && !pDocument->CanCloseFrame(this))
        return;
    if (pDocument) {
        // Counts the document's views in other frames, so two views in one frame count twice; only
        // zero matters. At zero the document is closed as a whole, and DestroyWindow is not called
        // here.
        int nFrames = 0;
        POSITION pos = pDocument->GetFirstViewPosition();
        while (CView* pView = pDocument->GetNextView(pos))
            if (pView->GetParentFrame() != this)
                ++nFrames;
        if (nFrames == 0) {
            pDocument->OnCloseDocument();
            return;
        }
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    // The pointer is dropped without notice, so the view gets no activation call while the windows
    // are being torn down.
    if (m_pViewActive)
        SetActiveView(nullptr, FALSE);
#ifdef VELLUM_HAVE_HELPCLIENT
    // The help program no longer serves a program whose main window is gone.
    if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pMainWnd == this)
        WinHelp(m_hWnd, nullptr, HELP_QUIT, 0);
#endif
    Default();
}

// Dropped files are opened by name, one after the other, in the order given.
void CFrameWnd::OnDropFiles(HDROP hDropInfo) {
    ActivateFrame(-1);
    // The index 0xFFFF asks for the number of files instead of a name.
    UINT nFiles = DragQueryFile(hDropInfo, 0xFFFF, nullptr, 0);
    CWinApp* pApp = AfxGetApp();
    for (UINT iFile = 0; iFile < nFiles; ++iFile) {
        char szFileName[260];
        DragQueryFile(hDropInfo, iFile, szFileName, sizeof szFileName);
        if (pApp)
            pApp->OpenDocumentFile(szFileName);
    }
    // Releases the memory of the drop, so it has to come after the last DragQueryFile.
    DragFinish(hDropInfo);
}

void CFrameWnd::OnSysColorChange() {
    Default();
}

void CFrameWnd::PostNcDestroy() {
    CWinApp* pApp = AfxGetApp();
    // The application's pointer is cleared before the object goes, so that it does not point at a
    // deleted frame. The deletion comes last; nothing may touch a member after it.
    if (pApp && pApp->m_pMainWnd == this) {
        // The main window gone ends the message loop.
        pApp->m_pMainWnd = nullptr;
        QCoreApplication::quit();
    }
    delete this;
}
