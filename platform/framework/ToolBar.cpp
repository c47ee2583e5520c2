/*
 * Keeps a row of buttons and separators, paints it, and turns mouse actions into commands for the
 * frame. The widget forwards painting and the mouse to the bar, which holds all the state: each
 * button's style bits, the button held down (m_iButtonCapture) and the one whose prompt is shown
 * (m_iButtonHover), with -1 for none. Pressing, moving and releasing change the pressed bit, while
 * OnUpdateCmdUI sets the enabled and checked bits through CToolCmdUI. Both go through
 * SetButtonStyle, which repaints a button only when its style changes. LoadBitmap and SetButtons
 * are independent, and a button without an image is drawn blank.
 */
#include "platform/framework/ToolBar.h"

#include "platform/framework/BarWidget.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/FrameWnd.h"
#include "platform/gdi/BinaryResources.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

// The bar's margins around the row of buttons.
constexpr int cxLeftBorder = 6;
constexpr int cyTopBorder = 3;
constexpr int cyBottomBorder = 3;

// The colours of the buttons' faces, edges and text, as the bitmaps expect them.
const QColor clrFace(192, 192, 192);
const QColor clrShadow(128, 128, 128);
const QColor clrHighlight(255, 255, 255);
const QColor clrFrame(0, 0, 0);

// The widget only draws and passes the mouse on; the bar keeps the state.
class ToolBarWidget : public CBarWidget<CToolBar> {
public:
    ToolBarWidget(CToolBar* pBar, QWidget* pParent) : CBarWidget(pBar, pParent) {
        // Without tracking, Qt reports moves only while a mouse button is held, and the prompts
        // for hovering would not appear.
        setMouseTracking(true);
        setFixedHeight(pBar->GetBarHeight());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (CToolBar* pBar = Bar())
            pBar->DrawBar(painter);
    }
    void mousePressEvent(QMouseEvent* pEvent) override {
        if (CToolBar* pBar = Bar(); pBar && pEvent->button() == Qt::LeftButton)
            pBar->OnButtonDown(pEvent->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* pEvent) override {
        if (CToolBar* pBar = Bar())
            pBar->OnMouseMove(pEvent->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* pEvent) override {
        if (CToolBar* pBar = Bar(); pBar && pEvent->button() == Qt::LeftButton)
            pBar->OnButtonUp(pEvent->position().toPoint());
    }
    void leaveEvent(QEvent*) override {
        if (CToolBar* pBar = Bar())
            pBar->OnMouseLeave();
    }
};

// The state of one button while its command's update handler decides it.
class CToolCmdUI : public CCmdUI {
public:
    CToolCmdUI(CToolBar* pBar, int nIndex) : m_pBar(pBar) {
        m_nIndex = static_cast<UINT>(nIndex);
        m_nID = pBar->GetItemID(nIndex);
    }
    // TBBS_PRESSED is left out of the mask, so an update that runs while the mouse holds a button
    // down does not raise it. A check of 1 means checked and 2 indeterminate; other values clear
    // both bits.
    void Apply() {
        UINT nStyle =
            m_pBar->GetButtonStyle(m_nIndex) & ~(TBBS_DISABLED | TBBS_CHECKED | TBBS_INDETERMINATE);
        if (!m_bEnabled)
            nStyle |= TBBS_DISABLED;
        if (m_nCheck == 1)
            nStyle |= TBBS_CHECKED;
        else if (m_nCheck == 2)
            nStyle |= TBBS_INDETERMINATE;
        m_pBar->SetButtonStyle(m_nIndex, nStyle);
    }

private:
    CToolBar* m_pBar;
};

// A disabled image is drawn etched: its dark pixels in the shadow colour
// with a highlight one pixel below and to the right.
QImage EtchedImages(const QImage& images) {
    // The copy starts transparent, so the light parts of an image let the button's face show
    // through.
    QImage etched(images.size(), QImage::Format_ARGB32);
    etched.fill(Qt::transparent);
    for (int y = 0; y < images.height(); ++y)
        for (int x = 0; x < images.width(); ++x) {
            QColor color = images.pixelColor(x, y);
            // Grey 128 counts as dark and is etched, while the face grey 192 counts as light and
            // is dropped.
            bool bDark = color.lightness() < 160;
            if (!bDark)
                continue;
            if (x + 1 < etched.width() && y + 1 < etched.height() &&
                etched.pixelColor(x + 1, y + 1) != clrShadow)
                etched.setPixelColor(x + 1, y + 1, clrHighlight);
            // Rows run downwards, so a later dark pixel overwrites a highlight laid on it. With
            // dark pixels at (3,3) and (4,4), the first puts a highlight on (4,4), the second
            // turns it to shadow and puts its own on (5,5). Highlights thus remain only beside the
            // dark shape.
            etched.setPixelColor(x, y, clrShadow);
        }
    return etched;
}

} // namespace

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateBar(pParentWnd, dwStyle, nID);
}

