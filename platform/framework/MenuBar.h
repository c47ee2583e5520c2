#pragma once
// A frame's menu bar built from a menu resource. Item texts show their
// mnemonic and, after a tab, their shortcut text, which the menu does not
// bind: keys come only from the accelerator table. Each time a popup opens,
// its items' states are asked of the frame's command route; a highlighted
// item shows its prompt in the status bar.

#include "platform/framework/ResourceTypes.h"
#include "platform/system/CString.h"

#include <QString>

#include <functional>
#include <vector>

class CFrameWnd;
class QAction;
class QMenu;
class QMenuBar;

class CMenuBar {
public:
    // One entry of the Window popup's list of open document windows.
    struct WindowListEntry {
        CString strTitle;
        bool bActive;
    };

    CMenuBar(CFrameWnd* pFrame, QMenuBar* pMenuBar);
    ~CMenuBar();

    // Replaces the bar's popups by those of the menu resource.
    void Load(const MenuResource& menu);
    UINT GetResourceID() const { return m_nIDResource; }
    // The popups as the user would see them now (after their update), for tests.
    std::vector<QMenu*> GetPopups() const;
    // Runs the update handlers of one popup's items and fills in its lists.
    void UpdatePopup(QMenu* pPopup);
    // The action with the command id in the bar, or nullptr.
    QAction* FindAction(UINT nID) const;

    std::function<std::vector<WindowListEntry>()> windowList;

private:
    const MenuItemResource* AddItems(QMenu* pMenu, const MenuItemResource* pItem,
                                     const MenuItemResource* pEnd);
    void ConnectPopup(QMenu* pMenu);
    void FillRecentFiles(QMenu* pPopup, QAction* pPlaceholder, const std::vector<CString>& items);
    void FillWindowList(QMenu* pPopup);

    CFrameWnd* m_pFrame;
    QMenuBar* m_pMenuBar;
    UINT m_nIDResource = 0;
};

// The Qt text of a menu item: "&" mnemonics kept, "&&" a literal ampersand.
QString AfxMenuText(LPCSTR lpszText);
