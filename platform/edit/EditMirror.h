#pragma once
// The picture of an edit control's bytes in a QTextDocument: one block per
// hard line, one character of the picture per character of the text (two
// units for one past U+FFFF). It keeps the bytes it shows, so that each
// change of the model is carried over by rewriting only the lines it touched.

#include <string>
#include <string_view>

class QTextDocument;
class EditText;
struct EditChange;

class EditMirror {
public:
    EditMirror(QTextDocument* pDocument, const EditText& text);

    // Shows the model's whole text afresh.
    void Reset();
    // Carries one change of the model over to the document.
    void Apply(const EditChange& change);

    // Positions in the document and byte offsets in the model.
    int PositionFromOffset(int nOffset) const;
    int OffsetFromPosition(int nPosition) const;

private:
    bool IsPlainChange(const EditChange& change) const;
    void Rewrite(int nFrom, int nTo, std::string_view bytes);

    QTextDocument* m_pDocument;
    const EditText& m_text;
    std::string m_strShown;
};
