#include "platform/framework/EditView.h"

#include "platform/edit/EditControl.h"
#include "platform/edit/EditWidget.h"
#include "platform/framework/AfxRes.h"
#include "platform/framework/Archive.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/Document.h"
#include "platform/framework/EditViewFind.h"
#include "platform/framework/Exception.h"
#include "platform/framework/WinApp.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(CEditView, CView)

BEGIN_MESSAGE_MAP(CEditView, CView)
ON_WM_CREATE()
ON_CONTROL(EN_CHANGE, AFX_IDW_PANE_FIRST, OnEditChange)
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateNeedSel)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateNeedSel)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateNeedClip)
ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateNeedSel)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateNeedText)
ON_COMMAND(ID_EDIT_FIND, OnEditFind)
ON_UPDATE_COMMAND_UI(ID_EDIT_FIND, OnUpdateNeedText)
ON_COMMAND(ID_EDIT_REPLACE, OnEditReplace)
ON_UPDATE_COMMAND_UI(ID_EDIT_REPLACE, OnUpdateNeedText)
ON_COMMAND(ID_EDIT_REPEAT, OnEditRepeat)
ON_UPDATE_COMMAND_UI(ID_EDIT_REPEAT, OnUpdateNeedText)
END_MESSAGE_MAP()

namespace {

// The right mouse button reaches an edit control's viewport, not the
// control: the press becomes the window's WM_RBUTTONDOWN there. When the
// window's class handles the message, the control does not see the press
// (nor the context menu that would follow it).
class RightButtonFilter : public QObject {
public:
    RightButtonFilter(QWidget* pWindowWidget, QWidget* pViewport)
        : QObject(pViewport), m_pWindowWidget(pWindowWidget) {
        pViewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override {
        CWnd* pWnd = CWnd::FromHandle(reinterpret_cast<HWND>(m_pWindowWidget));
        if (!pWnd || !pWnd->FindMessageEntry(WM_RBUTTONDOWN))
            return false;
        if (pEvent->type() == QEvent::ContextMenu)
            return true;
        if (pEvent->type() != QEvent::MouseButtonPress &&
            pEvent->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (pMouse->button() != Qt::RightButton)
            return false;
        QPoint pt = pMouse->position().toPoint();
        UINT nFlags = MK_RBUTTON | ((pMouse->modifiers() & Qt::ShiftModifier) ? MK_SHIFT : 0) |
                      ((pMouse->modifiers() & Qt::ControlModifier) ? MK_CONTROL : 0);
        pWnd->SendMessage(WM_RBUTTONDOWN, nFlags,
                          MAKELONG(static_cast<WORD>(pt.x()), static_cast<WORD>(pt.y())));
        return true;
    }

private:
    QWidget* m_pWindowWidget;
};

std::vector<std::unique_ptr<EditControl>>& PendingControls() {
    static std::vector<std::unique_ptr<EditControl>> controls;
    return controls;
}

void DeletePendingControls() {
    std::vector<std::unique_ptr<EditControl>> controls;
    controls.swap(PendingControls());
}

// A control that leaves its view may still be inside one of its own event
// handlers (a key that ran a command): it goes once control returns to the
// event loop, or when the Qt application ends, whichever comes first. The
// posted call owns nothing: a widget deleted while Qt discards its posted
// events at the end would deadlock on Qt's event list.
void DeleteControlLater(std::unique_ptr<EditControl> pControl) {
    if (!pControl)
        return;
    AfxEditViewFind().ForgetTarget(pControl.get());
    pControl->onChange = nullptr;
    pControl->onMaxText = nullptr;
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp)
        return;
    static const bool bRoutineAdded = (qAddPostRoutine(DeletePendingControls), true);
    (void)bRoutineAdded;
    PendingControls().push_back(std::move(pControl));
    QTimer::singleShot(0, pApp, DeletePendingControls);
}

} // namespace

CEditView::CEditView() = default;

CEditView::~CEditView() {
    m_wndEdit.SpeakFor(nullptr, nullptr);
    DeleteControlLater(std::move(m_pControl));
}

BOOL CEditView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= dwStyleDefault;
    return CView::PreCreateWindow(cs);
}

QWidget* CEditView::CreateWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) {
    TakeControl(std::make_unique<EditControl>(pParentWidget, static_cast<DWORD>(cs.style)));
    return m_pControl->widget();
}

void CEditView::TakeControl(std::unique_ptr<EditControl> pControl) {
    DeleteControlLater(std::move(m_pControl));
    m_pControl = std::move(pControl);
    new RightButtonFilter(m_pControl->widget(), m_pControl->editWidget()->viewport());
}

// The window exists now: the edit control speaks for it.
int CEditView::OnCreate(LPCREATESTRUCT lpcs) {
    if (CView::OnCreate(lpcs) == -1)
        return -1;
    m_wndEdit.SpeakFor(this, m_pControl.get());
    m_wndEdit.ConnectNotifications(this);
    m_wndEdit.LimitText(nMaxSize);
    m_wndEdit.SetTabStops(m_nTabStops);
    return 0;
}

