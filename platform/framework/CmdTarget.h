#pragma once
// Command targets and their message maps. A message map is an ordered table:
// a class's entries come before its base class's, and the first entry that
// matches a message or command wins.

#include "platform/framework/Object.h"
#include "platform/framework/WinUser.h"

class CCmdTarget;
class CCmdUI;

// Notification codes of OnCmdMsg: a command, or the question whether it is enabled.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

// What one call of a message-map entry receives.
struct AFX_MSGCALL {
    UINT nID;
    int nCode;
    WPARAM wParam;
    LPARAM lParam;
    void* pExtra;
};
using AFX_PMSG = LRESULT (*)(CCmdTarget* pTarget, const AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // WM_COMMAND for commands and notifications, else the window message
    int nCode;     // CN_COMMAND, CN_UPDATE_COMMAND_UI or a control's notification code
    UINT nID;      // the first command or control id
    UINT nLastID;  // the last id of a range (nID for a single id)
    AFX_PMSG pfn;  // nullptr ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)(); // nullptr for the root
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Where a command would go, found without calling it.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
    AFX_PMSG pfn = nullptr;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Looks the command up in this object's message map and calls the first
    // handler that matches. With pHandlerInfo the handler is only found.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The first entry of the maps for a window message (not WM_COMMAND), or nullptr.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage) const;

    // The wait cursor shown during long commands.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

// The entries are lambdas inside a member function of the class, so they may
// call its protected handlers and name a base class's handler explicitly
// (ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew) calls exactly that one).
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        using ThisClass = theClass;                                                                \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, 0, nullptr }                                                                        \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, _messageEntries};      \
    return &messageMap;                                                                            \
    }

#define AFX_THIS(p) static_cast<ThisClass*>(p)

#define ON_COMMAND(id, memberFxn)                                                                  \
    {WM_COMMAND, CN_COMMAND, (id), (id), [](CCmdTarget* p, const AFX_MSGCALL&) -> LRESULT {        \
         AFX_THIS(p)->memberFxn();                                                                 \
         return TRUE;                                                                              \
     }},

#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                    \
    {WM_COMMAND, CN_COMMAND, (id), (idLast), [](CCmdTarget* p, const AFX_MSGCALL& c) -> LRESULT {  \
         AFX_THIS(p)->memberFxn(c.nID);                                                            \
         return TRUE;                                                                              \
     }},

// A command handler that returns BOOL: FALSE lets the command go on to the next target.
#define ON_COMMAND_EX(id, memberFxn)                                                               \
    {WM_COMMAND, CN_COMMAND, (id), (id), [](CCmdTarget* p, const AFX_MSGCALL& c) -> LRESULT {      \
         return AFX_THIS(p)->memberFxn(c.nID);                                                     \
     }},

#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                 \
    {WM_COMMAND, CN_COMMAND, (id), (idLast), [](CCmdTarget* p, const AFX_MSGCALL& c) -> LRESULT {  \
         return AFX_THIS(p)->memberFxn(c.nID);                                                     \
     }},

#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                        \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (id), (id),                                                 \
     [](CCmdTarget* p, const AFX_MSGCALL& c) -> LRESULT {                                          \
         AFX_THIS(p)->memberFxn(static_cast<CCmdUI*>(c.pExtra));                                   \
         return TRUE;                                                                              \
     }},

#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                          \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (id), (idLast),                                             \
     [](CCmdTarget* p, const AFX_MSGCALL& c) -> LRESULT {                                          \
         AFX_THIS(p)->memberFxn(static_cast<CCmdUI*>(c.pExtra));                                   \
         return TRUE;                                                                              \
     }},

// A notification from a child control (WM_COMMAND with the control's id and code).
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                     \
    {WM_COMMAND, static_cast<int>(wNotifyCode), (id), (id),                                        \
     [](CCmdTarget* p, const AFX_MSGCALL&) -> LRESULT {                                            \
         AFX_THIS(p)->memberFxn();                                                                 \
         return TRUE;                                                                              \
     }},
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)

// A window message with its raw parameters: LRESULT memberFxn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                             \
    {(message), 0, 0, 0, [](CCmdTarget* p, const AFX_MSGCALL& c) -> LRESULT {                      \
         return AFX_THIS(p)->memberFxn(c.wParam, c.lParam);                                        \
     }},

#define AFX_ON_WM(message, call)                                                                   \
    {(message), 0, 0, 0,                                                                           \
     [](CCmdTarget* p, [[maybe_unused]] const AFX_MSGCALL& c) -> LRESULT { call; }},

#define ON_WM_CREATE()                                                                             \
    AFX_ON_WM(WM_CREATE, return AFX_THIS(p)->OnCreate(reinterpret_cast<LPCREATESTRUCT>(c.lParam)))
// void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
#define ON_WM_ACTIVATE()                                                                           \
    AFX_ON_WM(WM_ACTIVATE, AFX_THIS(p)->OnActivate(static_cast<UINT>(c.wParam), nullptr, FALSE);   \
              return 0)
#define ON_WM_SIZE()                                                                               \
    AFX_ON_WM(WM_SIZE, AFX_THIS(p)->OnSize(static_cast<UINT>(c.wParam),                            \
                                           static_cast<INT16>(LOWORD(c.lParam)),                   \
                                           static_cast<INT16>(HIWORD(c.lParam)));                  \
              return 0)
#define ON_WM_CLOSE() AFX_ON_WM(WM_CLOSE, AFX_THIS(p)->OnClose(); return 0)
#define ON_WM_DESTROY() AFX_ON_WM(WM_DESTROY, AFX_THIS(p)->OnDestroy(); return 0)
#define ON_WM_TIMER()                                                                              \
    AFX_ON_WM(WM_TIMER, AFX_THIS(p)->OnTimer(static_cast<UINT>(c.wParam)); return 0)
#define ON_WM_RBUTTONDOWN()                                                                        \
    AFX_ON_WM(WM_RBUTTONDOWN,                                                                      \
              AFX_THIS(p)->OnRButtonDown(static_cast<UINT>(c.wParam),                              \
                                         CPoint(static_cast<INT16>(LOWORD(c.lParam)),              \
                                                static_cast<INT16>(HIWORD(c.lParam))));            \
              return 0)
#define ON_WM_DROPFILES()                                                                          \
    AFX_ON_WM(WM_DROPFILES, AFX_THIS(p)->OnDropFiles(reinterpret_cast<HDROP>(c.wParam)); return 0)
#define ON_WM_SYSCOLORCHANGE()                                                                     \
    AFX_ON_WM(WM_SYSCOLORCHANGE, AFX_THIS(p)->OnSysColorChange(); return 0)
#define ON_WM_PAINT() AFX_ON_WM(WM_PAINT, AFX_THIS(p)->OnPaint(); return 0)
// BOOL OnEraseBkgnd(CDC*): TRUE when the background needs no erasing.
#define ON_WM_ERASEBKGND()                                                                         \
    AFX_ON_WM(WM_ERASEBKGND,                                                                       \
              return AFX_THIS(p)->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam))))
