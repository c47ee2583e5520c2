#pragma once
// The state of one user-interface item (a menu item, a toolbar button, a
// status pane) while its command's update handler decides it. The base class
// records what the handler asked for; the framework's menus and control bars
// apply it to their items.

#include "platform/system/CString.h"

#include <optional>
#include <vector>

class CCmdTarget;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1); // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);
    // Replaces this menu item by a run of items with the ids m_nID, m_nID + 1, ...
    // (the recent-file list); an empty run keeps the item as a grayed placeholder.
    virtual void SetMenuItems(const std::vector<CString>& texts);

    // Asks the target's route for the state; with bDisableIfNoHndler an item
    // whose command has no handler anywhere on the route is disabled.
    void DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    // What the handlers asked for, for the item and for tests.
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    std::optional<CString> m_strText;
    std::optional<std::vector<CString>> m_menuItems;
};
