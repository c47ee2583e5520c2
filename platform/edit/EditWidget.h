#pragma once
// The Qt widget of an edit control. Its document is only a picture of the
// control's bytes: the widget is read-only to Qt, and every key, input-method
// commit, paste and drop that would change the text is turned into an edit
// of the control's model instead. Moving the caret and selecting are Qt's.

#include <QPlainTextEdit>

#include <string>

class EditControl;

class EditWidget : public QPlainTextEdit {
public:
    EditWidget(EditControl& control, QWidget* pParent);

    // True while the control itself moves the widget's cursor.
    void SetSyncing(bool bSyncing) { m_bSyncing = bSyncing; }

protected:
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* pSource) const override;
    void insertFromMimeData(const QMimeData* pSource) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    bool HandleEditKey(QKeyEvent* pEvent);
    bool HandleTypedText(QKeyEvent* pEvent);
    bool TypedBytes(const QString& typed, std::string& bytes) const;
    static bool OwnsKey(const QKeyEvent* pEvent);
    static bool IsTypedText(const QKeyEvent* pEvent);
    bool AcceptsDrop(const QMimeData* pData) const;
    void OnCursorMoved();

    EditControl& m_control;
    bool m_bSyncing = false;
};
