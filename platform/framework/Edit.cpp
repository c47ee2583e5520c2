/*
 * Wraps an EditControl as a window and forwards text, selection, clipboard, undo and font calls to
 * it. Create makes a control that this object owns, while SpeakFor borrows the control and window
 * handle of another window object, and the two modes exclude each other in Create. Both set
 * m_pControl, which the forwarding methods use without a check, so one of them must have run
 * first. Control callbacks become WM_COMMAND messages to the parent once ConnectNotifications has
 * run.
 */
#include "platform/framework/Edit.h"

#include "platform/edit/EditControl.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/FontRealizer.h"
#include "platform/gdi/StockObjects.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::CEdit() = default;

CEdit::~CEdit() {
    if (m_pOwner) {
        // The window is the owner's: this object only lets go of it.
        m_pWidget = nullptr;
        m_hWnd = nullptr;
        return;
    }
    // The control owns its widget; the window lets go of it first.
    if (m_pWidget)
        DetachWidget();
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (m_pWidget || m_pOwner)
        return FALSE;
    QWidget* pParentWidget = pParentWnd ? pParentWnd->GetClientWidget() : nullptr;
    m_pOwnedControl = std::make_unique<EditControl>(pParentWidget, dwStyle);
    m_pControl = m_pOwnedControl.get();
    DrawInSystemFontUntilSet(m_pControl);
    AttachWidget(m_pControl->widget(), nID, dwStyle);
    // An empty or inverted rectangle, such as 0,0,0,0, skips the move and leaves the widget's
    // geometry alone.
    if (rect.right > rect.left && rect.bottom > rect.top)
        MoveWindow(&rect);
    ConnectNotifications(this);
    if (dwStyle & WS_VISIBLE)
        m_pWidget->show();
    return TRUE;
}

BOOL CEdit::DestroyWindow() {
    return m_pOwner ? m_pOwner->DestroyWindow() : CWnd::DestroyWindow();
}

// The old control did not report text set through WM_SETTEXT in a
// multi-line control, so SetWindowText keeps quiet while it runs.
void CEdit::ConnectNotifications(CWnd* pWnd) {
    // The parent is looked up at each notification, and without one the notification is dropped.
    // The id goes in the low word and the code in the high word: id 5 with code 0x300 gives
    // 0x03000005. The callbacks keep this and pWnd as plain pointers, so both must outlive them or
    // the callbacks must be replaced.
    auto notify = [this, pWnd](UINT nCode) {
        if (CWnd* pParent = pWnd->GetParent())
            pParent->SendMessage(
                WM_COMMAND,
                MAKELONG(static_cast<WORD>(pWnd->GetDlgCtrlID()), static_cast<WORD>(nCode)),
                reinterpret_cast<LPARAM>(pWnd->GetSafeHwnd()));
    };
    m_pControl->onChange = [this, notify] {
        if (!m_bSettingText)
            notify(EN_CHANGE);
    };
    m_pControl->onMaxText = [notify] { notify(EN_MAXTEXT); };
}

// The callbacks on the released control still point at this object until the new holder connects
// its own, as CEditView::AttachEditCtrl does. That caller also reads the id and font handle
// beforehand, because the font handle is cleared here.
std::unique_ptr<EditControl> CEdit::ReleaseControl() {
    DetachWidget();
    m_hFont = nullptr;
    m_pControl = nullptr;
    return std::move(m_pOwnedControl);
}

// A control that was given no font draws in the system font, as the old
// one did, and as the Set Font dialog then names it.
void CEdit::DrawInSystemFontUntilSet(EditControl* pControl) {
    if (pControl && !pControl->HasFont())
        pControl->SetFont(AfxScreenFont(AfxSystemLogFont()), FALSE);
}

// The owner's window must already exist, since its handle and id are copied here once. Passing two
// nulls lets go of both, which ~CEditView does before it gives up the control. m_hFont is left as
// it was.
void CEdit::SpeakFor(CWnd* pOwner, EditControl* pControl) {
    DrawInSystemFontUntilSet(pControl);
    m_pOwner = pOwner;
    m_pControl = pControl;
    m_pWidget = pControl ? pControl->widget() : nullptr;
    m_hWnd = pOwner ? pOwner->GetSafeHwnd() : nullptr;
    m_nID = pOwner ? pOwner->GetDlgCtrlID() : 0;
    m_dwStyle = pControl ? pControl->GetStyle() : 0;
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    m_pControl->GetSel(nStartChar, nEndChar);
}

