/*
 * Asks the user about each file whose save was cut short, and either puts the earlier contents
 * back or ends that save's journal note.
 */
#include "platform/framework/InterruptedSaves.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/WinApp.h"
#include "platform/system/SaveJournal.h"

namespace {

// The kept contents stay, to be offered again at the next start.
void ReportPutBackFailed(const CString& strFileName) {
    CString strFailed;
    strFailed.LoadString(AFX_IDP_FAILED_IO_ERROR_WRITE);
    AfxMessageBox(AfxFormatString(strFailed, strFileName), MB_ICONEXCLAMATION,
                  AFX_IDP_FAILED_IO_ERROR_WRITE);
}

} // namespace

void AfxRecoverInterruptedSaves() {
    std::vector<CInterruptedSave> saves = CSaveJournal::Recover();
    CString strAsk;
    // Recover has already run by now, so its work is done even when there is nothing to ask or no
    // text to ask with.
    if (saves.empty() || !strAsk.LoadString(AFX_IDP_ASK_TO_PUT_BACK))
        return;
    for (const CInterruptedSave& save : saves) {
        CString strPrompt = AfxFormatString(strAsk, save.strFileName);
        // Any answer but Yes ends the note. A failed put-back is reported without ending it here,
        // and the loop goes on to the next file.
        if (AfxMessageBox(strPrompt, MB_YESNO | MB_ICONQUESTION, AFX_IDP_ASK_TO_PUT_BACK) != IDYES)
            CSaveJournal::End(save.strNote);
        else if (!CSaveJournal::PutBack(save))
            ReportPutBackFailed(save.strFileName);
    }
}
