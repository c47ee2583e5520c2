/*
 * Gives each bars' test a fresh frame window with a working toolbar and status bar. SetUp
 * registers the resources, then LoadFrame creates the window, and OnCreate makes the bars from
 * those resources. The message map sends two commands to counters and one update request to fields
 * that a test sets; ID_TEST_UNHANDLED has no entry in it.
 */
#include "BarFrame.h"

#include "platform/framework/CmdUI.h"
#include "platform/framework/ResourceTypes.h"
#include "platform/gdi/BinaryResources.h"

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QWidget>

// The position here is the index that ButtonCentre takes. The 0 is the separator and uses up index
// 1, so the steered button is at 2.
const UINT kTestButtons[4] = {ID_TEST_HANDLED, 0, ID_TEST_STEERED, ID_TEST_UNHANDLED};

namespace {

// String 1 goes with the LoadFrame(1) in SetUp. In a command's string the part before the line
// break is the status bar prompt and the part after it the tooltip.
const StringResource kStrings[] = {
    {1, "Bars"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_TEST_HANDLED, "Run the handled command\nHandled"},
    {ID_TEST_STEERED, "Run the steered command"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
};

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// SetUp runs for every test, but the resources are registered for the whole process, so the flag
// lets just the first call through.
void RegisterOnce() {
    static bool bRegistered = false;
    if (bRegistered)
        return;
    bRegistered = true;
    AfxRegisterResources(ResourceSet{kStrings, {}, {}});
    AfxRegisterBitmapResources(BarsTestBitmaps());
}

} // namespace

BEGIN_MESSAGE_MAP(CBarFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_COMMAND(ID_TEST_HANDLED, OnHandled)
ON_COMMAND(ID_TEST_STEERED, OnSteered)
ON_UPDATE_COMMAND_UI(ID_TEST_STEERED, OnUpdateSteered)
END_MESSAGE_MAP()

int CBarFrame::OnCreate(LPCREATESTRUCT lpcs) {
    if (CMDIFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    // The bar's window must exist before it takes its bitmap and buttons. Returning -1 makes the
    // creation fail, which SetUp sees as a failed LoadFrame.
    if (!m_wndToolBar.Create(this) || !m_wndToolBar.LoadBitmap(IDB_TEST_STRIP) ||
        !m_wndToolBar.SetButtons(kTestButtons, 4))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4))
        return -1;
    return 0;
}

void CBarFrame::OnUpdateSteered(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bEnableSteered);
    pCmdUI->SetCheck(m_nCheckSteered);
}

void BarsTest::SetUp() {
    RegisterOnce();
    m_pFrame = new CBarFrame;
    ASSERT_TRUE(m_pFrame->LoadFrame(1));
    m_pFrame->MoveWindow(10, 10, 600, 400);
    m_pFrame->ShowWindow(SW_SHOWNORMAL);
    ProcessEvents();
}

void BarsTest::TearDown() {
    if (m_pFrame)
        m_pFrame->DestroyWindow();
    ProcessEvents();
}

QPoint BarsTest::ButtonCentre(int nIndex) const {
    CRect rc;
    m_pFrame->m_wndToolBar.GetItemRect(nIndex, &rc);
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

QImage BarsTest::Grab(CWnd* pWnd) {
    // One fixed pixel format lets tests compare images without regard to what the platform's grab
    // delivers.
    return pWnd->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void BarsTest::ProcessEvents() {
    QApplication::processEvents();
    // The second pass picks up events that handling the first ones gave rise to.
    QApplication::processEvents();
}