// Each offset keeps only its low 16 bits, so text beyond 65535 bytes needs the two-argument form.
// A selection from 3 to 7 gives 0x00070003.
DWORD CEdit::GetSel() const {
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    return MAKELONG(static_cast<WORD>(nStart), static_cast<WORD>(nEnd));
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
    m_pControl->SetSel(nStartChar, nEndChar, bNoScroll);
}

void CEdit::ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo) {
    m_pControl->ReplaceSel(lpszNewText ? lpszNewText : "", bCanUndo);
}

void CEdit::ReplaceSel(const CString& strNewText, BOOL bCanUndo) {
    m_pControl->ReplaceSel(strNewText.view(), bCanUndo);
}

void CEdit::LimitText(int nChars) {
    m_pControl->LimitText(nChars);
}
int CEdit::GetLimitText() const {
    return m_pControl->GetLimitText();
}

BOOL CEdit::SetTabStops(int nEachStop) {
    m_pControl->SetTabStops(nEachStop);
    return TRUE;
}

BOOL CEdit::CanUndo() const {
    return m_pControl->CanUndo();
}

BOOL CEdit::Undo() {
    if (!m_pControl->CanUndo())
        return FALSE;
    m_pControl->Undo();
    return TRUE;
}

void CEdit::EmptyUndoBuffer() {
    m_pControl->EmptyUndoBuffer();
}
void CEdit::Cut() {
    m_pControl->Cut();
}
void CEdit::Copy() {
    m_pControl->Copy();
}
void CEdit::Paste() {
    m_pControl->Paste();
}
void CEdit::Clear() {
    m_pControl->Clear();
}
void CEdit::SelectAll() {
    m_pControl->SelectAll();
}
BOOL CEdit::CanPaste() const {
    return m_pControl->CanPaste();
}
BOOL CEdit::GetModify() const {
    return m_pControl->GetModify();
}
void CEdit::SetModify(BOOL bModified) {
    m_pControl->SetModify(bModified);
}
void CEdit::GetRect(LPRECT lpRect) const {
    m_pControl->GetRect(*lpRect);
}

// The system font is loaded first, so a null font, or one whose GetLogFont fails, falls back to it
// and GetFont then returns null.
void CEdit::SetFont(CFont* pFont, BOOL bRedraw) {
    LOGFONT lf = AfxSystemLogFont();
    if (pFont && !pFont->GetLogFont(&lf))
        pFont = nullptr;
    m_hFont = pFont ? pFont->GetSafeHandle() : nullptr;
    m_pControl->SetFont(AfxScreenFont(lf), bRedraw);
}

// A font deleted since it was set is no font the control can name.
CFont* CEdit::GetFont() const {
    return m_hFont ? CFont::FromHandle(m_hFont) : nullptr;
}

CString CEdit::GetText() const {
    return CString(m_pControl->GetText());
}
BOOL CEdit::SetText(const CString& strText) {
    return m_pControl->SetText(strText.view());
}
int CEdit::GetTextLength() const {
    return m_pControl->GetTextLength();
}

TextKind CEdit::GetTextKind() const {
    return m_pControl->GetTextKind();
}
void CEdit::SetTextKind(TextKind kind) {
    m_pControl->SetTextKind(kind);
}

void CEdit::SetWindowText(LPCSTR lpszString) {
    SetWindowText(CString(lpszString ? lpszString : ""));
}
void CEdit::SetWindowText(const CString& strText) {
    // The earlier value is put back rather than FALSE, so a nested call does not end the silence
    // of an outer one. Loading a file into a multi-line view comes through here, which keeps
    // CEditView::OnEditChange from marking the document modified.
    BOOL bWasSetting = m_bSettingText;
    m_bSettingText = (m_pControl->GetStyle() & ES_MULTILINE) != 0;
    m_pControl->SetText(strText.view());
    m_bSettingText = bWasSetting;
}
void CEdit::GetWindowText(CString& rString) const {
    rString = GetText();
}
int CEdit::GetWindowTextLength() const {
    return GetTextLength();
}

// Pair each call with UnlockBuffer on every path, including exceptions, as CEditView::SerializeRaw
// does when its write throws.
LPCSTR CEdit::LockBuffer() {
    return m_pControl->LockBuffer();
}
void CEdit::UnlockBuffer() {
    m_pControl->UnlockBuffer();
}
