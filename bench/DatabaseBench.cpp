// Building the database is the first step of start-up; it must stay well below a frame's worth
// of waiting on a phone.

#include <benchmark/benchmark.h>

#include "game/data/DatabaseFactory.h"
#include "game/data/PathDatabaseContainerProvider.h"

namespace {

// Reading and parsing resources/Database.json plus building every record.
void Construct(benchmark::State& state) {
    const game::DatabaseFactory factory(HATCHVERSE_RESOURCES_DIR);
    for (auto _ : state) benchmark::DoNotOptimize(factory.Construct());
}
BENCHMARK(Construct)->Unit(benchmark::kMillisecond);

// The file and JSON parsing alone.
void Load(benchmark::State& state) {
    const game::PathDatabaseContainerProvider provider(HATCHVERSE_RESOURCES_DIR);
    for (auto _ : state) benchmark::DoNotOptimize(provider.Load());
}
BENCHMARK(Load)->Unit(benchmark::kMillisecond);

// The conversion into records alone, from a document already parsed.
void Build(benchmark::State& state) {
    const game::DatabaseContainer container =
        game::PathDatabaseContainerProvider(HATCHVERSE_RESOURCES_DIR).Load();
    for (auto _ : state) benchmark::DoNotOptimize(game::DatabaseFactory::Construct(container));
}
BENCHMARK(Build)->Unit(benchmark::kMillisecond);

}  // namespace
