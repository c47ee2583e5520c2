#pragma once
// The class identifiers of the three document types, fixed in the program.

#include "platform/ole/OleTypes.h"

extern const CLSID clsidTextFile;
extern const CLSID clsidIniFile;
extern const CLSID clsidBatchFile;
