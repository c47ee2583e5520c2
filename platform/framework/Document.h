#pragma once
// A document: the data behind one or more views, with its title, path,
// modified flag, and the public call -> virtual On... hook -> Do... work
// layering of new, open, save and close.

#include "platform/framework/CmdTarget.h"
#include "platform/framework/Position.h"
#include "platform/system/CString.h"
#include "platform/system/FileIdentity.h"

#include <vector>

class CView;
class CDocTemplate;
class CFrameWnd;
class CArchive;
class CException;
class CFileException;

class CReplaceFile;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Sets the full path, the title (the file's name) and adds the path to the recent-file list.
    virtual void SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    virtual void OnChangedViewList();
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCSTR lpszPathName);
    // Closes every frame of the document's views, then destroys the document.
    virtual void OnCloseDocument();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // "Save Changes to %1?": TRUE when the document may be closed.
    virtual BOOL SaveModified();
    // Shows the message for a failed load or save; e is nullptr for a failure without a file error.
    virtual void ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving,
                                         UINT nIDPDefault);
    void ReportFileException(LPCSTR lpszPathName, const CFileException* e, BOOL bSaving);

    // Writes the document as it would be saved into a recovery file, with
    // no message; FALSE when it could not be written whole.
    BOOL SaveRecoveryFile(LPCSTR lpszFileName);
    // Takes the text kept in a recovery file. The document keeps lpszPathName
    // (empty for one that had no file) and counts as modified: nothing goes to
    // that file until the user saves.
    BOOL OnRecoverDocument(LPCSTR lpszFileName, LPCSTR lpszPathName);
    // Saves under the name (nullptr: ask for one); bReplace makes it the document's path.
    virtual BOOL DoSave(LPCSTR lpszPathName, BOOL bReplace = TRUE);
    BOOL DoFileSave();

    BOOL m_bAutoDelete = TRUE;
    BOOL m_bEmbedded = FALSE;

protected:
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;
    BOOL m_bModified = FALSE;

private:
    // Whether the file its path leads to now may be written, when that is
    // another file than the one the document was read from or saved to.
    BOOL ConfirmSaveOverOtherFile(LPCSTR lpszPathName, const CFileIdentity& now) const;
    BOOL WriteAndCommit(CReplaceFile& file, LPCSTR lpszPathName, BOOL bReport);

    // The file the document was read from or last saved to.
    CFileIdentity m_fileIdentity;

    friend class CDocTemplate;
};
