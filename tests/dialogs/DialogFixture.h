#pragma once
// A small dialog of a number field with OK and Cancel, its template and
// strings, test bitmaps of one colour each, and a fixture with a dialog
// script for every test.

#include "platform/framework/BitmapButton.h"
#include "platform/framework/Dialog.h"
#include "platform/framework/DialogScript.h"

#include <gtest/gtest.h>

#include <memory>

// The number dialog and its controls.
constexpr UINT IDD_NUMBER = 900;
constexpr UINT IDC_NUMBER = 100;
constexpr UINT IDC_PICTURE = 300;

// The margin dialog: a number and two groups of radio buttons.
constexpr UINT IDD_MARGIN = 901;
constexpr UINT IDC_MARGIN = 200;
constexpr UINT IDC_HEADER_FILE = 210;
constexpr UINT IDC_HEADER_SYSTEM = 211;
constexpr UINT IDC_FOOTER_FILE = 220;
constexpr UINT IDC_FOOTER_SYSTEM = 221;

// The picture dialog: an icon over a black rule.
constexpr UINT IDD_PICTURE = 902;
constexpr UINT IDI_TEST = 9100;
constexpr UINT IDC_ICON = 400;

// Test bitmaps: 41 × 41, each filled with its colour.
constexpr UINT IDB_UP = 9001;
constexpr UINT IDB_PRESSED = 9002;
constexpr UINT IDB_FOCUSED = 9003;
constexpr UINT IDB_DISABLED = 9004;
COLORREF TestBitmapColor(UINT nID);

class CNumberDlg : public CDialog {
public:
    CNumberDlg() : CDialog(IDD_NUMBER) {}
    UINT m_nValue = 8;
    CBitmapButton m_btnPicture;
    BOOL m_bPictureButton = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

class CMarginDlg : public CDialog {
public:
    CMarginDlg() : CDialog(IDD_MARGIN) {}
    double m_dMargin = 0.5;
    int m_nHeaderTime = 0;
    int m_nFooterTime = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<CDialogScript> m_script;
};
