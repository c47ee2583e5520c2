#include "ContainerWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScrollArea>
#include <QSvgRenderer>

namespace {
const char kEmbedSource[] = "application/x-compound-embed-source";
const char kLinkSource[] = "application/x-compound-link-source";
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
            painter.setPen(QPen(pObject->IsConnected() ? Qt::darkGray : Qt::red,
                                nIndex == m_pWindow->Selected() ? 3 : 1,
                                pObject->IsLink() ? Qt::DashLine : Qt::SolidLine));
            painter.drawRect(rect.adjusted(-2, -2, 1, 1));
            y += rect.height() + kGap;
            ++nIndex;
        }
    }
    void mousePressEvent(QMouseEvent* pEvent) override {
        m_pWindow->Select(IndexAt(pEvent->pos()));
    }
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override {
        m_pWindow->Select(IndexAt(pEvent->pos()));
        m_pWindow->ShowSelected(0);
    }

private:
    int IndexAt(QPoint pt) const {
        int y = kGap;
        int nIndex = 0;
        for (const auto& pObject : m_pWindow->Objects()) {
            if (QRect(QPoint(kGap, y), pObject->PixelSize()).adjusted(-2, -2, 2, 2).contains(pt))
                return nIndex;
            y += pObject->PixelSize().height() + kGap;
            ++nIndex;
        }
        return -1;
    }
    ContainerWindow* m_pWindow;
};

ContainerWindow::ContainerWindow() : m_pPage(new ObjectPage(this)) {
    auto* pScroll = new QScrollArea;
    pScroll->setWidget(m_pPage);
    pScroll->setWidgetResizable(true);
    setCentralWidget(pScroll);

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
    UpdateTitle();
}

ContainerWindow::~ContainerWindow() = default;

void ContainerWindow::UpdateTitle() {
    setWindowTitle((m_strPath.isEmpty() ? QString("Untitled") : m_strPath) + " - Vellum Container");
}

// The message also goes to the program's error output, for a log.
void ContainerWindow::Fail(const QString& strMessage) {
    qWarning("%s", qPrintable(strMessage));
    QMessageBox::warning(this, "Vellum Container", strMessage);
}

void ContainerWindow::Select(int nIndex) {
    m_nSelected = nIndex;
    m_pPage->update();
}

void ContainerWindow::Add(std::unique_ptr<EmbeddedObject> pObject) {
    connect(pObject.get(), &EmbeddedObject::Changed, this, [this] { m_pPage->Relayout(); });
    m_objects.push_back(std::move(pObject));
    m_nSelected = int(m_objects.size()) - 1;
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
    QString strError;
    if (!m_objects[m_nSelected]->DoVerb(nVerb, strError))
        Fail("The object cannot be shown: its server is not running.");
}

void ContainerWindow::DeleteSelected() {
    if (m_nSelected < 0 || m_nSelected >= int(m_objects.size()))
        return;
    m_objects.erase(m_objects.begin() + m_nSelected);
    m_nSelected = -1;
    m_pPage->Relayout();
}

// The document: a first line, then one line per object with its fields in base64.
bool ContainerWindow::WriteDocument(const QString& strPath) {
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray(kMagic) + "\n");
    for (const auto& pObject : m_objects) {
        pObject->FetchNativeData();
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
        if (fields.size() < 4 || !Registry().Find(QString::fromLatin1(fields[1]), cls))
            continue;
        auto pObject = std::make_unique<EmbeddedObject>(cls);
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
    m_nSelected = -1;
    UpdateTitle();
    if (!errors.isEmpty())
        Fail(errors.join('\n'));
    return true;
}

void ContainerWindow::Save() {
    if (m_strPath.isEmpty()) {
        SaveAs();
        return;
    }
    if (!WriteDocument(m_strPath))
        Fail("Cannot write " + m_strPath + ".");
}

void ContainerWindow::SaveAs() {
    const QString strPath =
        QFileDialog::getSaveFileName(this, "Save As", m_strPath, "Container documents (*.vcd)");
    if (strPath.isEmpty())
        return;
    m_strPath = strPath;
    UpdateTitle();
    Save();
}

void ContainerWindow::Open() {
    const QString strPath =
        QFileDialog::getOpenFileName(this, "Open", m_strPath, "Container documents (*.vcd)");
    if (!strPath.isEmpty())
        OpenDocument(strPath);
}
