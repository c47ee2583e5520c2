#pragma once
// The device of print preview: it measures, answers capabilities and
// escapes as the printer does, and draws on the painter of the preview page
// being made, or nowhere while no page is being made.

#include "platform/gdi/GdiDevice.h"

class CPreviewDevice : public CGdiDevice {
public:
    // The printer's device stays its owner's and must outlive this one.
    explicit CPreviewDevice(CGdiDevice* pPrinter) : m_pPrinter(pPrinter) {}

    void SetPainter(QPainter* pPainter) { m_pPainter = pPainter; }
    // Lines at least one screen pixel wide at the preview's scale.
    void SetMinLineWidth(int nWidth) { m_nMinLineWidth = nWidth; }
    int GetMinLineWidth() const override { return m_nMinLineWidth; }

    QPainter* AcquirePainter() override { return m_pPainter; }
    QPaintDevice* GetMetricsDevice() override { return m_pPrinter->GetMetricsDevice(); }
    int GetDeviceCaps(int nIndex) const override { return m_pPrinter->GetDeviceCaps(nIndex); }
    int Escape(int nEscape, int nCount, const void* lpInData, void* lpOutData) override {
        return m_pPrinter->Escape(nEscape, nCount, lpInData, lpOutData);
    }

private:
    CGdiDevice* m_pPrinter;
    QPainter* m_pPainter = nullptr;
    int m_nMinLineWidth = 1;
};
