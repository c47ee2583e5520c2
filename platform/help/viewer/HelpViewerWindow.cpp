/*
 * Turns requests, link clicks, button presses and list choices into one topic on display. The
 * paths to a topic meet in ShowTopic, which sets the page, the list row, the Back button and the
 * caption together so that they agree. A contents or context request goes through OpenFile first;
 * a newly loaded file clears the current topic and the history, which are kept as names and looked
 * up again in m_file when needed. A failed open ends in a message box and leaves the topic shown
 * before.
 */
#include "platform/help/viewer/HelpViewerWindow.h"

#include "platform/help/HelpFileLocator.h"
#include "platform/help/HelpFileReader.h"
#include "platform/help/HelpHtml.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kDefaultCaption[] = "Help";

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// The widgets are made without a parent; the layouts and the splitter place them under this
// window, which then deletes them with itself.
HelpViewerWindow::HelpViewerWindow()
    : m_pContentsButton(new QPushButton(QStringLiteral("&Contents"))),
      m_pBackButton(new QPushButton(QStringLiteral("&Back"))), m_pTopicList(new QListWidget),
      m_pBrowser(new QTextBrowser) {
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pContentsButton);
    pButtons->addWidget(m_pBackButton);
    pButtons->addStretch();
    auto* pSplitter = new QSplitter;
    pSplitter->addWidget(m_pTopicList);
    pSplitter->addWidget(m_pBrowser);
    // The browser, at index 1, has the larger stretch factor and so takes the width gained when
    // the window grows.
    pSplitter->setStretchFactor(1, 3);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(pSplitter);

    // Links lead only to topics of the file; nothing is ever fetched or opened.
    m_pBrowser->setOpenLinks(false);
    m_pBrowser->setOpenExternalLinks(false);
    // No file is loaded yet: OpenFile turns Contents on, and ShowTopic sets Back by the history.
    m_pBackButton->setEnabled(false);
    m_pContentsButton->setEnabled(false);
    m_pTopicList->setWordWrap(true);
    m_pTopicList->setTextElideMode(Qt::ElideNone);
    // With link opening off, the browser only reports a click, and OnAnchorClicked does the
    // moving.
    connect(m_pBrowser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { OnAnchorClicked(url); });
    connect(m_pContentsButton, &QPushButton::clicked, this, [this] { OnContents(); });
    connect(m_pBackButton, &QPushButton::clicked, this, [this] { OnBack(); });
    connect(m_pTopicList, &QListWidget::currentRowChanged, this,
            [this](int nRow) { OnTopicChosen(nRow); });
    PlaceOnScreen();
    UpdateCaption();
}

// The window fits the screen it opens on and stands in its middle, whatever
// the screen's size.
void HelpViewerWindow::PlaceOnScreen() {
    const QRect area = screen()->availableGeometry();
    // At most nine tenths of the free area: 640 by 480 gives 576 by 432, while 1920 by 1080 gives
    // the full 720 by 560.
    resize(std::min(720, area.width() * 9 / 10), std::min(560, area.height() * 9 / 10));
    move(area.center() - QPoint(width() / 2, height() / 2));
}

std::string HelpViewerWindow::HandleRequest(const HelpRequest& request) {
    switch (request.command) {
    case HelpRequest::Command::state:
        return "OK " + State().Encode();
    case HelpRequest::Command::quit:
        return "OK";
    case HelpRequest::Command::contents:
    case HelpRequest::Command::context:
        break;
    }
    // Comes before the file is opened, so that a message about a failed open has a visible window
    // behind it. Such a failure is still answered with OK; the state's message tells of it.
    BringForward();
    if (!OpenFile(request.helpFile, request.requesterDir))
        return "OK";
    if (request.command == HelpRequest::Command::contents) {
        ShowTopic(m_file.Contents(), {}, true);
    } else if (const HelpTopic* pTopic = m_file.FindByContext(request.data)) {
        ShowTopic(*pTopic, {}, true);
    } else {
        ShowTopic(m_file.Contents(),
                  "The topic " + std::to_string(request.data) +
                      " is not in this help file. Here are its contents.",
                  true);
    }
    return "OK";
}

HelpViewerState HelpViewerWindow::State() const {
    HelpViewerState state;
    state.pid = static_cast<std::uint64_t>(::getpid());
    state.file = m_path;
    state.topic = m_current;
    // A topic without a context number, or no topic at all, leaves state.context at its default.
    const HelpTopic* pTopic = m_bHasFile ? m_file.FindByName(m_current) : nullptr;
    if (pTopic && pTopic->context)
        state.context = std::to_string(*pTopic->context);
    state.caption = windowTitle().toStdString();
    state.note = m_note;
    state.message = m_message;
    return state;
}

