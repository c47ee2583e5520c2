// The installer's string table: the file table's pairs of names, the name
// of each file on the distribution disk followed by the name it is given
// when installed.

#include "setup/SetupResources.h"

#include "setup/SetupIds.h"

#include <array>

namespace {

constexpr std::array strings = {
    StringResource{IDS_FILE_PROGRAM, "VELLUM.EX_"},
    StringResource{IDS_FILE_PROGRAM + 1, "VELLUM.EXE"},
    StringResource{IDS_FILE_HELP, "VELLUM.HL_"},
    StringResource{IDS_FILE_HELP + 1, "VELLUM.HLP"},
    StringResource{IDS_FILE_CTL3D, "CTL3DV2.DL_"},
    StringResource{IDS_FILE_CTL3D + 1, "CTL3DV2.DLL"},
    StringResource{IDS_FILE_OLEUI, "MFCOLEUI.DL_"},
    StringResource{IDS_FILE_OLEUI + 1, "MFCOLEUI.DLL"},
    // The help viewer is a program of its own, which the editor looks for
    // beside itself; without it the installed editor could not show help.
    StringResource{IDS_FILE_VIEWER, "VELLUM-H.EX_"},
    StringResource{IDS_FILE_VIEWER + 1, "vellum-help"},
};

} // namespace

std::span<const StringResource> SetupStrings() {
    return strings;
}
