#pragma once
// A toolbar: a row of picture buttons and separators along the top of a
// frame. Each button shows one 16 x 15 image of the bar's bitmap (a strip of
// images, one per button in order; separators have none) on a 24 x 22 face.
// A click sends the button's command to the frame, where it is routed like a
// menu command; the same update handlers enable, disable and check the
// buttons. Pointing at a button shows its prompt in the status bar.

#include "platform/framework/AfxRes.h"
#include "platform/framework/ControlBar.h"

#include <memory>
#include <vector>

class QImage;
class QPainter;
class QPoint;

// Button styles.
constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;
constexpr UINT TBBS_CHECKED = 0x0100;
constexpr UINT TBBS_INDETERMINATE = 0x0200;
constexpr UINT TBBS_DISABLED = 0x0400;
constexpr UINT TBBS_PRESSED = 0x0800;

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT nID = AFX_IDW_TOOLBAR);
    // The strip of button images from the bitmap resource; FALSE when there is
    // none. The bitmap is never resized.
    BOOL LoadBitmap(UINT nIDResource);
    // The bar's entries in order: a command id per button, 0 for a separator.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    UINT GetItemID(int nIndex) const;
    // The index of the first entry with the command id, or -1.
    int CommandToIndex(UINT nID) const;
    // The entry's rectangle in the bar's client coordinates.
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    // The number of images in the loaded strip.
    int GetImageCount() const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    static constexpr int cxButton = 24;
    static constexpr int cyButton = 22;
    static constexpr int cxImage = 16;
    static constexpr int cyImage = 15;
    static constexpr int cxSeparator = 8;

    // For the bar's widget: drawing and the mouse.
    void DrawBar(QPainter& painter) const;
    void OnButtonDown(const QPoint& point);
    void OnMouseMove(const QPoint& point);
    void OnButtonUp(const QPoint& point);
    void OnMouseLeave();
    int GetBarHeight() const;

protected:
    QWidget* CreateBarWidget(QWidget* pParentWidget) override;
    void OnSysColorChange();
    DECLARE_MESSAGE_MAP()

private:
    struct Button {
        UINT nID;
        UINT nStyle;
        int iImage; // -1 for a separator
    };
    int HitTest(const QPoint& point) const;
    void DrawButton(QPainter& painter, int nIndex) const;
    void ShowPrompt(int nIndex);
    void InvalidateButton(int nIndex);

    std::vector<Button> m_buttons;
    std::unique_ptr<QImage> m_pImages;
    std::unique_ptr<QImage> m_pDisabledImages;
    int m_iButtonCapture = -1; // the button the mouse went down on
    int m_iButtonHover = -1;
};
