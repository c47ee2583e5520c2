#include "platform/framework/PrintInfo.h"

// A new job covers every page until the view knows how many there are:
// 65535 stands for a count not yet determined. Its print dialog offers all
// pages or a range of them, no selection.
CPrintInfo::CPrintInfo()
    : m_pPD(std::make_unique<CPrintDialog>(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES |
                                                      PD_HIDEPRINTTOFILE | PD_NOSELECTION)) {
    SetMinPage(1);
    SetMaxPage(0xFFFF);
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo() = default;
