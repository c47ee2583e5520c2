#include "platform/edit/EditWidget.h"

#include "platform/edit/AnsiDisplay.h"
#include "platform/edit/EditControl.h"
#include "platform/edit/EditMirror.h"
#include "platform/edit/EditText.h"
#include "platform/system/Codepage1252.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// The keys the old control answered itself, before any accelerator of the
// program could (Ctrl+Z and the clipboard keys included, for a control that
// stands alone; a program's accelerators for them take precedence).
struct EditKey {
    QKeySequence::StandardKey key;
    void (EditControl::*pAction)();
};

const EditKey kEditKeys[] = {
    {QKeySequence::Undo, &EditControl::Undo},   {QKeySequence::Redo, &EditControl::Redo},
    {QKeySequence::Cut, &EditControl::Cut},     {QKeySequence::Copy, &EditControl::Copy},
    {QKeySequence::Paste, &EditControl::Paste}, {QKeySequence::SelectAll, &EditControl::SelectAll},
};

bool IsPlainKey(const QKeyEvent* pEvent) {
    return (pEvent->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
}

} // namespace

EditWidget::EditWidget(EditControl& control, QWidget* pParent)
    : QPlainTextEdit(pParent), m_control(control) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { OnCursorMoved(); });
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { OnCursorMoved(); });
}

void EditWidget::OnCursorMoved() {
    if (m_bSyncing)
        return;
    const QTextCursor cursor = textCursor();
    const EditMirror& mirror = m_control.mirror();
    m_control.m_pText->SetSel(mirror.OffsetFromPosition(cursor.anchor()),
                              mirror.OffsetFromPosition(cursor.position()));
}

bool EditWidget::event(QEvent* pEvent) {
    // Typing and the editing keys belong to the control, as they did before
    // any accelerator; every other key goes to the program's shortcuts first
    // (Ctrl+C to the program's own Copy, say), and only an unclaimed one
    // comes back to the control as a key press.
    if (pEvent->type() == QEvent::ShortcutOverride) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        pKey->setAccepted(OwnsKey(pKey));
        return true;
    }
    return QPlainTextEdit::event(pEvent);
}

bool EditWidget::OwnsKey(const QKeyEvent* pEvent) {
    if (IsTypedText(pEvent))
        return true;
    switch (pEvent->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return IsPlainKey(pEvent) && !(pEvent->modifiers() & Qt::ShiftModifier);
    default:
        return false;
    }
}