QWidget* CToolBar::CreateBarWidget(QWidget* pParentWidget) {
    return new ToolBarWidget(this, pParentWidget);
}

int CToolBar::GetBarHeight() const {
    return cyTopBorder + cyButton + cyBottomBorder;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
    const BinaryResource* pResource = AfxFindBitmapResource(nIDResource);
    if (!pResource)
        return FALSE;
    QImage image;
    // The members are replaced only after the decoding has succeeded, so a failed load leaves the
    // earlier images in use.
    if (!image.loadFromData(pResource->data.data(), static_cast<int>(pResource->data.size()),
                            "BMP"))
        return FALSE;
    m_pImages = std::make_unique<QImage>(image.convertToFormat(QImage::Format_RGB32));
    // Etching goes pixel by pixel, so it is done once here and painting merely picks one of the
    // two strips.
    m_pDisabledImages = std::make_unique<QImage>(EtchedImages(*m_pImages));
    Invalidate();
    return TRUE;
}

int CToolBar::GetImageCount() const {
    // The bitmap is one row of images of equal width; a remainder narrower than an image is not
    // counted.
    return m_pImages ? m_pImages->width() / cxImage : 0;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    m_buttons.clear();
    // Both indices refer to the old list and could point past the end of the new one. A press
    // under way is dropped with them.
    m_iButtonCapture = -1;
    m_iButtonHover = -1;
    int iImage = 0;
    for (int i = 0; i < nIDCount; ++i) {
        UINT nID = lpIDArray[i];
        // An id of 0 makes a separator, which uses up no image: the ids 10, 0, 11 get the images
        // 0, -1 and 1. The bitmap therefore holds images for the buttons alone, in their order.
        if (nID == 0)
            m_buttons.push_back({0, TBBS_SEPARATOR, -1});
        else
            m_buttons.push_back({nID, TBBS_BUTTON, iImage++});
    }
    Invalidate();
    return TRUE;
}

UINT CToolBar::GetItemID(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[nIndex].nID : 0;
}

int CToolBar::CommandToIndex(UINT nID) const {
    // Separators carry the id 0 and are passed over, so looking for 0 does not find one.
    for (int i = 0; i < GetCount(); ++i)
        if (m_buttons[i].nID == nID && !(m_buttons[i].nStyle & TBBS_SEPARATOR))
            return i;
    return -1;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    int x = cxLeftBorder;
    // The left edge is the sum of the widths before the item. An index equal to the count gives a
    // button-sized place after the last item.
    for (int i = 0; i < nIndex && i < GetCount(); ++i)
        x += (m_buttons[i].nStyle & TBBS_SEPARATOR) ? cxSeparator : cxButton;
    bool bSeparator = nIndex < GetCount() && (m_buttons[nIndex].nStyle & TBBS_SEPARATOR);
    *lpRect =
        CRect(x, cyTopBorder, x + (bSeparator ? cxSeparator : cxButton), cyTopBorder + cyButton);
}

