#include "platform/framework/Static.h"

#include "platform/gdi/IconHandle.h"

#include <QLabel>
#include <QPixmap>

IMPLEMENT_DYNAMIC(CStatic, CWnd)

CStatic::CStatic() = default;
CStatic::~CStatic() = default;

HICON CStatic::SetIcon(HICON hIcon) {
    HICON hOld = m_hIcon;
    m_hIcon = hIcon;
    if (auto* pLabel = qobject_cast<QLabel*>(m_pWidget)) {
        if (hIcon) {
            // An icon control takes the size of its icon, as it always did.
            pLabel->setPixmap(QPixmap::fromImage(hIcon->image));
            pLabel->resize(hIcon->image.size());
        } else {
            pLabel->clear();
        }
    }
    return hOld;
}
