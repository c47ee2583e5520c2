/*
 * Keeps the check state in the Qt widget itself; without a QAbstractButton behind the window,
 * GetCheck reports BST_UNCHECKED and SetCheck does nothing.
 */
#include "platform/framework/Button.h"

#include <QAbstractButton>

IMPLEMENT_DYNAMIC(CButton, CWnd)

CButton::CButton() = default;
CButton::~CButton() = default;

int CButton::GetCheck() const {
    auto* pButton = qobject_cast<QAbstractButton*>(m_pWidget);
    return pButton && pButton->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck) {
    if (auto* pButton = qobject_cast<QAbstractButton*>(m_pWidget))
        pButton->setChecked(nCheck == BST_CHECKED);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}
