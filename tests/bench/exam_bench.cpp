// A class of 30 tests of exam items, five items each, as `grafuri-fisa --grila --clasa 30`
// makes it: the items drawn and all four files written into a new folder (on tmpfs where
// there is one), the folder removed after each run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <unistd.h>

#include "fisa/exam_items/exam_tests.h"

namespace {

void ExamClassOfThirty(benchmark::State& state)
{
    std::string folder = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                         std::string("/grafuri-bench-grila");
    std::string seed = "2718";
    char* argv[] = {(char*)"grafuri-fisa", (char*)"--grila", (char*)"--clasa", (char*)"30",
                    (char*)"--samanta", (char*)seed.c_str(), (char*)folder.c_str()};
    // The three lines the command prints go nowhere while it is measured.
    std::fflush(stdout);
    int saved = dup(1);
    std::FILE* sink = std::fopen("/dev/null", "w");
    dup2(fileno(sink), 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(runExamTests(7, argv));
        for (const char* name : {"elevi.html", "barem.html", "barem.json", "teste.gift"})
            std::remove((folder + "/" + name).c_str());
        rmdir(folder.c_str());
    }
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    std::fclose(sink);
}
BENCHMARK(ExamClassOfThirty)->Unit(benchmark::kMillisecond);

} // namespace
