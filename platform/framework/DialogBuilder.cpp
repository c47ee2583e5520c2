/*
 * Turns the items of a dialog template into child widgets, each attached to a window object, and
 * scales dialog units to pixels. Build makes them in template order, chains the tab stops as they
 * appear and links the mnemonics last, once every widget exists. The current radio group is
 * carried from item to item, so the template's order decides which radio buttons belong together.
 * Clicks and text changes return to the dialog as WM_COMMAND through Notify. The dialog must
 * already have its widget and handle, which serve as the parent and the target.
 */
#include "platform/framework/DialogBuilder.h"

#include "platform/framework/Button.h"
#include "platform/framework/ButtonWidget.h"
#include "platform/framework/Edit.h"
#include "platform/framework/Static.h"
#include "platform/framework/StaticRuleWidget.h"
#include "platform/framework/WndBridge.h"
#include "platform/gdi/Icon.h"
#include "platform/system/MulDiv.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdlib>
#include <cstring>

CDialogBuilder::CDialogBuilder(CWnd* pDialog, int nBaseUnitX, int nBaseUnitY)
    : m_pDialog(pDialog), m_nBaseUnitX(nBaseUnitX), m_nBaseUnitY(nBaseUnitY) {}

std::vector<std::unique_ptr<CWnd>>
CDialogBuilder::Build(std::span<const DialogItemResource> items) {
    QWidget* pParent = m_pDialog->GetWidget();
    std::vector<std::unique_ptr<CWnd>> controls;
    std::vector<QWidget*> widgets;
    QWidget* pLastTabStop = nullptr;
    for (const DialogItemResource& item : items) {
        // The returned vector owns the window objects; the widgets are also children of the
        // dialog's widget.
        controls.push_back(MakeControl(item, pParent));
        QWidget* pWidget = controls.back()->GetWidget();
        widgets.push_back(pWidget);
        // Each tab stop is linked to the one before it: for A, B and C the calls are (A, B), then
        // (B, C). Controls without tab focus are passed over and do not break the chain.
        if (pWidget->focusPolicy() & Qt::TabFocus) {
            if (pLastTabStop)
                QWidget::setTabOrder(pLastTabStop, pWidget);
            pLastTabStop = pWidget;
        }
    }
    LinkMnemonics(widgets, items);
    return controls;
}

std::unique_ptr<CWnd> CDialogBuilder::MakeControl(const DialogItemResource& item,
                                                  QWidget* pParent) {
    std::unique_ptr<CWnd> pControl;
    QWidget* pWidget = nullptr;
    // A group runs from one WS_GROUP control to the next.
    if (item.dwStyle & WS_GROUP)
        m_pRadioGroup = nullptr;
    if (std::strcmp(item.pszClass, "BUTTON") == 0) {
        pControl = std::make_unique<CButton>();
        pWidget = MakeButton(item, pParent);
    } else if (std::strcmp(item.pszClass, "EDIT") == 0) {
        pControl = std::make_unique<CWnd>();
        pWidget = MakeEdit(item, pParent);
    } else {
        // Any class name other than BUTTON and EDIT ends up as a static control.
        pControl = std::make_unique<CStatic>();
        pWidget = MakeStatic(item, pParent);
    }
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height: with base units 6 and 13, x = 10 becomes 15 pixels and y = 16 becomes 26.
    pWidget->setGeometry(MulDiv(item.x, m_nBaseUnitX, 4), MulDiv(item.y, m_nBaseUnitY, 8),
                         MulDiv(item.cx, m_nBaseUnitX, 4), MulDiv(item.cy, m_nBaseUnitY, 8));
    pWidget->setEnabled(!(item.dwStyle & WS_DISABLED));
    pControl->AttachWidget(pWidget, item.nID, item.dwStyle | WS_CHILD | WS_VISIBLE);
    // An icon's text is its resource number after a '#': "#12" loads icon 12. The cast holds
    // because the STATIC class always took the CStatic branch above.
    if ((item.dwStyle & SS_TYPEMASK) == SS_ICON && std::strcmp(item.pszClass, "STATIC") == 0 &&
        item.pszText && item.pszText[0] == '#')
        static_cast<CStatic*>(pControl.get())
            ->SetIcon(LoadIcon(static_cast<UINT>(std::atoi(item.pszText + 1))));
    // Qt does not show a child added to a parent that is already visible; under a hidden dialog
    // the control appears along with it.
    pWidget->show();
    return pControl;
}

// A notification goes to the dialog with the control's handle, which stays
// the same when a window object of the program takes the control over.
void CDialogBuilder::Notify(HWND hDialog, QWidget* pWidget, UINT nID, UINT nCode) {
    // The dialog is looked up at the time of the event, and the notification is dropped when the
    // handle no longer finds a window.
    if (CWnd* pDialog = CWnd::FromHandle(hDialog))
        pDialog->SendMessage(WM_COMMAND, MAKELONG(nID, static_cast<WORD>(nCode)),
                             reinterpret_cast<LPARAM>(pWidget));
}

