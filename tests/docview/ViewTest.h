#pragma once
// The edit view in the running editor: the active document window's view,
// its commands as the menus send them, and their check marks.

#include "tests/app/AppTest.h"

class CPadView;
class EditWidget;

class ViewTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    CPadView* ActiveView() const;
    EditWidget* ActiveWidget() const;
    // The command as a menu item or key sends it to the main window.
    void Command(UINT nID) const;
    // The check mark the command's menu item shows.
    int MenuCheck(UINT nID) const;
    // Opens a file of these bytes on drive C: and makes it the active document.
    CDocument* OpenFile(const std::string& name, const std::string& bytes);
    int UpdateCount() const;
    // A new untitled text file in a window of its own.
    void NewWindow();
};
