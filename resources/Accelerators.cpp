// Accelerator table 1, used by the main window and every document window,
// and table 5, active while a document is edited in place. Table 5 has no
// F1 and no F5: a container keeps those keys for itself; the Help Contents
// and Date/Time Stamp items still work from the menu.

#include "resources/Resources.h"

#include "platform/framework/AfxRes.h"
#include "resources/ResourceIds.h"

#include <array>

namespace {

constexpr BYTE CTRL = FVIRTKEY | FCONTROL;
constexpr BYTE SHIFT = FVIRTKEY | FSHIFT;
constexpr BYTE ALT = FVIRTKEY | FALT;

constexpr std::array accelMain = {
    AccelResource{CTRL, 'N', ID_FILE_NEW},
    AccelResource{CTRL, 'O', ID_FILE_OPEN},
    AccelResource{CTRL, 'K', ID_FILE_CLOSE},
    AccelResource{CTRL, 'S', ID_FILE_SAVE},
    AccelResource{CTRL, 'D', ID_FILE_DELETE},
    AccelResource{CTRL, 'W', ID_FILE_SYSTEMFILES},
    AccelResource{CTRL, 'E', ID_FILE_DOSFILES},
    AccelResource{CTRL, 'P', ID_FILE_PRINT},
    AccelResource{CTRL, 'Q', ID_FILE_QUICKPRINT},
    AccelResource{CTRL, 'Z', ID_EDIT_UNDO},
    AccelResource{ALT, VK_BACK, ID_EDIT_UNDO},
    AccelResource{CTRL, 'X', ID_EDIT_CUT},
    AccelResource{SHIFT, VK_DELETE, ID_EDIT_CUT},
    AccelResource{CTRL, 'C', ID_EDIT_COPY},
    AccelResource{CTRL, VK_INSERT, ID_EDIT_COPY},
    AccelResource{CTRL, 'V', ID_EDIT_PASTE},
    AccelResource{SHIFT, VK_INSERT, ID_EDIT_PASTE},
    AccelResource{FVIRTKEY, VK_F1, ID_HELP_CONTENTS},
    AccelResource{FVIRTKEY, VK_F3, ID_EDIT_REPEAT},
    AccelResource{FVIRTKEY, VK_F5, ID_EDIT_DATETIME},
    AccelResource{FVIRTKEY, VK_F6, ID_NEXT_PANE},
    AccelResource{SHIFT, VK_F6, ID_PREV_PANE},
};

constexpr std::array accelInPlace = {
    AccelResource{CTRL, 'C', ID_EDIT_COPY},         AccelResource{CTRL, 'V', ID_EDIT_PASTE},
    AccelResource{ALT, VK_BACK, ID_EDIT_UNDO},      AccelResource{SHIFT, VK_DELETE, ID_EDIT_CUT},
    AccelResource{FVIRTKEY, VK_F3, ID_EDIT_REPEAT}, AccelResource{CTRL, VK_INSERT, ID_EDIT_COPY},
    AccelResource{SHIFT, VK_INSERT, ID_EDIT_PASTE}, AccelResource{CTRL, 'X', ID_EDIT_CUT},
    AccelResource{CTRL, 'Z', ID_EDIT_UNDO},
};

constexpr std::array accelerators = {
    AcceleratorTableResource{IDR_MAINFRAME, accelMain},
    AcceleratorTableResource{IDR_SRVR_INPLACE, accelInPlace},
};

} // namespace

std::span<const AcceleratorTableResource> VellumAccelerators() {
    return accelerators;
}
