#include "platform/ole/HiddenFrame.h"

#include "platform/framework/FrameWnd.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>

namespace {

// The MDI area shows and activates a sub-window of its own accord (when
// the main window is activated again, or another window closes); for a
// hidden document that undoes itself at once, giving the activation back.
class HiddenFrameGuard : public QObject {
public:
    explicit HiddenFrameGuard(QMdiSubWindow* pSub) : QObject(pSub) { setObjectName(kName); }
    // The guard is found by its name: it has no meta-object of its own.
    static constexpr char kName[] = "hidden-frame-guard";

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        // Hidden once the showing has ended: inside it, a hide would be undone.
        if (pWatched == parent() && pEvent->type() == QEvent::Show)
            QMetaObject::invokeMethod(
                this, [this] { Hide(); }, Qt::QueuedConnection);
        return false;
    }

private:
    // The guard is the sub-window's child, so its parent is there while it is.
    void Hide() {
        auto* pSub = qobject_cast<QMdiSubWindow*>(parent());
        if (pSub == nullptr)
            return;
        QMdiArea* pArea = pSub->mdiArea();
        pSub->hide();
        if (pArea == nullptr || pArea->currentSubWindow() != pSub)
            return;
        const QList<QMdiSubWindow*> history =
            pArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = history.rbegin(); it != history.rend(); ++it)
            if (*it != pSub && (*it)->isVisible()) {
                pArea->setActiveSubWindow(*it);
                return;
            }
        pArea->setActiveSubWindow(nullptr);
    }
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
