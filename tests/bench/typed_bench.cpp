// What `grafuri-fisa DESCRIERE` and `grafuri-fisa --json DESCRIERE` do together with the
// largest descriptions: a complete digraph of 99 vertices with costs, and trees of 99
// vertices (a chain, the deepest; a root with 98 sons, the widest; a complete binary tree).
// The description is read once for each, both sheets are written, then the JSON.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "fisa/cli/graph_input.h"
#include "fisa/sheets/answers_json.h"
#include "fisa/sheets/typed_sheets.h"
#include "files/safe_write.h"

namespace {

enum TypedCase { completeDigraph, chainTree, starTree, binaryTree };

// Builds the description text for one case. The digraph case writes a header line and then one
// line per vertex u holding an arc "(u,v,cost)" to each of the other 98 vertices, 9702 arcs in
// all. Each cost is (u*37 + v*11) % 100 + 1, so it lies in 1..100; for u=1, v=2 it is 59 % 100 + 1
// = 60.
std::string descriptionText(TypedCase which)
{
    std::string text;
    if (which == completeDigraph) {
        text = "orientat 99\n";
        for (int u = 1; u <= 99; u++) {
            for (int v = 1; v <= 99; v++) {
                if (u != v)
                    text += "(" + std::to_string(u) + "," + std::to_string(v) + "," +
                            std::to_string((u * 37 + v * 11) % 100 + 1) + ") ";
            }
            text += "\n";
        }
        return text;
    }
    text = "arbore 99\n";
    for (int k = 1; k <= 99; k++) {
        // Vertex 1 is the root, with father 0. The chain gives k the father k-1. The star hangs
        // every other vertex on 1. The binary tree uses k/2, so vertex 7 gets father 3.
        int father = k == 1 ? 0 : which == chainTree ? k - 1 : which == starTree ? 1 : k / 2;
        text += std::to_string(father) + " ";
    }
    return text + "\n";
}

void TypedSheetsAndJson(benchmark::State& state)
{
    const char name[] = "grafuri-bench-descriere.txt";
    // The benchmark argument is one of the four TypedCase values, cast back here.
    std::string text = descriptionText((TypedCase)state.range(0));
    std::FILE* file = std::fopen(name, "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    // The result structures are allocated once and reused by every iteration and pass.
    std::unique_ptr<TypedGraph> typed(new TypedGraph);
    std::unique_ptr<DirectedAnswers> directed(new DirectedAnswers);
    std::unique_ptr<TreeAnswers> tree(new TreeAnswers);
    std::unique_ptr<TypedLayout> layout(new TypedLayout);
    std::unique_ptr<GraphState> graphValue(new GraphState);
    std::FILE* sink = std::fopen("grafuri-bench.json", "w");
    for (auto _ : state) {
        // Pass 0 reads, answers, lays out and writes both sheets. Pass 1 reads and answers again
        // and writes the JSON, as two separate commands would.
        for (int json = 0; json < 2; json++) {
            bool described;
            benchmark::DoNotOptimize(readGraphOrDescription(name, *typed, described, *graphValue));
            bool isTree = typed->kind == graphTree;
            if (isTree)
                computeTreeAnswers(*tree, *typed, 0, 0);
            else
                computeDirectedAnswers(*directed, *typed, 0, 0, 0);
            // The sink is rewound so each JSON write starts at offset 0. The continue skips the
            // layout and sheets on this pass.
            if (json == 1) {
                std::rewind(sink);
                JsonWriter writer;
                jsonStart(writer, sink);
                if (isTree)
                    writeTreeJson(writer, *tree);
                else
                    writeDirectedJson(writer, *directed);
                std::fflush(sink);
                continue;
            }
            layOutTypedGraph(*typed, *layout);
            // Pass 0 writes the worksheet and pass 1 the answer key. Only the answer pointer that
            // matches the graph's kind is non-null.
            for (int withAnswers = 0; withAnswers < 2; withAnswers++) {
                TypedSheetPage page = {{withAnswers == 1, name, nullptr}, typed.get(),
                                       layout.get(), isTree ? nullptr : directed.get(),
                                       isTree ? tree.get() : nullptr};
                benchmark::DoNotOptimize(writeFileSafely(
                    withAnswers ? "grafuri-bench-barem.html" : "grafuri-bench-elev.html",
                    writeTypedSheetPage, &page));
            }
        }
    }
    std::fclose(sink);
    // Removes the written files and the description file after the last iteration.
    for (const char* remove : {"grafuri-bench-barem.html", "grafuri-bench-elev.html",
                               "grafuri-bench.json", name})
        std::remove(remove);
}
BENCHMARK(TypedSheetsAndJson)->Arg(completeDigraph)->Arg(chainTree)->Arg(starTree)
    ->Arg(binaryTree)->Unit(benchmark::kMillisecond);

} // namespace
