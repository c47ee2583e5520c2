#pragma once
// The help viewer's window: the topic in a browser, a Contents and a Back
// button, and the list of all topics of the file. It carries out the
// requests that programs send and reports what it shows.

#include "platform/help/HelpFile.h"
#include "platform/help/HelpRequest.h"
#include "platform/help/HelpViewerState.h"

#include <QWidget>

#include <ctime>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

class HelpViewerWindow : public QWidget {
public:
    HelpViewerWindow();

    // Shows what a contents or context request asks for and returns the
    // reply line; a state request is answered with the state.
    std::string HandleRequest(const HelpRequest& request);
    HelpViewerState State() const;

private:
    bool OpenFile(const std::string& name, const std::string& requesterDir);
    void ShowTopic(const HelpTopic& topic, const std::string& note, bool bRemember);
    void ShowMessage(const std::string& text);
    void FillTopicList();
    void UpdateCaption();
    void BringForward();
    void PlaceOnScreen();

    void OnAnchorClicked(const QUrl& url);
    void OnContents();
    void OnBack();
    void OnTopicChosen(int nRow);

    QPushButton* m_pContentsButton;
    QPushButton* m_pBackButton;
    QListWidget* m_pTopicList;
    QTextBrowser* m_pBrowser;

    HelpFile m_file;
    bool m_bHasFile = false;
    std::string m_path;
    // The loaded file's modification time and size: a file changed on disk is read again.
    timespec m_modified{};
    long long m_size = -1;
    std::string m_current;
    std::string m_note;
    std::string m_message;
    std::vector<std::string> m_history;
};
