/*
 * Builds the Print or Print Setup window from a copy of the caller's record and reads the user's
 * choices back from its controls. The constructor makes the groups of one layout; pointers to the
 * other layout's controls stay null, and OnPrinterChanged and the getters test for that. A change
 * of printer goes through GetDevice to the folder row, the OK button and the paper sources. The
 * copied record is not updated, so the caller must ask the getters after OK, while the dialog
 * still exists.
 */
#include "platform/framework/PrintDialogWidget.h"

#include "platform/framework/WndBridge.h"
#include "platform/gdi/PaperSizes.h"
#include "platform/gdi/PrinterEnvironment.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The printers are enumerated once, here, so that an index in the combo box stays an index into
// m_printers for the life of the dialog.
CPrintDialogWidget::CPrintDialogWidget(BOOL bSetup, const PRINTDLG& pd, QWidget* pParent)
    : QDialog(pParent), m_bSetup(bSetup), m_pd(pd), m_printers(AfxEnumPrinters()) {
    setObjectName(bSetup ? "PrintSetupDialog" : "PrintDialog");
    setWindowTitle(bSetup ? tr("Print Setup") : tr("Print"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(MakePrinterGroup());
    if (bSetup) {
        auto* pRow = new QHBoxLayout;
        pRow->addWidget(MakePaperGroup());
        pRow->addWidget(MakeOrientationGroup());
        pLayout->addLayout(pRow);
    } else {
        pLayout->addWidget(MakeRangeGroup());
    }
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_pOK = pButtons->button(QDialogButtonBox::Ok);
    m_pOK->setObjectName("ok");
    pButtons->button(QDialogButtonBox::Cancel)->setObjectName("cancel");
    // QDialog::accept is virtual, so this connection reaches the override below and its check of
    // the PDF folder.
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pLayout->addWidget(pButtons);
    // Sets the first state of the folder row, OK and the paper sources. It has to come last, since
    // it uses m_pOK and, in Print Setup, the source list.
    OnPrinterChanged();
}

// Each printer reads "name on port"; with none there is nothing to choose
// and OK stays disabled.
QWidget* CPrintDialogWidget::MakePrinterGroup() {
    auto* pGroup = new QGroupBox(tr("Printer"), this);
    auto* pLayout = new QVBoxLayout(pGroup);
    m_pPrinter = new QComboBox(pGroup);
    m_pPrinter->setObjectName("printer");
    // The first printer stays selected when the record has no printer or names one that is not in
    // the list.
    int nCurrent = 0;
    for (size_t i = 0; i < m_printers.size(); ++i) {
        const DEVNAMES& names = m_printers[i];
        QString text =
            tr("%1 on %2")
                .arg(CWndBridge::ToQt(names.strDevice), CWndBridge::ToQt(names.strOutput));
        if (names.bDefault)
            text += tr(" (default printer)");
        m_pPrinter->addItem(text);
        if (m_pd.bHaveDevice && names.strDevice == m_pd.devNames.strDevice)
            nCurrent = static_cast<int>(i);
    }
    // The placeholder takes index 0 while m_printers is empty, so GetDevice finds no match and
    // returns an empty name, which disables OK.
    if (m_printers.empty()) {
        m_pPrinter->addItem(tr("No printers are installed"));
        m_pPrinter->setEnabled(false);
    }
    m_pPrinter->setCurrentIndex(nCurrent);
    pLayout->addWidget(m_pPrinter);

    m_pPdfRow = new QWidget(pGroup);
    auto* pRow = new QHBoxLayout(m_pPdfRow);
    pRow->setContentsMargins(0, 0, 0, 0);
    auto* pLabel = new QLabel(tr("&Folder:"), m_pPdfRow);
    m_pPdfFolder = new QLineEdit(CWndBridge::ToQt(AfxPdfDirectory()), m_pPdfRow);
    m_pPdfFolder->setObjectName("pdfFolder");
    pLabel->setBuddy(m_pPdfFolder);
    auto* pBrowse = new QPushButton(tr("&Browse..."), m_pPdfRow);
    pBrowse->setObjectName("browse");
    connect(pBrowse, &QPushButton::clicked, this, &CPrintDialogWidget::OnBrowse);
    pRow->addWidget(pLabel);
    pRow->addWidget(m_pPdfFolder, 1);
    pRow->addWidget(pBrowse);
    pLayout->addWidget(m_pPdfRow);
    // Connected only after the list is filled and the selection made: adding the first item
    // already changes the current index, and the handler would then use m_pOK before it exists.
    connect(m_pPrinter, &QComboBox::currentIndexChanged, this,
            &CPrintDialogWidget::OnPrinterChanged);
    return pGroup;
}

QWidget* CPrintDialogWidget::MakePaperGroup() {
    auto* pGroup = new QGroupBox(tr("Paper"), this);
    auto* pLayout = new QFormLayout(pGroup);
    m_pPaperSize = new QComboBox(pGroup);
    m_pPaperSize->setObjectName("paperSize");
    // Each item carries its paper number as data, which GetMode reads back, so the order and
    // wording of the list do not matter. A size that is not listed leaves the first item selected.
    for (INT16 nPaper : AfxPaperSizes()) {
        m_pPaperSize->addItem(AfxPaperName(nPaper), int{nPaper});
        if (nPaper == m_pd.devMode.dmPaperSize)
            m_pPaperSize->setCurrentIndex(m_pPaperSize->count() - 1);
    }
    // Left empty here because the sources depend on the printer; OnPrinterChanged fills it.
    m_pPaperSource = new QComboBox(pGroup);
    m_pPaperSource->setObjectName("paperSource");
    pLayout->addRow(tr("Si&ze:"), m_pPaperSize);
    pLayout->addRow(tr("&Source:"), m_pPaperSource);
    return pGroup;
}

// Both buttons have the group box as parent, so Qt lets only one be checked and GetMode need look
// only at Landscape. Any value other than DMORIENT_LANDSCAPE opens as portrait.
QWidget* CPrintDialogWidget::MakeOrientationGroup() {
    auto* pGroup = new QGroupBox(tr("Orientation"), this);
    auto* pLayout = new QVBoxLayout(pGroup);
    m_pPortrait = new QRadioButton(tr("Po&rtrait"), pGroup);
    m_pPortrait->setObjectName("portrait");
    m_pLandscape = new QRadioButton(tr("&Landscape"), pGroup);
    m_pLandscape->setObjectName("landscape");
    (m_pd.devMode.dmOrientation == DMORIENT_LANDSCAPE ? m_pLandscape : m_pPortrait)
        ->setChecked(true);
    pLayout->addWidget(m_pPortrait);
    pLayout->addWidget(m_pLandscape);
    return pGroup;
}

// Pages can be chosen unless the caller said the document has none to
// choose from.
QWidget* CPrintDialogWidget::MakeRangeGroup() {
    auto* pGroup = new QGroupBox(tr("Print Range"), this);
    auto* pLayout = new QFormLayout(pGroup);
    m_pAllPages = new QRadioButton(tr("&All"), pGroup);
    m_pAllPages->setObjectName("allPages");
    m_pAllPages->setChecked(true);
    m_pPageRange = new QRadioButton(tr("&Pages"), pGroup);
    m_pPageRange->setObjectName("pageRange");
    // Keeps the range valid for any record: limits of 0 and 0 give 1 to 1, and 5 and 3 give 5 to
    // 5. Starting at 1 or more also keeps 0 free to mean all pages in GetFromPage and GetToPage.
    const int nMin = std::max<int>(1, m_pd.nMinPage);
    const int nMax = std::max<int>(nMin, m_pd.nMaxPage);
    m_pFromPage = new QSpinBox(pGroup);
    m_pFromPage->setObjectName("fromPage");
    m_pFromPage->setRange(nMin, nMax);
    m_pToPage = new QSpinBox(pGroup);
    m_pToPage->setObjectName("toPage");
    m_pToPage->setRange(nMin, nMax);
    // Only a layout, not a parent widget: Pages stays a child of the group box like All, so the
    // two still exclude each other.
    auto* pPages = new QHBoxLayout;
    pPages->addWidget(m_pPageRange);
    // A label shows its mnemonic, rather than the ampersand, only with a buddy.
    auto* pFromLabel = new QLabel(tr("&From:"), pGroup);
    pFromLabel->setBuddy(m_pFromPage);
    auto* pToLabel = new QLabel(tr("&To:"), pGroup);
    pToLabel->setBuddy(m_pToPage);
    pPages->addWidget(pFromLabel);
    pPages->addWidget(m_pFromPage);
    pPages->addWidget(pToLabel);
    pPages->addWidget(m_pToPage);
    pLayout->addRow(m_pAllPages);
    pLayout->addRow(pPages);
    // With Pages disabled the user cannot leave All, so both page getters return 0.
    if ((m_pd.Flags & PD_NOPAGENUMS) != 0) {
        m_pPageRange->setEnabled(false);
        m_pFromPage->setEnabled(false);
        m_pToPage->setEnabled(false);
    }
    m_pCopies = new QSpinBox(pGroup);
    m_pCopies->setObjectName("copies");
    m_pCopies->setRange(1, 999);
    // A count of 0 or less becomes 1, and the spin box limits a larger one to 999.
    m_pCopies->setValue(std::max<int>(1, m_pd.devMode.dmCopies));
    pLayout->addRow(tr("&Copies:"), m_pCopies);
    return pGroup;
}

// The folder matters only for the PDF printer; each printer offers its own
// paper sources.
void CPrintDialogWidget::OnPrinterChanged() {
    const CString strDevice = GetDevice();
    m_pPdfRow->setVisible(strDevice == g_pszPdfPrinterName);
    m_pOK->setEnabled(!strDevice.IsEmpty());
    // The Print dialog has no source list, so its work ends here.
    if (m_pPaperSource == nullptr)
        return;
    // The choice starts again from the record, not from what the user picked before: going to
    // another printer and back selects the record's source if it is offered, else the first one.
    m_pPaperSource->clear();
    for (INT16 nSource : AfxPaperSources(CWndBridge::ToQt(strDevice))) {
        m_pPaperSource->addItem(AfxPaperSourceName(nSource), int{nSource});
        if (nSource == m_pd.devMode.dmDefaultSource)
            m_pPaperSource->setCurrentIndex(m_pPaperSource->count() - 1);
    }
}

void CPrintDialogWidget::OnBrowse() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("PDF Folder"), m_pPdfFolder->text());
    // An empty result means the user cancelled, and the folder typed so far is kept.
    if (!folder.isEmpty())
        m_pPdfFolder->setText(folder);
}

