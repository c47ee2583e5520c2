/*
 * Opens the search dialogs when they are asked for and decides which control they act on. Both
 * dialogs are handed the same m_search, which Repeat also uses for a search without a dialog. Show
 * and Retarget take the target from a view; ForgetTarget clears it again and has to be called when
 * a control goes away.
 */
#include "platform/framework/EditViewFind.h"

#include "platform/edit/EditControl.h"
#include "platform/edit/EditFindDialog.h"
#include "platform/framework/AfxRes.h"
#include "platform/framework/EditView.h"
#include "platform/framework/WinApp.h"

#include <QWidget>

CEditViewFind& AfxEditViewFind() {
    static CEditViewFind find;
    return find;
}

namespace {
// The message comes from the program's string table; a program without the
// string still tells the user what was not found.
void ShowNotFound(const std::string& strFind) {
    CString strFormat;
    if (!strFormat.LoadString(AFX_IDP_FIND_NOT_FOUND))
        strFormat = "Cannot find \"%1\".";
    AfxMessageBox(AfxFormatString(strFormat, strFind.c_str()), MB_OK | MB_ICONEXCLAMATION);
}
} // namespace

CEditViewFind::CEditViewFind() {
    m_search.onNotFound = ShowNotFound;
}

EditFindDialog* CEditViewFind::GetDialog(bool bReplace) const {
    return bReplace ? m_pReplaceDialog.data() : m_pFindDialog.data();
}

void CEditViewFind::Show(CEditView* pView, bool bReplace) {
    QPointer<EditFindDialog>& pDialog = bReplace ? m_pReplaceDialog : m_pFindDialog;
    // The QPointer turns null when Qt deletes the dialog, for instance along with its parent
    // window; the next Show then builds a new one.
    if (!pDialog) {
        CWnd* pOwner = AfxGetMainWnd();
        QWidget* pParent =
            pOwner && pOwner->GetWidget() ? pOwner->GetWidget() : pView->GetWidget()->window();
        pDialog = new EditFindDialog(pParent, m_search, bReplace);
    }
    // A dialog that is used again may still hold another view's control.
    pDialog->SetTarget(pView->GetEditCtrl().GetControl());
    pDialog->show();
    pDialog->raise();
    pDialog->activateWindow();
}

void CEditViewFind::Repeat(CEditView* pView) {
    if (m_search.strFind.empty()) {
        Show(pView, false);
        return;
    }
    if (EditControl* pControl = pView->GetEditCtrl().GetControl())
        m_search.FindNext(*pControl);
}

void CEditViewFind::Retarget(CEditView* pView) {
    for (EditFindDialog* pDialog : {m_pFindDialog.data(), m_pReplaceDialog.data()})
        if (pDialog)
            pDialog->SetTarget(pView->GetEditCtrl().GetControl());
}

// Compares before clearing, so a dialog already moved to another view's control keeps its target.
void CEditViewFind::ForgetTarget(EditControl* pControl) {
    for (EditFindDialog* pDialog : {m_pFindDialog.data(), m_pReplaceDialog.data()})
        if (pDialog && pDialog->GetTarget() == pControl)
            pDialog->SetTarget(nullptr);
}
