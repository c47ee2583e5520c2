// The picture of a 64,000-byte embedded item: drawing it into the SVG
// picture a container asks for, and measuring its extent (the same drawing
// on a clipped screen context), with word wrap off and on.

#include "app/VellumApp.h"
#include "docview/PadDoc.h"
#include "docview/PadView.h"
#include "oleserver/EmbeddedItem.h"

#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string ItemText() {
    std::string text;
    while (text.size() < 64000)
        text += "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    text.resize(64000);
    return text;
}

// One editor with one window holding the text, for all benchmarks; it is
// kept off any session bus.
CPadView* View() {
    static CVellumApp* pApp = [] {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / "vellum-picture-bench";
        std::filesystem::create_directories(dir / "c");
        ::setenv("VELLUM_WINDIR", (dir / "windows").c_str(), 1);
        ::setenv("VELLUM_DRIVE_C", (dir / "c").c_str(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (dir / "no-bus").string()).c_str(), 1);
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
    QApplication::processEvents();
    return pView;
}

CEmbeddedItem* Item(benchmark::State& state) {
    CPadView* pView = View();
    if (pView->GetWordWrap() != state.range(0))
        pView->ApplyWordWrap(static_cast<BOOL>(state.range(0)));
    pView->GetEditCtrl().SetWindowText(CString(ItemText()));
    QApplication::processEvents();
    auto* pDoc = static_cast<CPadDoc*>(pView->GetDocument());
    return static_cast<CEmbeddedItem*>(pDoc->GetEmbeddedItem());
}

void BM_PictureSvg(benchmark::State& state) {
    CEmbeddedItem* pItem = Item(state);
    size_t nBytes = 0;
    for (auto _ : state)
        nBytes = pItem->GetPictureSvg().size();
    state.counters["svg_bytes"] = static_cast<double>(nBytes);
}
BENCHMARK(BM_PictureSvg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Extent(benchmark::State& state) {
    CEmbeddedItem* pItem = Item(state);
    for (auto _ : state) {
        SIZEL size;
        pItem->OnGetExtent(DVASPECT_CONTENT, size);
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(BM_Extent)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
