/*
 * Reads and writes a widget's text by testing its Qt class in turn and using that class's own
 * property; both functions test the same classes and share the same fallback, so a text set here
 * is read back from the same property.
 */
#include "platform/framework/ControlText.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

QString AfxGetWidgetText(const QWidget* pWidget) {
    if (auto* pEdit = qobject_cast<const QLineEdit*>(pWidget))
        return pEdit->text();
    if (auto* pButton = qobject_cast<const QAbstractButton*>(pWidget))
        return pButton->text();
    if (auto* pLabel = qobject_cast<const QLabel*>(pWidget))
        return pLabel->text();
    if (auto* pGroup = qobject_cast<const QGroupBox*>(pWidget))
        return pGroup->title();
    // qobject_cast gives null for a null pointer, which would therefore get this far: callers must
    // pass a widget.
    return pWidget->windowTitle();
}

void AfxSetWidgetText(QWidget* pWidget, const QString& strText) {
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        pEdit->setText(strText);
    else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
        pButton->setText(strText);
    else if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        pLabel->setText(strText);
    else if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
        pGroup->setTitle(strText);
    else
        pWidget->setWindowTitle(strText);
}
