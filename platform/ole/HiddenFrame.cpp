#include "platform/ole/HiddenFrame.h"

#include "platform/framework/FrameWnd.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>

namespace {

// The MDI area shows and activates a sub-window of its own accord (when
// the main window is activated again, or another window closes); for a
// hidden document that undoes itself at once, giving the activation back.
class HiddenFrameGuard : public QObject {
public:
    explicit HiddenFrameGuard(QMdiSubWindow* pSub) : QObject(pSub), m_pSub(pSub) {
        setObjectName(kName);
    }
    // The guard is found by its name: it has no meta-object of its own.
    static constexpr char kName[] = "hidden-frame-guard";

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        // Hidden once the showing has ended: inside it, a hide would be undone.
        if (pWatched == m_pSub && pEvent->type() == QEvent::Show)
            QMetaObject::invokeMethod(
                this, [this] { Hide(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void Hide() {
        if (!m_pSub)
            return;
        QMdiArea* pArea = m_pSub->mdiArea();
        m_pSub->hide();
        if (pArea == nullptr || pArea->currentSubWindow() != m_pSub)
            return;
        const QList<QMdiSubWindow*> history =
            pArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = history.rbegin(); it != history.rend(); ++it)
            if (*it != m_pSub && (*it)->isVisible()) {
                pArea->setActiveSubWindow(*it);
                return;
            }
        pArea->setActiveSubWindow(nullptr);
    }

    QPointer<QMdiSubWindow> m_pSub;
};

void LayOut(QWidget* pWidget) {
    if (pWidget != nullptr && pWidget->layout() != nullptr)
        pWidget->layout()->activate();
}

} // namespace

void AfxKeepFrameHidden(CFrameWnd* pFrame, bool bHidden) {
    auto* pSub = pFrame ? qobject_cast<QMdiSubWindow*>(pFrame->GetWidget()) : nullptr;
    if (pSub == nullptr)
        return;
    auto* pGuard = static_cast<HiddenFrameGuard*>(
        pSub->findChild<QObject*>(HiddenFrameGuard::kName, Qt::FindDirectChildrenOnly));
    if (!bHidden) {
        delete pGuard;
        return;
    }
    if (pGuard == nullptr) {
        pGuard = new HiddenFrameGuard(pSub);
        pSub->installEventFilter(pGuard);
    }
    if (QWidget* pClient = pSub->widget()) {
        pClient->resize(pSub->contentsRect().size());
        LayOut(pClient);
    }
}
