#pragma once
// The document window, and the program-wide show state of new document
// windows: 1 normal, 3 maximized.

#include "platform/framework/MDIChildWnd.h"

extern INT16 g_nShowCmd;
extern INT16 g_nShowCmdLoaded;

void LoadShowCmd();
void SaveShowCmd();

class CPadFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CPadFrame)
public:
    CPadFrame();
    ~CPadFrame() override;

    void ActivateFrame(int nCmdShow = -1) override;

protected:
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
