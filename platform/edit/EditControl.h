#pragma once
// The multi-line EDIT control: a text of bytes in the ANSI code page with
// CR LF line breaks, or, opened from a Linux file, in UTF-8 or with LF line
// breaks (TextKind), shown in a Qt plain-text widget. The byte model
// (EditText) is the authority; the widget only shows it and turns the user's
// keys, pastes and drops into edits of the model.

#include "platform/edit/TextKind.h"
#include "platform/system/WinTypes.h"

#include <QFont>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QWidget;
class EditText;
class EditWidget;
class EditMirror;
struct EditChange;
enum class EditKind;

class EditControl {
public:
    // nStyle is the 32-bit window style: ES_AUTOHSCROLL (0x0080) absent
    // means word wrap; WS_HSCROLL and WS_VSCROLL show the scroll bars and
    // WS_BORDER a frame.
    EditControl(QWidget* pParent, DWORD nStyle);
    ~EditControl();
    EditControl(const EditControl&) = delete;
    EditControl& operator=(const EditControl&) = delete;

    QWidget* widget() const;
    DWORD GetStyle() const;

    // The whole text. SetText refuses a text longer than the limit (FALSE,
    // nothing changes); otherwise it empties the undo history, clears the
    // modified flag, puts the caret at the start and notifies onChange.
    std::string GetText() const;
    int GetTextLength() const;
    BOOL SetText(std::string_view text);

    // How the text reads, decided by SetText from the bytes it is given.
    // SetTextKind keeps a kind decided before, for the same text moved
    // into another control.
    TextKind GetTextKind() const;
    void SetTextKind(TextKind kind);

    // Byte offsets; a CR LF counts two, a UTF-8 character its bytes, and a
    // selection never splits either.
    // SetSel(0, -1) selects everything, a start of -1 removes the selection.
    void GetSel(int& nStart, int& nEnd) const;
    void SetSel(int nStart, int nEnd, BOOL bNoScroll = FALSE);
    // Replaces the selection as typing would (it is an edit: modified flag,
    // onChange). A text that does not fit under the limit is cut to what
    // fits and onMaxText is called.
    void ReplaceSel(std::string_view text, BOOL bCanUndo = TRUE);

    // 0 sets the largest limit the old control knew, 65535 bytes.
    void LimitText(int nMax);
    int GetLimitText() const;

    // One tab stop, repeating, in dialog units (4 per average character width).
    void SetTabStops(int nDialogUnits);
    int GetTabStops() const;
    // The tab stop in pixels of the current font.
    int GetTabStopPixels() const;

    // The control starts without a font of its own and shows the system font.
    void SetFont(const QFont& font, BOOL bRedraw = TRUE);
    QFont GetFont() const;
    BOOL HasFont() const;

    // Undo goes back one edit at a time (a run of typing is one edit); Redo
    // goes forward again. Ctrl+Y and Ctrl+Shift+Z in the control redo.
    BOOL CanUndo() const;
    void Undo();
    BOOL CanRedo() const;
    void Redo();
    void EmptyUndoBuffer();

    void Cut();
    void Copy();
    void Paste();
    void Clear();
    void SelectAll();
    BOOL CanPaste() const;

    BOOL GetModify() const;
    void SetModify(BOOL bModified);

    // The formatting rectangle in the control's client coordinates (EM_GETRECT).
    void GetRect(RECT& rect) const;

    // The offset of the next match, or -1. Searching down starts at nStart;
    // searching up finds the last match that starts before nStart.
    int FindText(std::string_view what, int nStart, BOOL bMatchCase, BOOL bWholeWord,
                 BOOL bDown) const;

    // The text's bytes with a zero byte after them; they stay valid and
    // unchanged until the matching UnlockBuffer, whatever edits happen meanwhile.
    const char* LockBuffer();
    void UnlockBuffer();

    // EN_CHANGE: after every change of the text, by the user or the program
    // (SetText included). EN_MAXTEXT: an insertion was cut at the limit.
    std::function<void()> onChange;
    std::function<void()> onMaxText;

    // The model and the widget, for the platform's own users and tests.
    const EditText& text() const;
    EditWidget* editWidget() const;

private:
    friend class EditWidget;
    // Shows a change of the model and tells the program about it.
    void ApplyChange(const EditChange& change);
    void ShowSelection(BOOL bScroll);
    void UpdateTabStopPixels();
    void ReplaceFromUser(std::string_view text, EditKind kind);
    const EditMirror& mirror() const { return *m_pMirror; }

    DWORD m_nStyle;
    std::unique_ptr<EditText> m_pText;
    QPointer<EditWidget> m_pWidget;
    std::unique_ptr<EditMirror> m_pMirror;
    int m_nTabStops = 32;
    BOOL m_bHasFont = FALSE;
    int m_nLockCount = 0;
    std::string m_strLocked;
};
