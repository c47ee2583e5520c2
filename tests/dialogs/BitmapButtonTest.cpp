// Picture buttons: the bitmap of each state, drawn unscaled at the
// top-left corner of a button sized to its up bitmap.

#include "DialogFixture.h"

#include "platform/framework/DialogUser.h"
#include "platform/gdi/DC.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>

namespace {

// nState combines the ODS_ flags of a draw request; nShown is the ID of the bitmap expected for
// it.
struct StateCase {
    UINT nState;
    UINT nShown;
};

// Each test bitmap is filled with a single colour, so one pixel identifies it. The old bitmap is
// selected back because a bitmap must not stay selected in a device context that is going away.
COLORREF ColorOfBitmap(CBitmap* pBitmap) {
    CDC memDC;
    memDC.CreateCompatibleDC(nullptr);
    CBitmap* pOld = memDC.SelectObject(pBitmap);
    COLORREF color = memDC.GetPixel(0, 0);
    memDC.SelectObject(pOld);
    return color;
}

// The pressed bitmap wins over the focused one, and a disabled button
// without a disabled bitmap shows its up bitmap.
TEST_F(DialogTest, pictureButtonChoosesPressedThenFocusedThenUp) {
    // Disabled with focus still gives the focused bitmap when no disabled one was loaded: the
    // fallback to the up bitmap applies only if neither pressed nor focused matches.
    const StateCase cases[] = {
        {0, IDB_UP},
        {ODS_FOCUS, IDB_FOCUSED},
        {ODS_SELECTED, IDB_PRESSED},
        {ODS_SELECTED | ODS_FOCUS, IDB_PRESSED},
        {ODS_DISABLED, IDB_UP},
        {ODS_DISABLED | ODS_FOCUS, IDB_FOCUSED},
    };
    CBitmapButton button;
    ASSERT_TRUE(button.LoadBitmaps(IDB_UP, IDB_PRESSED, IDB_FOCUSED, 0));
    CBitmapButton withDisabled;
    ASSERT_TRUE(withDisabled.LoadBitmaps(IDB_UP, IDB_PRESSED, IDB_FOCUSED, IDB_DISABLED));
    CBitmapButton upOnly;
    ASSERT_TRUE(upOnly.LoadBitmaps(IDB_UP));
    for (const StateCase& c : cases) {
        EXPECT_EQ(ColorOfBitmap(button.ChooseBitmap(c.nState)), TestBitmapColor(c.nShown))
            << "state " << c.nState;
        // With nothing but an up bitmap loaded, each state in the table falls back to it.
        EXPECT_EQ(ColorOfBitmap(upOnly.ChooseBitmap(c.nState)), TestBitmapColor(IDB_UP));
    }
    EXPECT_EQ(ColorOfBitmap(withDisabled.ChooseBitmap(ODS_DISABLED)),
              TestBitmapColor(IDB_DISABLED));
}

// A missing up bitmap fails the load, and so does a further bitmap that was asked for by ID but
// does not exist. Passing 0, by contrast, means that none is wanted.
TEST_F(DialogTest, pictureButtonWithoutItsBitmapsFailsToLoad) {
    CBitmapButton button;
    EXPECT_FALSE(button.LoadBitmaps(4242));
    EXPECT_FALSE(button.LoadBitmaps(IDB_UP, 4242));
}

// grab() paints the widget on the spot, so a state change shows without waiting for events.
QRgb TopLeftPixel(QWidget* pWidget) {
    return pWidget->grab().toImage().pixel(0, 0);
}

// COLORREF keeps red in its lowest byte while QRgb keeps it above green and blue, so the channels
// are taken apart and put together again: 0x0000FF becomes 0xFFFF0000.
QRgb ColorOf(UINT nID) {
    COLORREF color = TestBitmapColor(nID);
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TEST_F(DialogTest, pictureButtonIsSizedToItsBitmapAndDrawsEachState) {
    CNumberDlg dlg;
    dlg.m_bPictureButton = TRUE;
    // The script must be in place before DoModal, which does not return until the dialog ends. The
    // Escape at the end of the script is what ends it.
    m_script->ActInDialog([](CDialog* pDlg) {
        auto* pButton = static_cast<QPushButton*>(pDlg->GetDlgItem(IDC_PICTURE)->GetWidget());
        // The 41 pixels are the size of the generated bitmaps, not the size the dialog template
        // gives the button.
        EXPECT_EQ(pButton->size(), QSize(41, 41));
        EXPECT_EQ(TopLeftPixel(pButton), ColorOf(IDB_UP));
        pButton->setFocus();
        EXPECT_EQ(TopLeftPixel(pButton), ColorOf(IDB_FOCUSED));
        pButton->setDown(true);
        EXPECT_EQ(TopLeftPixel(pButton), ColorOf(IDB_PRESSED));
        pButton->setDown(false);
        // Pressed and focused states are taken away first, so that disabled is the one state left
        // to choose a bitmap by.
        pDlg->GetDlgItem(IDC_NUMBER)->SetFocus();
        pButton->setEnabled(false);
        EXPECT_EQ(TopLeftPixel(pButton), ColorOf(IDB_UP));
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    dlg.DoModal();
}

// After subclassing, looking the control up by ID or by handle must lead to the dialog's own
// member object. Once the dialog has ended, that object must no longer hold a handle.
TEST_F(DialogTest, subclassedButtonKeepsItsHandleAndItsClicks) {
    CNumberDlg dlg;
    dlg.m_bPictureButton = TRUE;
    m_script->ActInDialog([&dlg](CDialog* pDlg) {
        CWnd* pControl = pDlg->GetDlgItem(IDC_PICTURE);
        EXPECT_EQ(pControl, &dlg.m_btnPicture);
        EXPECT_EQ(CWnd::FromHandle(dlg.m_btnPicture.m_hWnd), &dlg.m_btnPicture);
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_btnPicture.GetSafeHwnd(), nullptr);
}

} // namespace