// A file that cannot be found or read leaves the viewer as it was, with the
// file it showed before, if any.
bool HelpViewerWindow::OpenFile(const std::string& name, const std::string& requesterDir) {
    const std::string path = HelpFileLocator::Find(name, requesterDir);
    if (path.empty()) {
        ShowMessage("Cannot find the help file " + name + ".");
        return false;
    }
    // The stamp is taken before the file is read, so a change made during the read leaves the
    // older stamp here and the next request loads the file again.
    struct stat st {};
    ::stat(path.c_str(), &st);
    if (m_bHasFile && path == m_path && st.st_mtim.tv_sec == m_modified.tv_sec &&
        st.st_mtim.tv_nsec == m_modified.tv_nsec && st.st_size == m_size)
        return true;
    // Loaded into a local, so a failed read leaves m_file untouched.
    HelpFile file;
    std::string error;
    if (!HelpFileReader::Load(path, file, error)) {
        ShowMessage("The help file " + path + " cannot be read: " + error + ".");
        return false;
    }
    m_file = std::move(file);
    m_bHasFile = true;
    m_path = path;
    m_modified = st.st_mtim;
    m_size = st.st_size;
    // These names belong to the old file. An empty m_current also keeps ShowTopic from putting an
    // old topic into the new history.
    m_current.clear();
    m_history.clear();
    FillTopicList();
    m_pContentsButton->setEnabled(true);
    return true;
}

// The topic must be an element of m_file.topics, because its list row is its distance from the
// first element. With bRemember, going from A to B puts A on the history; showing the same topic
// again adds nothing.
void HelpViewerWindow::ShowTopic(const HelpTopic& topic, const std::string& note, bool bRemember) {
    if (bRemember && !m_current.empty() && m_current != topic.name)
        m_history.push_back(m_current);
    m_current = topic.name;
    m_note = note;
    m_pBrowser->setHtml(FromUtf8(HelpHtml::Render(topic, note)));
    const int nRow = static_cast<int>(&topic - m_file.topics.data());
    // Without the blocker the row change would reach OnTopicChosen, which shows the topic again
    // with an empty note and so wipes the note just set.
    const QSignalBlocker blocker(m_pTopicList);
    m_pTopicList->setCurrentRow(nRow);
    m_pBackButton->setEnabled(!m_history.empty());
    UpdateCaption();
}

// The message does not hold up the viewer: requests go on being served while it shows.
void HelpViewerWindow::ShowMessage(const std::string& text) {
    m_message = text;
    auto* pBox =
        new QMessageBox(QMessageBox::Warning, windowTitle(), FromUtf8(text), QMessageBox::Ok, this);
    // Plain text, so that a file name with angle brackets is not taken for markup.
    pBox->setTextFormat(Qt::PlainText);
    // open returns at once, so the box has to free itself when it is closed.
    pBox->setAttribute(Qt::WA_DeleteOnClose);
    pBox->open();
}

void HelpViewerWindow::FillTopicList() {
    // Clearing the list can change its current row, which must not count as a choice by the user.
    const QSignalBlocker blocker(m_pTopicList);
    m_pTopicList->clear();
    for (const HelpTopic& topic : m_file.topics)
        m_pTopicList->addItem(FromUtf8(topic.title));
    // Whole names: the list is as wide as its longest name, up to half the
    // window, and a longer name wraps rather than being cut.
    const int nWidth = m_pTopicList->sizeHintForColumn(0) + 2 * m_pTopicList->frameWidth() +
                       m_pTopicList->verticalScrollBar()->sizeHint().width() + 8;
    // The splitter became the list's parent when the list was added to it. With 720 to share, a
    // list needing 200 gets it and leaves 520; one needing 500 is held to 360.
    if (auto* pSplitter = qobject_cast<QSplitter*>(m_pTopicList->parentWidget())) {
        const int nTotal = pSplitter->width() > 0 ? pSplitter->width() : width();
        const int nList = std::min(nWidth, nTotal / 2);
        pSplitter->setSizes({nList, nTotal - nList});
    }
}

void HelpViewerWindow::UpdateCaption() {
    const HelpTopic* pTopic = m_bHasFile ? m_file.FindByName(m_current) : nullptr;
    // A file titled Manual that shows the topic Printing gives "Manual - Printing".
    const std::string title = m_file.title.empty() ? kDefaultCaption : m_file.title;
    setWindowTitle(FromUtf8(pTopic ? title + " - " + pTopic->title : title));
}

void HelpViewerWindow::BringForward() {
    // show alone would leave a minimized window minimized.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

// A link with another scheme, or with a name the file lacks, does nothing.
void HelpViewerWindow::OnAnchorClicked(const QUrl& url) {
    const std::string address = url.toString().toStdString();
    if (!address.starts_with(HelpHtml::kLinkScheme))
        return;
    if (const HelpTopic* pTopic = m_file.FindByName(address.substr(HelpHtml::kLinkScheme.size())))
        ShowTopic(*pTopic, {}, true);
}

void HelpViewerWindow::OnContents() {
    if (m_bHasFile)
        ShowTopic(m_file.Contents(), {}, true);
}

void HelpViewerWindow::OnBack() {
    if (m_history.empty())
        return;
    // Copied, since pop_back destroys the element. The pop comes before ShowTopic, which enables
    // Back by what is left; bRemember is false so that the topic being left does not go onto the
    // history.
    const std::string name = m_history.back();
    m_history.pop_back();
    if (const HelpTopic* pTopic = m_file.FindByName(name))
        ShowTopic(*pTopic, {}, false);
}

// Qt gives row -1 when no item is current.
void HelpViewerWindow::OnTopicChosen(int nRow) {
    if (m_bHasFile && nRow >= 0 && nRow < static_cast<int>(m_file.topics.size()))
        ShowTopic(m_file.topics[static_cast<std::size_t>(nRow)], {}, true);
}
