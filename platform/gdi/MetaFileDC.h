#pragma once
// A metafile context: a picture for a container. Drawing is measured as on
// the screen; closing gives an SVG document whose width and height are the
// picture's size in HIMETRIC and whose viewBox is that size in the screen's
// units from the window origin, so that it renders at any size.

#include "platform/gdi/DC.h"

#include <string>

class CMetaFileDC : public CDC {
public:
    CMetaFileDC();

    // Starts an empty picture; FALSE when one is already started.
    BOOL Create();
    // Ends the picture: the SVG document, with sizeHimetric as its width and
    // height (a dimension of 0 or less takes the window extent instead).
    // Empty when the picture was not started.
    std::string CloseSvg(const SIZEL& sizeHimetric);
};
