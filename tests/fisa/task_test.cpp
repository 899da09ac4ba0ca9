// Construction tasks in-process: every key on graphs drawn by hand (met and not met), the
// operators, and the task-file parser with its line-numbered refusals. Random graphs against
// networkx are in task_oracle.py; the program on real files in task_command_test.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fisa/tasks/task_file.h"
#include "support/graph_builder.h"

namespace {

// Receives each refusal from parseTaskText through the untyped context pointer, which parse sets
// to a std::vector<std::string>, and appends it, so the vector keeps the messages in the order the
// parser reports them.
void collectMessage(const char* message, void* messages)
{
    ((std::vector<std::string>*)messages)->push_back(message);
}

// Holds both what the parser returns and what it reports: the tests check that the returned count
// of problems matches the number of collected messages, and then check the messages themselves.
struct Parsed {
    int problems;
    std::vector<std::string> messages;
};

// The text is passed as a pointer with an explicit size, so the parser is given exactly the bytes
// of the string, including a leading byte order mark and a final line without a line end.
Parsed parse(const std::string& text, Task& task)
{
    Parsed parsed;
    parsed.problems = parseTaskText(text.data(), text.size(), task, collectMessage, &parsed.messages);
    return parsed;
}

// One condition line, parsed; fails the test when it is refused.
TaskCondition conditionOf(const std::string& line)
{
    // One Task is shared by every call, and only conditions[0] is read back, so the line given
    // must hold exactly one condition; when it is refused, the EXPECT below fails and whatever
    // conditions[0] then holds is returned.
    static Task task;
    Parsed parsed = parse(line, task);
    // On a refusal, prints the line and the parser's first message, so a failing table row names
    // its own cause.
    EXPECT_EQ(parsed.problems, 0) << line << (parsed.messages.empty() ? "" : parsed.messages[0]);
    return task.conditions[0];
}

std::string textOf(const TaskCondition& condition)
{
    // formatCondition writes the condition in its normal spelling, with the key in lower case,
    // diacritics folded and one space around the operator; for example "  conex=da" comes back as
    // "conex = da".
    char text[conditionTextSize];
    formatCondition(text, sizeof text, condition);
    return text;
}

// A cycle 1 - 2 - ... - n - 1, each edge of cost 1.
void makeCycle(int n)
{
    // The edge k, k % n + 1 closes the cycle on its last step: for n = 4, k = 4 gives 4 % 4 + 1 =
    // 1, the edge 4 - 1.
    makeGraph(n, {});
    for (int k = 1; k <= n; k++)
        addTestEdge(k, k % n + 1, 1);
}

// Degrees 1 2 2 1, so two terminal vertices and two of odd degree; the costs 1 + 2 + 3 give a
// total and a minimum spanning tree of 6 each.
void path4() { makeGraph(4, {{1, 2, 1}, {2, 3, 2}, {3, 4, 3}}); }
// A triangle 1 2 3 and vertex 4 on its own.
void triangleAndIsolated() { makeGraph(4, {{1, 2, 5}, {1, 3, 5}, {2, 3, 5}}); }
// Every vertex has degree 3, so there is no vertex of even degree and the graph is not Eulerian;
// the costs sum to 21, and the tree 1 - 2, 1 - 3, 1 - 4 costs 1 + 2 + 3 = 6.
void k4() { makeGraph(4, {{1, 2, 1}, {1, 3, 2}, {1, 4, 3}, {2, 3, 4}, {2, 4, 5}, {3, 4, 6}}); }
// Two triangles sharing vertex 3: Eulerian, not Hamiltonian.
void bowtie() { makeGraph(5, {{1, 2, 1}, {1, 3, 1}, {2, 3, 1}, {3, 4, 2}, {3, 5, 2}, {4, 5, 2}}); }
// Four vertices, two edges and two components: a forest but not a tree, with total cost 7 + 8 = 15
// and no minimum spanning tree.
void twoEdges() { makeGraph(4, {{1, 2, 7}, {3, 4, 8}}); }
// The path 1 - 2 - 3 - 4 with vertex 2 removed afterwards: 1, 3 - 4 remain.
void pathWithoutTwo()
{
    // Removing vertex 2 also drops the edges 1 - 2 and 2 - 3, which leaves 3 vertices, the single
    // edge 3 - 4, and a numbering with a gap.
    path4();
    removeTestVertex(2);
}
// Zero vertices: the rows below expect it to be a forest but not a tree, to have a minimum
// spanning tree of cost 0, and to count as continuously numbered.
void empty() { makeGraph(0, {}); }
// The complete graph of 20 vertices: C(20,10) * 9!/2 = 33,522,128,640 cycles of length 10,
// far past the int range, and 19!/2 Hamilton cycles.
void k20()
{
    // The 190 edges of cost 1 give the worked counts in the rows: C(20,10) = 184756 choices of
    // vertices times 9!/2 = 181440 orders per choice makes 33,522,128,640 cycles of length 10, and
    // 19!/2 = 60,822,550,204,416,000 Hamilton cycles; both are compared and printed without
    // overflowing.
    makeGraph(20, {});
    for (int u = 1; u <= 20; u++)
        for (int v = u + 1; v <= 20; v++)
            addTestEdge(u, v, 1);
}

} // namespace

