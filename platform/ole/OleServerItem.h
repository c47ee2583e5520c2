#pragma once
// A server item: what a container holds of a server document (all of it, or
// a part named by a link). The item draws its picture, reports its extent,
// renders its data formats and writes its native data; the framework puts
// it on the bus when a container asks for it, and passes its notices on.

#include "platform/framework/CmdTarget.h"
#include "platform/ole/OleDataSource.h"
#include "platform/ole/OleTypes.h"
#include "platform/system/CString.h"

#include <string>

class CArchive;
class CDC;
class CFile;
class COleServerDoc;

class COleServerItem : public CCmdTarget {
    DECLARE_DYNAMIC(COleServerItem)
public:
    // The item joins the document's item list; bAutoDelete items go with the document.
    COleServerItem(COleServerDoc* pServerDoc, BOOL bAutoDelete);
    ~COleServerItem() override;

    COleServerDoc* GetDocument() const { return m_pDocument; }
    const CString& GetItemName() const { return m_strItemName; }
    void SetItemName(LPCSTR lpszItemName) { m_strItemName = lpszItemName; }
    // TRUE for an item that stands for a named part (not the document's embedded item).
    BOOL IsLinkedItem() const;
    COleDataSource* GetDataSource() { return &m_dataSource; }

    // The picture, drawn on pDC; rSize receives its size in HIMETRIC.
    virtual BOOL OnDraw(CDC* pDC, SIZEL& rSize) = 0;
    // The picture's size for an aspect; the default knows none.
    virtual BOOL OnGetExtent(DVASPECT nDrawAspect, SIZEL& rSize);
    // A container sets the size; the content aspect's is kept in m_sizeExtent.
    virtual BOOL OnSetExtent(DVASPECT nDrawAspect, const SIZEL& size);
    // Writes a delayed format's data to the file; the default renders nothing.
    virtual BOOL OnRenderFileData(LPFORMATETC lpFormatEtc, CFile* pFile);
    // The verbs: the primary and show verbs show, the open verb opens, hide hides.
    virtual void OnDoVerb(LONG iVerb);
    virtual void OnShow();
    virtual void OnOpen();
    virtual void OnHide();
    // The content changed: the containers holding the item hear of it.
    virtual void OnUpdate(COleServerItem* pSender, LPARAM lHint, CObject* pHint,
                          DVASPECT nDrawAspect);
    // Native data: the item's Serialize, loading or storing.
    void Serialize(CArchive& ar) override;

    // Puts the item on the clipboard with every format rendered now: the
    // plain text, the picture (SVG and PNG), the embed source and, when
    // bIncludeLink is set and the document has a file, the link source.
    void CopyToClipboard(BOOL bIncludeLink = FALSE);

    // The renderings a container asks for.
    std::string GetPictureSvg();
    std::string GetPicturePng();
    // The delayed format's bytes; FALSE when it is not offered or fails.
    BOOL GetFileData(CLIPFORMAT cfFormat, std::string& strData);
    std::string SaveNative();
    // New content for the whole document in the code page's bytes; FALSE
    // for a part's item or data the document refuses.
    BOOL SetDocumentText(const std::string& strAnsi);

    // The size a container gave the item (content aspect), in HIMETRIC;
    // (0, 0) until one is given.
    SIZEL m_sizeExtent;
    BOOL m_bAutoDelete;

private:
    friend class COleServerDoc;
    COleServerDoc* m_pDocument;
    CString m_strItemName;
    COleDataSource m_dataSource;
};
