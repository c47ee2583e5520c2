#include "platform/framework/Edit.h"

#include "platform/edit/EditControl.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::CEdit() = default;

CEdit::~CEdit() {
    // The control owns its widget; the window lets go of it first.
    if (m_pWidget)
        DetachWidget();
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    QWidget* pParentWidget = pParentWnd ? pParentWnd->GetClientWidget() : nullptr;
    m_pControl = std::make_unique<EditControl>(pParentWidget, dwStyle);
    AttachWidget(m_pControl->widget(), nID, dwStyle);
    if (rect.right > rect.left && rect.bottom > rect.top)
        MoveWindow(&rect);
    m_pControl->onChange = [this] { NotifyParent(EN_CHANGE); };
    m_pControl->onMaxText = [this] { NotifyParent(EN_MAXTEXT); };
    if (dwStyle & WS_VISIBLE)
        m_pWidget->show();
    return TRUE;
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    m_pControl->GetSel(nStartChar, nEndChar);
}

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

CString CEdit::GetText() const {
    return CString(m_pControl->GetText());
}
BOOL CEdit::SetText(const CString& strText) {
    return m_pControl->SetText(strText.view());
}
int CEdit::GetTextLength() const {
    return m_pControl->GetTextLength();
}
void CEdit::SetWindowText(LPCSTR lpszString) {
    m_pControl->SetText(lpszString ? lpszString : "");
}
void CEdit::GetWindowText(CString& rString) const {
    rString = GetText();
}
int CEdit::GetWindowTextLength() const {
    return GetTextLength();
}

LPCSTR CEdit::LockBuffer() {
    return m_pControl->LockBuffer();
}
void CEdit::UnlockBuffer() {
    m_pControl->UnlockBuffer();
}
