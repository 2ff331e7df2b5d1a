// Decimal text of BigInteger amounts: written for every shown and saved amount, read back on
// every load. Measured for 1- to 40-digit values.
#include <benchmark/benchmark.h>

#include <string>

#include "game/foundation/BigInteger.h"

namespace {

using game::BigInteger;

// A negative value with `digits` decimal digits and no repeating pattern.
BigInteger ValueWithDigits(int digits) {
    std::string text = "-";
    for (int i = 0; i < digits; ++i) text.push_back(static_cast<char>('1' + (i * 7) % 9));
    return BigInteger::Parse(text);
}

void DigitCounts(benchmark::internal::Benchmark* benchmark) {
    for (int digits : {1, 2, 5, 10, 15, 20, 25, 30, 35, 40}) benchmark->Arg(digits);
}

void BM_ToString(benchmark::State& state) {
    const BigInteger value = ValueWithDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text = value.ToString();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ToString)->Apply(DigitCounts);

// Writing into a reused buffer, as a formatter that keeps its own text does.
void BM_AppendTo(benchmark::State& state) {
    const BigInteger value = ValueWithDigits(static_cast<int>(state.range(0)));
    std::string text;
    for (auto _ : state) {
        text.clear();
        value.AppendTo(text);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_AppendTo)->Apply(DigitCounts);

void BM_Parse(benchmark::State& state) {
    const std::string text = ValueWithDigits(static_cast<int>(state.range(0))).ToString();
    for (auto _ : state) {
        BigInteger value = BigInteger::Parse(text);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_Parse)->Apply(DigitCounts);

void BM_TryParseRejects(benchmark::State& state) {
    const std::string text = ValueWithDigits(static_cast<int>(state.range(0))).ToString() + "x";
    BigInteger value;
    for (auto _ : state) benchmark::DoNotOptimize(BigInteger::TryParse(text, value));
}
BENCHMARK(BM_TryParseRejects)->Arg(1)->Arg(40);

}  // namespace
