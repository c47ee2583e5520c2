// The menus and their status-bar prompts as the program registers them.

#include "tests/app/AppTest.h"

#include "resources/ResourceIds.h"
#include "resources/Resources.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"

#include <QIcon>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

std::vector<UINT> CommandsOf(UINT nMenu) {
    std::vector<UINT> ids;
    const MenuResource* pMenu = AfxFindMenu(nMenu);
    if (pMenu)
        for (const MenuItemResource& item : pMenu->items)
            if (!(item.nFlags & (MF_POPUP | MF_SEPARATOR)))
                ids.push_back(item.nID);
    return ids;
}

class ResourcesTest : public AppTest {};

TEST_F(ResourcesTest, everyMenuCommandHasAPromptInTheStatusBar) {
    Start("/NO");
    for (UINT nMenu : {IDR_MAINFRAME, IDR_TEXTTYPE}) {
        std::vector<UINT> ids = CommandsOf(nMenu);
        ASSERT_FALSE(ids.empty());
        for (UINT nID : ids) {
            CString strPrompt;
            MainFrame()->GetMessageString(nID, strPrompt);
            EXPECT_FALSE(strPrompt.IsEmpty()) << "command " << nID;
        }
    }
    CString strPrompt;
    MainFrame()->GetMessageString(ID_FILE_NEW, strPrompt);
    EXPECT_EQ(strPrompt, "Create a new file");
    MainFrame()->GetMessageString(ID_FILE_DOSFILES, strPrompt);
    EXPECT_EQ(strPrompt, "Opens MS-DOS System files, config.sys and autoexec.bat");
}

QImage IconImage(CWnd* pWnd) {
    return pWnd->GetWidget()->windowIcon().pixmap(32, 32).toImage().convertToFormat(
        QImage::Format_ARGB32);
}

TEST_F(ResourcesTest, framesShowTheIconsOfTheirResources) {
    Start("/NB");
    QImage mainIcon = IconImage(MainFrame());
    QImage batchIcon = IconImage(MainFrame()->MDIGetActive());
    ASSERT_FALSE(mainIcon.isNull());
    ASSERT_FALSE(batchIcon.isNull());
    EXPECT_NE(mainIcon, batchIcon);
}

TEST_F(ResourcesTest, theThreeDocumentMenusAreTheSame) {
    std::vector<UINT> text = CommandsOf(IDR_TEXTTYPE);
    EXPECT_EQ(CommandsOf(IDR_INITYPE), text);
    EXPECT_EQ(CommandsOf(IDR_BATCHTYPE), text);
    EXPECT_EQ(text.size(), 42u);
}

} // namespace
