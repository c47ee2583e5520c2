// The real Print and Print Setup dialogs, used as a user does: the printers
// they list, the paper and orientation that Print Setup sets for every later
// job, the PDF printer's folder, and the print dialog with no printer.

#include "tests/support/PdfPages.h"
#include "tests/printing/PrintTest.h"
#include "tests/printing/WindowUser.h"

#include "resources/ResourceIds.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/PreviewView.h"
#include "platform/gdi/DC.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace PdfPages;

class PrintDialogTest : public PrintTest {
protected:
    // Finds a control by its Qt object name. A missing one is recorded as a failure under that
    // name, and null is returned.
    template <class T> static T* Child(QWidget* pWindow, const char* pszName) {
        T* pChild = pWindow->findChild<T*>(QString::fromLatin1(pszName));
        EXPECT_NE(pChild, nullptr) << pszName;
        return pChild;
    }
    static QStringList Items(QComboBox* pCombo) {
        QStringList items;
        for (int i = 0; i < pCombo->count(); ++i)
            items << pCombo->itemText(i);
        return items;
    }
};

// The action for the dialog is registered before the command that opens it, so it is ready when
// the window appears. The checks after the command then look at what later jobs and the preview do
// with the choices.
TEST_F(PrintDialogTest, printSetupSetsThePaperOrientationAndFolderOfLaterJobs) {
    ASSERT_NE(OpenFile("setup.txt", "x"), nullptr);
    // The folder has to exist before OK is clicked, since Print Setup refuses one that does not.
    const std::string chosen = m_root + "/chosen";
    std::filesystem::create_directories(chosen);
    WindowUser::ActWhenShown(WindowUser::Named("PrintSetupDialog"), [&](QWidget* pWindow) {
        EXPECT_EQ(pWindow->windowTitle(), "Print Setup");
        auto* pPrinter = Child<QComboBox>(pWindow, "printer");
        EXPECT_TRUE(Items(pPrinter).contains("PDF File on FILE:"))
            << Items(pPrinter).join("|").toStdString();
        EXPECT_EQ(pPrinter->currentText(), "PDF File on FILE:");
        EXPECT_EQ(Items(Child<QComboBox>(pWindow, "paperSource")),
                  QStringList{"Automatically Select"});
        auto* pPaper = Child<QComboBox>(pWindow, "paperSize");
        pPaper->setCurrentIndex(pPaper->findText("A5"));
        QTest::mouseClick(Child<QRadioButton>(pWindow, "landscape"), Qt::LeftButton);
        auto* pFolder = Child<QLineEdit>(pWindow, "pdfFolder");
        EXPECT_TRUE(pFolder->isVisible());
        EXPECT_EQ(pFolder->text().toStdString(), m_pdfDir);
        pFolder->setText(QString::fromStdString(chosen));
        WindowUser::ClickButton(pWindow, "ok");
    });
    WithoutScript(ID_FILE_PRINT_SETUP);

    Command(ID_FILE_QUICKPRINT);
    // Nothing may land in the folder used until now; the job belongs in the chosen one.
    EXPECT_TRUE(Pdfs().empty());
    const std::string pdf = chosen + "/setup.txt.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // A5 is 148 by 210 mm, about 420 by 595 points; landscape puts the long side first.
    EXPECT_EQ(PageSize(pdf), "595 x 420");

    // Print Preview lays the pages out on the same paper: A5 across, less
    // the quarter-inch border, in inches.
    Command(ID_FILE_PRINT_PREVIEW);
    ProcessEvents();
    CPreviewView* pPreview = CPreviewView::GetActive();
    ASSERT_NE(pPreview, nullptr);
    CDC* pDC = pPreview->GetPreviewDC();
    // 210 mm is 8.27 inches, less a quarter inch on both sides 7.77; 148 mm is 5.83 inches, which
    // leaves 5.33 for the height.
    EXPECT_NEAR(double(pDC->GetDeviceCaps(HORZRES)) / pDC->GetDeviceCaps(LOGPIXELSX), 7.77, 0.02);
    EXPECT_NEAR(double(pDC->GetDeviceCaps(VERTRES)) / pDC->GetDeviceCaps(LOGPIXELSY), 5.33, 0.02);
    pPreview->OnPreviewClose();

    // Opened again, the dialog shows the choice; Cancel keeps it.
    WindowUser::ActWhenShown(WindowUser::Named("PrintSetupDialog"), [](QWidget* pWindow) {
        EXPECT_EQ(Child<QComboBox>(pWindow, "paperSize")->currentText(), "A5");
        EXPECT_TRUE(Child<QRadioButton>(pWindow, "landscape")->isChecked());
        // The list is moved before Cancel, so the job printed afterwards shows whether the dialog
        // dropped that change: it must still measure 595 x 420.
        Child<QComboBox>(pWindow, "paperSize")->setCurrentIndex(0);
        WindowUser::ClickButton(pWindow, "cancel");
    });
    WithoutScript(ID_FILE_PRINT_SETUP);
    Command(ID_FILE_QUICKPRINT);
    // The second job has the same document name; it gets " (2)" added instead of replacing the
    // first file.
    ASSERT_TRUE(std::filesystem::exists(chosen + "/setup.txt (2).pdf"));
    EXPECT_EQ(PageSize(chosen + "/setup.txt (2).pdf"), "595 x 420");
}