void CEditView::AttachEditCtrl(CEdit& wndEdit) {
    QWidget* pOldWidget = m_pControl ? m_pControl->widget() : nullptr;
    UINT nID = wndEdit.GetDlgCtrlID();
    HGDIOBJ__* hFont = wndEdit.m_hFont;
    std::unique_ptr<EditControl> pControl = wndEdit.ReleaseControl();
    if (!pControl)
        return;
    QWidget* pNewWidget = pControl->widget();
    TakeControl(std::move(pControl));
    AttachWidget(pNewWidget, nID, m_pControl->GetStyle());
    m_wndEdit.SpeakFor(this, m_pControl.get());
    m_wndEdit.m_hFont = hFont;
    m_wndEdit.ConnectNotifications(this);
    // The frame lays its view out; the new window takes the old one's place.
    QWidget* pParent = pNewWidget->parentWidget();
    if (QLayout* pLayout = pParent ? pParent->layout() : nullptr;
        pLayout && pOldWidget && pLayout->indexOf(pOldWidget) >= 0)
        delete pLayout->replaceWidget(pOldWidget, pNewWidget); // the old widget's item
    AfxEditViewFind().Retarget(this);
}

void CEditView::GetRectInParent(LPRECT lpRect) const {
    QRect rc = m_pWidget ? m_pWidget->geometry() : QRect();
    *lpRect = CRect(rc.left(), rc.top(), rc.right() + 1, rc.bottom() + 1);
}

void CEditView::OnInitialUpdate() {
    CView::OnInitialUpdate();
}

void CEditView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate)
        AfxEditViewFind().Retarget(this);
}

// The control paints itself; the view has nothing of its own to draw.
void CEditView::OnDraw(CDC*) {}

void CEditView::SetTabStops(int nTabStops) {
    m_nTabStops = nTabStops;
    if (m_wndEdit.GetControl())
        m_wndEdit.SetTabStops(nTabStops);
    Invalidate();
}

UINT CEditView::GetBufferLength() const {
    return static_cast<UINT>(m_wndEdit.GetTextLength());
}
LPCSTR CEditView::LockBuffer() const {
    return GetEditCtrl().LockBuffer();
}
void CEditView::UnlockBuffer() const {
    GetEditCtrl().UnlockBuffer();
}

void CEditView::SerializeRaw(CArchive& ar) {
    if (ar.IsStoring()) {
        LPCSTR lpszText = LockBuffer();
        UINT nLength = GetBufferLength();
        try {
            ar.Write(lpszText, nLength);
        } catch (...) {
            UnlockBuffer();
            throw;
        }
        UnlockBuffer();
        return;
    }
    // The length a file reports is only a hint (files under /proc report 0):
    // the text is what reading finds before the end, up to the limit.
    auto tooLarge = [] {
        AfxMessageBox(AFX_IDP_FILE_TOO_LARGE, MB_OK | MB_ICONEXCLAMATION);
        AfxThrowUserException();
    };
    if (ar.GetFile()->GetLength() >= static_cast<DWORD>(nMaxSize) + 1)
        tooLarge();
    std::string strText;
    char buffer[8192];
    while (UINT nRead = ar.Read(buffer, sizeof buffer)) {
        if (strText.size() + nRead > static_cast<std::size_t>(nMaxSize))
            tooLarge();
        strText.append(buffer, nRead);
    }
    m_wndEdit.SetWindowText(CString(std::move(strText)));
    Invalidate();
}

void CEditView::SetPrinterFont(CFont* pFont) {
    m_pPrinterFont = pFont;
}

void CEditView::OnEditChange() {
    if (CDocument* pDoc = GetDocument())
        pDoc->SetModifiedFlag(TRUE);
}

void CEditView::OnEditUndo() {
    m_wndEdit.Undo();
}
void CEditView::OnEditCut() {
    m_wndEdit.Cut();
}
void CEditView::OnEditCopy() {
    m_wndEdit.Copy();
}
void CEditView::OnEditPaste() {
    m_wndEdit.Paste();
}
void CEditView::OnEditClear() {
    m_wndEdit.Clear();
}
void CEditView::OnEditSelectAll() {
    m_wndEdit.SetSel(0, -1);
}

void CEditView::OnEditFind() {
    AfxEditViewFind().Show(this, false);
}
void CEditView::OnEditReplace() {
    AfxEditViewFind().Show(this, true);
}
// Find Next repeats the last search; with nothing searched yet it asks what to find.
void CEditView::OnEditRepeat() {
    AfxEditViewFind().Repeat(this);
}

void CEditView::OnUpdateNeedSel(CCmdUI* pCmdUI) {
    int nStart = 0, nEnd = 0;
    m_wndEdit.GetSel(nStart, nEnd);
    pCmdUI->Enable(nStart != nEnd);
}

void CEditView::OnUpdateNeedClip(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_wndEdit.CanPaste());
}
void CEditView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_wndEdit.CanUndo());
}
void CEditView::OnUpdateNeedText(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_wndEdit.GetTextLength() > 0);
}
