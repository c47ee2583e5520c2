/*
 * Shows a document of embedded and linked objects as a column of pictures, and lets the user
 * insert, paste, activate, delete, save and reload them. ContainerWindow owns the objects and the
 * selected index; ObjectPage draws, measures and hit-tests from the window's list. New objects,
 * whether inserted, pasted or loaded, go through Add, which hooks up their Changed signal. At most
 * one object is active in place, held in m_pInPlace. Opening another document from the menu and
 * closing the window both ask SaveModified first, which goes by m_bModified.
 */
#include "ContainerWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {
const char kEmbedSource[] = "application/x-compound-embed-source";
const char kLinkSource[] = "application/x-compound-link-source";
// First line of a saved document; OpenDocument compares the whole line and rejects a file with any
// other.
const char kMagic[] = "vellum-container 1";
constexpr int kGap = 12;
} // namespace

// The page: each object's picture in a frame, the selected one's frame bold.
class ObjectPage : public QWidget {
public:
    explicit ObjectPage(ContainerWindow* pWindow) : m_pWindow(pWindow) {
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }
    // Sets the least size at which all pictures fit, which the scroll area uses for its scroll
    // bars. Pictures 100 and 50 pixels high give 12 + 112 + 62 = 186. To be called whenever a
    // picture's size or the list changes.
    void Relayout() {
        int nHeight = kGap, nWidth = 0;
        for (const auto& pObject : m_pWindow->Objects()) {
            nHeight += pObject->PixelSize().height() + kGap;
            nWidth = std::max(nWidth, pObject->PixelSize().width() + 2 * kGap);
        }
        setMinimumSize(nWidth, nHeight);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        int y = kGap;
        int nIndex = 0;
        for (const auto& pObject : m_pWindow->Objects()) {
            const QRect rect(QPoint(kGap, y), pObject->PixelSize());
            QSvgRenderer renderer(pObject->Picture());
            if (renderer.isValid())
                renderer.render(&painter, rect);
            // Red marks an object that is not connected, dashes a link, and a width of 3 the
            // selection.
            painter.setPen(QPen(pObject->IsConnected() ? Qt::darkGray : Qt::red,
                                nIndex == m_pWindow->Selected() ? 3 : 1,
                                pObject->IsLink() ? Qt::DashLine : Qt::SolidLine));
            // drawRect draws its right and bottom lines one pixel past the rectangle, hence 1 and
            // not 2: a picture at x 12 to 111 gets lines at 10 and 113, two pixels out on both
            // sides.
            painter.drawRect(rect.adjusted(-2, -2, 1, 1));
            y += rect.height() + kGap;
            ++nIndex;
        }
    }
    void mousePressEvent(QMouseEvent* pEvent) override {
        // Comes first because ending an in-place activation can change picture sizes, and IndexAt
        // must measure the new layout.
        m_pWindow->OnPageClick(pEvent->pos());
        m_pWindow->Select(IndexAt(pEvent->pos()));
    }
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override {
        m_pWindow->Select(IndexAt(pEvent->pos()));
        m_pWindow->ActivateSelected();
    }

public:
    // Walks down the column as paintEvent does; nIndex must be a valid index, as it is not
    // checked. With pictures 100 and 50 high above it, the third starts at y = 186.
    QRect RectOf(int nIndex) const {
        int y = kGap;
        for (int i = 0; i < nIndex; ++i)
            y += m_pWindow->Objects()[size_t(i)]->PixelSize().height() + kGap;
        return QRect(QPoint(kGap, y), m_pWindow->Objects()[size_t(nIndex)]->PixelSize());
    }

private:
    int IndexAt(QPoint pt) const {
        int y = kGap;
        int nIndex = 0;
        for (const auto& pObject : m_pWindow->Objects()) {
            // Grown by two pixels so that a click on the frame counts too; the gap of 12 keeps
            // neighbours from overlapping.
            if (QRect(QPoint(kGap, y), pObject->PixelSize()).adjusted(-2, -2, 2, 2).contains(pt))
                return nIndex;
            y += pObject->PixelSize().height() + kGap;
            ++nIndex;
        }
        return -1;
    }
    ContainerWindow* m_pWindow;
};

