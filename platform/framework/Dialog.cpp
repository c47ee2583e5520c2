#include "platform/framework/Dialog.h"

#include "platform/framework/DataExchange.h"
#include "platform/framework/DialogBuilder.h"
#include "platform/framework/DialogFont.h"
#include "platform/framework/DialogScript.h"
#include "platform/framework/DialogWidget.h"
#include "platform/framework/Exception.h"
#include "platform/framework/ResourceTypes.h"
#include "platform/framework/SessionEnd.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/WndBridge.h"
#include "platform/system/MulDiv.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

UINT DefaultButtonId(const DialogResource& dialog) {
    for (const DialogItemResource& item : dialog.items)
        if (std::string_view(item.pszClass) == "BUTTON" &&
            (item.dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return item.nID;
    return IDOK;
}

} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    if (m_pWidget)
        DestroyWindow();
}

void CDialog::MapDialogRect(LPRECT lpRect) const {
    lpRect->left = static_cast<INT16>(MulDiv(lpRect->left, m_nBaseUnitX, 4));
    lpRect->right = static_cast<INT16>(MulDiv(lpRect->right, m_nBaseUnitX, 4));
    lpRect->top = static_cast<INT16>(MulDiv(lpRect->top, m_nBaseUnitY, 8));
    lpRect->bottom = static_cast<INT16>(MulDiv(lpRect->bottom, m_nBaseUnitY, 8));
}

BOOL CDialog::CreateFromTemplate(CWnd* pOwner) {
    m_pTemplate = AfxFindDialog(m_nIDTemplate);
    if (!m_pTemplate)
        return FALSE;
    QWidget* pOwnerWidget = pOwner && pOwner->GetWidget() ? pOwner->GetWidget()->window() : nullptr;
    auto* pWidget = new CDialogWidget(pOwnerWidget, this);
    const DialogFont font = AfxDialogFont(*m_pTemplate);
    pWidget->setFont(font.font);
    m_nBaseUnitX = font.nBaseUnitX;
    m_nBaseUnitY = font.nBaseUnitY;
    pWidget->setWindowTitle(CWndBridge::ToQt(m_pTemplate->pszCaption));
    pWidget->SetDefaultId(DefaultButtonId(*m_pTemplate));
    RECT rc{m_pTemplate->x, m_pTemplate->y, static_cast<INT16>(m_pTemplate->x + m_pTemplate->cx),
            static_cast<INT16>(m_pTemplate->y + m_pTemplate->cy)};
    MapDialogRect(&rc);
    // The template's size is the client area; its place is relative to the owner's.
    pWidget->setFixedSize(rc.right - rc.left, rc.bottom - rc.top);
    QPoint origin = pOwnerWidget ? pOwnerWidget->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    pWidget->move(origin + QPoint(rc.left, rc.top));
    // The window exists from now on, so that centring knows the size of its frame.
    pWidget->winId();
    AttachWidget(pWidget, 0, m_pTemplate->dwStyle);
    m_controls = CDialogBuilder(this, m_nBaseUnitX, m_nBaseUnitY).Build(m_pTemplate->items);
    // The handles stay the controls' when the program's objects take them over.
    m_controlHandles.clear();
    for (const auto& pControl : m_controls)
        m_controlHandles.push_back(pControl->m_hWnd);
    return TRUE;
}

// At the end of the session a dialog is not shown: it ends as cancelled.
int CDialog::DoModal() {
    if (CSessionEnd::IsEnding())
        return IDCANCEL;
    CWnd* pOwner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    m_bEnded = FALSE;
    m_nModalResult = -1;
    if (!CreateFromTemplate(pOwner))
        return -1;
    m_pWidget->setWindowModality(Qt::ApplicationModal);
    InitDialog(TRUE);
    if (!m_bEnded)
        WaitForEnd();
    if (m_pWidget)
        DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    if (!CreateFromTemplate(pParentWnd ? pParentWnd : AfxGetMainWnd()))
        return FALSE;
    InitDialog((m_dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

// The controls are loaded while the dialog is hidden; it shows when it is
// ready, and the focus goes to the first tab stop unless OnInitDialog set it.
void CDialog::InitDialog(BOOL bShow) {
    BOOL bSetFocus = OnInitDialog();
    if (m_bEnded || !m_pWidget || !bShow)
        return;
    m_pWidget->show();
    m_pWidget->activateWindow();
    if (bSetFocus)
        SetFirstFocus();
}

void CDialog::SetFirstFocus() {
    for (HWND hControl : m_controlHandles) {
        CWnd* pControl = FromHandle(hControl);
        QWidget* pWidget = pControl ? pControl->GetWidget() : nullptr;
        if (pWidget && pWidget->isEnabled() && (pWidget->focusPolicy() & Qt::TabFocus)) {
            pWidget->setFocus(Qt::TabFocusReason);
            // An edit field that gets the focus from the dialog has its text selected.
            if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
                pEdit->selectAll();
            return;
        }
    }
}

void CDialog::WaitForEnd() {
    QEventLoop loop;
    m_pModalLoop = &loop;
    if (CDialogScript::GetActive())
        QTimer::singleShot(0, m_pWidget, [this] { RunScriptedStep(); });
    loop.exec();
    m_pModalLoop = nullptr;
}

// A test's step acts in the dialog; while the dialog stays open, the next
// step follows once the events of this one are handled.
void CDialog::RunScriptedStep() {
    CDialogScript* pScript = CDialogScript::GetActive();
    if (!pScript || m_bEnded || !m_pWidget)
        return;
    // A user acts in a dialog once it is the active window.
    if (!m_pWidget->isActiveWindow() && m_nActivationWaits++ < 100) {
        QTimer::singleShot(10, m_pWidget, [this] { RunScriptedStep(); });
        return;
    }
    BOOL bFirst = !m_bScriptStarted;
    m_bScriptStarted = TRUE;
    CDialogScript::Step step =
        pScript->TakeDialogStep({"Dialog", m_pTemplate->pszCaption, "", m_nIDTemplate}, bFirst);
    step(this);
    if (!m_bEnded && m_pWidget)
        QTimer::singleShot(0, m_pWidget, [this] { RunScriptedStep(); });
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_bEnded = TRUE;
    if (m_pModalLoop)
        m_pModalLoop->quit();
    else if (m_pWidget)
        m_pWidget->hide();
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        // The user has been told what is wrong, and the field has the focus.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// A command the dialog does not handle goes to its owner and then to the
// application, so that a dialog's button can carry an application command.
BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI)
        return FALSE;
    if (CWnd* pOwner = GetParent())
        return pOwner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The close box and the system menu's Close are the Cancel command.
BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (CWnd::OnWndMsg(message, wParam, lParam, pResult))
        return TRUE;
    if (message != WM_CLOSE)
        return FALSE;
    SendMessage(WM_COMMAND, IDCANCEL, 0);
    *pResult = 0;
    return TRUE;
}
