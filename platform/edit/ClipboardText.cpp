/*
 * Remembers whether the clipboard holds text and looks again only when asked after a change, so
 * repeated questions cost nothing.
 */
#include "platform/edit/ClipboardText.h"

#include "platform/edit/AnsiDisplay.h"

#include <QApplication>
#include <QClipboard>

namespace {

// The answer is asked for again only after the clipboard changed.
class ClipboardTextCache {
public:
    ClipboardTextCache() {
        QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged,
                         [this] { m_bKnown = false; });
    }
    bool HasText() {
        if (!m_bKnown) {
            m_bHasText = MimeDataHasText(QApplication::clipboard()->mimeData());
            m_bKnown = true;
        }
        return m_bHasText;
    }

private:
    bool m_bKnown = false;
    bool m_bHasText = false;
};

} // namespace

bool ClipboardHasText() {
    // Made at the first call, which must come after the QApplication exists, since the constructor
    // connects to its clipboard.
    static ClipboardTextCache cache;
    return cache.HasText();
}
