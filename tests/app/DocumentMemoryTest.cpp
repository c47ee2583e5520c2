// Opening and closing documents leaves nothing behind: the heap in use after
// a hundred documents of 60 KB is where it was after the first few.

#include "tests/app/AppTest.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/MDIFrameWnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmapCache>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps the count; malloc's own figures are not kept.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Qt's pixmap cache (the style's pictures of title bars and scroll bars)
// is bounded and shared; it is emptied so that only what documents keep
// is counted.
size_t HeapInUse() {
    QPixmapCache::clear();
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class DocumentMemoryTest : public AppTest {
protected:
    // Opens the file and closes it with the Close command, as Ctrl+K does.
    void OpenAndClose(const std::string& path) {
        ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
        ProcessEvents();
        MainFrame()->SendMessage(WM_COMMAND, ID_FILE_CLOSE, 0);
        ProcessEvents();
        // The windows go once the loop turns; the program's loop deletes them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(OpenDocuments().empty());
    }
};

TEST_F(DocumentMemoryTest, aHundredDocumentsOpenedAndClosedLeaveTheHeapWhereItWas) {
    std::string text;
    while (text.size() < 60000)
        text += "a line of text that fills the document to sixty kilobytes\r\n";
    const std::string path = DriveC("big.txt");
    WriteFile(path, text);
    Start("/NO");
    // The first documents fill the caches that stay (fonts, glyphs, styles).
    for (int i = 0; i < 5; ++i)
        OpenAndClose(path);
    const size_t nBefore = HeapInUse();
    for (int i = 0; i < 100; ++i)
        OpenAndClose(path);
    const size_t nAfter = HeapInUse();
    // A document's worth of growth each time would be about 6 MB; what the
    // caches still take in settles below ten documents' worth.
    EXPECT_LT(nAfter, nBefore + text.size() * 10) << nBefore << " -> " << nAfter;
}

} // namespace
