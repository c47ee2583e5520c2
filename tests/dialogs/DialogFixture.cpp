/*
 * Supplies the dialogs, strings, bitmaps and icon that the dialog tests run on, and the fixture
 * that sets them up. The resources are built in memory and registered once, before a test opens
 * its first dialog. The dialog classes tie controls to their members through DoDataExchange. Each
 * test gets a fresh script that answers its dialogs, and the fixture checks at the end that the
 * script was used up.
 */
#include "DialogFixture.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/DataExchange.h"
#include "platform/framework/ResourceTypes.h"
#include "platform/gdi/BinaryResources.h"

#include <QBuffer>
#include <QImage>

#include <array>
#include <vector>

namespace {

// Positions and sizes are in dialog units, not pixels. The label stands directly before the edit
// field because its mnemonic, Alt+V, passes the focus on to the next control that can take it.
constexpr std::array kNumberItems = {
    DialogItemResource{"STATIC", IDC_STATIC, "&Value:", SS_LEFT | WS_GROUP, 4, 4, 30, 8},
    DialogItemResource{"EDIT", IDC_NUMBER, "", WS_BORDER | WS_TABSTOP, 40, 4, 40, 12},
    DialogItemResource{"BUTTON", IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 30, 40, 14},
    DialogItemResource{"BUTTON", IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 60, 30, 40, 14},
    DialogItemResource{"BUTTON", IDC_PICTURE, "Picture", BS_OWNERDRAW | WS_TABSTOP, 110, 4, 25, 25},
    DialogItemResource{"STATIC", IDC_STATIC, "", SS_BLACKFRAME, 0, 50, 140, 1},
};

constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
// WS_GROUP decides which radio buttons belong together: a group runs from one control with that
// style to the next. The footer's group already begins at its label, and the edit field's WS_GROUP
// closes it. The order of the entries therefore matters as much as their styles.
constexpr std::array kMarginItems = {
    DialogItemResource{"STATIC", IDC_STATIC, "&Header:", SS_LEFT | WS_GROUP, 4, 4, 30, 8},
    DialogItemResource{"BUTTON", IDC_HEADER_FILE, "File Time", kRadio | WS_GROUP | WS_TABSTOP, 4,
                       16, 50, 10},
    DialogItemResource{"BUTTON", IDC_HEADER_SYSTEM, "System Time", kRadio, 60, 16, 50, 10},
    DialogItemResource{"STATIC", IDC_STATIC, "&Footer:", SS_LEFT | WS_GROUP, 4, 30, 30, 8},
    DialogItemResource{"BUTTON", IDC_FOOTER_FILE, "File Time", kRadio | WS_TABSTOP, 4, 42, 50, 10},
    DialogItemResource{"BUTTON", IDC_FOOTER_SYSTEM, "System Time", kRadio, 60, 42, 50, 10},
    DialogItemResource{"EDIT", IDC_MARGIN, "", WS_BORDER | WS_TABSTOP | WS_GROUP, 4, 56, 40, 12},
    DialogItemResource{"BUTTON", IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 60, 56, 40, 14},
};

// A text of # and a number names the icon by its resource ID.
constexpr std::array kPictureItems = {
    DialogItemResource{"STATIC", IDC_ICON, "#9100", SS_ICON, 4, 4, 18, 20},
    DialogItemResource{"STATIC", IDC_STATIC, "", SS_BLACKFRAME, 0, 30, 60, 1},
    DialogItemResource{"BUTTON", IDCANCEL, "Cancel", WS_TABSTOP, 4, 36, 40, 14},
};

constexpr std::array kDialogs = {
    DialogResource{IDD_NUMBER, "Number", DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION, 0, 0,
                   140, 56, "MS Sans Serif", 8, kNumberItems},
    DialogResource{IDD_MARGIN, "Margin", DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION, 0, 0,
                   120, 74, "MS Sans Serif", 8, kMarginItems},
    DialogResource{IDD_PICTURE, "Picture", DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION, 0, 0,
                   60, 54, "MS Sans Serif", 8, kPictureItems},
};

// %1 and %2 are the places where the limits of the range are filled in.
constexpr std::array kStrings = {
    StringResource{AFX_IDP_PARSE_UINT, "Please enter an integer."},
    StringResource{AFX_IDP_PARSE_REAL, "Please enter a number."},
    StringResource{AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
};

// Encodes a square of one colour in the given format, so that the tests go through the same
// decoding as real image files. The shifts follow COLORREF, which keeps red in the lowest byte.
std::vector<unsigned char> ImageFile(int nSize, COLORREF color, const char* pszFormat) {
    QImage image(nSize, nSize, QImage::Format_RGB32);
    image.fill(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, pszFormat);
    return {bytes.begin(), bytes.end()};
}

void RegisterTestResources() {
    // Each test's SetUp comes here, but the tables must be registered just once per process.
    static bool bRegistered = false;
    if (bRegistered)
        return;
    bRegistered = true;
    AfxRegisterResources(ResourceSet{kStrings, {}, {}, kDialogs});
    // Static, because the registered images are looked up long after this function has returned.
    static std::vector<std::vector<unsigned char>> files;
    static std::vector<BinaryResource> table;
    for (UINT nID : {IDB_UP, IDB_PRESSED, IDB_FOCUSED, IDB_DISABLED})
        files.push_back(ImageFile(41, TestBitmapColor(nID), "BMP"));
    // The IDs are counted up from IDB_UP instead of being taken from the list above. That works
    // only while the four constants are consecutive and in the order of that list; otherwise
    // images end up under the wrong IDs.
    UINT nID = IDB_UP;
    for (const auto& file : files)
        table.push_back({nID++, file});
    AfxRegisterBitmapResources(table);
    static std::vector<unsigned char> icon = ImageFile(32, RGB(255, 0, 0), "PNG");
    static const BinaryResource icons[] = {{IDI_TEST, icon}};
    AfxRegisterIconResources(icons);
}

} // namespace

// The registered images and the tests' expectations both come from here, so they cannot drift
// apart. IDB_DISABLED takes the default, and the four colours have to stay distinct for a test to
// tell which bitmap was drawn.
COLORREF TestBitmapColor(UINT nID) {
    switch (nID) {
    case IDB_UP:
        return RGB(0, 128, 0);
    case IDB_PRESSED:
        return RGB(255, 0, 0);
    case IDB_FOCUSED:
        return RGB(0, 0, 255);
    default:
        return RGB(128, 128, 0);
    }
}

// The range check must directly follow the exchange of its field: a failed check puts the user
// back into the control exchanged last. 1 and 16 themselves are allowed.
void CNumberDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_NUMBER, m_nValue);
    DDV_MinMaxUInt(pDX, m_nValue, 1, 16);
}

