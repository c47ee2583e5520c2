#include "platform/framework/CmdTarget.h"

#include "platform/framework/CmdUI.h"

#include <QApplication>
#include <QCursor>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {
const AFX_MSGMAP_ENTRY rootEntries[] = {{0, 0, 0, 0, nullptr}};
const AFX_MSGMAP rootMap = {nullptr, rootEntries};
} // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    return &rootMap;
}
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

// The maps are walked from the most derived class to the root, each in its
// written order, so the first matching entry is the one that wins.
BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfn; ++pEntry) {
            if (pEntry->nMessage != WM_COMMAND || pEntry->nCode != nCode || nID < pEntry->nID ||
                nID > pEntry->nLastID)
                continue;
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pfn = pEntry->pfn;
                return TRUE;
            }
            AFX_MSGCALL call{nID, nCode, 0, 0, pExtra};
            BOOL bHandled = pEntry->pfn(this, call) != 0;
            // An update handler may pass the item on to the next target of the route.
            if (auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
                nCode == CN_UPDATE_COMMAND_UI && pCmdUI && pCmdUI->m_bContinueRouting) {
                pCmdUI->m_bContinueRouting = FALSE;
                return FALSE;
            }
            return bHandled;
        }
    }
    return FALSE;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage) const {
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfn; ++pEntry)
            if (pEntry->nMessage == nMessage && nMessage != WM_COMMAND)
                return pEntry;
    }
    return nullptr;
}

namespace {
// How many long commands are running: the wait cursor shows while any is.
int g_nWaitCursorCount = 0;
} // namespace

void CCmdTarget::BeginWaitCursor() {
    if (g_nWaitCursorCount++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

// An end without its begin must not take away a cursor someone else set.
void CCmdTarget::EndWaitCursor() {
    if (g_nWaitCursorCount == 0)
        return;
    if (--g_nWaitCursorCount == 0)
        QApplication::restoreOverrideCursor();
}

// After a dialog or message box the wait cursor is shown again.
void CCmdTarget::RestoreWaitCursor() {
    if (g_nWaitCursorCount > 0)
        QApplication::changeOverrideCursor(Qt::WaitCursor);
}