void CPrintDialogWidget::accept() {
    // Checked only for the PDF printer, as the folder row is hidden for the others. The text is
    // trimmed just as in GetPdfFolder, so the folder tested is the one returned.
    if (GetDevice() == g_pszPdfPrinterName && !QFileInfo(m_pPdfFolder->text().trimmed()).isDir()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The folder %1 does not exist.").arg(m_pPdfFolder->text()));
        m_pPdfFolder->setFocus();
        m_pPdfFolder->selectAll();
        return;
    }
    QDialog::accept();
}

CString CPrintDialogWidget::GetDevice() const {
    const int nIndex = m_pPrinter->currentIndex();
    // The sign is tested before the cast, as -1 (no selection) would turn into a huge index.
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_printers.size())
        return CString();
    return m_printers[static_cast<size_t>(nIndex)].strDevice;
}

DEVMODE CPrintDialogWidget::GetMode() const {
    // Starting from the record's settings carries through every field that has no control in this
    // layout, such as the paper size in the Print dialog.
    DEVMODE mode = m_pd.devMode;
    if (m_pPaperSize != nullptr)
        mode.dmPaperSize = static_cast<INT16>(m_pPaperSize->currentData().toInt());
    // A printer without sources leaves the list empty; the record's source is then kept rather
    // than replaced by 0.
    if (m_pPaperSource != nullptr && m_pPaperSource->currentIndex() >= 0)
        mode.dmDefaultSource = static_cast<INT16>(m_pPaperSource->currentData().toInt());
    if (m_pLandscape != nullptr)
        mode.dmOrientation = m_pLandscape->isChecked() ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    if (m_pCopies != nullptr)
        mode.dmCopies = static_cast<INT16>(m_pCopies->value());
    return mode;
}

// With Pages checked and 3 to 5 entered, the getters give 3 and 5; with All checked, 0 and 0. The
// cast loses nothing, since the upper limit came from a WORD.
WORD CPrintDialogWidget::GetFromPage() const {
    return m_pPageRange != nullptr && m_pPageRange->isChecked()
               ? static_cast<WORD>(m_pFromPage->value())
               : WORD{0};
}

WORD CPrintDialogWidget::GetToPage() const {
    return m_pPageRange != nullptr && m_pPageRange->isChecked()
               ? static_cast<WORD>(m_pToPage->value())
               : WORD{0};
}

// Returns the folder whichever printer is chosen; accept has checked it only when that is the PDF
// printer.
CString CPrintDialogWidget::GetPdfFolder() const {
    return CWndBridge::FromQt(m_pPdfFolder->text().trimmed());
}