// DDX_Radio is given the first button of a group and exchanges the index within it: 0 for file
// time, 1 for system time. It finds the end of the group by WS_GROUP in the template.
void CMarginDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_HEADER_FILE, m_nHeaderTime);
    DDX_Radio(pDX, IDC_FOOTER_FILE, m_nFooterTime);
    DDX_Text(pDX, IDC_MARGIN, m_dMargin);
}

BOOL CNumberDlg::OnInitDialog() {
    // The base class goes first, as it moves the members' values into the controls.
    CDialog::OnInitDialog();
    CenterWindow();
    if (m_bPictureButton) {
        // The bitmaps are loaded before SizeToContent, which takes its size from the up bitmap,
        // and the button must be attached to its control by then to have something to resize. The
        // 0 leaves out a disabled bitmap, so the tests can see the fallback.
        m_btnPicture.LoadBitmaps(IDB_UP, IDB_PRESSED, IDB_FOCUSED, 0);
        m_btnPicture.SubclassDlgItem(IDC_PICTURE, this);
        m_btnPicture.SizeToContent();
    }
    return TRUE;
}

void DialogTest::SetUp() {
    RegisterTestResources();
    m_script = std::make_unique<CDialogScript>();
}

void DialogTest::TearDown() {
    // An answer left over means that a dialog the test counted on never appeared, so the test
    // fails even if its other checks passed.
    EXPECT_FALSE(m_script->HasUnusedAnswers());
    m_script.reset();
}
