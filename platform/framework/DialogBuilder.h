#pragma once
// Makes the controls of a dialog template on the dialog's widget: each
// control's widget at its place in pixels, its window object, its
// notifications to the dialog, the tab order of the template, the groups
// of radio buttons and the mnemonics of static texts.

#include "platform/framework/DialogTemplate.h"
#include "platform/framework/WinUser.h"

#include <memory>
#include <vector>

class CWnd;
class QButtonGroup;
class QWidget;

class CDialogBuilder {
public:
    // The base units are the pixels of four dialog units across and eight down.
    CDialogBuilder(CWnd* pDialog, int nBaseUnitX, int nBaseUnitY);

    std::vector<std::unique_ptr<CWnd>> Build(std::span<const DialogItemResource> items);

private:
    std::unique_ptr<CWnd> MakeControl(const DialogItemResource& item, QWidget* pParent);
    QWidget* MakeButton(const DialogItemResource& item, QWidget* pParent);
    QWidget* MakeEdit(const DialogItemResource& item, QWidget* pParent);
    QWidget* MakeStatic(const DialogItemResource& item, QWidget* pParent);
    static void Notify(HWND hDialog, QWidget* pWidget, UINT nID, UINT nCode);
    void LinkMnemonics(const std::vector<QWidget*>& widgets,
                       std::span<const DialogItemResource> items) const;

    CWnd* m_pDialog;
    int m_nBaseUnitX;
    int m_nBaseUnitY;
    QButtonGroup* m_pRadioGroup = nullptr;
};
