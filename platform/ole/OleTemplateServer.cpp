/*
 * Turns a container's requests into documents of one bound template and hands back the item that
 * stands for each. ConnectTemplate must come first: without a template UpdateRegistry writes
 * nothing and no document can be created or opened. New and loaded objects both start in
 * CreateEmbeddedDocument, while a link first looks for a document already open under its path and
 * opens the file only if there is none. Failures come back as a null item with an error name in
 * strError.
 */
#include "platform/ole/OleTemplateServer.h"

#include "platform/framework/Archive.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/EditView.h"
#include "platform/framework/Exception.h"
#include "platform/framework/WinApp.h"
#include "platform/ole/ClassIdText.h"
#include "platform/ole/MemFile.h"
#include "platform/ole/ObjectProtocol.h"
#include "platform/ole/ObjectServer.h"
#include "platform/ole/OleServerDoc.h"
#include "platform/ole/OleServerItem.h"
#include "platform/system/DosPath.h"
#include "platform/system/File.h"
#include "platform/system/ModuleFileName.h"
#include "platform/system/RegistrationDatabase.h"

#include <cstring>

namespace {

void SetRegKey(const CString& strKey, const CString& strValue) {
    RegSetValue(HKEY_CLASSES_ROOT, strKey, REG_SZ, strValue,
                static_cast<DWORD>(std::strlen(strValue)));
}

} // namespace

COleTemplateServer::COleTemplateServer() = default;

void COleTemplateServer::ConnectTemplate(REFCLSID clsid, CDocTemplate* pDocTemplate,
                                         BOOL bMultiInstance) {
    m_clsid = clsid;
    // The pointer is kept and never deleted by this class, so the template must outlive its use
    // here.
    m_pDocTemplate = pDocTemplate;
    m_bMultiInstance = bMultiInstance;
}

// The entries come from the type's registry type id and name, its new-file
// name and the class identifier.
void COleTemplateServer::UpdateRegistry(OLE_APPTYPE nAppType) {
    if (m_pDocTemplate == nullptr)
        return;
    CString strTypeId, strTypeName, strUserName;
    // The type id is the one string that must exist, as it names the registry key. The others fall
    // back in turn: with only the id "Foo.Doc" given, the type name and the user name both become
    // "Foo.Doc".
    if (!m_pDocTemplate->GetDocString(strTypeId, CDocTemplate::regFileTypeId) ||
        strTypeId.IsEmpty())
        return;
    if (!m_pDocTemplate->GetDocString(strTypeName, CDocTemplate::regFileTypeName))
        strTypeName = strTypeId;
    if (!m_pDocTemplate->GetDocString(strUserName, CDocTemplate::fileNewName) ||
        strUserName.IsEmpty())
        strUserName = strTypeName;
    char szPath[260];
    GetModuleFileName(AfxGetApp() ? AfxGetApp()->m_hInstance : nullptr, szPath, sizeof szPath);
    const CString strClsid = StringFromCLSID(m_clsid);
    const CString strClassKey = "CLSID\\" + strClsid;

    SetRegKey(strTypeId, strTypeName);
    SetRegKey(strTypeId + "\\CLSID", strClsid);
    SetRegKey(strTypeId + "\\protocol\\StdFileEditing\\server", CString(szPath));
    SetRegKey(strTypeId + "\\protocol\\StdFileEditing\\verb\\0", "&Edit");
    SetRegKey(strTypeId + "\\Insertable", "");
    SetRegKey(strClassKey, strTypeName);
    SetRegKey(strClassKey + "\\ProgID", strTypeId);
    SetRegKey(strClassKey + "\\AuxUserType\\2", strUserName);
    // The switch follows the module path, so a server started from this entry can tell that a
    // container launched it.
    SetRegKey(strClassKey + "\\LocalServer", CString(szPath) + " /Embedding");
    SetRegKey(strClassKey + "\\Insertable", "");
    SetRegKey(strClassKey + "\\verb\\0", "&Edit,0,2");
    SetRegKey(strClassKey + "\\verb\\1", "&Open,0,2");
    SetRegKey(strClassKey + "\\BusName", kBusNamePrefix + HexFromCLSID(m_clsid));
    if (nAppType == OAT_INPLACE_SERVER)
        SetRegKey(strClassKey + "\\InPlaceServer", "");
}

