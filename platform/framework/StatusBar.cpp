/*
 * Holds a list of panes and paints them as a row on a fixed-height Qt widget. SetIndicators builds
 * the list; afterwards OnUpdateCmdUI wraps each pane that is not a separator in a command state,
 * lets the handlers decide it, and writes the outcome back through SetPaneInfo and SetPaneText.
 * Those setters compare with what is stored and repaint only on a change. Positions are not
 * stored: GetItemRect works them out anew for both painting and invalidating, so the two agree
 * after a resize or a new width.
 */
#include "platform/framework/StatusBar.h"

#include "platform/framework/BarWidget.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/WndBridge.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

// The bar's margins, the gap between panes, and the room between a pane's
// border and its text.
constexpr int cxLeftBorder = 6;
constexpr int cxRightBorder = 6;
constexpr int cyTopBorder = 3;
constexpr int cyBottomBorder = 2;
constexpr int cxPaneGap = 6;
constexpr int cxPaneBorder = 1;
constexpr int cxPaneInset = 3;

const QColor clrFace(192, 192, 192);
const QColor clrShadow(128, 128, 128);
const QColor clrHighlight(255, 255, 255);
const QColor clrText(0, 0, 0);

class StatusBarWidget : public CBarWidget<CStatusBar> {
public:
    StatusBarWidget(CStatusBar* pBar, QWidget* pParent) : CBarWidget(pBar, pParent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(pBar->GetBarHeight());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        if (CStatusBar* pBar = Bar())
            pBar->DrawBar(painter);
    }
    void changeEvent(QEvent* pEvent) override {
        // The panes are measured again first, then the height is fixed anew, since both depend on
        // the new font.
        if (CStatusBar* pBar = Bar(); pBar && pEvent->type() == QEvent::FontChange) {
            pBar->OnFontChanged();
            setFixedHeight(pBar->GetBarHeight());
        }
        QWidget::changeEvent(pEvent);
    }
};

// An indicator's state: enabled shows its text, a check pops it out, and a
// text replaces the pane's text.
class CStatusCmdUI : public CCmdUI {
public:
    CStatusCmdUI(CStatusBar* pBar, int nIndex) : m_pBar(pBar) {
        m_nIndex = static_cast<UINT>(nIndex);
        m_nID = pBar->GetItemID(nIndex);
    }
    // Starts from the pane's current style and replaces only the two bits an update decides, so
    // borders and stretching survive. The width goes back unchanged, which keeps a text-measured
    // pane following the font.
    void Apply() {
        UINT nID, nStyle;
        int cxWidth;
        m_pBar->GetPaneInfo(m_nIndex, nID, nStyle, cxWidth);
        nStyle &= ~(SBPS_DISABLED | SBPS_POPOUT);
        if (!m_bEnabled)
            nStyle |= SBPS_DISABLED;
        if (m_nCheck != 0)
            nStyle |= SBPS_POPOUT;
        m_pBar->SetPaneInfo(m_nIndex, nID, nStyle, cxWidth);
        if (m_strText)
            m_pBar->SetPaneText(m_nIndex, *m_strText);
    }

private:
    CStatusBar* m_pBar;
};

} // namespace

CStatusBar::CStatusBar() = default;
CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateBar(pParentWnd, dwStyle, nID);
}

QWidget* CStatusBar::CreateBarWidget(QWidget* pParentWidget) {
    return new StatusBarWidget(this, pParentWidget);
}

int CStatusBar::TextWidth(const CString& str) const {
    // Before the widget exists the default font stands in; a later font change measures again
    // through OnFontChanged.
    QFontMetrics metrics(m_pWidget ? m_pWidget->font() : QFont());
    return metrics.horizontalAdvance(CWndBridge::ToQt(str));
}