TEST(TaskConditions, EveryKeyIsMetOrNotAsTheGraphSays)
{
    // Each row rebuilds the shared graph with build, then parses condition and expects the outcome
    // and the formatted actual value, which may be a number, da/nu, or the reason a value cannot
    // be given.
    struct Row {
        const char* graph;
        void (*build)();
        const char* condition;
        ConditionOutcome outcome;
        const char* value;
    };
    const Row rows[] = {
        {"path", path4, "varfuri = 4", conditionMet, "4"},
        {"removed vertex", pathWithoutTwo, "varfuri = 4", conditionNotMet, "3"},
        {"path", path4, "muchii = 3", conditionMet, "3"},
        {"removed vertex", pathWithoutTwo, "muchii >= 2", conditionNotMet, "1"},
        {"two edges", twoEdges, "componente = 2", conditionMet, "2"},
        {"path", path4, "componente != 1", conditionNotMet, "1"},
        {"path", path4, "conex = da", conditionMet, "da"},
        {"triangle and isolated", triangleAndIsolated, "conex = da", conditionNotMet, "nu"},
        {"removed vertex", pathWithoutTwo, "conex != da", conditionMet, "nu"},
        {"triangle and isolated", triangleAndIsolated, "izolate = 1", conditionMet, "1"},
        {"path", path4, "izolate > 0", conditionNotMet, "0"},
        {"path", path4, "terminale = 2", conditionMet, "2"},
        {"k4", k4, "terminale >= 1", conditionNotMet, "0"},
        {"k4", k4, "grad_maxim = 3", conditionMet, "3"},
        {"bowtie", bowtie, "grad_maxim < 4", conditionNotMet, "4"},
        {"bowtie", bowtie, "grad_minim = 2", conditionMet, "2"},
        {"triangle and isolated", triangleAndIsolated, "grad_minim >= 1", conditionNotMet, "0"},
        {"path", path4, "varfuri_grad_impar = 2", conditionMet, "2"},
        {"bowtie", bowtie, "varfuri_grad_impar > 0", conditionNotMet, "0"},
        {"triangle and isolated", triangleAndIsolated, "varfuri_grad_par = 4", conditionMet, "4"},
        {"k4", k4, "varfuri_grad_par >= 1", conditionNotMet, "0"},
        // Isolated vertices do not keep a graph from being Eulerian.
        {"triangle and isolated", triangleAndIsolated, "eulerian = da", conditionMet, "da"},
        {"bowtie", bowtie, "eulerian = da", conditionMet, "da"},
        {"k4", k4, "eulerian = da", conditionNotMet, "nu"},
        {"two edges", twoEdges, "eulerian = nu", conditionMet, "nu"},
        {"k4", k4, "hamiltonian = da", conditionMet, "da"},
        {"bowtie", bowtie, "hamiltonian = da", conditionNotMet, "nu"},
        {"cycle of 20", [] { makeCycle(20); }, "hamiltonian = da", conditionMet, "da"},
        // Elementary cycles of a length: K4 has 4 triangles and 3 cycles of 4; the bowtie's two
        // triangles share a vertex, so no longer cycle passes it; counted up to 20 vertices.
        {"k4", k4, "cicluri 3 = 4", conditionMet, "4"},
        {"k4", k4, "cicluri 4 = 3", conditionMet, "3"},
        {"bowtie", bowtie, "cicluri 3 = 2", conditionMet, "2"},
        {"bowtie", bowtie, "cicluri 5 > 0", conditionNotMet, "0"},
        {"path", path4, "cicluri 3 = 0", conditionMet, "0"},
        {"cycle of 20", [] { makeCycle(20); }, "cicluri 20 = 1", conditionMet, "1"},
        {"cycle of 20", [] { makeCycle(20); }, "cicluri 19 = 0", conditionMet, "0"},
        {"K20", k20, "cicluri 10 > 1000000000", conditionMet, "33522128640"},
        {"K20", k20, "cicluri 20 < 5", conditionNotMet, "60822550204416000"},
        {"cycle of 21", [] { makeCycle(21); }, "cicluri 3 = 0", conditionRefused,
         "nu se calculeaza peste 20 de varfuri"},
        {"cycle of 21", [] { makeCycle(21); }, "hamiltonian = da", conditionRefused,
         "nu se calculeaza peste 20 de varfuri"},
        {"cycle of 21", [] { makeCycle(21); }, "hamiltonian != da", conditionRefused,
         "nu se calculeaza peste 20 de varfuri"},
        {"path", path4, "arbore = da", conditionMet, "da"},
        {"two edges", twoEdges, "arbore = da", conditionNotMet, "nu"}, // m = p - 2
        // m = p - 1 without being connected.
        {"triangle and isolated", triangleAndIsolated, "arbore = da", conditionNotMet, "nu"},
        {"k4", k4, "arbore = da", conditionNotMet, "nu"},
        {"single vertex", [] { makeGraph(1, {}); }, "arbore = da", conditionMet, "da"},
        // The present vertices count: a path of 4 with vertex 5 removed is a tree.
        {"path, vertex 5 removed",
         [] {
             // The graph is made with 5 vertices and vertex 5 is then removed, so 4 vertices and 3
             // edges remain, m = p - 1 and connected; counting the removed vertex would give p = 5
             // and make the answer nu.
             makeGraph(5, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}});
             removeTestVertex(5);
         },
         "arbore = da", conditionMet, "da"},
        {"empty", empty, "arbore = nu", conditionMet, "nu"},
        {"two edges", twoEdges, "padure = da", conditionMet, "da"},
        {"triangle and isolated", triangleAndIsolated, "padure = da", conditionNotMet, "nu"},
        {"empty", empty, "padure = da", conditionMet, "da"},
        {"k4", k4, "triunghiuri = 4", conditionMet, "4"},
        {"bowtie", bowtie, "triunghiuri <= 1", conditionNotMet, "2"},
        {"k4", k4, "cost_total = 21", conditionMet, "21"},
        {"two edges", twoEdges, "cost_total < 15", conditionNotMet, "15"},
        {"k4", k4, "cost_apm = 6", conditionMet, "6"},
        {"path", path4, "cost_apm > 6", conditionNotMet, "6"},
        // A graph that is not connected has no minimum spanning tree, whatever is asked.
        {"two edges", twoEdges, "cost_apm >= 0", conditionNotMet, "graful nu este conex"},
        {"two edges", twoEdges, "cost_apm != 5", conditionNotMet, "graful nu este conex"},
        {"empty", empty, "cost_apm = 0", conditionMet, "0"},
        {"path", path4, "grad 2 = 2", conditionMet, "2"},
        {"path", path4, "grad 4 != 1", conditionNotMet, "1"},
        {"removed vertex", pathWithoutTwo, "grad 2 = 0", conditionNotMet, "varful 2 nu exista"},
        {"path", path4, "grad 9 <= 5", conditionNotMet, "varful 9 nu exista"},
        {"path", path4, "muchie 3 2 = da", conditionMet, "da"},
        {"path", path4, "muchie 1 3 = da", conditionNotMet, "nu"},
        {"removed vertex", pathWithoutTwo, "muchie 1 2 = nu", conditionNotMet, "varful 2 nu exista"},
        {"path", path4, "distanta 4 1 = 3", conditionMet, "3"},
        {"k4", k4, "distanta 1 4 > 1", conditionNotMet, "1"},
        {"two edges", twoEdges, "distanta 1 3 >= 0", conditionNotMet, "nu exista lant intre 1 si 3"},
        {"path", path4, "distanta 2 7 < 9", conditionNotMet, "varful 7 nu exista"},
        {"path", path4, "numerotare_continua = da", conditionMet, "da"},
        {"removed vertex", pathWithoutTwo, "numerotare_continua = da", conditionNotMet, "nu"},
        {"empty", empty, "numerotare_continua = nu", conditionNotMet, "da"},
        {"path", path4, "varfuri_grad 2 = 2", conditionMet, "2"},
        {"triangle and isolated", triangleAndIsolated, "varfuri_grad 0 != 1", conditionNotMet, "1"},
        {"triangle and isolated", triangleAndIsolated, "componenta 2 = 3", conditionMet, "3"},
        {"triangle and isolated", triangleAndIsolated, "componenta 4 > 1", conditionNotMet, "1"},
        {"removed vertex", pathWithoutTwo, "componenta 2 = 0", conditionNotMet, "varful 2 nu exista"},
    };
    // A refused outcome is recorded as not met, because only conditionMet counts as 1.
    std::set<std::pair<int, int>> seen; // (key, outcome): the table covers both for every key
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.graph) + ": " + row.condition);
        // build overwrites the shared graph state, so rows do not depend on each other's graphs.
        row.build();
        TaskCondition condition = conditionOf(row.condition);
        // A copy taken before answering, compared byte for byte afterwards, so that computing
        // every answer is shown to leave the graph as it was.
        GraphState before = graph;
        // Static, so one answers object is reused by every row; each row fills it again with
        // computeGraphAnswers before reading it.
        static GraphAnswers answers;
        computeGraphAnswers(answers, graph, 0);
        EXPECT_TRUE(sameGraphBytes(before, graph)) << "computing the answers changed the graph";
        ConditionResult result = evaluateCondition(condition, answers);
        // After evaluating any other key, the answers must still show that no Hamilton search was
        // run; the search is allowed only when the condition asks for it.
        if (condition.key != keyHamiltonian) {
            EXPECT_EQ(answers.hamiltonian, hamiltonNotAsked) << "a Hamilton search nobody asked for";
        }
        char value[conditionTextSize];
        // The actual value is formatted from the condition and its result together, which is how a
        // refusal prints its reason, for example "varful 9 nu exista", in place of a number.
        formatActualValue(value, sizeof value, condition, result);
        EXPECT_EQ(result.outcome, row.outcome);
        EXPECT_STREQ(value, row.value);
        seen.insert({condition.key, result.outcome == conditionMet});
    }
    // Keys below keyRoot are those of undirected graphs; each of them must appear in the table at
    // least once met and once not met.
    for (int key = 0; key < keyRoot; key++) { // the keys of undirected graphs
        SCOPED_TRACE(taskKeyName((TaskKey)key));
        EXPECT_TRUE(seen.count({key, 1}) && seen.count({key, 0})) << "a met and an unmet row";
    }
}

