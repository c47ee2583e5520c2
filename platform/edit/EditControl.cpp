/*
 * Keeps an edit control's text, its picture in a Qt widget and its owner's callbacks in step. The
 * bytes in EditText are the authority: an edit goes there first, the EditChange it returns is
 * played into the widget's document by the mirror, the selection is set again from the text, and
 * the callbacks run last. A whole new text or another kind rebuilds the picture instead. Positions
 * in this interface are byte offsets, which the mirror turns into document positions. Changes to
 * the document and its cursor are made between SetSyncing(true) and SetSyncing(false).
 */
#include "platform/edit/EditControl.h"

#include "platform/edit/AnsiDisplay.h"
#include "platform/edit/ClipboardText.h"
#include "platform/edit/EditMirror.h"
#include "platform/edit/EditText.h"
#include "platform/edit/EditWidget.h"
#include "platform/system/MulDiv.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QScrollBar>

namespace {

// The window and edit styles the control reads.
constexpr DWORD kStyleVisible = 0x10000000;
constexpr DWORD kStyleBorder = 0x00800000;
constexpr DWORD kStyleVScroll = 0x00200000;
constexpr DWORD kStyleHScroll = 0x00100000;
constexpr DWORD kStyleAutoHScroll = 0x0080;

// The old control's tab interval when none is set: 8 average characters.
constexpr int kDefaultTabStops = 32;

// A bar is either there for good or absent for good, so the room for the text does not change as
// the text grows.
Qt::ScrollBarPolicy ScrollBarFor(DWORD nStyle, DWORD nBit) {
    return (nStyle & nBit) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

} // namespace

EditControl::EditControl(QWidget* pParent, DWORD nStyle)
    : m_nStyle(nStyle), m_pText(std::make_unique<EditText>()) {
    // The widget gets a reference to a control still being built: the text exists by now, but the
    // mirror does not, because it needs the widget's document.
    m_pWidget = new EditWidget(*this, pParent);
    m_pMirror = std::make_unique<EditMirror>(m_pWidget->document(), *m_pText);
    // Without ES_AUTOHSCROLL lines wrap at the window's width, and such a
    // control never has a horizontal scroll bar.
    const bool bWrap = !(nStyle & kStyleAutoHScroll);
    m_pWidget->setLineWrapMode(bWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    m_pWidget->setHorizontalScrollBarPolicy(bWrap ? Qt::ScrollBarAlwaysOff
                                                  : ScrollBarFor(nStyle, kStyleHScroll));
    m_pWidget->setVerticalScrollBarPolicy(ScrollBarFor(nStyle, kStyleVScroll));
    m_pWidget->setFrameShape((nStyle & kStyleBorder) ? QFrame::StyledPanel : QFrame::NoFrame);
    m_pWidget->setVisible((nStyle & kStyleVisible) != 0);
    UpdateTabStopPixels();
}

// The widget goes with the control, unless its parent window has already
// destroyed it.
EditControl::~EditControl() {
    delete m_pWidget.data();
}

QWidget* EditControl::widget() const {
    return m_pWidget;
}
EditWidget* EditControl::editWidget() const {
    return m_pWidget;
}
const EditText& EditControl::text() const {
    return *m_pText;
}
DWORD EditControl::GetStyle() const {
    return m_nStyle;
}

std::string EditControl::GetText() const {
    return m_pText->GetText();
}
int EditControl::GetTextLength() const {
    return m_pText->GetLength();
}

// On FALSE the picture, the selection and the callbacks are left alone. The change record is not
// used, since the whole picture is rebuilt, and onMaxText is not called from here.
BOOL EditControl::SetText(std::string_view text) {
    EditChange change;
    if (!m_pText->SetText(text, change))
        return FALSE;
    m_pWidget->SetSyncing(true);
    m_pMirror->Reset();
    m_pWidget->SetSyncing(false);
    ShowSelection(TRUE);
    if (onChange)
        onChange();
    return TRUE;
}

TextKind EditControl::GetTextKind() const {
    return m_pText->GetKind();
}

// The kind decides how bytes are split into characters and lines, so the same bytes may need
// another picture. onChange is not called.
void EditControl::SetTextKind(TextKind kind) {
    if (kind == m_pText->GetKind())
        return;
    m_pText->SetKind(kind);
    m_pWidget->SetSyncing(true);
    m_pMirror->Reset();
    m_pWidget->SetSyncing(false);
    ShowSelection(TRUE);
}

void EditControl::GetSel(int& nStart, int& nEnd) const {
    nStart = m_pText->GetSelStart();
    nEnd = m_pText->GetSelEnd();
}

// In a text of 10 bytes, (0, -1) and (0, 99) both select 0 to 10. A negative start drops the
// selection and leaves the caret where it is, whatever nEnd says.
void EditControl::SetSel(int nStart, int nEnd, BOOL bNoScroll) {
    if (nStart < 0) {
        nStart = nEnd = m_pText->GetCaret();
    } else if (nEnd < 0 || nEnd > GetTextLength()) {
        nEnd = GetTextLength();
    }
    m_pText->SetSel(nStart, nEnd);
    ShowSelection(!bNoScroll);
}

// The program's own replacement, which may do without undo; ReplaceFromUser always allows it and
// passes on the kind of edit.
void EditControl::ReplaceSel(std::string_view text, BOOL bCanUndo) {
    ApplyChange(m_pText->ReplaceSel(text, bCanUndo != FALSE));
}

void EditControl::ReplaceFromUser(std::string_view text, EditKind kind) {
    ApplyChange(m_pText->ReplaceSel(text, true, kind));
}

// The text has already changed when this runs. The picture and selection follow before either
// callback, so that a handler which reads the control or edits it again finds them in agreement.
// An insertion cut at the limit sets both flags, and then onMaxText comes before onChange; one
// refused outright reports only onMaxText.
void EditControl::ApplyChange(const EditChange& change) {
    if (change.bChanged) {
        m_pWidget->SetSyncing(true);
        m_pMirror->Apply(change);
        m_pWidget->SetSyncing(false);
        ShowSelection(TRUE);
    }
    if (change.bMaxText && onMaxText)
        onMaxText();
    if (change.bChanged && onChange)
        onChange();
}

void EditControl::ShowSelection(BOOL bScroll) {
    QScrollBar* pHBar = m_pWidget->horizontalScrollBar();
    QScrollBar* pVBar = m_pWidget->verticalScrollBar();
    // Read before the cursor is set, because setTextCursor may itself scroll; without bScroll
    // these values are put back afterwards.
    const int nH = pHBar->value();
    const int nV = pVBar->value();
    QTextCursor cursor = m_pWidget->textCursor();
    // The anchor is placed first and the caret is then moved with KeepAnchor, which preserves the
    // direction of a selection made backwards.
    cursor.setPosition(m_pMirror->PositionFromOffset(m_pText->GetAnchor()));
    cursor.setPosition(m_pMirror->PositionFromOffset(m_pText->GetCaret()), QTextCursor::KeepAnchor);
    m_pWidget->SetSyncing(true);
    m_pWidget->setTextCursor(cursor);
    m_pWidget->SetSyncing(false);
    if (bScroll) {
        m_pWidget->ensureCursorVisible();
    } else {
        pHBar->setValue(nH);
        pVBar->setValue(nV);
    }
}

void EditControl::LimitText(int nMax) {
    m_pText->SetLimit(nMax);
}
int EditControl::GetLimitText() const {
    return m_pText->GetLimit();
}

// Zero or a negative width brings back the default.
void EditControl::SetTabStops(int nDialogUnits) {
    m_nTabStops = nDialogUnits > 0 ? nDialogUnits : kDefaultTabStops;
    UpdateTabStopPixels();
    m_pWidget->viewport()->update();
}

int EditControl::GetTabStops() const {
    return m_nTabStops;
}

// Dialog units of the control's font: four to its average character width.
// Qt's average width is the font's own (its OS/2 average where it has one),
// which can differ by a pixel from the width the old system derived.
int EditControl::GetTabStopPixels() const {
    // With the default of 32 units and an average width of 7 pixels this is 32 * 7 / 4 = 56
    // pixels, eight characters.
    return MulDiv(m_nTabStops, QFontMetrics(m_pWidget->font()).averageCharWidth(), 4);
}

// Qt holds the distance in pixels, so this must run again whenever the tab stops or the font
// change.
void EditControl::UpdateTabStopPixels() {
    m_pWidget->setTabStopDistance(GetTabStopPixels());
}

void EditControl::SetFont(const QFont& font, BOOL bRedraw) {
    m_bHasFont = TRUE;
    m_pWidget->setUpdatesEnabled(bRedraw != FALSE);
    m_pWidget->setFont(font);
    // Comes after setFont, as the tab width is measured with the widget's current font.
    UpdateTabStopPixels();
    m_pWidget->setUpdatesEnabled(true);
    if (bRedraw)
        m_pWidget->viewport()->update();
}

QFont EditControl::GetFont() const {
    return m_pWidget->font();
}
BOOL EditControl::HasFont() const {
    return m_bHasFont;
}

BOOL EditControl::CanUndo() const {
    return m_pText->CanUndo();
}
// Undo and Redo pass through ApplyChange like any edit, so the owner's callbacks hear of them too.
void EditControl::Undo() {
    ApplyChange(m_pText->Undo());
}
BOOL EditControl::CanRedo() const {
    return m_pText->CanRedo();
}
void EditControl::Redo() {
    ApplyChange(m_pText->Redo());
}
void EditControl::EmptyUndoBuffer() {
    m_pText->EmptyUndoBuffer();
}

// With nothing selected the clipboard keeps what it had.
void EditControl::Copy() {
    const int nStart = m_pText->GetSelStart();
    const int nEnd = m_pText->GetSelEnd();
    if (nStart == nEnd)
        return;
    // The view into the text need last only for this statement, because the clipboard record takes
    // copies of the bytes.
    QApplication::clipboard()->setMimeData(CreateTextMimeData(
        std::string_view(m_pText->GetText()).substr(nStart, nEnd - nStart), m_pText->GetKind()));
}

void EditControl::Cut() {
    if (m_pText->GetSelStart() == m_pText->GetSelEnd())
        return;
    // The copy must come first, since Clear removes the selected bytes it reads.
    Copy();
    Clear();
}

void EditControl::Paste() {
    const std::string bytes =
        BytesFromMimeData(QApplication::clipboard()->mimeData(), m_pText->GetKind());
    // A clipboard without usable text leaves the selection standing; replacing it with nothing
    // would delete it.
    if (!bytes.empty())
        ReplaceFromUser(bytes, EditKind::Other);
}

// Replaces the selection with nothing, as an edit by the user that can be undone.
void EditControl::Clear() {
    ReplaceFromUser({}, EditKind::Other);
}
void EditControl::SelectAll() {
    SetSel(0, -1);
}

BOOL EditControl::CanPaste() const {
    return ClipboardHasText();
}

BOOL EditControl::GetModify() const {
    return m_pText->GetModify();
}
void EditControl::SetModify(BOOL bModified) {
    m_pText->SetModify(bModified != FALSE);
}

// The right and bottom edges are exclusive, while QRect's are the last pixel inside, hence the +
// 1. A viewport 200 pixels wide with a margin of 4 gives left 4 and right 199 + 1 - 4 = 196. Each
// edge is narrowed to 16 bits.
void EditControl::GetRect(RECT& rect) const {
    const QRect client = m_pWidget->viewport()->rect();
    const int nMargin = static_cast<int>(m_pWidget->document()->documentMargin());
    rect.left = static_cast<INT16>(client.left() + nMargin);
    rect.top = static_cast<INT16>(client.top() + nMargin);
    rect.right = static_cast<INT16>(client.right() + 1 - nMargin);
    rect.bottom = static_cast<INT16>(client.bottom() + 1 - nMargin);
}

int EditControl::FindText(std::string_view what, int nStart, BOOL bMatchCase, BOOL bWholeWord,
                          BOOL bDown) const {
    return m_pText->FindText(what, nStart, bMatchCase != FALSE, bWholeWord != FALSE,
                             bDown != FALSE);
}

// Locks nest: an inner lock returns the copy the first one took, even if the text has changed
// since. The pointer holds until the last matching UnlockBuffer, and edits to the text do not show
// through it.
const char* EditControl::LockBuffer() {
    // The view reads a copy taken at the first lock, so that edits made while
    // it holds the pointer can neither move nor change the bytes it reads.
    if (m_nLockCount++ == 0)
        m_strLocked = m_pText->GetText();
    return m_strLocked.c_str();
}

// The copy is dropped with the last lock, and an unlock without a lock does nothing. Clearing
// alone would keep the memory, so its release is asked for as well.
void EditControl::UnlockBuffer() {
    if (m_nLockCount > 0 && --m_nLockCount == 0) {
        m_strLocked.clear();
        m_strLocked.shrink_to_fit();
    }
}