UINT CToolBar::GetButtonStyle(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[nIndex].nStyle : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
    if (nIndex < 0 || nIndex >= GetCount() || m_buttons[nIndex].nStyle == nStyle)
        return;
    m_buttons[nIndex].nStyle = nStyle;
    InvalidateButton(nIndex);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    for (int i = 0; i < GetCount(); ++i) {
        if (m_buttons[i].nStyle & TBBS_SEPARATOR)
            continue;
        CToolCmdUI state(this, i);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
        state.Apply();
    }
}

int CToolBar::HitTest(const QPoint& point) const {
    for (int i = 0; i < GetCount(); ++i) {
        CRect rc;
        GetItemRect(i, &rc);
        // Right and bottom are exclusive, so a point on the border between two neighbours belongs
        // to the right-hand one alone. A separator is reported like empty space.
        if (point.x() >= rc.left && point.x() < rc.right && point.y() >= rc.top &&
            point.y() < rc.bottom)
            return (m_buttons[i].nStyle & TBBS_SEPARATOR) ? -1 : i;
    }
    return -1;
}

void CToolBar::InvalidateButton(int nIndex) {
    if (!m_pWidget)
        return;
    CRect rc;
    GetItemRect(nIndex, &rc);
    m_pWidget->update(rc.left, rc.top, rc.Width(), rc.Height());
}

void CToolBar::ShowPrompt(int nIndex) {
    // The mouse moves many times over one button; the frame's message is set only when the button
    // changes. An index of -1 brings back the idle message.
    if (nIndex == m_iButtonHover)
        return;
    m_iButtonHover = nIndex;
    if (CFrameWnd* pFrame = GetCommandTarget())
        pFrame->SetMessageText(nIndex >= 0 ? GetItemID(nIndex) : AFX_IDS_IDLEMESSAGE);
}

// A button goes down only when it is enabled; it stays down while the mouse
// is over it and sends its command when the mouse comes up over it.
void CToolBar::OnButtonDown(const QPoint& point) {
    int nIndex = HitTest(point);
    if (nIndex < 0 || (m_buttons[nIndex].nStyle & TBBS_DISABLED))
        return;
    m_iButtonCapture = nIndex;
    // The bit is added to the current style, so a checked button stays checked while it is held.
    SetButtonStyle(nIndex, m_buttons[nIndex].nStyle | TBBS_PRESSED);
    ShowPrompt(nIndex);
}

void CToolBar::OnMouseMove(const QPoint& point) {
    int nIndex = HitTest(point);
    // With no button held, moving only changes the prompt. During a press the prompt stays with
    // the held button, and the pressed bit follows whether the mouse is over it: sliding off
    // raises it, sliding back sinks it again.
    if (m_iButtonCapture < 0) {
        ShowPrompt(nIndex);
        return;
    }
    UINT nStyle = m_buttons[m_iButtonCapture].nStyle & ~TBBS_PRESSED;
    SetButtonStyle(m_iButtonCapture, nIndex == m_iButtonCapture ? nStyle | TBBS_PRESSED : nStyle);
}

void CToolBar::OnButtonUp(const QPoint& point) {
    int nCapture = m_iButtonCapture;
    if (nCapture < 0)
        return;
    // The press is over and the button raised before the command goes out, so a handler that opens
    // a dialog or replaces the buttons finds none held. Releasing the mouse elsewhere ends the
    // press without a command.
    m_iButtonCapture = -1;
    SetButtonStyle(nCapture, m_buttons[nCapture].nStyle & ~TBBS_PRESSED);
    if (HitTest(point) != nCapture)
        return;
    UINT nID = m_buttons[nCapture].nID;
    if (CFrameWnd* pFrame = GetCommandTarget())
        pFrame->SendMessage(WM_COMMAND, nID, 0);
}

void CToolBar::OnMouseLeave() {
    // While a button is held its prompt stays, even with the mouse outside the bar.
    if (m_iButtonCapture < 0)
        ShowPrompt(-1);
}

void CToolBar::OnSysColorChange() {
    Invalidate();
}