// A folder that is not there is said at once; the dialog stays open for
// another.
TEST_F(PrintDialogTest, aPdfFolderThatIsNotThereKeepsPrintSetupOpen) {
    ASSERT_NE(OpenFile("folder.txt", "x"), nullptr);
    QString strWarning;
    bool bStillOpen = false;
    WindowUser::ActWhenShown(WindowUser::Named("PrintSetupDialog"), [&](QWidget* pWindow) {
        Child<QLineEdit>(pWindow, "pdfFolder")->setText(QString::fromStdString(m_root + "/none"));
        // The message box opens while OK is being clicked, so its own action must be registered
        // before that click. Accepting the box lets the click return.
        WindowUser::ActWhenShown(
            [](QWidget* pBox) { return qobject_cast<QMessageBox*>(pBox) != nullptr; },
            [&](QWidget* pBox) {
                strWarning = static_cast<QMessageBox*>(pBox)->text();
                static_cast<QMessageBox*>(pBox)->accept();
            });
        WindowUser::ClickButton(pWindow, "ok");
        // Read between the two clicks: after the warning is dismissed, and before Cancel closes
        // the dialog for good.
        bStillOpen = pWindow->isVisible();
        WindowUser::ClickButton(pWindow, "cancel");
    });
    WithoutScript(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(strWarning.toStdString(), "The folder " + m_root + "/none does not exist.");
    EXPECT_TRUE(bStillOpen);
    // The refused folder must not have been taken over: the job still finds the usual folder and
    // leaves one file there.
    Command(ID_FILE_QUICKPRINT);
    EXPECT_EQ(Pdfs().size(), 1u);
}

TEST_F(PrintDialogTest, printListsThePdfPrinterAndPrintsThePagesChosen) {
    ASSERT_NE(OpenFile("range.txt", Lines(130)), nullptr);
    WindowUser::ActWhenShown(WindowUser::Named("PrintDialog"), [](QWidget* pWindow) {
        EXPECT_EQ(pWindow->windowTitle(), "Print");
        EXPECT_TRUE(Items(Child<QComboBox>(pWindow, "printer")).contains("PDF File on FILE:"));
        QTest::mouseClick(Child<QRadioButton>(pWindow, "pageRange"), Qt::LeftButton);
        Child<QSpinBox>(pWindow, "fromPage")->setValue(2);
        Child<QSpinBox>(pWindow, "toPage")->setValue(3);
        WindowUser::ClickButton(pWindow, "ok");
    });
    WithoutScript(ID_FILE_PRINT);
    ASSERT_EQ(Pdfs().size(), 1u);
    // The 130 lines fill three pages, and the range from 2 to 3 includes both ends, so two are
    // printed.
    EXPECT_EQ(PageCount(Pdfs()[0]), 2);
    // The first page in the file is the document's second, and its footer keeps the document's
    // number instead of starting again at 1.
    EXPECT_NE(PageText(Pdfs()[0], 1).find("Page 2"), std::string::npos);
}

// With no printer Quick Print asks with the print dialog, which has
// nothing to choose; cancelling prints nothing and says nothing.
TEST_F(PrintDialogTest, withNoPrinterQuickPrintShowsThePrintDialogAndCancelPrintsNothing) {
    ::setenv("VELLUM_PRINTER", "none", 1);
    ASSERT_NE(OpenFile("none.txt", "x"), nullptr);
    // The expectations inside the action run only if the dialog appears. Without this flag, a
    // dialog that never opened would let the test pass unnoticed.
    bool bShown = false;
    WindowUser::ActWhenShown(WindowUser::Named("PrintDialog"), [&](QWidget* pWindow) {
        bShown = true;
        auto* pPrinter = Child<QComboBox>(pWindow, "printer");
        EXPECT_EQ(pPrinter->currentText(), "No printers are installed");
        EXPECT_FALSE(pPrinter->isEnabled());
        EXPECT_FALSE(Child<QWidget>(pWindow, "ok")->isEnabled());
        WindowUser::ClickButton(pWindow, "cancel");
    });
    WithoutScript(ID_FILE_QUICKPRINT);
    EXPECT_TRUE(bShown);
    EXPECT_TRUE(Pdfs().empty());
    // The main window must take input again after the cancelled dialog.
    EXPECT_TRUE(MainFrame()->IsWindowEnabled());
}

} // namespace
