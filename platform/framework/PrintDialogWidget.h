#pragma once
// The window of the print dialogs. Both list every printer there is, the
// built-in PDF printer among them, with the folder the PDF printer writes
// to; Print Setup adds the paper size and source and the orientation,
// Print the pages and the copies. The controls carry object names (see
// the constructor) so that a test can act in the dialog as a user does.

#include "platform/framework/PrintDialog.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

class CPrintDialogWidget : public QDialog {
public:
    // Opens on the printer, paper and pages of the record.
    CPrintDialogWidget(BOOL bSetup, const PRINTDLG& pd, QWidget* pParent);

    // After OK: the printer chosen (empty when there is none), its settings
    // and, for Print, the page range (0 and 0 for all pages).
    CString GetDevice() const;
    DEVMODE GetMode() const;
    WORD GetFromPage() const;
    WORD GetToPage() const;
    CString GetPdfFolder() const;

    // A PDF folder that is not there keeps the dialog open.
    void accept() override;

private:
    QWidget* MakePrinterGroup();
    QWidget* MakePaperGroup();
    QWidget* MakeOrientationGroup();
    QWidget* MakeRangeGroup();
    void OnPrinterChanged();
    void OnBrowse();

    BOOL m_bSetup;
    PRINTDLG m_pd;
    std::vector<DEVNAMES> m_printers;
    QComboBox* m_pPrinter = nullptr;
    QWidget* m_pPdfRow = nullptr;
    QLineEdit* m_pPdfFolder = nullptr;
    QComboBox* m_pPaperSize = nullptr;
    QComboBox* m_pPaperSource = nullptr;
    QRadioButton* m_pPortrait = nullptr;
    QRadioButton* m_pLandscape = nullptr;
    QRadioButton* m_pAllPages = nullptr;
    QRadioButton* m_pPageRange = nullptr;
    QSpinBox* m_pFromPage = nullptr;
    QSpinBox* m_pToPage = nullptr;
    QSpinBox* m_pCopies = nullptr;
    QWidget* m_pOK = nullptr;
};
