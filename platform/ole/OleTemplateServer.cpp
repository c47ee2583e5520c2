#include "platform/ole/OleTemplateServer.h"

COleTemplateServer::COleTemplateServer() = default;

void COleTemplateServer::ConnectTemplate(REFCLSID clsid, CDocTemplate* pDocTemplate,
                                         BOOL bMultiInstance) {
    m_clsid = clsid;
    m_pDocTemplate = pDocTemplate;
    m_bMultiInstance = bMultiInstance;
}

// The registration database that will hold the server entries comes later;
// the request is kept so that start-up can be checked.
void COleTemplateServer::UpdateRegistry(OLE_APPTYPE nAppType) {
    m_nRegisteredAppType = nAppType;
}
