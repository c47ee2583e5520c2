#pragma once
// The server item that stands for a whole text document (or, in its
// derived link item, a range of it): it draws the text as the view shows
// it, reports the picture's size and hands out the text.

#include "platform/ole/OleServerItem.h"

class CPadDoc;
class CPadView;

class CEmbeddedItem : public COleServerItem {
    DECLARE_DYNAMIC(CEmbeddedItem)
public:
    explicit CEmbeddedItem(CPadDoc* pContainerDoc);

    CPadDoc* GetDocument() const;
    CPadView* GetView() const;

    void Serialize(CArchive& ar) override;
    BOOL OnDraw(CDC* pDC, SIZEL& rSize) override;
    BOOL OnGetExtent(DVASPECT dwDrawAspect, SIZEL& rSize) override;
    BOOL OnRenderFileData(LPFORMATETC lpFormatEtc, CFile* pFile) override;

    // The range in the edit view's text; 0xFFFF stands for the end.
    UINT m_nStartChar;
    UINT m_nEndChar;

protected:
    // The range clipped to the current text length.
    void GetClippedRange(UINT& nStart, UINT& nEnd) const;
    // Writes the range's characters in one write; errors are dropped.
    void WriteRange(CFile* pFile);
};
