#pragma once
// The installed fonts that stand in for the old system's face names, so that
// a stored font record finds a font of the same kind and metrics.

#include "platform/system/WinTypes.h"

#include <QString>

struct FaceSubstitute {
    QString family;  // the installed family to use
    bool bForceBold; // the old face was bold in every size ("System")
    // The old face was a screen font of fixed sizes, the smallest this many
    // points: it never drew smaller on the screen. 0 for scalable faces.
    int nSmallestScreenPoints = 0;
};

// The family for a record's face name, pitch and family; an unknown face
// that is installed is used as it is.
FaceSubstitute AfxSubstituteFace(const char* pszFaceName, BYTE nPitchAndFamily);