void CToolBar::DrawBar(QPainter& painter) const {
    QRect rcBar = painter.window();
    painter.fillRect(rcBar, clrFace);
    painter.setPen(clrFrame);
    if (m_dwBarStyle & CBRS_BORDER_BOTTOM)
        painter.drawLine(rcBar.left(), rcBar.bottom(), rcBar.right(), rcBar.bottom());
    if (m_dwBarStyle & CBRS_BORDER_TOP)
        painter.drawLine(rcBar.left(), rcBar.top(), rcBar.right(), rcBar.top());
    for (int i = 0; i < GetCount(); ++i)
        if (!(m_buttons[i].nStyle & TBBS_SEPARATOR))
            DrawButton(painter, i);
}

// A raised face with a black frame, a highlight along the top and left and a
// two-pixel shadow along the bottom and right; pressed or checked, the face
// is sunk and the image moves one pixel down and to the right.
void CToolBar::DrawButton(QPainter& painter, int nIndex) const {
    const Button& button = m_buttons[nIndex];
    CRect rc;
    GetItemRect(nIndex, &rc);
    const int x = rc.left, y = rc.top, r = rc.right - 1, b = rc.bottom - 1;
    const bool bDown = button.nStyle & (TBBS_PRESSED | TBBS_CHECKED);
    painter.fillRect(x + 1, y + 1, cxButton - 2, cyButton - 2, clrFace);
    // A checked button at rest gets a dotted highlight over its face, which tells it from one that
    // is being pressed; while held it shows the plain face.
    if ((button.nStyle & TBBS_CHECKED) && !(button.nStyle & TBBS_PRESSED))
        painter.fillRect(x + 2, y + 2, cxButton - 3, cyButton - 3,
                         QBrush(clrHighlight, Qt::Dense4Pattern));
    painter.setPen(clrFrame);
    // Each side stops one pixel short of the corners, which keep the bar's colour and make the
    // button look slightly rounded.
    painter.drawLine(x + 1, y, r - 1, y);
    painter.drawLine(x + 1, b, r - 1, b);
    painter.drawLine(x, y + 1, x, b - 1);
    painter.drawLine(r, y + 1, r, b - 1);
    if (bDown) {
        painter.setPen(clrShadow);
        painter.drawLine(x + 1, y + 1, r - 1, y + 1);
        painter.drawLine(x + 1, y + 1, x + 1, b - 1);
    } else {
        painter.setPen(clrHighlight);
        // The highlight ends at r - 2 and b - 2, and the inner shadow lines start at x + 2 and y +
        // 2, so light and shadow meet in a diagonal step at the top right and bottom left corners.
        painter.drawLine(x + 1, y + 1, r - 2, y + 1);
        painter.drawLine(x + 1, y + 1, x + 1, b - 2);
        painter.setPen(clrShadow);
        painter.drawLine(x + 1, b - 1, r - 1, b - 1);
        painter.drawLine(x + 2, b - 2, r - 1, b - 2);
        painter.drawLine(r - 1, y + 1, r - 1, b - 1);
        painter.drawLine(r - 2, y + 2, r - 2, b - 1);
    }
    // Without a bitmap, or with fewer images than buttons, the button keeps its face and edges and
    // the image is left out.
    if (!m_pImages || button.iImage >= GetImageCount())
        return;
    const int nOffset = bDown ? 1 : 0;
    // The image is centred in the button, then shifted by one pixel both ways when the button is
    // down.
    const QPoint ptImage(x + (cxButton - cxImage) / 2 + nOffset,
                         y + (cyButton - cyImage) / 2 + nOffset);
    // The etched strip has the same size and order as the normal one, so one source rectangle
    // serves both.
    const QRect rcSource(button.iImage * cxImage, 0, cxImage, cyImage);
    const bool bDisabled = button.nStyle & TBBS_DISABLED;
    painter.drawImage(ptImage, bDisabled ? *m_pDisabledImages : *m_pImages, rcSource);
}
