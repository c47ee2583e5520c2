#include "platform/framework/MenuBar.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/WndBridge.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
constexpr char kCommandId[] = "vellumCommandId";
constexpr char kListItem[] = "vellumListItem";

UINT CommandOf(const QAction* pAction) {
    return pAction->property(kCommandId).toUInt();
}

// The menu item's state while its update handler runs.
class CMenuCmdUI : public CCmdUI {
public:
    explicit CMenuCmdUI(QAction* pAction) : m_pAction(pAction) { m_nID = CommandOf(pAction); }
    void Apply() {
        m_pAction->setEnabled(m_bEnabled);
        m_pAction->setCheckable(m_nCheck != 0 || m_pAction->isCheckable());
        m_pAction->setChecked(m_nCheck != 0);
        if (m_strText)
            m_pAction->setText(AfxMenuText(*m_strText));
    }

private:
    QAction* m_pAction;
};
} // namespace

// A right-alignment mark (character 8) sets the shortcut text apart as a
// tab does.
QString AfxMenuText(LPCSTR lpszText) {
    return CWndBridge::ToQt(lpszText).replace(QChar(8), QChar('\t'));
}

CMenuBar::CMenuBar(CFrameWnd* pFrame, QMenuBar* pMenuBar)
    : m_pFrame(pFrame), m_pMenuBar(pMenuBar) {}

CMenuBar::~CMenuBar() = default;

// The bar's popups are its children, which clearing the bar leaves: they go
// with the menu they belong to, once the loop turns (a popup's own command
// may be what loads the new menu).
void CMenuBar::Load(const MenuResource& menu) {
    for (QMenu* pPopup : m_pMenuBar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        pPopup->deleteLater();
    m_pMenuBar->clear();
    m_nIDResource = menu.nID;
    const MenuItemResource* pItem = menu.items.data();
    const MenuItemResource* pEnd = pItem + menu.items.size();
    while (pItem < pEnd) {
        // A top-level separator only marks a group of a shared menu bar.
        if (pItem->nFlags & MF_SEPARATOR) {
            ++pItem;
            continue;
        }
        QMenu* pPopup = m_pMenuBar->addMenu(AfxMenuText(pItem->pszText));
        ConnectPopup(pPopup);
        bool bLast = pItem->nFlags & MF_END;
        pItem = AddItems(pPopup, pItem + 1, pEnd);
        if (bLast)
            break;
    }
}

// Adds one level of items; returns the item after the level's last.
const MenuItemResource* CMenuBar::AddItems(QMenu* pMenu, const MenuItemResource* pItem,
                                           const MenuItemResource* pEnd) {
    while (pItem < pEnd) {
        const MenuItemResource& item = *pItem++;
        if (item.nFlags & MF_POPUP) {
            QMenu* pSub = pMenu->addMenu(AfxMenuText(item.pszText));
            ConnectPopup(pSub);
            pItem = AddItems(pSub, pItem, pEnd);
        } else if (item.nFlags & MF_SEPARATOR) {
            pMenu->addSeparator();
        } else {
            QAction* pAction = pMenu->addAction(AfxMenuText(item.pszText));
            pAction->setProperty(kCommandId, item.nID);
            pAction->setProperty("vellumResourceText", QString(AfxMenuText(item.pszText)));
            pAction->setEnabled(!(item.nFlags & MF_GRAYED));
            pAction->setCheckable(item.nFlags & MF_CHECKED);
            pAction->setChecked(item.nFlags & MF_CHECKED);
            UINT nID = item.nID;
            QObject::connect(pAction, &QAction::triggered,
                             [this, nID] { m_pFrame->SendMessage(WM_COMMAND, nID, 0); });
            QObject::connect(pAction, &QAction::hovered,
                             [this, nID] { m_pFrame->SetMessageText(nID); });
        }
        if (item.nFlags & MF_END)
            break;
    }
    return pItem;
}

void CMenuBar::ConnectPopup(QMenu* pMenu) {
    QObject::connect(pMenu, &QMenu::aboutToShow, [this, pMenu] { UpdatePopup(pMenu); });
    QObject::connect(pMenu, &QMenu::aboutToHide,
                     [this] { m_pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE); });
}

std::vector<QMenu*> CMenuBar::GetPopups() const {
    std::vector<QMenu*> popups;
    for (QAction* pAction : m_pMenuBar->actions())
        if (pAction->menu())
            popups.push_back(pAction->menu());
    return popups;
}

