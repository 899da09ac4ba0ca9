// A class set of 30 with the default sizes (6 to 9 vertices): the graphs alone, and the whole
// command's work with every file written. A new seed each round, so the number of graphs drawn
// per variant is an average over many sets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>

#include <unistd.h>

#include "lessons/teaching_graph.h"
#include "fisa/class_sets/class_set.h"
#include "fisa/sheets/sheet_page.h"

namespace {

TeachingGraph variants[mostClassVariants];

void DrawClassOfThirty(benchmark::State& state)
{
    long long draws = 0, drawn = 0;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        std::mt19937 random(++seed);
        SetShape shape;
        if (drawSetShape(random, 6, 9, 0, true, shape))
            draws += drawClassSet(random, 30, shape, variants);
        drawn += 30;
    }
    state.counters["draws_per_variant"] = (double)draws / (double)drawn;
}
BENCHMARK(DrawClassOfThirty)->Unit(benchmark::kMillisecond);

// The files go to /dev/shm where there is one, so the figure measures the program, not the
// disk; every file is still flushed to the disk as the program does.
void ClassSetOfThirty(benchmark::State& state)
{
    if (chdir("/dev/shm") != 0 && chdir("/tmp") != 0)
        std::perror("chdir");
    long long draws = 0, drawn = 0;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        char folder[64];
        std::snprintf(folder, sizeof folder, "grafuri-bench-clasa-%u", ++seed);
        long long taken = 0;
        if (makeClassSet({30, 6, 9, 0, seed, 0, allSections, folder}, taken) != 0)
            state.SkipWithError("the class set was not written");
        draws += taken;
        drawn += 30;
        state.PauseTiming();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        state.ResumeTiming();
    }
    state.counters["draws_per_variant"] = (double)draws / (double)drawn;
}
BENCHMARK(ClassSetOfThirty)->Unit(benchmark::kMillisecond);

} // namespace
