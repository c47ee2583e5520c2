// Printing in the running editor: Quick Print of a 64,000-byte text to the
// PDF printer, and Print Preview from the command to its first page shown.
// The text is the one bench/print/compare.sh gives enscript.

#include "app/VellumApp.h"
#include "docview/PadView.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/PreviewView.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::filesystem::path kDir = std::filesystem::temp_directory_path() / "vellum-print-bench";

// The text to print: the file named by VELLUM_BENCH_TEXT, else lines of
// about 60 bytes up to 64,000 bytes.
std::string Text() {
    if (const char* pszFile = std::getenv("VELLUM_BENCH_TEXT")) {
        std::ifstream in(pszFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string text;
    while (text.size() < 64000)
        text += "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    text.resize(64000);
    return text;
}

// One editor with one document holding the text, for all benchmarks.
CVellumApp* App() {
    static CVellumApp* pApp = [] {
        std::filesystem::remove_all(kDir);
        std::filesystem::create_directories(kDir / "c");
        std::filesystem::create_directories(kDir / "pdf");
        ::setenv("VELLUM_WINDIR", (kDir / "windows").c_str(), 1);
        ::setenv("VELLUM_DRIVE_C", (kDir / "c").c_str(), 1);
        ::setenv("VELLUM_PRINTER", "pdf", 1);
        ::setenv("VELLUM_PDF_DIR", (kDir / "pdf").c_str(), 1);
        std::ofstream(kDir / "c" / "text.txt", std::ios::binary) << Text();
        auto* pNew = new CVellumApp;
        pNew->SetExeName("VELLUM");
        pNew->SetCommandLine((kDir / "c" / "text.txt").c_str());
        pNew->m_nCmdShow = SW_SHOWNORMAL;
        pNew->InitApplication();
        pNew->InitInstance();
        QApplication::processEvents();
        return pNew;
    }();
    return pApp;
}

void Command(UINT nID) {
    App()->m_pMainWnd->SendMessage(WM_COMMAND, nID, 0);
    QApplication::processEvents();
}

// The last job's file is removed before each, so that each takes its name;
// the last one stays, in the folder that VELLUM_PDF_DIR names, to be looked at.
void BM_QuickPrint(benchmark::State& state) {
    App();
    const auto pdf = kDir / "pdf" / "text.txt.pdf";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(pdf);
        state.ResumeTiming();
        Command(ID_FILE_QUICKPRINT);
    }
    state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
}
BENCHMARK(BM_QuickPrint)->Unit(benchmark::kMillisecond);

// From the command to the first page painted on the preview's canvas.
void BM_PrintPreviewToFirstPage(benchmark::State& state) {
    App();
    for (auto _ : state) {
        Command(ID_FILE_PRINT_PREVIEW);
        CPreviewView* pPreview = CPreviewView::GetActive();
        if (pPreview == nullptr) {
            state.SkipWithError("no preview");
            break;
        }
        pPreview->GetWindow()->repaint();
        state.PauseTiming();
        state.counters["pages"] = pPreview->GetNumPages();
        pPreview->OnPreviewClose();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrintPreviewToFirstPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
