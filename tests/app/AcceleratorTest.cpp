// Accelerator table 1 serves the main window and every document window: each
// of its keys, pressed in a document window's text, reaches its command.

#include "tests/app/AppTest.h"

#include "platform/framework/AccelTable.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/View.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QShortcut>
#include <QShortcutEvent>
#include <QTest>

#include <map>

namespace {

// Takes the main window's accelerator keys before they act, and records which
// arrived and which another shortcut of the window made ambiguous.
class KeySpy : public QObject {
public:
    explicit KeySpy(QWidget* pFrameWidget) {
        for (QShortcut* pShortcut : pFrameWidget->findChildren<QShortcut*>())
            pShortcut->installEventFilter(this);
    }
    std::map<QKeySequence, bool> m_arrived; // the key and whether it was ambiguous

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override {
        if (pEvent->type() != QEvent::Shortcut)
            return false;
        auto* pShortcut = static_cast<QShortcutEvent*>(pEvent);
        m_arrived[pShortcut->key()] = pShortcut->isAmbiguous();
        return true;
    }
};

class AcceleratorTest : public AppTest {};

TEST_F(AcceleratorTest, everyKeyOfTheTableReachesItsCommandFromADocumentWindowsText) {
    Start("/NO");
    WriteFile(DriveC("A.TXT"), "some text\r\n");
    ASSERT_NE(m_app->OpenDocumentFile(DriveC("A.TXT").c_str()), nullptr);
    ProcessEvents();
    CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    QWidget* pText = pChild->GetActiveView()->GetWidget();
    MainFrame()->GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainFrame()->GetWidget()));
    pText->setFocus();
    ASSERT_TRUE(pText->hasFocus());

    KeySpy spy(MainFrame()->GetWidget());
    const AcceleratorTableResource* pTable = AfxFindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(pTable, nullptr);
    for (const AccelResource& accel : pTable->entries) {
        const QKeySequence key = CAccelTable::KeyOf(accel);
        QTest::keySequence(pText, key);
        ProcessEvents();
        ASSERT_TRUE(spy.m_arrived.count(key)) << key.toString().toStdString() << " did not arrive";
        EXPECT_FALSE(spy.m_arrived[key]) << key.toString().toStdString() << " is ambiguous";
    }
}

} // namespace