// The keys of trees and directed graphs on descriptions, and every key on a graph of
// another kind: not met, saying the kind.
TEST(TaskConditions, TreeAndDirectedKeysOnDescriptions)
{
    // Rows read a typed description instead of building the graph, so one table covers rooted
    // trees, directed graphs and plain undirected graphs.
    struct Row {
        const char* description;
        const char* condition;
        ConditionOutcome outcome;
        const char* value;
    };
    // The numbers are the parents of vertices 1 to 8, and 0 marks the root, 5. Children: 5 has 2
    // and 3, 3 has 6, 7 and 8, 2 has 4, 6 has 1. Levels: 5 at 0, then 2 and 3, then 4 6 7 8, then
    // 1 at level 3. Vertex 3 has degree 4 (parent and three children) and there are 7 edges.
    const char tree[] = "arbore 8\n6 5 5 2 0 3 3 3\n"; // root 5; leaves 1 4 7 8; height 3
    // The arcs 1→2→3→1 form a circuit, and 3→4→5 hangs off it; the strongly connected components
    // are {1,2,3}, {4} and {5}, vertex 1 has in-degree 1 and vertex 3 has out-degree 2.
    const char digraph[] = "orientat 5\n(1,2),(2,3),(3,1),(3,4),(4,5)\n";
    // No circuit, so each of the three vertices is its own strongly connected component.
    const char dag[] = "orientat 3\n1 2\n2 3\n1 3\n";
    // No costs are given, so the cost keys report that the graph has none instead of a value.
    const char undirected[] = "neorientat 3\n1 2\n2 3\n";
    const Row rows[] = {
        {tree, "radacina = 5", conditionMet, "5"},
        {tree, "radacina != 5", conditionNotMet, "5"},
        {tree, "frunze = 4", conditionMet, "4"},
        {tree, "frunze < 4", conditionNotMet, "4"},
        {tree, "inaltime = 3", conditionMet, "3"},
        {tree, "inaltime >= 4", conditionNotMet, "3"},
        {tree, "fii 3 = 3", conditionMet, "3"},
        {tree, "fii 1 > 0", conditionNotMet, "0"},
        {tree, "fii 9 = 0", conditionNotMet, "varful 9 nu exista"},
        {tree, "nivel 1 = 3", conditionMet, "3"},
        {tree, "nivel 5 != 0", conditionNotMet, "0"},
        {tree, "noduri_pe_nivel 2 = 4", conditionMet, "4"},
        {tree, "noduri_pe_nivel 7 > 0", conditionNotMet, "0"},
        // A tree is also the undirected graph of its edges.
        {tree, "muchii = 7", conditionMet, "7"},
        {tree, "arbore = da", conditionMet, "da"},
        {tree, "grad 3 = 4", conditionMet, "4"},
        {tree, "cost_total = 7", conditionNotMet, "graful nu are costuri"},
        {undirected, "cost_apm >= 0", conditionNotMet, "graful nu are costuri"},
        {digraph, "arce = 5", conditionMet, "5"},
        {digraph, "arce > 5", conditionNotMet, "5"},
        {digraph, "grad_interior 1 = 1", conditionMet, "1"},
        {digraph, "grad_interior 4 = 0", conditionNotMet, "1"},
        {digraph, "grad_exterior 3 = 2", conditionMet, "2"},
        {digraph, "grad_exterior 5 >= 1", conditionNotMet, "0"},
        {digraph, "grad_exterior 6 = 0", conditionNotMet, "varful 6 nu exista"},
        {digraph, "tare_conex = nu", conditionMet, "nu"},
        {"orientat 2\n1 2\n2 1\n", "tare_conex = da", conditionMet, "da"},
        {digraph, "componente_tare_conexe = 3", conditionMet, "3"},
        {dag, "componente_tare_conexe < 3", conditionNotMet, "3"},
        {digraph, "circuite = da", conditionMet, "da"},
        {dag, "circuite = da", conditionNotMet, "nu"},
        // Keys of another kind of graph.
        {digraph, "radacina = 1", conditionNotMet, "graful nu este un arbore cu radacina"},
        {undirected, "frunze = 2", conditionNotMet, "graful nu este un arbore cu radacina"},
        {tree, "arce = 7", conditionNotMet, "graful nu este orientat"},
        {undirected, "tare_conex = nu", conditionNotMet, "graful nu este orientat"},
        {digraph, "varfuri = 5", conditionNotMet, "graful este orientat"},
        {digraph, "conex != da", conditionNotMet, "graful este orientat"},
    };
    std::set<std::pair<int, int>> seen;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.description) + row.condition);
        // Static answer objects are reused across rows; only those matching the row's kind are
        // filled and pointed to, while the other pointers stay null and the evaluation reports the
        // kind instead.
        static TypedGraph typed;
        TypedProblem problem;
        ASSERT_TRUE(readTypedGraph(row.description, typed, problem)) << problem.reason;
        static GraphAnswers undirectedAnswers;
        static DirectedAnswers directed;
        static TreeAnswers treeAnswers;
        CheckedAnswers answers = {typed.kind, nullptr, nullptr, nullptr};
        if (typed.kind == graphDirected) {
            ASSERT_TRUE(computeDirectedAnswers(directed, typed, 0, 0, 0));
            answers.directed = &directed;
        } else {
            // A tree gets its tree answers and also the undirected answers of its edges, loaded
            // into the shared graph, which is why muchii, arbore and grad work on it.
            if (typed.kind == graphTree) {
                ASSERT_TRUE(computeTreeAnswers(treeAnswers, typed, 0, 0));
                answers.tree = &treeAnswers;
            }
            loadUndirectedGraph(typed, graph);
            computeGraphAnswers(undirectedAnswers, graph, 0);
            // Set after the answers are computed, so the cost keys on a description without costs
            // report "graful nu are costuri".
            undirectedAnswers.withCosts = typed.hasCosts;
            answers.undirected = &undirectedAnswers;
        }
        TaskCondition condition = conditionOf(row.condition);
        ConditionResult result = evaluateConditionOn(condition, answers);
        char value[conditionTextSize];
        formatActualValue(value, sizeof value, condition, result);
        EXPECT_EQ(result.outcome, row.outcome);
        EXPECT_STREQ(value, row.value);
        seen.insert({condition.key, result.outcome == conditionMet});
    }
    // Keys from keyRoot up to taskKeyCount belong to trees and directed graphs, and each must
    // again have a met and an unmet row.
    for (int key = keyRoot; key < taskKeyCount; key++) {
        SCOPED_TRACE(taskKeyName((TaskKey)key));
        EXPECT_TRUE(seen.count({key, 1}) && seen.count({key, 0})) << "a met and an unmet row";
    }
}

