#pragma once
// A container of the tests' own: a frame window with a document area, both
// native X windows, and an in-place site that records what the object asks.

#include "platform/ole/inplace/OleInPlaceSite.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class FakeContainer : public COleInPlaceSite {
public:
    // bFrame: whether the site gives its frame window (a full container).
    explicit FakeContainer(bool bFrame = true);
    ~FakeContainer() override;

    WId GetWindow() const override;
    WId GetFrameWindow() const override;
    CRect GetPosRect() const override { return m_rectPos; }
    BOOL GetBorder(CRect& rcBorder) override;
    BOOL SetBorderSpace(const CRect* pWidths) override;
    void OnPosRectChange(const CRect& rcPos) override { m_posChanges.push_back(rcPos); }
    void OnDeactivateRequest() override { ++m_nDeactivateRequests; }

    // The frame's tools go below this much of its top (its own menu bar).
    static constexpr int cyMenu = 20;

    std::unique_ptr<QWidget> m_pFrame;
    QWidget* m_pDocArea = nullptr;
    bool m_bFrame;
    CRect m_rectPos{40, 30, 240, 130};
    // Every SetBorderSpace: the widths asked for, or nothing for a give-back.
    std::vector<std::optional<CRect>> m_borderSpace;
    std::vector<CRect> m_posChanges;
    int m_nDeactivateRequests = 0;
};

// The X window's parent, 0 when there is none or no such window.
WId XParentOf(WId wid);
// The X window's children, bottom to top.
std::vector<WId> XChildrenOf(WId wid);