int CStatusBar::GetBarHeight() const {
    QFontMetrics metrics(m_pWidget ? m_pWidget->font() : QFont());
    // With a font 16 pixels high this gives 3 + 2 + 2 + 16 + 2 = 25. GetItemRect relies on the
    // same sum for the bottom edge of the panes.
    return cyTopBorder + 2 * cxPaneBorder + 2 + metrics.height() + cyBottomBorder;
}

// The first pane without a text of its own takes the width the others leave
// and has no border until the program gives it one.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    // The old panes go before the new strings are loaded, so a missing string returns FALSE with
    // just the panes ahead of it in the list.
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        UINT nID = lpIDArray[i];
        Pane pane{nID, SBPS_NORMAL, 0, false, CString()};
        if (nID == ID_SEPARATOR) {
            // A separator further along stays an ordinary bordered pane with no text width, 2 * (1
            // + 3) = 8 pixels wide until SetPaneInfo widens it.
            if (i == 0)
                pane.nStyle = SBPS_NOBORDERS | SBPS_STRETCH;
        } else {
            if (!pane.strText.LoadString(nID))
                return FALSE;
            pane.cxText = TextWidth(pane.strText);
            pane.bWidthFromText = true;
        }
        m_panes.push_back(pane);
    }
    // The message pane starts with the message the frame shows now.
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame && !m_panes.empty())
        if (m_panes[0].nID == ID_SEPARATOR)
            m_panes[0].strText = pFrame->GetMessageText();
    Invalidate();
    return TRUE;
}

// The first match counts when an id occurs twice; -1 means no pane has it.
int CStatusBar::CommandToIndex(UINT nID) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[i].nID == nID)
            return i;
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].nID : 0;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    // An index out of range throws std::out_of_range here and in SetPaneInfo, whereas the text
    // functions and GetItemID check the index and answer with an empty or zero value.
    const Pane& pane = m_panes.at(static_cast<size_t>(nIndex));
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    Pane& pane = m_panes.at(static_cast<size_t>(nIndex));
    if (pane.nID == nID && pane.nStyle == nStyle && pane.cxText == cxWidth)
        return;
    // The XOR leaves the stretch bit set only when it differs between the old and new style. A
    // change of width or stretching moves the other panes, so the whole bar is repainted; a change
    // such as SBPS_DISABLED alone repaints one pane.
    bool bResized = pane.cxText != cxWidth || ((pane.nStyle ^ nStyle) & SBPS_STRETCH);
    // Once the program sets a different width, the pane keeps it and no longer follows the font.
    pane.bWidthFromText = pane.bWidthFromText && pane.cxText == cxWidth;
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxText = cxWidth;
    if (bResized)
        Invalidate();
    else
        InvalidatePane(nIndex);
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate) {
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    // A null text counts as empty. The pane's width does not follow the new text, and with bUpdate
    // FALSE the text is stored without asking for a repaint.
    CString strNew(lpszNewText ? lpszNewText : "");
    if (m_panes[nIndex].strText == strNew)
        return TRUE;
    m_panes[nIndex].strText = strNew;
    if (bUpdate)
        InvalidatePane(nIndex);
    return TRUE;
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const {
    rString = nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].strText : CString();
}

CString CStatusBar::GetShownText(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount() || (m_panes[nIndex].nStyle & SBPS_DISABLED))
        return CString();
    return m_panes[nIndex].strText;
}