QAction* CMenuBar::FindAction(UINT nID) const {
    for (QAction* pAction : m_pMenuBar->findChildren<QAction*>())
        if (CommandOf(pAction) == nID && !pAction->property(kListItem).toBool())
            return pAction;
    return nullptr;
}

// Only the menu resource's own items are updated. The list items that an
// update deletes and rebuilds (the recent files, the window list) are never
// in the walk, so no item is read after its update handler freed it.
void CMenuBar::UpdatePopup(QMenu* pPopup) {
    std::vector<QAction*> resourceItems;
    for (QAction* pAction : pPopup->actions())
        if (CommandOf(pAction) != 0 && !pAction->property(kListItem).toBool())
            resourceItems.push_back(pAction);
    bool bWindowMenu = false;
    for (QAction* pAction : resourceItems) {
        UINT nID = CommandOf(pAction);
        bWindowMenu |= nID >= ID_WINDOW_ARRANGE && nID <= ID_WINDOW_TILE_VERT;
        CMenuCmdUI state(pAction);
        state.DoUpdate(m_pFrame, TRUE);
        state.Apply();
        if (state.m_menuItems)
            FillRecentFiles(pPopup, pAction, *state.m_menuItems);
    }
    if (bWindowMenu && windowList)
        FillWindowList(pPopup);
}

// The placeholder item takes the first recent file; the others follow it.
void CMenuBar::FillRecentFiles(QMenu* pPopup, QAction* pPlaceholder,
                               const std::vector<CString>& items) {
    for (QAction* pAction : pPopup->actions())
        if (pAction->property(kListItem).toBool() && CommandOf(pAction) != 0 &&
            CommandOf(pAction) < AFX_IDM_FIRST_MDICHILD)
            delete pAction;
    if (items.empty()) {
        pPlaceholder->setText(pPlaceholder->property("vellumResourceText").toString());
        pPlaceholder->setEnabled(false);
        return;
    }
    pPlaceholder->setText(AfxMenuText(items[0]));
    pPlaceholder->setEnabled(true);
    QList<QAction*> actions = pPopup->actions();
    qsizetype nNext = actions.indexOf(pPlaceholder) + 1;
    QAction* pBefore = nNext < actions.size() ? actions[nNext] : nullptr;
    UINT nFirst = CommandOf(pPlaceholder);
    for (size_t i = 1; i < items.size(); ++i) {
        auto* pAction = new QAction(AfxMenuText(items[i]), pPopup);
        UINT nID = static_cast<UINT>(nFirst + i);
        pAction->setProperty(kCommandId, nID);
        pAction->setProperty(kListItem, true);
        QObject::connect(pAction, &QAction::triggered,
                         [this, nID] { m_pFrame->SendMessage(WM_COMMAND, nID, 0); });
        QObject::connect(pAction, &QAction::hovered,
                         [this, nFirst] { m_pFrame->SetMessageText(nFirst); });
        pPopup->insertAction(pBefore, pAction);
    }
}

// The Window popup ends with a separator and the open document windows,
// "&1 TITLE" and so on, the active one checked.
void CMenuBar::FillWindowList(QMenu* pPopup) {
    for (QAction* pAction : pPopup->actions())
        if (pAction->property(kListItem).toBool() &&
            (CommandOf(pAction) >= AFX_IDM_FIRST_MDICHILD || pAction->isSeparator()))
            delete pAction;
    std::vector<WindowListEntry> entries = windowList();
    if (entries.empty())
        return;
    QAction* pSeparator = pPopup->addSeparator();
    pSeparator->setProperty(kListItem, true);
    for (size_t i = 0; i < entries.size(); ++i) {
        CString strText;
        strText.Format("&%d %s", static_cast<int>(i + 1), entries[i].strTitle.c_str());
        QAction* pAction = pPopup->addAction(AfxMenuText(strText));
        UINT nID = static_cast<UINT>(AFX_IDM_FIRST_MDICHILD + i);
        pAction->setProperty(kCommandId, nID);
        pAction->setProperty(kListItem, true);
        pAction->setCheckable(true);
        pAction->setChecked(entries[i].bActive);
        QObject::connect(pAction, &QAction::triggered,
                         [this, nID] { m_pFrame->SendMessage(WM_COMMAND, nID, 0); });
        QObject::connect(pAction, &QAction::hovered,
                         [this] { m_pFrame->SetMessageText(AFX_IDS_MDICHILD); });
    }
}
