#pragma once
// The text of a window as its kind of widget holds it: the caption of a
// frame or dialog, the contents of an edit field, the label of a button,
// a static text or a group box.

#include <QString>

class QWidget;

QString AfxGetWidgetText(const QWidget* pWidget);
void AfxSetWidgetText(QWidget* pWidget, const QString& strText);