// Panes are laid out from the right: the indicators at their widths, the
// stretching pane over what is left.
void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    // Example: a bar 400 wide with a stretching pane and text widths 30 and 40. The fixed panes
    // take 38 and 48, the two gaps 12, so cxFixed is 98 and the stretching pane gets 400 - 6 - 6 -
    // 98 = 290. The panes then span 6 to 296, 302 to 340 and 346 to 394, which leaves the right
    // margin of 6. An index without a pane yields an empty rectangle.
    const int cxBar = m_pWidget ? m_pWidget->width() : 0;
    const int cyBar = GetBarHeight();
    int cxFixed = 0, nStretch = 0;
    for (const Pane& pane : m_panes) {
        if (pane.nStyle & SBPS_STRETCH)
            ++nStretch;
        else
            cxFixed += pane.cxText + 2 * (cxPaneBorder + cxPaneInset);
    }
    cxFixed += cxPaneGap * std::max(GetCount() - 1, 0);
    // Several stretching panes share the room equally, rounded down. In a bar too narrow for its
    // indicators they shrink to nothing, and the indicators run past the right edge.
    const int cxStretch =
        nStretch ? std::max(cxBar - cxLeftBorder - cxRightBorder - cxFixed, 0) / nStretch : 0;
    int x = cxLeftBorder;
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& pane = m_panes[i];
        int cx = (pane.nStyle & SBPS_STRETCH) ? cxStretch
                                              : pane.cxText + 2 * (cxPaneBorder + cxPaneInset);
        if (i == nIndex) {
            *lpRect = CRect(x, cyTopBorder, x + cx, cyBar - cyBottomBorder);
            return;
        }
        x += cx + cxPaneGap;
    }
    *lpRect = CRect();
}

void CStatusBar::InvalidatePane(int nIndex) {
    if (!m_pWidget)
        return;
    CRect rc;
    GetItemRect(nIndex, &rc);
    m_pWidget->update(rc.left, rc.top, rc.Width(), rc.Height());
}

void CStatusBar::OnFontChanged() {
    // Panes are measured by the text they hold now; widths set by the program stay as they are.
    for (Pane& pane : m_panes)
        if (pane.bWidthFromText)
            pane.cxText = TextWidth(pane.strText);
    Invalidate();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    for (int i = 0; i < GetCount(); ++i) {
        // A separator pane has no command behind it, so no handler is asked and its text and style
        // stay as the program set them.
        if (m_panes[i].nID == ID_SEPARATOR)
            continue;
        CStatusCmdUI state(this, i);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
        state.Apply();
    }
}

void CStatusBar::OnSysColorChange() {
    Invalidate();
}

// A pane is sunk into the bar (shadow above and left, highlight below and
// right), popped out when checked, flat without borders.
void CStatusBar::DrawBar(QPainter& painter) const {
    QRect rcBar = painter.window();
    painter.fillRect(rcBar, clrFace);
    if (m_dwBarStyle & CBRS_BORDER_TOP) {
        painter.setPen(clrHighlight);
        painter.drawLine(rcBar.left(), rcBar.top(), rcBar.right(), rcBar.top());
    }
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& pane = m_panes[i];
        CRect rc;
        GetItemRect(i, &rc);
        // The rectangle's right and bottom lie just outside the pane, so the last pixels to draw
        // on are one less.
        const int r = rc.right - 1, b = rc.bottom - 1;
        if (!(pane.nStyle & SBPS_NOBORDERS)) {
            const bool bOut = pane.nStyle & SBPS_POPOUT;
            painter.setPen(bOut ? clrHighlight : clrShadow);
            painter.drawLine(rc.left, rc.top, r, rc.top);
            painter.drawLine(rc.left, rc.top, rc.left, b);
            painter.setPen(bOut ? clrShadow : clrHighlight);
            // These two lines start one pixel in, which leaves the top right and bottom left
            // corners in the colour of the first pair.
            painter.drawLine(rc.left + 1, b, r, b);
            painter.drawLine(r, rc.top + 1, r, b);
        }
        // A disabled indicator keeps its border and loses only its text.
        if (pane.nStyle & SBPS_DISABLED)
            continue;
        // Taking border and inset off both sides gives back exactly cxText: a pane 38 wide leaves
        // 30 for the text.
        QRect rcText(rc.left + cxPaneBorder + cxPaneInset, rc.top + cxPaneBorder,
                     rc.Width() - 2 * (cxPaneBorder + cxPaneInset), rc.Height() - 2 * cxPaneBorder);
        painter.setPen(clrText);
        painter.drawText(rcText, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         CWndBridge::ToQt(pane.strText));
    }
}
