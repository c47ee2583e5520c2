#pragma once
// The Find and Replace commands of the edit views: one search for the whole
// program (so that Find Next repeats the last search in any window) and its
// two modeless dialogs, which always act on the active view's control.

#include "platform/edit/EditSearch.h"

#include <QPointer>

class CEditView;
class EditControl;
class EditFindDialog;

class CEditViewFind {
public:
    CEditViewFind();

    // Opens the Find (or Replace) dialog over the program's main window.
    void Show(CEditView* pView, bool bReplace);
    // Finds the next match of the last search; with nothing searched yet it
    // opens the Find dialog instead.
    void Repeat(CEditView* pView);
    // The open dialogs act on this view's control from now on.
    void Retarget(CEditView* pView);
    // A control that goes away is no dialog's target any longer.
    void ForgetTarget(EditControl* pControl);

    EditSearch& GetSearch() { return m_search; }
    // The dialog, once it was opened; nullptr before.
    EditFindDialog* GetDialog(bool bReplace) const;

private:
    EditSearch m_search;
    QPointer<EditFindDialog> m_pFindDialog;
    QPointer<EditFindDialog> m_pReplaceDialog;
};

CEditViewFind& AfxEditViewFind();
