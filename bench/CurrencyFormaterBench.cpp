// Formatting runs for every shown amount on every change, so it must be cheap and must not
// allocate; reading short texts runs while the database is built.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "game/economy/CurrencyFormater.h"

namespace {

std::atomic<long long> allocations{0};

game::BigInteger ValueWithDigits(int digits) {
    std::string text;
    for (int i = 0; i < digits; ++i) text += static_cast<char>('1' + i % 9);
    return game::BigInteger::Parse(text);
}

void Format(benchmark::State& state) {
    const game::BigInteger value = ValueWithDigits(static_cast<int>(state.range(0)));
    game::CurrencyFormater formater;
    benchmark::DoNotOptimize(formater.Format(value));  // the first call sizes the reused buffer
    const long long before = allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(formater.Format(value));
    state.counters["allocations/call"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(Format)->Arg(1)->Arg(4)->Arg(10)->Arg(20)->Arg(30)->Arg(40);

void ShortToBigInteger(benchmark::State& state) {
    game::CurrencyFormater formater;
    const std::string text = formater.Format(ValueWithDigits(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(game::CurrencyFormater::ShortToBigInteger(text));
    state.SetLabel(text);
}
BENCHMARK(ShortToBigInteger)->Arg(1)->Arg(4)->Arg(10)->Arg(20)->Arg(30)->Arg(40);

}  // namespace

// Counts heap allocations so that the benchmark can report them per call. The replacement pair
// allocates with malloc and frees with free, which GCC cannot see as matching.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
