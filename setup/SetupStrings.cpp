// The installer's string table: the file table's pairs of names, the name
// of each file on the distribution disk followed by the name it is given
// when installed, and what is said of files that could not be installed.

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
    StringResource{IDS_FAILED_NOT_ON_DISK, "%1 is not on the distribution disk."},
    StringResource{IDS_FAILED_DAMAGED, "%1 on the distribution disk is damaged."},
    StringResource{IDS_FAILED_CANNOT_WRITE,
                   "the file cannot be written there (the folder is missing or full, or "
                   "you may not write to it)."},
    StringResource{IDS_NOT_INSTALLED, "Setup could not install these files:\n\n%1\n"
                                      "A file installed before stays as it was."},
    StringResource{IDS_NOT_ALL_INSTALLED, "Setup could not install all of Vellum's files."},
};

} // namespace

std::span<const StringResource> SetupStrings() {
    return strings;
}
