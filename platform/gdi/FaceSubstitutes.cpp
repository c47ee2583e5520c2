#include "platform/gdi/FaceSubstitutes.h"

#include "platform/gdi/WinGdi.h"
#include "platform/system/CString.h"
#include "platform/system/Codepage1252.h"

#include <QFontDatabase>

#include <array>

namespace {

enum class Kind { Sans, Serif, Mono };

struct Substitution {
    const char* pszOldFace;
    Kind kind;
    bool bForceBold;
    int nSmallestScreenPoints;
};

// The old faces that are not installed here, by the kind of font they were.
constexpr std::array<Substitution, 13> kSubstitutions = {{
    {"MS Sans Serif", Kind::Sans, false, 8},
    {"Helv", Kind::Sans, false, 8},
    {"Helvetica", Kind::Sans, false, 0},
    {"Arial", Kind::Sans, false, 0},
    {"Small Fonts", Kind::Sans, false, 0},
    {"System", Kind::Sans, true, 10},
    {"MS Serif", Kind::Serif, false, 8},
    {"Tms Rmn", Kind::Serif, false, 8},
    {"Times New Roman", Kind::Serif, false, 0},
    {"Courier New", Kind::Mono, false, 0},
    {"Courier", Kind::Mono, false, 10},
    {"Fixedsys", Kind::Mono, false, 9},
    {"Terminal", Kind::Mono, false, 9},
}};

// The metric-compatible family of each kind first, then a family that is
// nearly always there.
QString FamilyOf(Kind kind) {
    static const char* const kCandidates[3][2] = {
        {"Liberation Sans", "DejaVu Sans"},
        {"Liberation Serif", "DejaVu Serif"},
        {"Liberation Mono", "DejaVu Sans Mono"},
    };
    // The enumerator's value is the row number, so Kind and the rows must keep the same order.
    const auto& candidates = kCandidates[static_cast<int>(kind)];
    for (const char* pszFamily : candidates) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(pszFamily)))
            return QString::fromLatin1(pszFamily);
    }
    // With neither candidate installed the first name is returned anyway, so the result is never
    // empty and Qt's own font matching decides.
    return QString::fromLatin1(candidates[0]);
}

// The low two bits hold the pitch and the high four the family. Mono is tested first, so
// FIXED_PITCH | FF_ROMAN gives Mono, while VARIABLE_PITCH | FF_ROMAN gives Serif.
Kind KindOfPitchAndFamily(BYTE nPitchAndFamily) {
    if ((nPitchAndFamily & 0x03) == FIXED_PITCH || (nPitchAndFamily & 0xF0) == FF_MODERN)
        return Kind::Mono;
    if ((nPitchAndFamily & 0xF0) == FF_ROMAN)
        return Kind::Serif;
    return Kind::Sans;
}

} // namespace

FaceSubstitute AfxSubstituteFace(const char* pszFaceName, BYTE nPitchAndFamily) {
    const CString strFace(pszFaceName != nullptr ? pszFaceName : "");
    for (const Substitution& substitution : kSubstitutions) {
        // The table wins over an installed family of the same name, and case is ignored: "ARIAL"
        // becomes a Sans candidate even where Arial exists.
        if (strFace.CompareNoCase(substitution.pszOldFace) == 0)
            return {FamilyOf(substitution.kind), substitution.bForceBold,
                    substitution.nSmallestScreenPoints};
    }
    const std::u16string face = AnsiToUnicode(strFace.view());
    const QString family = QString::fromUtf16(face.data(), static_cast<qsizetype>(face.size()));
    if (!family.isEmpty() && QFontDatabase::hasFamily(family))
        return {family, false};
    return {FamilyOf(KindOfPitchAndFamily(nPitchAndFamily)), false};
}