COleServerDoc* COleTemplateServer::CreateEmbeddedDocument() {
    if (m_pDocTemplate == nullptr)
        return nullptr;
    // A null path asks the template for a new document and FALSE keeps it from being shown. The
    // cast gives nullptr when the template's documents are not server documents.
    auto* pDoc = dynamic_cast<COleServerDoc*>(m_pDocTemplate->OpenDocumentFile(nullptr, FALSE));
    if (pDoc)
        pDoc->KeepOutOfSight();
    return pDoc;
}

COleServerDoc* COleTemplateServer::FindOpenDocument(LPCSTR lpszPathName) const {
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return nullptr;
    // All the application's templates are searched, not just the bound one. The first that reports
    // the path as open decides the result, which is nullptr if its document is not a server
    // document.
    for (CDocTemplate* pTemplate : pApp->GetTemplates()) {
        CDocument* pDoc = nullptr;
        if (pTemplate->MatchDocType(lpszPathName, pDoc) == CDocTemplate::yesAlreadyOpen)
            return dynamic_cast<COleServerDoc*>(pDoc);
    }
    return nullptr;
}

COleServerItem* COleTemplateServer::OnCreateObject(CString& strError) {
    COleServerDoc* pDoc = CreateEmbeddedDocument();
    COleServerItem* pItem = pDoc ? pDoc->GetEmbeddedItem() : nullptr;
    if (pItem == nullptr) {
        strError = kErrorFailed;
        // Without an item no container could ever hold the hidden document, so it is closed at
        // once.
        if (pDoc)
            pDoc->OnCloseDocument();
    }
    return pItem;
}

// The data is read as the document reads a file; what the document would
// refuse with a message (too large) is refused here without one, because
// no user is waiting at a dialog for a container's call.
COleServerItem* COleTemplateServer::OnLoadObject(const std::string& strData, CString& strError) {
    // Set before anything is tried, so every failure below reports it, and it stays set on success
    // too. Callers must judge by the returned pointer, not by strError.
    strError = kErrorBadData;
    if (strData.size() > static_cast<size_t>(CEditView::nMaxSize))
        return nullptr;
    COleServerDoc* pDoc = CreateEmbeddedDocument();
    if (pDoc == nullptr)
        return nullptr;
    try {
        CMemFile file(strData);
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = pDoc;
        pDoc->Serialize(ar);
    } catch (CException* e) {
        e->Delete();
        pDoc->OnCloseDocument();
        return nullptr;
    } catch (CFileException* e) {
        delete e;
        pDoc->OnCloseDocument();
        return nullptr;
    }
    // The content now equals what the container supplied, so there is nothing to save yet.
    pDoc->SetModifiedFlag(FALSE);
    COleServerItem* pItem = pDoc->GetEmbeddedItem();
    if (pItem == nullptr)
        pDoc->OnCloseDocument();
    return pItem;
}

COleServerItem* COleTemplateServer::OnBindLink(LPCSTR lpszFile, LPCSTR lpszItem,
                                               CString& strError) {
    // The path is made full first, so that the search among open documents and the test on disk
    // use the same name.
    const CString strPath = AfxFullPath(lpszFile);
    COleServerDoc* pDoc = FindOpenDocument(strPath);
    if (pDoc == nullptr) {
        if (!CFile::Exists(strPath)) {
            strError = kErrorFileNotFound;
            return nullptr;
        }
        pDoc = m_pDocTemplate
                   ? dynamic_cast<COleServerDoc*>(m_pDocTemplate->OpenDocumentFile(strPath, FALSE))
                   : nullptr;
        if (pDoc == nullptr) {
            strError = kErrorFailed;
            return nullptr;
        }
        // Only a document opened here is marked and hidden. One that was already open keeps its
        // window and its own lifetime when the link goes.
        pDoc->m_bOpenedForLink = TRUE;
        pDoc->KeepOutOfSight();
    }
    COleServerItem* pItem = pDoc->GetLinkedItem(lpszItem);
    if (pItem == nullptr)
        strError = kErrorNoSuchObject;
    return pItem;
}

BOOL COleTemplateServer::IsFactoryOf(const COleServerDoc* pDoc) const {
    return pDoc != nullptr && m_pDocTemplate != nullptr && pDoc->GetDocTemplate() == m_pDocTemplate;
}
