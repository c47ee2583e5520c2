#pragma once
// Where a print job stands: outside a document, inside one, or inside a
// page of it. The calls that move it on fail when they come out of order,
// as StartDoc, StartPage, EndPage and EndDoc did on the old devices.

class CPrintJobState {
public:
    bool InDoc() const { return m_bInDoc; }
    bool InPage() const { return m_bInPage; }
    // The number of the page begun last, from 1; 0 before the first.
    int PageNumber() const { return m_nPage; }

    bool CanStartDoc() const { return !m_bInDoc; }
    void StartDoc() {
        m_bInDoc = true;
        m_nPage = 0;
    }
    bool CanStartPage() const { return m_bInDoc && !m_bInPage; }
    void StartPage() {
        m_bInPage = true;
        ++m_nPage;
    }
    bool EndPage() {
        if (!m_bInPage)
            return false;
        m_bInPage = false;
        return true;
    }
    bool EndDoc() {
        if (!m_bInDoc)
            return false;
        m_bInDoc = m_bInPage = false;
        return true;
    }

private:
    bool m_bInDoc = false;
    bool m_bInPage = false;
    int m_nPage = 0;
};
