/*
 * Keeps one program-wide list of factories, which each factory joins in its constructor and leaves
 * in its destructor. RegisterAll and RevokeAll walk it to claim and give up bus names through
 * CObjectServer, and the lookups search it by class identifier or by document. The base class
 * refuses every request, so a derived factory overrides what it supports.
 */
#include "platform/ole/OleObjectFactory.h"

#include "platform/ole/ClassIdText.h"
#include "platform/ole/ObjectProtocol.h"
#include "platform/ole/ObjectServer.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<COleObjectFactory*>& Factories() {
    // Built on first use, so a factory that is a global object can join whatever the order of
    // initialization.
    static std::vector<COleObjectFactory*> factories;
    return factories;
}
} // namespace

COleObjectFactory::COleObjectFactory() {
    Factories().push_back(this);
}

COleObjectFactory::~COleObjectFactory() {
    std::erase(Factories(), this);
}

// A factory whose name another program holds stays unregistered; the
// others still serve.
BOOL COleObjectFactory::RegisterAll() {
    BOOL bAll = TRUE;
    for (COleObjectFactory* pFactory : Factories()) {
        // A repeated call tries only the factories that are still unregistered.
        if (pFactory->m_bRegistered)
            continue;
        pFactory->m_bRegistered = CObjectServer::Get().RegisterFactory(pFactory);
        // If the second of three fails, the third is still tried and the result is FALSE.
        bAll = bAll && pFactory->m_bRegistered;
    }
    return bAll;
}

void COleObjectFactory::RevokeAll() {
    for (COleObjectFactory* pFactory : Factories())
        if (pFactory->m_bRegistered) {
            CObjectServer::Get().RevokeFactory(pFactory);
            pFactory->m_bRegistered = FALSE;
        }
}

const std::vector<COleObjectFactory*>& COleObjectFactory::GetFactories() {
    return Factories();
}

COleObjectFactory* COleObjectFactory::FindByHex(const CString& strHex) {
    for (COleObjectFactory* pFactory : Factories())
        if (HexFromCLSID(pFactory->m_clsid) == strHex)
            return pFactory;
    return nullptr;
}

COleObjectFactory* COleObjectFactory::FindForDocument(const COleServerDoc* pDoc) {
    for (COleObjectFactory* pFactory : Factories())
        if (pFactory->IsFactoryOf(pDoc))
            return pFactory;
    return nullptr;
}

COleServerItem* COleObjectFactory::OnCreateObject(CString& strError) {
    // CallFactory sends this back as the name of the D-Bus error.
    strError = kErrorFailed;
    return nullptr;
}

COleServerItem* COleObjectFactory::OnLoadObject(const std::string&, CString& strError) {
    strError = kErrorFailed;
    return nullptr;
}

COleServerItem* COleObjectFactory::OnBindLink(LPCSTR, LPCSTR, CString& strError) {
    strError = kErrorFailed;
    return nullptr;
}

BOOL COleObjectFactory::IsFactoryOf(const COleServerDoc*) const {
    return FALSE;
}
