#pragma once
// An accelerator table as shortcuts of a frame window: each key sends its
// command to the frame, unless the command's update handler disables it.

#include "platform/framework/ResourceTypes.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

#include <vector>

class CFrameWnd;

class CAccelTable {
public:
    CAccelTable(CFrameWnd* pFrame, const AcceleratorTableResource& table);
    ~CAccelTable();

    // The key sequence of one entry of a table.
    static QKeySequence KeyOf(const AccelResource& accel);
    const std::vector<QPointer<QShortcut>>& GetShortcuts() const { return m_shortcuts; }

private:
    CFrameWnd* m_pFrame;
    std::vector<QPointer<QShortcut>> m_shortcuts; // the frame's widget may go first
};
