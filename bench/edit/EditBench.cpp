// The edit control with a text at the limit: replacing its text the way the
// word-wrap switch does (a new control, the text, the first paint), and one
// keystroke with the repaint it causes.
#include "platform/edit/EditControl.h"
#include "platform/edit/EditWidget.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr DWORD kEditViewStyle = 0x50B001C4;
constexpr DWORD kWordWrapStyle = kEditViewStyle & ~0x00100080u;
constexpr int kLimit = 65534;

// Lines of about 70 bytes with CR LF breaks, or one line without any.
std::string FullText(bool bLines) {
    const std::string line = "The quick brown fox jumps over the lazy dog, again\tand again.";
    std::string text;
    while (static_cast<int>(text.size()) < kLimit)
        text += bLines ? line + "\r\n" : line + " ";
    text.resize(kLimit);
    if (bLines && text.back() == '\r')
        text.back() = '.';
    return text;
}

void Show(EditControl& edit) {
    edit.widget()->resize(640, 480);
    edit.widget()->show();
    edit.widget()->repaint();
}

void SendKey(QWidget* pWidget, int nKey, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier, text);
    QApplication::sendEvent(pWidget, &press);
}

void BM_NewControlWithFullText(benchmark::State& state) {
    const bool bWrap = state.range(0) != 0;
    const std::string text = FullText(state.range(1) != 0);
    for (auto _ : state) {
        EditControl edit(nullptr, bWrap ? kWordWrapStyle : kEditViewStyle);
        edit.SetText(text);
        Show(edit);
    }
}
BENCHMARK(BM_NewControlWithFullText)
    ->ArgNames({"wrap", "lines"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

// A keystroke in the middle of the text and its repaint; the text is taken
// back outside the measurement so that it stays under the limit.
void BM_KeystrokeWithRepaint(benchmark::State& state) {
    EditControl edit(nullptr, state.range(0) ? kWordWrapStyle : kEditViewStyle);
    edit.SetText(FullText(state.range(1) != 0).substr(0, kLimit - 1));
    Show(edit);
    QWidget* pWidget = edit.editWidget();
    for (auto _ : state) {
        state.PauseTiming();
        edit.SetSel(kLimit / 2, kLimit / 2);
        pWidget->repaint();
        state.ResumeTiming();
        SendKey(pWidget, Qt::Key_X, "x");
        pWidget->repaint();
        state.PauseTiming();
        SendKey(pWidget, Qt::Key_Backspace, {});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeystrokeWithRepaint)
    ->ArgNames({"wrap", "lines"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