bool EditWidget::IsTypedText(const QKeyEvent* pEvent) {
    if (pEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = pEvent->text();
    if (text.isEmpty())
        return false;
    for (const QChar ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            return false;
    return true;
}

void EditWidget::keyPressEvent(QKeyEvent* pEvent) {
    if (HandleEditKey(pEvent) || HandleTypedText(pEvent)) {
        pEvent->accept();
        return;
    }
    // Ctrl+Tab moves between the program's windows, not within the text.
    if (pEvent->key() == Qt::Key_Tab || pEvent->key() == Qt::Key_Backtab) {
        pEvent->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(pEvent);
}

bool EditWidget::HandleEditKey(QKeyEvent* pEvent) {
    for (const EditKey& key : kEditKeys) {
        if (pEvent->matches(key.key)) {
            (m_control.*key.pAction)();
            return true;
        }
    }
    const bool bPlain = IsPlainKey(pEvent) && !(pEvent->modifiers() & Qt::ShiftModifier);
    const bool bAlt = pEvent->modifiers() == Qt::AltModifier;
    switch (pEvent->key()) {
    case Qt::Key_Backspace:
        if (bAlt)
            m_control.Undo();
        else if (bPlain)
            m_control.ApplyChange(m_control.m_pText->DeleteBack());
        return bPlain || bAlt;
    case Qt::Key_Delete:
        if (pEvent->modifiers() == Qt::ShiftModifier)
            m_control.Cut();
        else if (bPlain)
            m_control.ApplyChange(m_control.m_pText->DeleteForward());
        return bPlain || pEvent->modifiers() == Qt::ShiftModifier;
    case Qt::Key_Insert:
        if (pEvent->modifiers() == Qt::ControlModifier)
            m_control.Copy();
        else if (pEvent->modifiers() == Qt::ShiftModifier)
            m_control.Paste();
        return pEvent->modifiers() == Qt::ControlModifier ||
               pEvent->modifiers() == Qt::ShiftModifier;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (bPlain)
            m_control.ReplaceFromUser(LineBreakOf(m_control.GetTextKind()), EditKind::Typing);
        return bPlain;
    case Qt::Key_Tab:
        if (bPlain)
            m_control.ReplaceFromUser("\t", EditKind::Typing);
        return bPlain;
    default:
        return false;
    }
}

// A UTF-8 text takes any character. A character the code page cannot hold
// is refused, not replaced: the user sees at once that it cannot be typed here.
bool EditWidget::TypedBytes(const QString& typed, std::string& bytes) const {
    if (m_control.GetTextKind().bUtf8) {
        const QByteArray utf8 = typed.toUtf8();
        bytes.assign(utf8.constData(), static_cast<size_t>(utf8.size()));
        return true;
    }
    bytes.clear();
    for (const QChar ch : typed) {
        char b = 0;
        if (!AnsiFromUnicodeChar(ch.unicode(), &b))
            return false;
        bytes += b;
    }
    return true;
}

bool EditWidget::HandleTypedText(QKeyEvent* pEvent) {
    if (!IsTypedText(pEvent))
        return false;
    std::string bytes;
    if (TypedBytes(pEvent->text(), bytes))
        m_control.ReplaceFromUser(bytes, EditKind::Typing);
    else
        QApplication::beep();
    return true;
}

void EditWidget::inputMethodEvent(QInputMethodEvent* pEvent) {
    // Each character that cannot be typed is left out with a beep; a
    // surrogate pair is one character.
    std::string bytes;
    const QString commit = pEvent->commitString();
    for (qsizetype i = 0; i < commit.size();) {
        const qsizetype n = commit[i].isHighSurrogate() && i + 1 < commit.size() ? 2 : 1;
        std::string one;
        if (TypedBytes(commit.mid(i, n), one))
            bytes += one;
        else
            QApplication::beep();
        i += n;
    }
    if (!bytes.empty())
        m_control.ReplaceFromUser(bytes, EditKind::Typing);
    pEvent->accept();
}

QMimeData* EditWidget::createMimeDataFromSelection() const {
    const EditText& text = m_control.text();
    return CreateTextMimeData(
        std::string_view(text.GetText())
            .substr(text.GetSelStart(), text.GetSelEnd() - text.GetSelStart()),
        text.GetKind());
}

bool EditWidget::canInsertFromMimeData(const QMimeData* pSource) const {
    return MimeDataHasText(pSource);
}

void EditWidget::insertFromMimeData(const QMimeData* pSource) {
    m_control.ReplaceFromUser(BytesFromMimeData(pSource, m_control.GetTextKind()), EditKind::Other);
}

bool EditWidget::AcceptsDrop(const QMimeData* pData) const {
    // Dropped files are for the program's frame to open, not text to insert.
    return MimeDataHasText(pData) && !pData->hasUrls();
}

void EditWidget::dragEnterEvent(QDragEnterEvent* pEvent) {
    if (AcceptsDrop(pEvent->mimeData()))
        pEvent->acceptProposedAction();
    else
        pEvent->ignore();
}

void EditWidget::dragMoveEvent(QDragMoveEvent* pEvent) {
    if (AcceptsDrop(pEvent->mimeData()))
        pEvent->acceptProposedAction();
    else
        pEvent->ignore();
}

void EditWidget::dropEvent(QDropEvent* pEvent) {
    if (!AcceptsDrop(pEvent->mimeData())) {
        pEvent->ignore();
        return;
    }
    // The text goes in where it was dropped, as a copy: the model stays the
    // only place where text is removed.
    const int nPosition = cursorForPosition(pEvent->position().toPoint()).position();
    const int nOffset = m_control.mirror().OffsetFromPosition(nPosition);
    m_control.SetSel(nOffset, nOffset, TRUE);
    m_control.ReplaceFromUser(BytesFromMimeData(pEvent->mimeData(), m_control.GetTextKind()),
                              EditKind::Other);
    pEvent->setDropAction(Qt::CopyAction);
    pEvent->accept();
}
