#pragma once
// The modeless Find and Replace dialogs of an edit control, in the layout of
// the system's standard ones. They edit a shared EditSearch (so that Find
// Next repeats what was last looked for) and act on the target control the
// program sets, the active view's.

#include <QDialog>

class EditControl;
class EditSearch;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class EditFindDialog : public QDialog {
public:
    EditFindDialog(QWidget* pParent, EditSearch& search, bool bReplace);

    void SetTarget(EditControl* pEdit) { m_pTarget = pEdit; }
    EditControl* GetTarget() const { return m_pTarget; }

    // The buttons' work, also for the program's own use.
    void OnFindNext();
    void OnReplace();
    void OnReplaceAll();

    QLineEdit* findEdit() const { return m_pFind; }
    QLineEdit* replaceEdit() const { return m_pReplace; }

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void BuildLayout();
    // Copies the fields into the search, the texts as the user wrote them.
    void ReadFields();
    void UpdateButtons();

    EditSearch& m_search;
    bool m_bReplace;
    EditControl* m_pTarget = nullptr;
    QLineEdit* m_pFind = nullptr;
    QLineEdit* m_pReplace = nullptr;
    QCheckBox* m_pWholeWord = nullptr;
    QCheckBox* m_pMatchCase = nullptr;
    QRadioButton* m_pUp = nullptr;
    QRadioButton* m_pDown = nullptr;
    QPushButton* m_pFindNext = nullptr;
    QPushButton* m_pReplaceButton = nullptr;
    QPushButton* m_pReplaceAll = nullptr;
};
