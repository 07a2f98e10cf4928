// Microbenchmarks: the conversion routines, and one keystroke through the real converter window
// (its three rewrites included) beside the same keystroke into a bare line edit. Runs on Qt's
// offscreen platform unless another is chosen; prints the keystroke ratio at the end.

#include "conversion/conversion.h"
#include "converter/form1.h"
#include "converter/numberfield.h"

#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace zelk;

void BM_hex2dec(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(hex2dec("7FFFFFFF"));
}
BENCHMARK(BM_hex2dec);

void BM_numberOf(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(numberOf("2147483647"));
}
BENCHMARK(BM_numberOf);

void BM_oct2dec(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(oct2dec(17777777777.0));
}
BENCHMARK(BM_oct2dec);

void BM_bin2dec(benchmark::State &state)
{
    const std::string bits(31, '1');
    for (auto _ : state)
        benchmark::DoNotOptimize(bin2dec(bits));
}
BENCHMARK(BM_bin2dec);

void BM_dec2bin(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(dec2bin(2147483647.0));
}
BENCHMARK(BM_dec2bin);

void BM_hexText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(hexText(2147483647.0));
}
BENCHMARK(BM_hexText);

void BM_octText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(octText(2147483647.0));
}
BENCHMARK(BM_octText);

void BM_decimalText(benchmark::State &state)
{
    const double value = static_cast<double>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(decimalText(value));
}
BENCHMARK(BM_decimalText)->Arg(2147483647)->Arg(1LL << 62);

// Alternately types a digit at the end and takes it back with Backspace: every key changes the
// field, and the text keeps its length.
void typeAndTakeBack(benchmark::State &state, QLineEdit *field)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    bool digit = true;
    for (auto _ : state) {
        if (digit)
            QTest::keyClick(field, '1');
        else
            QTest::keyClick(field, Qt::Key_Backspace);
        digit = !digit;
    }
}

void BM_keystrokeIntoZelk(benchmark::State &state)
{
    Form1 form;
    form.show();
    QLineEdit *field = form.findChild<QLineEdit *>(QStringLiteral("Text%1").arg(state.range(0)));
    field->setText(state.range(0) == 4 ? QStringLiteral("101") : QStringLiteral("123"));
    typeAndTakeBack(state, field);
    if (form.locked() || field->text().isEmpty())
        state.SkipWithError("the converter left its working range");
}
BENCHMARK(BM_keystrokeIntoZelk)->ArgName("field")->DenseRange(1, 4);

void BM_keystrokeIntoBareLineEdit(benchmark::State &state)
{
    QWidget window;
    auto *field = new QLineEdit(QStringLiteral("123"), &window);
    window.show();
    typeAndTakeBack(state, field);
}
BENCHMARK(BM_keystrokeIntoBareLineEdit);

// A field filled to the most it holds, then one of the keys a user presses there, alternating
// with the key that undoes it: a digit at the end and Backspace, a digit in the middle and
// Backspace, Home and End. Each key includes the repaint of the window it causes.
enum class FullFieldKey { TypeAtEnd, TypeInMiddle, HomeEnd };

void BM_keystrokeInFullField(benchmark::State &state)
{
    const auto key = static_cast<FullFieldKey>(state.range(1));
    Form1 form;
    form.show();
    auto *field = form.findChild<NumberField *>(QStringLiteral("Text%1").arg(state.range(0)));
    // Full but for the one digit typed: the decimal and binary fields still convert.
    field->setFocus();
    field->selectAll();
    QApplication::clipboard()->setText(QString(field->maxLength() - 1, u'0'));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    field->setCursorPosition(key == FullFieldKey::TypeInMiddle ? field->text().size() / 2
                                                               : field->text().size());
    bool forth = true;
    for (auto _ : state) {
        if (key == FullFieldKey::HomeEnd)
            QTest::keyClick(field, forth ? Qt::Key_Home : Qt::Key_End);
        else if (forth) // a zero in the middle keeps the value in the range
            QTest::keyClick(field, key == FullFieldKey::TypeAtEnd ? '1' : '0');
        else
            QTest::keyClick(field, Qt::Key_Backspace);
        form.repaint();
        forth = !forth;
    }
    if (form.locked() || field->text().size() < field->maxLength() - 1)
        state.SkipWithError("the field did not stay full and converting");
    state.counters["length"] = field->maxLength();
}
BENCHMARK(BM_keystrokeInFullField)
        ->ArgNames({"field", "key"})
        ->ArgsProduct({{2, 4}, {0, 1, 2}})
        ->Unit(benchmark::kMillisecond);

// Prints as usual, and remembers each benchmark's time (its median when repeated) to print the
// keystroke ratio afterwards.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // A median comes after the repetitions it sums up, and replaces them.
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                nanoseconds_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }

    void printRatios() const
    {
        const auto bare = nanoseconds_.find("BM_keystrokeIntoBareLineEdit");
        if (bare == nanoseconds_.end())
            return;
        std::printf("\nKeystroke against a bare QLineEdit (%.2f us):\n", bare->second / 1000);
        for (const auto &[name, ns] : nanoseconds_) {
            if (name.starts_with("BM_keystrokeIntoZelk"))
                std::printf("  %-28s %.2f us  ratio %.2f\n", name.c_str(), ns / 1000,
                            ns / bare->second);
        }
    }

private:
    std::map<std::string, double> nanoseconds_;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns on every fixed-size window; that is noise here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        if (!text.contains(QLatin1String("does not support propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
