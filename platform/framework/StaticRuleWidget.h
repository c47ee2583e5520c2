#pragma once
// The widget of a black frame (an outline one pixel wide) or a black
// rectangle (filled); a frame one unit high is a horizontal rule.

#include <QWidget>

class CStaticRuleWidget : public QWidget {
public:
    CStaticRuleWidget(bool bFilled, QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    bool m_bFilled;
};