ContainerWindow::ContainerWindow() : m_pPage(new ObjectPage(this)), m_pToolRoom(new QWidget) {
    auto* pScroll = new QScrollArea;
    pScroll->setWidget(m_pPage);
    // Lets the page grow to fill the view; below the minimum set by Relayout it scrolls instead of
    // shrinking.
    pScroll->setWidgetResizable(true);
    // An object active in place puts its toolbar in the room above the page
    // and its window in the page: both are X windows of their own.
    m_pPage->setAttribute(Qt::WA_NativeWindow);
    m_pToolRoom->setFixedHeight(0);
    auto* pCentral = new QWidget;
    auto* pLayout = new QVBoxLayout(pCentral);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pToolRoom);
    pLayout->addWidget(pScroll);
    setCentralWidget(pCentral);

    QMenu* pFile = menuBar()->addMenu("&File");
    pFile->addAction("&Open...", QKeySequence::Open, this, &ContainerWindow::Open);
    pFile->addAction("&Save", QKeySequence::Save, this, &ContainerWindow::Save);
    pFile->addAction("Save &As...", this, &ContainerWindow::SaveAs);
    pFile->addSeparator();
    pFile->addAction("E&xit", QKeySequence::Quit, this, &QWidget::close);
    QMenu* pEdit = menuBar()->addMenu("&Edit");
    pEdit->addAction("&Insert Object...", QKeySequence("Ctrl+I"), this,
                     &ContainerWindow::InsertObject);
    pEdit->addAction("&Paste", QKeySequence::Paste, this, [this] { Paste(false); });
    pEdit->addAction("Paste &Link", QKeySequence("Ctrl+Shift+V"), this, [this] { Paste(true); });
    pEdit->addAction("&Delete", QKeySequence::Delete, this, &ContainerWindow::DeleteSelected);
    QMenu* pObject = menuBar()->addMenu("&Object");
    pObject->addAction("&Show", QKeySequence("Ctrl+Return"), this, [this] { ShowSelected(0); });
    pObject->addAction("&Open", QKeySequence("Ctrl+Shift+O"), this, [this] { ShowSelected(-2); });
    resize(640, 480);
    // Up and Down (Home, End) choose an object, Enter shows it.
    auto addKey = [this](QKeySequence keys, auto handler) {
        auto* pAction = new QAction(this);
        pAction->setShortcut(keys);
        connect(pAction, &QAction::triggered, this, handler);
        addAction(pAction);
    };
    addKey(QKeySequence(Qt::Key_Up), [this] { Select(std::max(0, m_nSelected - 1)); });
    // Stops at the last object: with three, index 2 gives min(2, 3) = 2. An empty list gives -1.
    addKey(QKeySequence(Qt::Key_Down),
           [this] { Select(std::min(int(m_objects.size()) - 1, m_nSelected + 1)); });
    addKey(QKeySequence(Qt::Key_Home), [this] { Select(m_objects.empty() ? -1 : 0); });
    addKey(QKeySequence(Qt::Key_End), [this] { Select(int(m_objects.size()) - 1); });
    addKey(QKeySequence(Qt::Key_Return), [this] { ShowSelected(0); });
    UpdateTitle();
}

// An object still active in place is deactivated while the window is whole:
// its last picture changes the document, which retitles the window.
ContainerWindow::~ContainerWindow() {
    m_pInPlace.reset();
}

void ContainerWindow::closeEvent(QCloseEvent* pEvent) {
    if (SaveModified())
        pEvent->accept();
    else
        pEvent->ignore();
}

