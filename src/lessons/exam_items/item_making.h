// What the makers of exam items share while one is made: its parameters, fixed or drawn, its
// options placed around the right one, its texts, and the graphs it draws and reads. For the
// files of exam_items only.
#pragma once

#include <random>

#include "algorithms/graph_search.h"
#include "lessons/exam_items/exam_items.h"

// One numeric option (2 to that number when the item's options are powers) and, for a wrong
// one, its error: a short name and the words a teacher reads.
struct Candidate {
    long long value;
    const char* errorName;
    const char* errorText;
};

struct Making {
    std::mt19937& random;
    const FixedParameters& fixed;
    ExamItem& item;
    char* reason;
    int reasonSize;
    bool ok;
    bool used[mostItemParameters]; // which fixed parameters the kind took
    int idleDraws;                  // draws of ranges of one value, which chose nothing
};

// The maker of one kind: draws the item into m.item, or fails with the reason.
typedef void (*ItemMaker)(Making& m);

// The first failure's reason; the item is then not made.
void failMaking(Making& m, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The fixed parameter of the name, marked as taken, or -1.
int fixedIndex(Making& m, const char* name);
// Whether the teacher fixed the parameter, without taking it.
bool givenParameter(const Making& m, const char* name);

ItemParameter& addParameter(ExamItem& item, const char* name);

// A number parameter: fixed by the teacher within fixLow .. fixHigh, or drawn in low .. high
// (low when high is below it). A range of one value still takes its draw, so that a seed gives
// the items it always gave, and counts as no choice (idleDraws). A range that depends on
// another parameter depends on it only where that one is fixed too, so that a fixed value is
// taken or refused the same way whatever is drawn.
long long numberParameter(Making& m, const char* name, long long low, long long high,
                          long long fixLow, long long fixHigh);

// The value the teacher fixed for the parameter, within fixLow .. fixHigh (refused with the
// reason otherwise), or otherwise when it is not fixed: read first, so that the parameters
// drawn before it are drawn around it.
long long fixedOr(Making& m, const char* name, long long fixLow, long long fixHigh,
                  long long otherwise);

// The usual range low .. high of a drawn parameter brought within what the fixed ones allow,
// allowedLow .. allowedHigh: where they meet, else a range as wide at the allowed end nearer
// the usual one.
void fitRange(long long& low, long long& high, long long allowedLow, long long allowedHigh);

// A vertex the teacher fixes on a drawn graph or tree: one every graph of the kind has, 1 to
// highest; 0, refused, otherwise. Only for a parameter that fixedIndex finds.
int fixedVertex(Making& m, const char* name, int highest);

// The options of a numeric item: the right one at item.correct, then the first three wrong
// candidates that differ from it and from each other (and are not negative), then counting
// slips of one or two until there are three.
// An option outside lowest .. highest, which the item's graph makes impossible (a vertex it
// does not have, no component at all), is never offered: a student could rule it out without
// solving.
void placeOptions(ExamItem& item, const Candidate& right, const Candidate* wrong, int wrongCount,
                  bool power, long long lowest = 0, long long highest = 1LL << 62);

// The options of an item whose options are texts (sequences, orders), all four different: the
// right one at item.correct, the wrong ones in order with their errors.
void placeTextOptions(ExamItem& item, const char* right, const char* const* wrong,
                      const char* const* errorNames, const char* const* errorTexts);

void setText(char* text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The exact decimal value of k!, or of k!/2 (halved), into text (size bytes).
void writeFactorialValue(char* text, int size, int k, bool halved);

// A list parameter fixed as "6.5.5.2.0.3.3.3" (false when not fixed, or refused with the
// reason), and a list parameter kept for the JSON.
bool fixedList(Making& m, const char* name, int* values, int& count);
ItemParameter& addList(ExamItem& item, const char* name, const int* values, int count);

// The numbers of a list joined by separator between open and close: "(6,5,5,2,0,3,3,3)".
void listText(char* text, int size, const int* values, int count, const char* open,
              const char* separator, const char* close);

// Havel and Hakimi: whether the sequence is the degrees of a graph without loops or repeated
// edges.
bool isGraphical(const int* degrees, int n);

// A graph the teacher gives an item, as past papers give theirs: graf=1-60.60-20.2-30 (edges
// u-v joined by dots) or arce=3-1.4-1 (arcs), with n=60 (or the largest vertex named). True
// when given, into the item, the edges listed in increasing order as the exam lists them;
// false when not given, or refused with the reason.
bool fixedGraph(Making& m, bool directed);
// The item's edges (or arcs) in increasing order, as the exam lists them.
void sortEdges(ExamItem& it);
// The edges [i,j] (or arcs (i,j)) of the divisor rule on n vertices, i < j and i a divisor of
// j, into the item in increasing order, as the exam lists them.
void divisorEdges(ExamItem& it, int n);
// Whether the item's undirected graph was given (graf, or the divisor rule) rather than drawn:
// known once fixedGraph has run.
bool graphGiven(const Making& m);
// The largest vertex a teacher may fix on an item's graph: any of a given graph, else one
// every drawn graph has (drawnLimit). For an undirected graph, after fixedGraph.
int vertexLimit(const Making& m, bool directed, int drawnLimit);

// Random graphs into the item: n vertices and the given number of edges, any graph or a
// connected one.
void drawUndirected(Making& m, int n, int edges);
void drawConnected(Making& m, int n, int edges);

// Reading the item's graph: the degrees, and the adjacency of its edges (or arcs) taken as
// undirected or along their direction.
void degreesOf(const ExamItem& it, int* degree);
void itemAdjacency(const ExamItem& it, bool directed, Adjacency& g);

// Breadth first and depth first (neighbours increasing), and the mistaken orders students
// write: neighbours taken in decreasing order, each level's vertices sorted, or a depth first
// that pushes every neighbour on a stack at once and marks it visited then, so that a deeper
// path cannot reach it first.
enum OrderWay { breadthUp, breadthDown, levelsSorted, depthUp, depthDown, stackDepth };
// The vertices reached from start, in order; returns their count.
int traversal(const ExamItem& it, int start, OrderWay way, int* order);

// The opening of an item about an undirected graph, as the teacher asks it shown (forma,
// drawn by default): drawn with its edges listed, by its adjacency matrix (printed with the
// question) or by its adjacency lists.
void describeGraph(Making& m, char* question, int size);

// "[1,2], [1,4], [2,3]": the edges (or arcs, in other brackets), as the exam lists them.
void edgeListText(const ExamItem& it, char* text, int size, const char* open, const char* close);

// The makers of every kind, by group, for the table of kinds.
void makeCompleteEdges(Making& m);
void makeGraphCount(Making& m);
void makePartialGraphs(Making& m);
void makeSubgraphs(Making& m);
void makeMostComponents(Making& m);
void makeMostIsolated(Making& m);
void makeFewestConnectedEdges(Making& m);
void makeMostEdgesComponents(Making& m);
void makeForestEdges(Making& m);
void makeEdgesToTree(Making& m);
void makeTreeEdges(Making& m);
void makeCompleteTriangles(Making& m);
void makeCompleteHamilton(Making& m);
void makeMostAcyclicArcs(Making& m);
void makeRemovedFromComplete(Making& m);
void makeBipartiteEdges(Making& m);
void makeRegularGraphEdges(Making& m);
void makeFewestVertices(Making& m);
void makeMostVerticesOfDegree(Making& m);
void makeTreeDegrees(Making& m);
void makeRuleMatrixValues(Making& m);
void makeFewestOnLastLevel(Making& m);
void makeFewestEulerianEdges(Making& m);
void makeMostVerticesByParity(Making& m);

void makeDegreeSequence(Making& m);
void makeEdgesFromDegrees(Making& m);

void makeVertexDegree(Making& m);
void makeTerminalVertices(Making& m);
void makeComponentCount(Making& m);
void makeEdgesToConnect(Making& m);
void makeShortestChain(Making& m);
void makeTriangleCount(Making& m);
void makeEdgesToEulerian(Making& m);
void makeEdgesToComponents(Making& m);
void makeTrueStatement(Making& m);
void makeElementaryCycles(Making& m);
void makeCyclesAfterAdding(Making& m);
void makeChainOrCycle(Making& m);
void makeBfsOrder(Making& m);
void makeDfsOrder(Making& m);

void makeLeaves(Making& m);
void makeHeight(Making& m);
void makeRoot(Making& m);
void makeMostSons(Making& m);
void makeLevelCount(Making& m);
void makeBrothers(Making& m);
void makeDescendants(Making& m);
void makeTreeChain(Making& m);
void makeLongestTreeChain(Making& m);
void makeValidFathers(Making& m);
void makeChainsBetweenLeaves(Making& m);
void makeFathersWithProperty(Making& m);
void makeTreeFromMatrix(Making& m);
void makeFathersWithUnknowns(Making& m);

void makeInDegree(Making& m);
void makeOutDegree(Making& m);
void makeStrongComponents(Making& m);
void makeMatrixOnes(Making& m);
void makeLongestPath(Making& m);
void makeOutAboveIn(Making& m);
void makeInOfMostOut(Making& m);
void makeSymmetricMatrix(Making& m);
void makeArcsToStronglyConnect(Making& m);
