#pragma once
// The LZ expansion library's interface: open a file by name, expand or copy
// it into another, close it. A file in the compressed distribution format
// is expanded; any other file is copied unchanged by the same call.

#include "platform/system/WinTypes.h"

using INT = int;

// What opening a file reports besides its handle. The path holds the full
// name of the file that was opened, cut to fit.
constexpr int OFS_MAXPATHNAME = 128;
struct OFSTRUCT {
    BYTE cBytes = 0;
    BYTE fFixedDisk = 0;
    WORD nErrCode = 0; // a DOS error code when the open failed
    BYTE reserved[4] = {};
    char szPathName[OFS_MAXPATHNAME] = {};
};

constexpr WORD OF_READ = 0x0000;
constexpr WORD OF_WRITE = 0x0001;
constexpr WORD OF_CREATE = 0x1000;

constexpr INT LZERROR_BADINHANDLE = -1;
constexpr INT LZERROR_BADOUTHANDLE = -2;
constexpr INT LZERROR_READ = -3;
constexpr INT LZERROR_WRITE = -4;
constexpr INT LZERROR_GLOBALLOC = -5;
constexpr INT LZERROR_GLOBLOCK = -6;
constexpr INT LZERROR_BADVALUE = -7;
constexpr INT LZERROR_UNKNOWNALG = -8;

// OF_READ opens an existing file; a bare name is searched for (see
// LzFileSearch.h). OF_CREATE (alone or with OF_WRITE) creates the file or
// truncates an existing one. Names may be host paths or DOS forms. Returns a
// handle, or LZERROR_BADINHANDLE when the file cannot be opened,
// LZERROR_READ for a compressed file whose header is cut short,
// LZERROR_UNKNOWNALG for one compressed in an unknown mode and
// LZERROR_BADVALUE for another style.
INT LZOpenFile(LPCSTR lpszFile, OFSTRUCT* pOf, WORD wStyle);

// Writes the expanded contents of the source, from its start, to the
// destination. Returns the number of bytes written, or LZERROR_READ for a
// source that cannot be read or whose data is cut or damaged, LZERROR_WRITE
// when the destination cannot take the bytes, LZERROR_BADVALUE when the
// count does not fit the result, LZERROR_BADINHANDLE or LZERROR_BADOUTHANDLE
// for a handle that is not open for reading or writing.
LONG LZCopy(INT hSource, INT hDest);

void LZClose(INT hFile);
