#include "platform/ole/OleObjectFactory.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<COleObjectFactory*>& Factories() {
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

// Containers reach the factories through the server channel, which comes
// later; until then registering marks each factory as available.
BOOL COleObjectFactory::RegisterAll() {
    for (COleObjectFactory* pFactory : Factories())
        pFactory->m_bRegistered = TRUE;
    return TRUE;
}

void COleObjectFactory::RevokeAll() {
    for (COleObjectFactory* pFactory : Factories())
        pFactory->m_bRegistered = FALSE;
}