TEST(TaskConditions, OperatorsCompareTheGraphsValueWithTheTasks)
{
    // Actual 5 against 4, 5 and 6.
    struct Row {
        // compareWith takes the graph's value first and the task's value last: for opLess, 5 < 6
        // holds and 5 < 4 does not, which gives the row false, false, true.
        TaskOperator op;
        bool below, equal, above;
    };
    const Row rows[] = {
        {opEqual, false, true, false},      {opNotEqual, true, false, true},
        {opLess, false, false, true},       {opLessEqual, false, true, true},
        {opGreater, true, false, false},    {opGreaterEqual, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(taskOperatorText(row.op));
        EXPECT_EQ(compareWith(5, row.op, 4), row.below);
        EXPECT_EQ(compareWith(5, row.op, 5), row.equal);
        EXPECT_EQ(compareWith(5, row.op, 6), row.above);
    }
    // The extremes of the values a task may hold compare without overflow.
    EXPECT_TRUE(compareWith(0, opGreater, -maxTaskValue));
    // 4851 * 100000 = 485,100,000, which still fits an int and lies below maxTaskValue, so the
    // comparison itself must be exact at this size.
    EXPECT_TRUE(compareWith(4851 * 100000, opLess, maxTaskValue));
}

TEST(TaskFile, AcceptsTheWaysATeacherWritesConditions)
{
    // Covers a byte order mark, CRLF, tabs, any letter case, a comment after a condition,
    // diacritics in UTF-8 and in code page 1250, a lone CR, and a last line without a line end;
    // the line numbers count from the byte order mark's line as 1.
    const std::string text =
        "\xEF\xBB\xBF# Graf conex cu 6 varfuri\r\n"
        "#  si exact doua varfuri de grad impar  \r\n"
        "\r\n"
        "varfuri = 6\r\n"
        "  conex=da   # the whole line after '#' is a comment\r\n"
        "\tVARFURI_GRAD_IMPAR\t=\t2\r\n"
        "cost_apm<=20\n"
        "cost_apm >= -3\n"  // another operator on the same key is another condition
        "grad 3 != 0\n"
        "grad 4 != 0\n"
        "Eulerian = NU\n"
        "# a comment after the first condition is no part of the description\n"
        "p\xC4\x83" "dure = da\n"          // diacritics in UTF-8
        "v\xE2rfuri_grad 2 >= 1\n"        // and in the Windows code page 1250
        "Muchie 2 5 = DA\n"
        "distan\xC8\x9B" "a 1 4 <= 2\n"
        "r\xC4\x83" "d\xC4\x83" "cin\xC4\x83 = 5\n"  // the keys of trees and directed graphs
        "\xC3\xAE" "n\xC4\x83" "l\xC8\x9B" "ime <= 3\n"
        "noduri_pe_nivel 0 = 1\n"
        "grad_interior 2 >= 1\n"
        "Tare_Conex = nu\r"  // a lone CR ends a line, as old Mac editors end it
        "izolate = 0";     // no line end at the end of the file
    Task task;
    Parsed parsed = parse(text, task);
    ASSERT_EQ(parsed.problems, 0) << parsed.messages[0];
    std::vector<std::string> conditions;
    std::vector<int> lines;
    for (int i = 0; i < task.count; i++) {
        conditions.push_back(textOf(task.conditions[i]));
        lines.push_back(task.conditions[i].line);
    }
    EXPECT_EQ(conditions, (std::vector<std::string>{
                              "varfuri = 6", "conex = da", "varfuri_grad_impar = 2",
                              "cost_apm <= 20", "cost_apm >= -3", "grad 3 != 0", "grad 4 != 0",
                              "eulerian = nu", "padure = da", "varfuri_grad 2 >= 1",
                              "muchie 2 5 = da", "distanta 1 4 <= 2", "radacina = 5",
                              "inaltime <= 3", "noduri_pe_nivel 0 = 1", "grad_interior 2 >= 1",
                              "tare_conex = nu", "izolate = 0"}));
    EXPECT_EQ(lines, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19,
                                       20, 21, 22}));
    EXPECT_STREQ(task.description, "Graf conex cu 6 varfuri si exact doua varfuri de grad impar");
}

