#pragma once
// Class factories: each makes objects of one class identifier for containers.

#include "platform/framework/CmdTarget.h"
#include "platform/ole/OleTypes.h"

class COleObjectFactory : public CCmdTarget {
public:
    COleObjectFactory();
    ~COleObjectFactory() override;

    REFCLSID GetClassID() const { return m_clsid; }
    BOOL IsRegistered() const { return m_bRegistered; }

    // Makes every factory available to containers; TRUE when all were.
    static BOOL RegisterAll();
    static void RevokeAll();

protected:
    CLSID m_clsid{};
    BOOL m_bRegistered = FALSE;
};
