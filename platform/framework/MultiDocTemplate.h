#pragma once
// A document type whose documents each get their own document window.

#include "platform/framework/DocTemplate.h"

#include <vector>

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // docName followed by the number of the type's next untitled document, from 1.
    void SetDefaultTitle(CDocument* pDocument) override;

    // The menu shown while a document window of this type is active.
    UINT m_nIDMenuShared;

protected:
    std::vector<CDocument*> m_docList;
    UINT m_nUntitledCount = 0;
};
