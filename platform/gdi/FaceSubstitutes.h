#pragma once
// The installed fonts that stand in for the old system's face names, so that
// a stored font record finds a font of the same kind and metrics.

#include "platform/system/WinTypes.h"

#include <QString>

struct FaceSubstitute {
    QString family;  // the installed family to use
    bool bForceBold; // the old face was bold in every size ("System")
};

// The family for a record's face name, pitch and family; an unknown face
// that is installed is used as it is.
FaceSubstitute AfxSubstituteFace(const char* pszFaceName, BYTE nPitchAndFamily);
