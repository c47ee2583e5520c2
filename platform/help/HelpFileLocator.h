#pragma once
// Where a help file named by a program is found. A name with a directory is
// taken as given (host or DOS form). A bare name is looked for, in this
// order, in the directory of the program that asked, the share folder of an
// installed program (../share/<name without extension>), the Windows directory,
// the system directory and the directories of PATH; within a directory the
// name matches without regard to case, as DOS names did.

#include <string>

class HelpFileLocator {
public:
    // The host path of the file, or "" when it is nowhere to be found.
    static std::string Find(const std::string& name, const std::string& requesterDir);

    static bool HasDirectory(const std::string& name);

private:
    static std::string FindInDirectory(const std::string& directory, const std::string& name);
};
