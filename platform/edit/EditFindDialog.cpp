/*
 * Moves texts and options between the fields and the shared search object, and starts searches on
 * the target control. Showing the dialog fills the fields from the search; the button handlers
 * copy them back before they look at the target, so the entries are kept even when no target is
 * set. The replace field and buttons stay null in the Find dialog, and the direction buttons stay
 * null in the Replace dialog, so code that touches them must test for that first.
 */
#include "platform/edit/EditFindDialog.h"

#include "platform/edit/EditSearch.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

std::string TextFromField(const QLineEdit* pField) {
    const QByteArray utf8 = pField->text().toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

QString FieldFromText(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

EditFindDialog::EditFindDialog(QWidget* pParent, EditSearch& search, bool bReplace)
    : QDialog(pParent), m_search(search), m_bReplace(bReplace) {
    setWindowTitle(bReplace ? "Replace" : "Find");
    setModal(false);
    BuildLayout();
    connect(m_pFind, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(m_pFindNext, &QPushButton::clicked, this, [this] { OnFindNext(); });
    if (m_bReplace) {
        connect(m_pReplaceButton, &QPushButton::clicked, this, [this] { OnReplace(); });
        connect(m_pReplaceAll, &QPushButton::clicked, this, [this] { OnReplaceAll(); });
    }
}

// Widgets and inner layouts are created without a parent. Installing the outer layout on the
// dialog at the end hands them over, so Qt deletes them together with the dialog.
void EditFindDialog::BuildLayout() {
    auto* pFields = new QFormLayout;
    m_pFind = new QLineEdit;
    // The label made from this text becomes the field's buddy, so its & letter moves the focus to
    // the field.
    pFields->addRow("Fi&nd What:", m_pFind);
    if (m_bReplace) {
        m_pReplace = new QLineEdit;
        pFields->addRow("Re&place With:", m_pReplace);
    }
    m_pWholeWord = new QCheckBox("Match &Whole Word Only");
    m_pMatchCase = new QCheckBox("Match &Case");
    auto* pOptions = new QVBoxLayout;
    pOptions->addLayout(pFields);
    auto* pChecks = new QHBoxLayout;
    auto* pBoxes = new QVBoxLayout;
    pBoxes->addWidget(m_pWholeWord);
    pBoxes->addWidget(m_pMatchCase);
    pChecks->addLayout(pBoxes);
    // The replace dialog always searches down, as the standard one does.
    if (!m_bReplace) {
        auto* pDirection = new QGroupBox("Direction");
        auto* pRadios = new QHBoxLayout(pDirection);
        m_pUp = new QRadioButton("&Up");
        m_pDown = new QRadioButton("&Down");
        pRadios->addWidget(m_pUp);
        pRadios->addWidget(m_pDown);
        pChecks->addWidget(pDirection);
    }
    pOptions->addLayout(pChecks);

    auto* pButtons = new QDialogButtonBox(Qt::Vertical);
    m_pFindNext = pButtons->addButton("&Find Next", QDialogButtonBox::ActionRole);
    m_pFindNext->setDefault(true);
    if (m_bReplace) {
        m_pReplaceButton = pButtons->addButton("&Replace", QDialogButtonBox::ActionRole);
        m_pReplaceAll = pButtons->addButton("Replace &All", QDialogButtonBox::ActionRole);
    }
    // Cancel closes the dialog without calling ReadFields, so the search keeps its previous texts
    // and options.
    connect(pButtons->addButton(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &QDialog::reject);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->addLayout(pOptions);
    pLayout->addWidget(pButtons);
}

void EditFindDialog::showEvent(QShowEvent* pEvent) {
    // The dialog opens with the options of the last search, and the caret
    // in "Find What" with its text selected, wherever the user left it.
    m_pFind->setText(FieldFromText(m_search.strFind));
    m_pFind->selectAll();
    m_pFind->setFocus();
    if (m_pReplace)
        m_pReplace->setText(FieldFromText(m_search.strReplace));
    m_pWholeWord->setChecked(m_search.bWholeWord);
    m_pMatchCase->setChecked(m_search.bMatchCase);
    // The two radio buttons share a parent and exclude each other, so checking one unchecks the
    // other.
    if (m_pDown)
        (m_search.bDown ? m_pDown : m_pUp)->setChecked(true);
    // setText signals only a real change, so a dialog opened with an empty search needs this call
    // to disable its buttons.
    UpdateButtons();
    QDialog::showEvent(pEvent);
}

void EditFindDialog::UpdateButtons() {
    const bool bAny = !m_pFind->text().isEmpty();
    m_pFindNext->setEnabled(bAny);
    if (m_bReplace) {
        m_pReplaceButton->setEnabled(bAny);
        m_pReplaceAll->setEnabled(bAny);
    }
}

void EditFindDialog::ReadFields() {
    if (m_pReplace)
        m_search.strReplace = TextFromField(m_pReplace);
    m_search.strFind = TextFromField(m_pFind);
    m_search.bWholeWord = m_pWholeWord->isChecked();
    m_search.bMatchCase = m_pMatchCase->isChecked();
    // The Replace dialog has no direction buttons and writes true here, into the shared search, so
    // a Find dialog shown afterwards opens with Down checked.
    m_search.bDown = m_pDown ? m_pDown->isChecked() : true;
}

void EditFindDialog::OnFindNext() {
    ReadFields();
    if (m_pTarget)
        m_search.FindNext(*m_pTarget);
}

void EditFindDialog::OnReplace() {
    ReadFields();
    if (m_pTarget)
        m_search.ReplaceCurrent(*m_pTarget);
}

void EditFindDialog::OnReplaceAll() {
    ReadFields();
    if (m_pTarget)
        m_search.ReplaceAll(*m_pTarget);
}
