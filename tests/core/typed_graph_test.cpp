/*
 * Checks readTypedGraph, which reads a text description into a TypedGraph: a kind word, a vertex
 * count, then arcs or edges as bare pairs or in brackets, or a tree as a father vector or as edges
 * with a root line. On refusal it returns false and fills a TypedProblem with the line and reason.
 * The tests compare the kind, vertex count, root, fathers and arcs read, and check each refusal's
 * line and a part of its reason. They also cover isTypedDescription and the largest description
 * accepted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graph/typed_graph.h"

namespace {

// A fresh graph for each case, so nothing read before carries over.
std::unique_ptr<TypedGraph> newGraph()
{
    return std::unique_ptr<TypedGraph>(new TypedGraph);
}

// The arcs read, as "u-v" or "u-v:c", in order.
std::string arcsOf(const TypedGraph& typed)
{
    // Arcs print in stored order, for example "1-2:7 2-3:5" for a graph with costs.
    std::string text;
    for (int i = 0; i < typed.arcCount; i++) {
        const Edge& e = typed.arcs[i];
        text += (i ? " " : "") + std::to_string(e.u) + "-" + std::to_string(e.v);
        if (typed.hasCosts)
            text += ":" + std::to_string(e.cost);
    }
    return text;
}

struct Accepted {
    const char* text;
    GraphKind kind;
    int vertices;
    const char* arcs;
};

// Every separator form the exam and a teacher's Notepad use reads to the same arcs.
TEST(TypedGraph, ReadsEverySeparatorForm)
{
    // Brackets, parentheses, commas, semicolons, spaces and line ends all separate numbers alike.
    // A UTF-8 byte order mark, blank lines, comment lines starting with "#", CRLF ends and a
    // capitalised kind word are also accepted.
    const Accepted cases[] = {
        {"orientat 3\n1 2\n2 3\n", graphDirected, 3, "1-2 2-3"},
        {"orientat 3\n[1,2] [2,3]\n", graphDirected, 3, "1-2 2-3"},
        {"orientat 3\n(1,2),(2,3)\n", graphDirected, 3, "1-2 2-3"},
        {"orientat 3 (1, 2); (2 ,3)", graphDirected, 3, "1-2 2-3"},
        {"orientat 3\n1 2 2 3\n", graphDirected, 3, "1-2 2-3"},
        {"\xEF\xBB\xBF# comentariu\n\nOrientat 3\r\n  # alt comentariu\r\n1 2\r\n2 1\r\n",
         graphDirected, 3, "1-2 2-1"},
        {"neorientat 4\n1 2 7\n[2,3,5] (3,4,1)\n", graphUndirected, 4, "1-2:7 2-3:5 3-4:1"},
        {"neorientat 4\n", graphUndirected, 4, ""},
        {"orientat\n5\n[5,1]\n", graphDirected, 5, "5-1"},
        // Lines ended by a lone CR, as old Mac editors end them: three numbers on a line are
        // an edge with its cost, never a pair across the line end.
        {"neorientat 9\r1 2 5\r2 3 7\r", graphUndirected, 9, "1-2:5 2-3:7"},
        {"neorientat 4\r# comentariu\r1 2 3\r\n2 4 1", graphUndirected, 4, "1-2:3 2-4:1"},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.text);
        auto typed = newGraph();
        TypedProblem problem;
        // Asserting here prints the reason and skips the checks on a graph that was not read.
        ASSERT_TRUE(readTypedGraph(c.text, *typed, problem)) << problem.reason;
        EXPECT_EQ(typed->kind, c.kind);
        EXPECT_EQ(typed->vertexCount, c.vertices);
        EXPECT_EQ(arcsOf(*typed), c.arcs);
    }
}

// A father vector in any of its forms, named or not, and the same tree as edges with its root.
TEST(TypedGraph, ReadsTreesAsFathersOrEdges)
{
    // The father vector gives vertex i's father at position i and 0 for the root, here vertex 5.
    // The edge forms give the same tree once a root line names 5, before or after the edges.
    const char* const forms[] = {
        "arbore 8\n6 5 5 2 0 3 3 3\n",
        "arbore 8\n(6,5,5,2,0,3,3,3)\n",
        "arbore 8\n6 5 5 2\n0 3 3 3\n",
        // named as the papers name it
        "arbore 8\ntata=(6,5,5,2,0,3,3,3)\n",
        "arbore 8\nT=(6,5,5,2,0,3,3,3)\n",
        "arbore 8\nt: 6 5 5 2 0 3 3 3\n",
        "arbore 8\ntați = (6 5 5 2 0 3 3 3)\n",
        "arbore 8\n[1,6] [5,2] [5,3] [2,4] [3,6] [3,7] [3,8]\nradacina 5\n",
        "arbore 8\nrădăcină 5\n1 6\n2 5\n3 5\n2 4\n6 3\n7 3\n3 8\n",
    };
    // Position 0 is unused, so vertex i's father sits at index i.
    const int fathers[] = {0, 6, 5, 5, 2, 0, 3, 3, 3};
    for (const char* text : forms) {
        SCOPED_TRACE(text);
        auto typed = newGraph();
        TypedProblem problem;
        ASSERT_TRUE(readTypedGraph(text, *typed, problem)) << problem.reason;
        EXPECT_EQ(typed->kind, graphTree);
        EXPECT_EQ(typed->root, 5);
        EXPECT_EQ(std::vector<int>(typed->father + 1, typed->father + 9),
                  std::vector<int>(fathers + 1, fathers + 9));
        // One arc for each vertex other than the root, from its father, in vertex order: vertex
        // 1's father 6 gives "6-1", and vertex 5 gives none.
        EXPECT_EQ(arcsOf(*typed), "6-1 5-2 5-3 2-4 3-6 3-7 3-8");
    }
}

struct Refused {
    const char* text;
    int line;
    const char* reason; // a part of the reason
};

// Every refusal names its line (0: the whole file) and the reason.
TEST(TypedGraph, RefusesWhatTheExamDoesNotAllow)
{
    const Refused cases[] = {
        {"", 1, "neorientat, orientat sau arbore"},
        {"graf 3\n1 2\n", 1, "neorientat, orientat sau arbore"},
        {"orientat\n", 2, "numarul de varfuri, de la 1 la 99"},
        {"orientat 100\n", 1, "de la 1 la 99"},
        {"orientat 0\n", 1, "de la 1 la 99"},
        {"orientat 3\n1 2\n2 2\n", 3, "bucla"},
        {"orientat 3\n1 2\n\n1 2\n", 4, "arcul (1,2) se repeta"},
        {"neorientat 3\n1 2\n2 1\n", 3, "muchia [2,1] se repeta"},
        {"orientat 3\n1 4\n", 2, "varful 4 nu exista"},
        {"orientat 3\n1 -2\n", 2, "varful -2 nu exista"},
        {"orientat 3\n1 2 5\n2 3\n", 3, "unele arce au cost"},
        {"neorientat 3\n1 2\n2 3 5\n", 3, "unele muchii au cost"},
        {"neorientat 3\n1 2 0\n", 2, "costul 0"},
        {"neorientat 3\n1 2 100001\n", 2, "costul 100001"},
        {"orientat 3\n1 2 3 1 2\n", 2, "nu formeaza perechi"},
        {"orientat 3\n1\n", 2, "nu formeaza perechi"},
        {"orientat 3\n[1,2\n]\n", 2, "nu se inchide"},
        {"orientat 3\n[1]\n", 2, "doua varfuri"},
        {"orientat 3\n[1,2,3,4]\n", 2, "doua varfuri"},
        {"orientat 3\n1 2)\n", 2, "paranteza"},
        {"orientat 3\n1.5 2\n", 2, "\"1.5\""},
        {"orientat 3\n1 2 # nu este comentariu\n", 2, "caracterul \"#\""},
        {"orientat 3\n1 doi\n", 2, "cuvantul \"doi\""},
        {"arbore 4\n0 1 1\n", 0, "are 3 valori"},
        {"arbore 3\n0 1 1 2\n", 2, "mai mult de 3 valori"},
        {"arbore 3\n2 0 0\n", 2, "varfurile 2 si 3 au amandoua tatal 0"},
        {"arbore 3\n2 3 1\n", 0, "nu are radacina"},
        {"arbore 4\n0 3 4 2\n", 2, "ciclu"},
        {"arbore 3\n0 2 1\n", 2, "propriul tata"},
        {"arbore 3\n0 1 4\n", 2, "tatal varfului 3 este 4"},
        {"arbore 3\ntata (0,1,1)\n", 2, "paranteza \"(\""},
        {"arbore 3\nx=(0,1,1)\n", 2, "cuvantul \"x\""},
        {"arbore 4\n1 2\n3 4\nradacina 1\n", 0, "are 3 muchii, nu 2"},
        {"arbore 4\n1 2\n3 4\n1 2\nradacina 1\n", 4, "se repeta"},
        {"arbore 4\n1 2\n2 3\n1 3\nradacina 1\n", 5, "nu leaga toate varfurile"},
        {"arbore 3\n1 2\n1 3\nradacina 7\n", 4, "dupa \"radacina\""},
        {"arbore 3\n1 2 5\n1 3 4\nradacina 1\n", 2, "fara costuri"},
        {"orientat 3\n1 2 3 1 2\n", 2, "pentru fiecare arc"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.text);
        auto typed = newGraph();
        TypedProblem problem;
        EXPECT_FALSE(readTypedGraph(c.text, *typed, problem));
        EXPECT_EQ(problem.line, c.line);
        // The reason is matched by a part, so the wording around it may change.
        EXPECT_NE(std::string(problem.reason).find(c.reason), std::string::npos) << problem.reason;
    }
}

TEST(TypedGraph, TellsDescriptionsFromSavedFiles)
{
    // A leading comment or byte order mark is allowed. The kind word must be followed by a space,
    // and a file that starts with numbers is not a description.
    EXPECT_TRUE(isTypedDescription("# graful de la clasa\norientat 3\n"));
    EXPECT_TRUE(isTypedDescription("\xEF\xBB\xBF" "arbore 1\n0\n"));
    EXPECT_FALSE(isTypedDescription("3\n2\n1 2 5\n2 3 4\n"));
    EXPECT_FALSE(isTypedDescription("graf 3\n1 2\n"));
    EXPECT_FALSE(isTypedDescription("orientat3\n"));
    EXPECT_FALSE(isTypedDescription(""));
}

// The largest description: every arc of 99 vertices, each with a cost.
TEST(TypedGraph, ReadsTheCompleteDigraphOf99Vertices)
{
    std::string text = "orientat 99\n";
    // 99 · 98 = 9702 arcs, each costing 100000, the highest cost accepted, since 100001 is
    // refused.
    for (int u = 1; u <= 99; u++) {
        for (int v = 1; v <= 99; v++) {
            if (u != v)
                text += "(" + std::to_string(u) + "," + std::to_string(v) + ",100000) ";
        }
        text += "\n";
    }
    auto typed = newGraph();
    TypedProblem problem;
    ASSERT_TRUE(readTypedGraph(text.c_str(), *typed, problem)) << problem.reason;
    // Every ordered pair of distinct vertices is present, which reaches maxArcs.
    EXPECT_EQ(typed->arcCount, maxArcs);
    // The text must also fit under the description size limit.
    EXPECT_LT(text.size(), (size_t)maxDescriptionBytes);
}

} // namespace
