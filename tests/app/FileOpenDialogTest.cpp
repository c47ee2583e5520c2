// File > Open in the real file dialog: it starts in the active document's
// folder (else at the root of drive C:) and takes the DOS names that the
// rest of the editor takes.

#include "tests/app/AppTest.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Document.h"
#include "platform/framework/MDIFrameWnd.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <sys/stat.h>

namespace {

class FileOpenDialogTest : public AppTest {
protected:
    // File > Open with the keys, typing the name into the dialog's name field
    // and pressing Enter; returns the folder the dialog started in.
    QString OpenByTyping(const QString& strTyped) {
        m_script.reset(); // the real dialog
        QString strStartFolder;
        int nTicks = 0;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            // Bounded: whatever stays open (a message, a dialog that did not
            // take the name) is closed after a while.
            if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_strMessage = pBox->text();
                pBox->accept();
                return;
            }
            if (++nTicks > 100) {
                if (auto* pModal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    pModal->reject();
                return;
            }
            for (QWidget* pWidget : QApplication::topLevelWidgets()) {
                auto* pDialog = qobject_cast<QFileDialog*>(pWidget);
                if (!pDialog || !pDialog->isVisible() || !strStartFolder.isEmpty())
                    continue;
                strStartFolder = pDialog->directory().absolutePath();
                auto* pName = pDialog->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(pName, nullptr);
                pName->setText(strTyped);
                QTest::keyClick(pName, Qt::Key_Return);
            }
        });
        watcher.start(20);
        MainFrame()->SendMessage(WM_COMMAND, ID_FILE_OPEN, 0);
        ProcessEvents();
        return strStartFolder;
    }

    // The text of the message box shown while the dialog's name was opened.
    QString m_strMessage;
};

TEST_F(FileOpenDialogTest, aDosNameTypedIntoTheDialogOpensAndTheDialogStartsAtDriveC) {
    WriteFile(DriveC("APACHE.TXT"), "apache");
    Start("/NO");
    EXPECT_EQ(OpenByTyping("C:\\APACHE.TXT").toStdString(), m_driveC);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(std::string(ActiveDocument()->GetPathName()), DriveC("APACHE.TXT"));
}

TEST_F(FileOpenDialogTest, theDialogStartsInTheActiveDocumentsFolderAndTakesRelativeDosNames) {
    std::filesystem::create_directories(DriveC("docs/sub"));
    WriteFile(DriveC("docs/first.txt"), "first");
    WriteFile(DriveC("docs/sub/second.txt"), "second");
    Start("/NO");
    ASSERT_NE(m_app->OpenDocumentFile(DriveC("docs/first.txt").c_str()), nullptr);
    EXPECT_EQ(OpenByTyping("SUB\\SECOND.TXT").toStdString(), DriveC("docs"));
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(std::string(ActiveDocument()->GetPathName()), DriveC("docs/sub/second.txt"));
}

// A pipe chosen in the dialog is refused at once, with the framework's
// message for a name that leads to no file to read.
TEST_F(FileOpenDialogTest, aPipeChosenInTheDialogIsRefusedWithTheCannotFindMessage) {
    ASSERT_EQ(::mkfifo(DriveC("pipe.txt").c_str(), 0600), 0);
    Start("/NO");
    OpenByTyping("C:\\PIPE.TXT");
    EXPECT_EQ(ActiveDocument(), nullptr);
    EXPECT_EQ(m_strMessage.toStdString(),
              DriveC("pipe.txt") +
                  "\nCannot find this file.\nPlease verify that the correct path and file name "
                  "are given.");
}

} // namespace
