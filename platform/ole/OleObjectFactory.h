#pragma once
// Class factories: each makes objects of one class identifier for
// containers. On the bus a factory is a bus name of its own, claimed by
// RegisterAll and given up by RevokeAll.

#include "platform/framework/CmdTarget.h"
#include "platform/ole/OleTypes.h"
#include "platform/system/CString.h"

#include <string>
#include <vector>

class COleServerDoc;
class COleServerItem;

class COleObjectFactory : public CCmdTarget {
public:
    COleObjectFactory();
    ~COleObjectFactory() override;

    REFCLSID GetClassID() const { return m_clsid; }
    BOOL IsRegistered() const { return m_bRegistered; }

    // Makes every factory available to containers; TRUE when all were.
    static BOOL RegisterAll();
    static void RevokeAll();
    static const std::vector<COleObjectFactory*>& GetFactories();
    // The factory whose class identifier's 32 hexadecimal digits are given.
    static COleObjectFactory* FindByHex(const CString& strHex);
    // The factory that makes documents like this one.
    static COleObjectFactory* FindForDocument(const COleServerDoc* pDoc);

    // What containers ask of the factory; each gives the object or nullptr
    // with the reason (one of the protocol's error names) in strError.
    virtual COleServerItem* OnCreateObject(CString& strError);
    virtual COleServerItem* OnLoadObject(const std::string& strData, CString& strError);
    virtual COleServerItem* OnBindLink(LPCSTR lpszFile, LPCSTR lpszItem, CString& strError);
    // TRUE when the factory makes this document's kind.
    virtual BOOL IsFactoryOf(const COleServerDoc* pDoc) const;

protected:
    CLSID m_clsid{};
    BOOL m_bRegistered = FALSE;
};
