// Every static text of the installer's dialogs fits the place its template
// gives it, in the dialog font's substitute face.

#include "tests/support/StaticTextFit.h"

#include "setup/SetupResources.h"

#include <QApplication>

#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(SetupDialogTextTest, noStaticTextOfAnyTemplateIsCut) {
    int argc = 1;
    char szName[] = "setup_tests";
    char* argv[] = {szName, nullptr};
    std::unique_ptr<QApplication> pApplication;
    if (!qApp)
        pApplication = std::make_unique<QApplication>(argc, argv);
    RegisterSetupResources();
    for (const DialogResource& dialogTemplate : SetupDialogs())
        for (const std::string& text : CutStaticTexts(dialogTemplate))
            ADD_FAILURE() << text;
}

} // namespace
