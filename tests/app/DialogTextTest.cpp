// Every static text of every dialog of the editor fits the place its
// template gives it, in the dialog font's substitute face.

#include "tests/app/AppTest.h"
#include "tests/support/StaticTextFit.h"

#include "resources/Resources.h"

namespace {

class DialogTextTest : public AppTest {};

TEST_F(DialogTextTest, noStaticTextOfAnyTemplateIsCut) {
    Start("/NO");
    for (const DialogResource& dialogTemplate : VellumDialogs()) {
        for (const std::string& text : CutStaticTexts(dialogTemplate))
            ADD_FAILURE() << text;
    }
}

} // namespace
