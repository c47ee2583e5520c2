#pragma once
// The class factory of one document type: binds a class identifier to a
// template so that containers can create documents of that type.

#include "platform/ole/OleObjectFactory.h"

class CDocTemplate;

class COleTemplateServer : public COleObjectFactory {
public:
    COleTemplateServer();

    void ConnectTemplate(REFCLSID clsid, CDocTemplate* pDocTemplate, BOOL bMultiInstance);
    // Writes the server entries of the bound type (registration comes with the
    // registration database; for now the request is recorded).
    void UpdateRegistry(OLE_APPTYPE nAppType = OAT_INPLACE_SERVER);

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    BOOL IsMultiInstance() const { return m_bMultiInstance; }
    // The application type last asked for by UpdateRegistry, -1 before.
    int GetRegisteredAppType() const { return m_nRegisteredAppType; }

private:
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bMultiInstance = FALSE;
    int m_nRegisteredAppType = -1;
};
