/*
 * Runs the font dialog, either from a queued script answer or with Qt's own dialog, and converts
 * between Qt fonts and font records. The constructor copies the starting record into m_lf; DoModal
 * then overwrites m_lf and the point size on OK and leaves both alone on Cancel. The caller's own
 * record is not written, so the choice has to be read from the dialog object.
 */
#include "platform/gdi/FontDialog.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/FontDialogScript.h"
#include "platform/gdi/FontRealizer.h"
#include "platform/system/Codepage1252.h"
#include "platform/system/MulDiv.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>

#include <cmath>
#include <cstring>

namespace {

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

QWidget* (*g_pfnResolveParent)(CWnd*) = nullptr;

// The record for a font chosen in the dialog, its height in screen pixels.
LOGFONT LogFontOf(const QFont& font) {
    LOGFONT lf;
    // The sign marks a character height: 12 points at 96 dpi gives -lround(12 * 96 / 72) = -16.
    lf.lfHeight = static_cast<INT16>(-std::lround(font.pointSizeF() * AfxScreenDpiY() / 72.0));
    lf.lfWeight = static_cast<INT16>(font.weight());
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfPitchAndFamily = QFontInfo(font).fixedPitch() ? (FIXED_PITCH | FF_MODERN) : VARIABLE_PITCH;
    const std::u16string family(reinterpret_cast<const char16_t*>(font.family().utf16()),
                                static_cast<size_t>(font.family().size()));
    std::strncpy(lf.lfFaceName, UnicodeToAnsi(family).c_str(), LF_FACESIZE - 1);
    return lf;
}

// Qt's dialog always offers underline and strike-out; without CF_EFFECTS
// their group is hidden.
void HideEffects(QFontDialog& dialog) {
    // The effects group is recognised by its content, as a group box holding check boxes, so no
    // translated title or object name is relied on.
    for (QGroupBox* pGroup : dialog.findChildren<QGroupBox*>()) {
        if (!pGroup->findChildren<QCheckBox*>().isEmpty())
            pGroup->hide();
    }
}

// Without the effects group, Qt's layout leaves its sample box no height at
// all: the box keeps room for a few lines of the dialog's own text.
void KeepSampleRoom(QFontDialog& dialog) {
    for (QGroupBox* pGroup : dialog.findChildren<QGroupBox*>())
        for (QLineEdit* pSample : pGroup->findChildren<QLineEdit*>())
            pSample->setMinimumHeight(3 * dialog.fontMetrics().height());
}

} // namespace

CFontDialog::CFontDialog(LOGFONT* lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd) {
    m_cf.Flags = dwFlags;
    // Points at this object's own m_lf, so the record seen through m_cf is the one DoModal
    // changes.
    m_cf.lpLogFont = &m_lf;
    m_cf.hDC = pdcPrinter != nullptr ? pdcPrinter->GetSafeHdc() : nullptr;
    if (lplfInitial != nullptr) {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
}

void CFontDialog::SetParentResolver(QWidget* (*pfnResolve)(CWnd* pWnd)) {
    g_pfnResolveParent = pfnResolve;
}

void CFontDialog::GetCurrentFont(LOGFONT* lplf) const {
    if (lplf != nullptr)
        *lplf = m_lf;
}

int CFontDialog::DoModal() {
    CFontDialogScript* pScript = CFontDialogScript::GetActive();
    if (pScript == nullptr)
        return RunQtDialog();
    CFontDialogScript::Shown shown;
    shown.dwFlags = m_cf.Flags;
    shown.bInitial = (m_cf.Flags & CF_INITTOLOGFONTSTRUCT) != 0;
    shown.lfInitial = m_lf;
    const CDC* pPrinter = CDC::FromHandle(m_cf.hDC);
    shown.nPrinterDpiY = pPrinter != nullptr ? pPrinter->GetDeviceCaps(LOGPIXELSY) : 0;
    const std::optional<LOGFONT> answer = pScript->TakeAnswer(shown);
    if (!answer)
        return kIdCancel;
    m_lf = *answer;
    // A point is 1/72 inch, so 720 gives tenths of a point: a height of -16 at 96 dpi gives -120,
    // stored as 120. The abs drops the sign of a character height.
    m_cf.iPointSize = static_cast<INT16>(std::abs(MulDiv(m_lf.lfHeight, 720, AfxScreenDpiY())));
    return kIdOk;
}

int CFontDialog::RunQtDialog() {
    // Without an owner window or a registered resolver the dialog simply opens with no parent.
    QWidget* pParent = m_pParentWnd != nullptr && g_pfnResolveParent != nullptr
                           ? g_pfnResolveParent(m_pParentWnd)
                           : nullptr;
    QFontDialog dialog(pParent);
    // HideEffects and KeepSampleRoom search the dialog's child widgets, which a native dialog
    // would not have.
    QFontDialog::FontDialogOptions options = QFontDialog::DontUseNativeDialog;
    // The scalable filter applies only when printer fonts are asked for alone; CF_BOTH leaves the
    // list unfiltered.
    if ((m_cf.Flags & CF_PRINTERFONTS) != 0 && (m_cf.Flags & CF_SCREENFONTS) == 0)
        options |= QFontDialog::ScalableFonts;
    dialog.setOptions(options);
    // A record of height 0 names no size, so Qt's dialog keeps its own starting font.
    if ((m_cf.Flags & CF_INITTOLOGFONTSTRUCT) != 0 && m_lf.lfHeight != 0)
        dialog.setCurrentFont(AfxScreenFont(m_lf));
    if ((m_cf.Flags & CF_EFFECTS) == 0)
        HideEffects(dialog);
    KeepSampleRoom(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return kIdCancel;
    const QFont chosen = dialog.selectedFont();
    m_lf = LogFontOf(chosen);
    // Taken from the chosen font and not from the rounded pixel height: 11 points at 96 dpi is
    // stored as -15 pixels, which is 11.25 points, but this stays 110.
    m_cf.iPointSize = static_cast<INT16>(std::lround(chosen.pointSizeF() * 10));
    return kIdOk;
}