QWidget* CDialogBuilder::MakeButton(const DialogItemResource& item, QWidget* pParent) {
    QString strText = CWndBridge::ToQt(item.pszText);
    DWORD dwType = item.dwStyle & BS_TYPEMASK;
    QAbstractButton* pButton = nullptr;
    if (dwType == BS_GROUPBOX) {
        auto* pGroup = new QGroupBox(strText, pParent);
        pGroup->setFocusPolicy(Qt::NoFocus);
        // Clicks inside the frame must reach what lies beneath the box.
        pGroup->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A group box lies under the controls it frames, whatever its place in the template.
        pGroup->lower();
        // Returns before the connection below, so a group box sends no notifications.
        return pGroup;
    }
    if (dwType == BS_RADIOBUTTON || dwType == BS_AUTORADIOBUTTON) {
        // Radio buttons exclude each other within their group.
        if (!m_pRadioGroup) {
            m_pRadioGroup = new QButtonGroup(pParent);
            // The first radio button of a group decides for the whole group whether Qt keeps it
            // exclusive.
            m_pRadioGroup->setExclusive(dwType == BS_AUTORADIOBUTTON);
        }
        pButton = new QRadioButton(strText, pParent);
        // By default Qt makes radio buttons with the same parent exclude each other; here the
        // button group alone decides, so that separate groups in one dialog stay independent.
        pButton->setAutoExclusive(false);
        m_pRadioGroup->addButton(pButton);
    } else if (dwType == BS_CHECKBOX || dwType == BS_AUTOCHECKBOX) {
        pButton = new QCheckBox(strText, pParent);
    } else {
        pButton = new CButtonWidget(strText, dwType == BS_OWNERDRAW, pParent);
    }
    // Without WS_TABSTOP the button still takes the focus on a click, but lacks the TabFocus flag
    // that Build, LinkMnemonics and the dialog's first focus look for.
    pButton->setFocusPolicy((item.dwStyle & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    UINT nID = item.nID;
    // The handler captures values and not the builder, which may be gone by the time the user
    // clicks.
    HWND hDialog = m_pDialog->m_hWnd;
    QObject::connect(pButton, &QAbstractButton::clicked, pButton,
                     [hDialog, pButton, nID] { Notify(hDialog, pButton, nID, BN_CLICKED); });
    return pButton;
}

QWidget* CDialogBuilder::MakeEdit(const DialogItemResource& item, QWidget* pParent) {
    auto* pEdit = new QLineEdit(CWndBridge::ToQt(item.pszText), pParent);
    pEdit->setFrame((item.dwStyle & WS_BORDER) != 0);
    pEdit->setFocusPolicy((item.dwStyle & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    UINT nID = item.nID;
    HWND hDialog = m_pDialog->m_hWnd;
    // textChanged also fires when the program sets a different text, so loading a field can send
    // EN_CHANGE. The template's own text is set before the connection and sends none.
    QObject::connect(pEdit, &QLineEdit::textChanged, pEdit,
                     [hDialog, pEdit, nID] { Notify(hDialog, pEdit, nID, EN_CHANGE); });
    return pEdit;
}

QWidget* CDialogBuilder::MakeStatic(const DialogItemResource& item, QWidget* pParent) {
    DWORD dwType = item.dwStyle & SS_TYPEMASK;
    if (dwType == SS_BLACKFRAME || dwType == SS_BLACKRECT)
        return new CStaticRuleWidget(dwType == SS_BLACKRECT, pParent);
    auto* pLabel = new QLabel(pParent);
    pLabel->setFocusPolicy(Qt::NoFocus);
    pLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The text of an icon item names its resource and must not appear as a caption.
    if (dwType == SS_ICON)
        return pLabel;
    QString strText = CWndBridge::ToQt(item.pszText);
    pLabel->setText(strText);
    // Keeps Qt from reading a text with angle brackets as markup.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setWordWrap(true);
    Qt::Alignment horizontal = dwType == SS_CENTER  ? Qt::AlignHCenter
                               : dwType == SS_RIGHT ? Qt::AlignRight
                                                    : Qt::AlignLeft;
    pLabel->setAlignment(horizontal | Qt::AlignTop);
    return pLabel;
}

// A static text's mnemonic moves the focus to the next control of the tab
// order after it.
void CDialogBuilder::LinkMnemonics(const std::vector<QWidget*>& widgets,
                                   std::span<const DialogItemResource> items) const {
    // Both sequences are in template order, so index i means the same control in each.
    for (size_t i = 0; i < widgets.size(); ++i) {
        auto* pLabel = qobject_cast<QLabel*>(widgets[i]);
        if (!pLabel || (items[i].dwStyle & SS_NOPREFIX) || !pLabel->text().contains('&'))
            continue;
        for (size_t j = i + 1; j < widgets.size(); ++j)
            if (widgets[j]->focusPolicy() & Qt::TabFocus) {
                // With a label, a group box and an edit field in that order, the group box has no
                // tab focus and the edit field becomes the buddy. A label with no tab stop after
                // it gets none.
                pLabel->setBuddy(widgets[j]);
                break;
            }
    }
}