// True means the caller may drop the current document: it was unchanged, has been saved, or the
// user chose to discard it.
bool ContainerWindow::SaveModified() {
    if (!m_bModified)
        return true;
    const QString strName = m_strPath.isEmpty() ? QString("Untitled") : QFileInfo(m_strPath).fileName();
    switch (QMessageBox::question(this, "Save Changes", "Save changes to " + strName + "?",
                                  QMessageBox::Save | QMessageBox::Discard |
                                      QMessageBox::Cancel)) {
    case QMessageBox::Save:
        Save();
        // Save returns nothing, and the user may cancel its file dialog or the write may fail; the
        // flag is cleared only on success, so it tells the outcome.
        return !m_bModified;
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void ContainerWindow::SetModified(bool bModified) {
    m_bModified = bModified;
    UpdateTitle();
}

void ContainerWindow::UpdateTitle() {
    setWindowTitle((m_strPath.isEmpty() ? QString("Untitled") : m_strPath) + " - Vellum Container");
}

// The message also goes to the program's error output, for a log.
void ContainerWindow::Fail(const QString& strMessage) {
    qWarning("%s", qPrintable(strMessage));
    QMessageBox::warning(this, "Vellum Container", strMessage);
}

// Stores the index unchecked; -1 means none. Methods that index with m_nSelected test its range
// first.
void ContainerWindow::Select(int nIndex) {
    m_nSelected = nIndex;
    m_pPage->update();
}

void ContainerWindow::Add(std::unique_ptr<EmbeddedObject> pObject) {
    // Connected before the move below, which leaves pObject null. A change can alter the picture's
    // size, so the page is laid out again.
    connect(pObject.get(), &EmbeddedObject::Changed, this, [this] {
        SetModified(true);
        m_pPage->Relayout();
    });
    m_objects.push_back(std::move(pObject));
    m_nSelected = int(m_objects.size()) - 1;
    SetModified(true);
    m_pPage->Relayout();
}

void ContainerWindow::InsertObject() {
    const QVector<ObjectClass> classes = Registry().InsertableClasses();
    QStringList names;
    for (const ObjectClass& cls : classes)
        names << cls.strUserName;
    if (names.isEmpty()) {
        Fail("No object class is registered.");
        return;
    }
    bool bOk = false;
    const QString strName =
        QInputDialog::getItem(this, "Insert Object", "Object type:", names, 0, false, &bOk);
    if (!bOk)
        return;
    auto pObject = std::make_unique<EmbeddedObject>(classes[names.indexOf(strName)]);
    QString strError;
    if (!pObject->Create(strError)) {
        Fail(strError);
        return;
    }
    pObject->DoVerb(-2, strError);
    Add(std::move(pObject));
}

// Both clipboard formats begin with a line that names the class. For an object the rest is its
// data; for a link it is two lines, the file and the item.
void ContainerWindow::Paste(bool bLink) {
    const QMimeData* pMime = QApplication::clipboard()->mimeData();
    const QByteArray data = pMime ? pMime->data(bLink ? kLinkSource : kEmbedSource) : QByteArray();
    const qsizetype nLine = data.indexOf('\n');
    ObjectClass cls;
    if (nLine < 0 || !Registry().Find(QString::fromLatin1(data.left(nLine)), cls)) {
        Fail(bLink ? "The clipboard holds no object to link to."
                   : "The clipboard holds no object.");
        return;
    }
    auto pObject = std::make_unique<EmbeddedObject>(cls);
    QString strError;
    bool bDone = false;
    if (bLink) {
        const QList<QByteArray> fields = data.mid(nLine + 1).split('\n');
        // A link needs both fields: a file line "notes.txt" and an item line "part" become
        // fields[0] and fields[1].
        bDone = fields.size() >= 2 && pObject->BindLink(QString::fromUtf8(fields[0]),
                                                        QString::fromUtf8(fields[1]), strError);
    } else
        bDone = pObject->Load(data.mid(nLine + 1), strError);
    if (!bDone) {
        Fail(strError);
        return;
    }
    Add(std::move(pObject));
}

void ContainerWindow::ShowSelected(int nVerb) {
    if (m_nSelected < 0 || m_nSelected >= int(m_objects.size()))
        return;
    // An object whose server has gone is given to a new one first.
    EmbeddedObject* pObject = m_objects[m_nSelected].get();
    QString strError;
    // DoVerb runs only once Reconnect has succeeded, so the warning is about the step that failed.
    if (!pObject->Reconnect(strError) || !pObject->DoVerb(nVerb, strError))
        Fail("The object cannot be shown: " + strError);
}

void ContainerWindow::ActivateSelected() {
    if (m_nSelected < 0 || m_nSelected >= int(m_objects.size()))
        return;
    EmbeddedObject* pObject = m_objects[size_t(m_nSelected)].get();
    // An activation that ended (Escape, its server gone) is begun anew.
    if (m_pInPlace && m_pInPlace->IsActive() && m_pInPlace->Object() == pObject)
        return;
    // The old activation ends before the new one begins, since both would use the same tool room
    // and page.
    m_pInPlace.reset();
    // An object whose server has gone is given to a new one, as for Show.
    QString strError;
    if (!pObject->Reconnect(strError)) {
        Fail("The object cannot be shown: " + strError);
        return;
    }
    // Held locally until Activate succeeds, so that m_pInPlace is not set to an activation that
    // failed to start.
    auto pInPlace = std::make_unique<InPlaceActivation>(this, m_pToolRoom, m_pPage, pObject);
    if (!pInPlace->Activate(ObjectRect(m_nSelected), strError)) {
        // A server that cannot edit in place shows the object in its own window.
        ShowSelected(0);
        return;
    }
    // This handler does not clear m_pInPlace; that is why the test above also asks IsActive.
    connect(pInPlace.get(), &InPlaceActivation::Ended, this, [this] { m_pPage->Relayout(); });
    m_pInPlace = std::move(pInPlace);
}

void ContainerWindow::OnPageClick(const QPoint& point) {
    if (m_pInPlace && !m_pInPlace->PosRect().contains(point)) {
        m_pInPlace.reset();
        m_pPage->Relayout();
    }
}

QRect ContainerWindow::ObjectRect(int nIndex) const { return m_pPage->RectOf(nIndex); }

void ContainerWindow::DeleteSelected() {
    if (m_nSelected < 0 || m_nSelected >= int(m_objects.size()))
        return;
    // The activation refers to the object, so it has to go before the erase destroys it.
    if (m_pInPlace && m_pInPlace->Object() == m_objects[size_t(m_nSelected)].get())
        m_pInPlace.reset();
    m_objects.erase(m_objects.begin() + m_nSelected);
    // The objects after the erased one have moved down an index, so the old number would select
    // another.
    m_nSelected = -1;
    SetModified(true);
    m_pPage->Relayout();
}

// The document: a first line, then one line per object with its fields in base64.
bool ContainerWindow::WriteDocument(const QString& strPath) {
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed save
    // leaves the old document intact.
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray(kMagic) + "\n");
    for (const auto& pObject : m_objects) {
        pObject->FetchNativeData();
        // Base64 contains neither spaces nor line breaks, so both can serve as separators. An
        // embedded object gets four fields and a link five, the picture last in each.
        QByteArrayList fields{pObject->IsLink() ? "link" : "embed",
                              pObject->Class().strClsid.toLatin1()};
        if (pObject->IsLink())
            fields << pObject->File().toUtf8().toBase64() << pObject->Item().toUtf8().toBase64();
        else
            fields << pObject->NativeData().toBase64();
        fields << pObject->Picture().toBase64();
        file.write(fields.join(' ') + "\n");
    }
    return file.commit();
}

bool ContainerWindow::OpenDocument(const QString& strPath) {
    QFile file(strPath);
    if (!file.exists()) {
        // A new document that Save writes under this name.
        m_objects.clear();
        m_strPath = strPath;
        UpdateTitle();
        m_pPage->Relayout();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Fail("Cannot read " + strPath + ".");
        return false;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Checked before anything is cleared, so a wrong file leaves the open document in place.
    if (lines.isEmpty() || lines[0] != kMagic) {
        Fail(strPath + " is not a container document.");
        return false;
    }
    m_objects.clear();
    m_strPath = strPath;
    QStringList errors;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(' ');
        ObjectClass cls;
        // Passes over short lines, such as the empty one after the final line break, and classes
        // that are not registered.
        if (fields.size() < 4 || !Registry().Find(QString::fromLatin1(fields[1]), cls))
            continue;
        auto pObject = std::make_unique<EmbeddedObject>(cls);
        // Set before the object is loaded, so that one whose loading fails still has its saved
        // picture to show.
        pObject->SetPicture(QByteArray::fromBase64(fields.last()));
        QString strError;
        const bool bLink = fields[0] == "link" && fields.size() >= 5;
        const bool bDone =
            bLink
                ? pObject->BindLink(QString::fromUtf8(QByteArray::fromBase64(fields[2])),
                                    QString::fromUtf8(QByteArray::fromBase64(fields[3])), strError)
                : pObject->Load(QByteArray::fromBase64(fields[2]), strError);
        if (!bDone)
            errors << strError;
        Add(std::move(pObject));
    }
    // Add has selected each object and marked the document as modified; both are undone once the
    // loop is over.
    m_nSelected = -1;
    SetModified(false);
    if (!errors.isEmpty())
        Fail(errors.join('\n'));
    return true;
}

void ContainerWindow::Save() {
    if (m_strPath.isEmpty()) {
        SaveAs();
        return;
    }
    if (!WriteDocument(m_strPath)) {
        Fail("Cannot write " + m_strPath + ".");
        return;
    }
    SetModified(false);
}

void ContainerWindow::SaveAs() {
    const QString strPath =
        QFileDialog::getSaveFileName(this, "Save As", m_strPath, "Container documents (*.vcd)");
    if (strPath.isEmpty())
        return;
    // The name notes becomes notes.vcd, while notes.txt is kept. The path is set before Save,
    // which would otherwise come back here for a name.
    m_strPath = QFileInfo(strPath).suffix().isEmpty() ? strPath + ".vcd" : strPath;
    UpdateTitle();
    Save();
}

void ContainerWindow::Open() {
    if (!SaveModified())
        return;
    const QString strPath =
        QFileDialog::getOpenFileName(this, "Open", m_strPath, "Container documents (*.vcd)");
    if (!strPath.isEmpty())
        OpenDocument(strPath);
}
