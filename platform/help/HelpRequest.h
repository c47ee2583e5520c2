#pragma once
// One request from a program to the help viewer, and its one-line text form.

#include "platform/system/WinTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

struct HelpRequest {
    enum class Command { contents, context, quit, state };

    Command command = Command::contents;
    // The context number of a context request.
    DWORD data = 0;
    // The owner window's handle value and the process that asked.
    std::uint64_t owner = 0;
    std::uint64_t pid = 0;
    // The help file as the program named it, and the directory of the program's
    // executable, where a bare name is looked for first.
    std::string helpFile;
    std::string requesterDir;

    std::string Encode() const;
    static bool Decode(std::string_view line, HelpRequest& request);
};
