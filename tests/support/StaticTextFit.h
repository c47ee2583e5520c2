#pragma once
// Which static texts of a dialog template do not fit the rectangles that the
// template gives them, word-wrapped as the static control wraps them, and
// which check box and radio button labels do not fit beside their indicator:
// the test that a dialog font's substitute keeps every text of every template.

#include "platform/framework/Dialog.h"
#include "platform/framework/DialogFont.h"
#include "platform/framework/DialogTemplate.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include <string>
#include <vector>

// The texts, as "Caption: text", that are cut in the dialog made from the template.
inline std::vector<std::string> CutStaticTexts(const DialogResource& dialogTemplate) {
    std::vector<std::string> cut;
    CDialog dialog(dialogTemplate.nID);
    if (!dialog.Create(dialogTemplate.nID)) {
        cut.push_back(std::string(dialogTemplate.pszCaption) + ": the dialog was not made");
        return cut;
    }
    const QList<QLabel*> labels =
        dialog.GetWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    qsizetype nLabel = 0;
    for (const DialogItemResource& item : dialogTemplate.items) {
        const DWORD dwType = item.dwStyle & SS_TYPEMASK;
        if (std::string_view(item.pszClass) != "STATIC" || dwType == SS_BLACKFRAME ||
            dwType == SS_BLACKRECT)
            continue;
        if (nLabel >= labels.size())
            break;
        QLabel* pLabel = labels[nLabel++];
        if (dwType == SS_ICON)
            continue;
        // The label's own measures: the height its wrapped text needs at its
        // width, and the width of its longest word.
        const QString text = AfxShownText(pLabel->text(), (item.dwStyle & SS_NOPREFIX) != 0);
        const int nNeededHeight = pLabel->heightForWidth(pLabel->width());
        const int nLongestWord = pLabel->minimumSizeHint().width();
        if (nNeededHeight > pLabel->height() || nLongestWord > pLabel->width())
            cut.push_back(std::string(dialogTemplate.pszCaption) + ": \"" + text.toStdString() +
                          "\" needs " + std::to_string(nLongestWord) + " wide, " +
                          std::to_string(nNeededHeight) + " high, has " +
                          std::to_string(pLabel->width()) + "x" + std::to_string(pLabel->height()));
    }
    // A check box's or radio button's label, beside its indicator, on one line.
    for (QAbstractButton* pButton : dialog.GetWidget()->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QRadioButton*>(pButton) && !qobject_cast<QCheckBox*>(pButton))
            continue;
        if (pButton->sizeHint().width() > pButton->width())
            cut.push_back(std::string(dialogTemplate.pszCaption) + ": \"" +
                          pButton->text().toStdString() + "\" needs " +
                          std::to_string(pButton->sizeHint().width()) + " wide, has " +
                          std::to_string(pButton->width()));
    }
    dialog.DestroyWindow();
    return cut;
}