TEST(TaskFile, ALongDescriptionIsCutBetweenCharacters)
{
    // Each "ș" is two bytes in UTF-8, and the comment runs at least 10 bytes past
    // taskDescriptionSize, so the description has to be cut.
    std::string comment = "#";
    while (comment.size() < (size_t)taskDescriptionSize + 10)
        comment += "ș"; // two bytes each
    Task task;
    // With "#a\n" first, the description starts with "a" and the joining space, two bytes, so the
    // two-byte letters begin at the other parity; an even count in both cases means the cut never
    // splits a character.
    for (const std::string& start : {std::string(""), std::string("#a\n")}) {
        SCOPED_TRACE(start.empty() ? "even" : "odd");
        ASSERT_EQ(parse(start + comment + "\nconex = da\n", task).problems, 0);
        std::string description = task.description;
        EXPECT_GE(description.size(), (size_t)taskDescriptionSize - 4);
        // Strictly below taskDescriptionSize, and at most 4 bytes shorter, so the cut drops no
        // more than a partial character.
        EXPECT_LT(description.size(), (size_t)taskDescriptionSize);
        size_t letters = description.size() - (start.empty() ? 0 : 2);
        EXPECT_EQ(letters % 2, 0u) << "a character cut in two";
    }
}

TEST(TaskFile, RefusesABadLineWithItsNumberAndReason)
{
    struct Row {
        const char* line;
        const char* reason;
    };
    const Row rows[] = {
        {"varfurii = 3", "cheia \"varfurii\" nu este cunoscuta"},
        {"v\xC3\xA4rfuri = 3", "cheia \"v??rfuri\" nu este cunoscuta"}, // an a with umlaut
        {"= 3", "lipseste cheia (de exemplu conex = da)"},
        {"varfuri 3", "lipseste operatorul dupa \"varfuri\" (=, !=, <, <=, >, >=)"},
        {"varfuri", "lipseste operatorul dupa \"varfuri\" (=, !=, <, <=, >, >=)"},
        {"varfuri == 3", "operatorul \"==\" nu este cunoscut (=, !=, <, <=, >, >=)"},
        {"varfuri => 3", "operatorul \"=>\" nu este cunoscut (=, !=, <, <=, >, >=)"},
        {"varfuri <> 3", "operatorul \"<>\" nu este cunoscut (=, !=, <, <=, >, >=)"},
        {"conex < da", "cheia \"conex\" se compara doar cu = sau !="},
        {"hamiltonian >= nu", "cheia \"hamiltonian\" se compara doar cu = sau !="},
        {"conex = poate", "cheia \"conex\" cere da sau nu, nu \"poate\""},
        {"conex = 1", "cheia \"conex\" cere da sau nu, nu \"1\""},
        {"muchii = da", "cheia \"muchii\" cere un numar intreg, nu \"da\""},
        {"muchii = 2.5", "cheia \"muchii\" cere un numar intreg, nu \"2.5\""},
        {"muchii = 5abc", "cheia \"muchii\" cere un numar intreg, nu \"5abc\""},
        {"muchii = -", "cheia \"muchii\" cere un numar intreg, nu \"-\""},
        {"muchii = 1000000001", "numarul \"1000000001\" este prea mare (cel mult 1000000000)"},
        {"muchii = -99999999999999999999", "numarul \"-99999999999999999999\" este prea mare"},
        {"muchii =", "lipseste valoarea dupa \"muchii =\""},
        {"muchii = 3 4", "dupa valoare urmeaza \"4\""},
        {"conex = da nu", "dupa valoare urmeaza \"nu\""},
        {"grad = 2", "dupa \"grad\" urmeaza numarul unui varf, de la 1 la 99"},
        {"grad 0 = 2", "dupa \"grad\" urmeaza numarul unui varf, de la 1 la 99"},
        {"grad 100 = 2", "dupa \"grad\" urmeaza numarul unui varf, de la 1 la 99"},
        {"grad x = 2", "dupa \"grad\" urmeaza numarul unui varf, de la 1 la 99"},
        {"componenta = 2", "dupa \"componenta\" urmeaza numarul unui varf, de la 1 la 99"},
        {"cicluri 2 = 1", "dupa \"cicluri\" urmeaza lungimea ciclurilor, de la 3 la 20"},
        {"cicluri 21 = 0", "dupa \"cicluri\" urmeaza lungimea ciclurilor, de la 3 la 20"},
        {"muchie 1 = da", "dupa \"muchie\" urmeaza doua varfuri diferite, de la 1 la 99 "
                          "(de exemplu muchie 1 2 = da)"},
        {"muchie 2 2 = da", "dupa \"muchie\" urmeaza doua varfuri diferite"},
        {"distanta 1 100 < 3", "dupa \"distanta\" urmeaza doua varfuri diferite, de la 1 la 99 "
                               "(de exemplu distanta 1 2 <= 3)"},
        {"varfuri_grad 99 = 1", "dupa \"varfuri_grad\" urmeaza un grad, de la 0 la 98"},
        {"varfuri_grad -1 = 1", "dupa \"varfuri_grad\" urmeaza un grad, de la 0 la 98"},
        {"noduri_pe_nivel = 3", "dupa \"noduri_pe_nivel\" urmeaza un nivel, de la 0 la 98"},
        {"noduri_pe_nivel 99 = 1", "dupa \"noduri_pe_nivel\" urmeaza un nivel, de la 0 la 98"},
        {"fii 0 = 1", "dupa \"fii\" urmeaza numarul unui varf, de la 1 la 99"},
        {"tare_conex = 1", "cheia \"tare_conex\" cere da sau nu"},
        {"circuite > nu", "cheia \"circuite\" se compara doar cu = sau !="},
        {"numerotare_continua = 6", "cheia \"numerotare_continua\" cere da sau nu"},
        // The same as a condition above the bad line (line 2 holds "varfuri = 6", line 4
        // "conex = da").
        {"varfuri = 7", "conditia \"varfuri =\" apare deja la linia 2"},
        {"conex != nu", "conditia \"conex\" apare deja la linia 4"},
        {"grad 3 > 1", "conditia \"grad 3 >\" apare deja la linia 5"},
        {"muchie 4 2 = nu", "conditia \"muchie 4 2\" apare deja la linia 6"}, // either way
        {"v\xC3\xA2rfuri = 7", "conditia \"varfuri =\" apare deja la linia 2"},
    };
    const std::string above =
        "# sarcina\r\nvarfuri = 6\r\n\r\nconex = da\r\ngrad 3 > 0\r\nmuchie 2 4 = da\r\n";
    const int badLine = 7;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Task task;
        // Only a prefix of the message is compared, so a row may give just the start of a longer
        // reason, as the "muchie 2 2" row does.
        Parsed parsed = parse(above + row.line + "\r\nmuchii < 9\r\n", task);
        EXPECT_EQ(parsed.problems, 1);
        ASSERT_EQ(parsed.messages.size(), 1u);
        std::string expected = "linia " + std::to_string(badLine) + ": " + row.reason;
        EXPECT_EQ(parsed.messages[0].substr(0, expected.size()), expected) << parsed.messages[0];
    }
}

