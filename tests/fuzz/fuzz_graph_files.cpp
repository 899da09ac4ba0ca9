// libFuzzer target for the graph file readers. Every input is read both as a saved file
// ("Citire") over a non-empty graph and as the initial file at start-up, and as a typed
// description, whose accepted graphs must be ones the exam allows and get their answers. Either the reader
// refuses it and the state is byte for byte what it was, or it accepts it: then every
// invariant holds, and saving and reading again gives the same graph and the same text.
// A UTF-8 byte order mark in front of an input changes nothing; in the saved text of an
// accepted graph, a character glued to any one number makes the file refused.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "algorithms/directed_answers.h"
#include "algorithms/tree_answers.h"
#include "graph/graph_files.h"
#include "graph/typed_graph.h"
#include "graph/graph_state.h"
#include "support/graph_builder.h"
#include "support/invariants.h"

namespace {

struct Snapshot {
    GraphState graph;
    int selectedVertex, secondVertex;
};

Snapshot take()
{
    Snapshot s;
    std::memcpy(&s.graph, &graph, sizeof graph);
    s.selectedVertex = selectedVertex;
    s.secondVertex = secondVertex;
    return s;
}

bool same(const Snapshot& a, const Snapshot& b)
{
    return sameGraphBytes(a.graph, b.graph) &&
           a.selectedVertex == b.selectedVertex && a.secondVertex == b.secondVertex;
}

void fail(const char* what, const std::string& detail = "")
{
    std::fprintf(stderr, "fuzz_graph_files: %s %s\n", what, detail.c_str());
    std::abort();
}

void writeFile(const char* name, const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(name, "wb");
    if (f == nullptr || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
        fail("cannot write", name);
}

std::string fileText(const char* name)
{
    std::string text;
    std::FILE* f = std::fopen(name, "rb");
    if (f == nullptr)
        return text;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        text.append(chunk, got);
    std::fclose(f);
    return text;
}

// A graph with a removed vertex, a selection and stale positions, so a refusal that touched
// anything would show.
void setPriorGraph()
{
    makeGraph(6, {{1, 2, 3}, {2, 3, 4}, {4, 6, 9}});
    removeTestVertex(5);
    placeVertex(5, 11, 22);
    selectedVertex = 2;
    secondVertex = 4;
}

// The saved text with the character glue put right after its number-th number (counted from
// 0, modulo the numbers there are): 1.5, 7e, 12x where an integer must stand.
std::string withGluedNumber(const std::string& text, size_t number, char glue)
{
    std::vector<size_t> ends;
    for (size_t i = 0; i < text.size(); i++) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        bool nextDigit = i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
        if (digit && !nextDigit)
            ends.push_back(i + 1);
    }
    if (ends.empty())
        return text;
    std::string glued = text;
    glued.insert(ends[number % ends.size()], 1, glue);
    return glued;
}

// A character glued to one number of a saved file gets the file refused, whatever its place,
// and the state stays as it was.
void checkGluedNumberRefused(const std::string& savedText, const uint8_t* data, size_t size)
{
    const char glues[] = {'.', 'e', 'x', ',', '-', '\0'};
    size_t number = size * 31 + (size > 0 ? data[0] : 0);
    char glue = glues[(size > 1 ? data[1] : 0) % sizeof glues];
    std::string glued = withGluedNumber(savedText, number, glue);
    if (glued == savedText)
        return;
    writeFile("glued.txt", (const uint8_t*)glued.data(), glued.size());
    setPriorGraph();
    Snapshot before = take();
    if (readSavedGraph("glued.txt") == readOk)
        fail("a glued number was accepted:", glued.substr(0, 200));
    if (!same(before, take()))
        fail("a refused glued number changed the state");
}

// An accepted graph must keep every invariant and survive a save and a read unchanged.
void checkAccepted(const uint8_t* data, size_t size)
{
    std::string problem = graphInvariantViolation();
    if (!problem.empty())
        fail("invariant broken after an accepted file:", problem);
    GraphState accepted = graph;
    std::snprintf(textBuffer, sizeof textBuffer, "%s", "copy.txt");
    if (!saveGraphFile())
        fail("cannot save an accepted graph");
    std::string first = fileText("copy.txt");
    clearGraphState();
    if (readSavedGraph("copy.txt") != readOk)
        fail("a saved file is refused");
    if (!sameSavedGraph(graph, accepted))
        fail("save then read changed the graph");
    if (!saveGraphFile() || fileText("copy.txt") != first)
        fail("saving the read graph gives another text");
    checkGluedNumberRefused(first, data, size);
}

// The same input after a byte order mark reads alike: the same answer and the same state.
void checkByteOrderMark(const uint8_t* data, size_t size, ReadProblem problem,
                        const Snapshot& after)
{
    if (size > 0 && data[0] == 0xEF)
        return; // a second mark would be no mark but a bad vertex count
    std::string marked = "\xEF\xBB\xBF" + std::string((const char*)data, size);
    writeFile("marked.txt", (const uint8_t*)marked.data(), marked.size());
    setPriorGraph();
    if (readSavedGraph("marked.txt") != problem)
        fail("a byte order mark changed the answer");
    if (!same(after, take()))
        fail("a byte order mark changed the graph read");
}

// A description is refused with a reason, or read as a graph without loops or repeated arcs,
// a tree as one root with n - 1 edges from father to son; its answers are then computed.
void checkDescription(const uint8_t* data, size_t size)
{
    static TypedGraph typed;
    static DirectedAnswers directed;
    static TreeAnswers tree;
    std::string text((const char*)data, size);
    TypedProblem problem;
    if (!readTypedGraph(text.c_str(), typed, problem)) {
        if (problem.reason[0] == '\0' || problem.line < 0)
            fail("a description refused without a reason");
        return;
    }
    int n = typed.vertexCount;
    if (n < 1 || n > maxVertices || typed.arcCount < 0 || typed.arcCount > maxArcs)
        fail("a description read with a count out of range");
    static unsigned char seen[vertexSlots][vertexSlots];
    std::memset(seen, 0, sizeof seen);
    for (int i = 0; i < typed.arcCount; i++) {
        const Edge& e = typed.arcs[i];
        if (e.u < 1 || e.u > n || e.v < 1 || e.v > n || e.u == e.v || seen[e.u][e.v])
            fail("a description read with a bad arc");
        seen[e.u][e.v] = 1;
        if (typed.kind != graphDirected)
            seen[e.v][e.u] = 1;
    }
    if (typed.kind == graphTree) {
        int roots = 0;
        for (int k = 1; k <= n; k++)
            roots += typed.father[k] == 0;
        if (roots != 1 || typed.father[typed.root] != 0 || typed.arcCount != n - 1)
            fail("a tree read with a bad father vector");
        if (!computeTreeAnswers(tree, typed, 0, 0) || tree.chainCount != tree.height + 1)
            fail("a tree's answers are wrong");
    } else if (typed.kind == graphDirected) {
        if (!computeDirectedAnswers(directed, typed, 0, 0, 0))
            fail("a directed graph's answers are refused");
    }
}

char workFolder[64];

void removeWorkFolder()
{
    for (const char* name : {"input.txt", "RuriDU.in", "copy.txt", "glued.txt", "marked.txt"})
        std::remove(name);
    rmdir(workFolder);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // In memory where there is a tmpfs: every save is flushed to the disk.
    std::snprintf(workFolder, sizeof workFolder, "%s/grafuri-fuzz-XXXXXX",
                  access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
    if (mkdtemp(workFolder) == nullptr || chdir(workFolder) != 0)
        fail("cannot make a working folder");
    std::atexit(removeWorkFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As "Citire" reads it.
    writeFile("input.txt", data, size);
    setPriorGraph();
    Snapshot before = take();
    ReadProblem problem = readSavedGraph("input.txt");
    if (problem != readOk && !same(before, take()))
        fail("a refused file changed the state");
    checkByteOrderMark(data, size, problem, take());
    if (problem == readOk)
        checkAccepted(data, size);

    // As the initial file at start-up, over the empty state of a new process.
    writeFile("RuriDU.in", data, size);
    clearGraphState();
    Snapshot empty = take();
    loadInitialGraph();
    if (!same(empty, take()))
        checkAccepted(data, size);

    checkDescription(data, size);
    return 0;
}
