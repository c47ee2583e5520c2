#pragma once
// A status bar: a row of panes along the bottom of a frame. The first pane
// is usually the message pane, where the frame shows the prompt of the
// highlighted menu item or toolbar button ("Ready" otherwise); the others are
// indicators, each showing its text (a string with the pane's id) while its
// update handler enables it, and sized to that text in the bar's font.

#include "platform/framework/AfxRes.h"
#include "platform/framework/ControlBar.h"
#include "platform/system/CString.h"

#include <vector>

class QPainter;

// Pane styles.
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_POPOUT = 0x0200;
constexpr UINT SBPS_DISABLED = 0x0400;
constexpr UINT SBPS_STRETCH = 0x0800;

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id; ID_SEPARATOR makes a pane without a text of its own.
    // FALSE when an indicator's string is missing.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    int CommandToIndex(UINT nID) const;
    UINT GetItemID(int nIndex) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    BOOL SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate = TRUE);
    void GetPaneText(int nIndex, CString& rString) const;
    // What the pane shows now: its text, or nothing while it is disabled.
    CString GetShownText(int nIndex) const;
    // The pane's rectangle, its border included, in the bar's client coordinates.
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // For the bar's widget.
    void DrawBar(QPainter& painter) const;
    void OnFontChanged();
    int GetBarHeight() const;

protected:
    QWidget* CreateBarWidget(QWidget* pParentWidget) override;
    void OnSysColorChange();
    DECLARE_MESSAGE_MAP()

private:
    struct Pane {
        UINT nID;
        UINT nStyle;
        int cxText;          // the width of the text area
        bool bWidthFromText; // measured from the indicator's text, again when the font changes
        CString strText;
    };
    int TextWidth(const CString& str) const;
    void InvalidatePane(int nIndex);

    std::vector<Pane> m_panes;
};