TEST(TaskFile, EveryBadLineIsReportedAndATaskWithoutConditionsIsRefused)
{
    Task task;
    Parsed parsed = parse("conex = da\nx = 1\n\ny = 2\nconex = nu\n", task);
    EXPECT_EQ(parsed.problems, 3);
    ASSERT_EQ(parsed.messages.size(), 3u);
    EXPECT_EQ(parsed.messages[0].substr(0, 9), "linia 2: ");
    EXPECT_EQ(parsed.messages[1].substr(0, 9), "linia 4: ");
    EXPECT_EQ(parsed.messages[2].substr(0, 9), "linia 5: ");

    // An empty file, a lone byte order mark, and comments with blank lines all end with no
    // condition, which is one problem with its own message and no line number.
    for (const char* text : {"", "\xEF\xBB\xBF", "# doar comentarii\r\n\r\n   \t\n"}) {
        SCOPED_TRACE(text);
        parsed = parse(text, task);
        EXPECT_EQ(parsed.problems, 1);
        EXPECT_EQ(parsed.messages, (std::vector<std::string>{"sarcina nu are nicio conditie"}));
    }
}

TEST(TaskFile, RefusesMoreConditionsThanItHoldsAndAnOversizedFile)
{
    std::string text;
    // maxTaskConditions + 1 distinct lines, grad 1 = 1 up to grad 65 = 1, so no duplicate rule
    // fires; the message shows the limit is 64 and names the first line past it.
    for (int k = 1; k <= maxTaskConditions + 1; k++)
        text += "grad " + std::to_string(k) + " = 1\n";
    Task task;
    Parsed parsed = parse(text, task);
    EXPECT_EQ(parsed.problems, 1);
    EXPECT_EQ(parsed.messages,
              (std::vector<std::string>{"linia 65: prea multe conditii (cel mult 64)"}));
    // The conditions up to the limit are kept even though the file is refused.
    EXPECT_EQ(task.count, maxTaskConditions);

    // One byte more than maxTaskFileSize is refused as a whole, before any line is read, even
    // though every byte is a comment.
    std::string large(maxTaskFileSize + 1, '#');
    parsed = parse(large, task);
    EXPECT_EQ(parsed.problems, 1);
    EXPECT_EQ(parsed.messages, (std::vector<std::string>{
                                   "fisierul sarcinii este prea mare (cel mult 65536 de octeti)"}));
    // "\nconex = da\n" is 12 bytes, so this text is exactly maxTaskFileSize long; a file at the
    // limit is accepted.
    large.resize(maxTaskFileSize - 12);
    EXPECT_EQ(parse(large + "\nconex = da\n", task).problems, 0);
}
