#pragma once
// The class factory of one document type: binds a class identifier to a
// template so that containers can create documents of that type, and
// writes the type's server entries into the registration database.

#include "platform/ole/OleObjectFactory.h"

class CDocTemplate;

class COleTemplateServer : public COleObjectFactory {
public:
    COleTemplateServer();

    void ConnectTemplate(REFCLSID clsid, CDocTemplate* pDocTemplate, BOOL bMultiInstance);
    // Writes the server entries of the bound type: its class name, the
    // server command with "/Embedding", the verbs, insertable, the in-place
    // flag for OAT_INPLACE_SERVER and the factory's bus name. A failed
    // write is not reported.
    void UpdateRegistry(OLE_APPTYPE nAppType = OAT_INPLACE_SERVER);

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    BOOL IsMultiInstance() const { return m_bMultiInstance; }

    COleServerItem* OnCreateObject(CString& strError) override;
    COleServerItem* OnLoadObject(const std::string& strData, CString& strError) override;
    COleServerItem* OnBindLink(LPCSTR lpszFile, LPCSTR lpszItem, CString& strError) override;
    BOOL IsFactoryOf(const COleServerDoc* pDoc) const override;

private:
    // A new untitled document for a container, not shown to the user.
    COleServerDoc* CreateEmbeddedDocument();
    // The open document with this path, if any.
    COleServerDoc* FindOpenDocument(LPCSTR lpszPathName) const;

    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bMultiInstance = FALSE;
};
