// The edit view in the running editor with a text at its 65534-byte limit:
// the word-wrap switch (a new control, the text moved, the first paint) and
// one typed character with its repaint.

#include "app/VellumApp.h"
#include "docview/PadView.h"

#include "platform/edit/EditControl.h"
#include "platform/edit/EditWidget.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Runs the whole editor inside the benchmark process and times two actions on its active view.
// View() starts the editor on its first call and uses the same one afterwards, so text and
// word-wrap state carry over between benchmarks. Each one therefore sets its own text, and the
// keystroke benchmark also sets the wrap mode it was asked for. main must create the QApplication
// before any of this, since the editor's windows depend on it.
std::string FullText() {
    std::string text;
    while (text.size() < 65534)
        text += "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    text.resize(65534);
    return text;
}

// One editor with one window holding the full text, for all benchmarks.
CPadView* View() {
    static CVellumApp* pApp = [] {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / "vellum-view-bench";
        std::filesystem::create_directories(dir / "c");
        ::setenv("VELLUM_WINDIR", (dir / "windows").c_str(), 1);
        ::setenv("VELLUM_DRIVE_C", (dir / "c").c_str(), 1);
        auto* pNew = new CVellumApp;
        pNew->SetExeName("VELLUM");
        pNew->SetCommandLine("");
        pNew->m_nCmdShow = SW_SHOWNORMAL;
        pNew->InitApplication();
        pNew->InitInstance();
        return pNew;
    }();
    auto* pMain = static_cast<CMDIFrameWnd*>(pApp->m_pMainWnd);
    auto* pView = static_cast<CPadView*>(pMain->MDIGetActive()->GetActiveView());
    // Handles events still waiting from start-up, so that they are not counted in the caller's
    // timing.
    QApplication::processEvents();
    return pView;
}

void BM_WordWrapSwitch(benchmark::State& state) {
    CPadView* pView = View();
    pView->GetEditCtrl().SetWindowText(CString(FullText()));
    for (auto _ : state) {
        // Toggling makes each iteration a real change, in alternate directions.
        pView->ApplyWordWrap(!pView->GetWordWrap());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WordWrapSwitch)->Unit(benchmark::kMillisecond);

void BM_KeystrokeWithRepaint(benchmark::State& state) {
    CPadView* pView = View();
    if (pView->GetWordWrap() != state.range(0))
        pView->ApplyWordWrap(static_cast<BOOL>(state.range(0)));
    // Leaves 534 bytes below the limit, so the typed character fits.
    pView->GetEditCtrl().SetWindowText(CString(FullText().substr(0, 65000)));
    pView->GetEditCtrl().SetSel(32000, 32000);
    // Fetched after the wrap mode is set, because a switch replaces the control.
    EditWidget* pWidget = pView->GetEditCtrl().GetControl()->editWidget();
    pWidget->setFocus();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(pWidget, &press);
        pWidget->viewport()->repaint();
        state.PauseTiming();
        // Takes the character out again, untimed; otherwise the text would grow to its limit after
        // 534 keystrokes.
        pView->GetEditCtrl().Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeystrokeWithRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
