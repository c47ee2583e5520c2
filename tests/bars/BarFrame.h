#pragma once
// A main window with a toolbar and a status bar, and commands whose
// handlers count what reached them, for the bars' tests.

#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/StatusBar.h"
#include "platform/framework/ToolBar.h"

#include <gtest/gtest.h>

#include <span>

struct BinaryResource;

class QImage;
class QPoint;

// A command with a handler and no update handler, one whose update handler
// the test steers, and one that nobody handles.
constexpr UINT ID_TEST_HANDLED = 0x8001;
constexpr UINT ID_TEST_STEERED = 0x8002;
constexpr UINT ID_TEST_UNHANDLED = 0x8003;
constexpr UINT IDB_TEST_STRIP = 124; // a strip of 14 images

class CBarFrame : public CMDIFrameWnd {
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    int m_nHandled = 0;
    int m_nSteered = 0;
    BOOL m_bEnableSteered = TRUE;
    int m_nCheckSteered = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnHandled() { ++m_nHandled; }
    void OnSteered() { ++m_nSteered; }
    void OnUpdateSteered(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

class BarsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The centre of a toolbar entry, in the toolbar widget's coordinates.
    QPoint ButtonCentre(int nIndex) const;
    // What the bar's widget shows now.
    static QImage Grab(CWnd* pWnd);
    static void ProcessEvents();

    CBarFrame* m_pFrame = nullptr;
};

// The bitmaps compiled into the test program, from its main file.
std::span<const BinaryResource> BarsTestBitmaps();

// The entries the test toolbar is made with: three buttons around a separator.
extern const UINT kTestButtons[4];
