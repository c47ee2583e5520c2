// vellum-shell [--program PROGRAM] VERB FILE: carries out the verb of a
// file's type as the registration database holds it, for the actions of
// desktop files (a file manager's Print). PROGRAM is started with the file
// when the verb is not registered yet.

#include "platform/shell/ShellVerb.h"
#include "platform/system/DosPath.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const char* pszProgram = nullptr;
    int nArg = 1;
    if (nArg + 1 < argc && std::strcmp(argv[nArg], "--program") == 0) {
        pszProgram = argv[nArg + 1];
        nArg += 2;
    }
    if (argc - nArg != 2) {
        std::fprintf(stderr, "usage: %s [--program PROGRAM] VERB FILE\n", argv[0]);
        return 2;
    }
    const CString strFile = AfxFullPath(argv[nArg + 1]);
    CString strError;
    if (!CShellVerb::Run(strFile, argv[nArg], pszProgram, &strError)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], strError.c_str());
        return 1;
    }
    return 0;
}
