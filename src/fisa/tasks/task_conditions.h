// The conditions of a construction task ("conex = da", "cost_apm <= 20", "grad 3 = 2") and
// their check against a graph. Every value comes from the chapter's answers, so a
// task asks exactly what the answer key states. Logic only: reading task files, the console
// lines and the report live elsewhere.
#pragma once

#include <cstddef>

#include "algorithms/cycle_count.h"
#include "algorithms/directed_answers.h"
#include "algorithms/graph_answers.h"
#include "algorithms/tree_answers.h"

// What a condition asks about. Some keys take numbers after them (taskKeyArguments): "grad K",
// the degree of vertex K; "muchie U V"; "varfuri_grad K", where K is a degree.
enum TaskKey {
    keyVertices,    // varfuri: present vertices
    keyEdges,       // muchii
    keyComponents,  // componente
    keyConnected,   // conex (da/nu)
    keyIsolated,    // izolate: vertices of degree 0
    keyTerminal,    // terminale: vertices of degree 1
    keyMaxDegree,   // grad_maxim
    keyMinDegree,   // grad_minim
    keyOddDegree,   // varfuri_grad_impar
    keyEvenDegree,  // varfuri_grad_par
    keyEulerian,    // eulerian (da/nu)
    keyHamiltonian, // hamiltonian (da/nu), checked up to maxHamiltonVertices present vertices
    keyTree,        // arbore (da/nu): connected with m = p - 1
    keyForest,      // padure (da/nu): no cycle
    keyTriangles,   // triunghiuri: cycles of length 3
    keyTotalCost,   // cost_total
    keyMstCost,     // cost_apm: not met when the graph is not connected
    keyDegreeOf,    // grad K
    keyEdgeBetween, // muchie U V (da/nu): the edge [U,V] is there
    keyDistance,    // distanta U V: the edges of a shortest chain; not met without a chain
    keyNumbering,   // numerotare_continua (da/nu): the present vertices are exactly 1 .. p
    keyDegreeCount, // varfuri_grad K: present vertices of degree K
    keyComponentOf, // componenta K: the vertices of the component of vertex K
    keyCycles,      // cicluri K: elementary cycles of length K, counted up to 20 present
                    // vertices
    // Rooted trees typed as the exam writes them (the keys above read a tree as the
    // undirected graph of its edges):
    keyRoot,        // radacina
    keyLeaves,      // frunze
    keyHeight,      // inaltime
    keySons,        // fii K: how many sons vertex K has
    keyLevel,       // nivel K: the level of vertex K, the root on level 0
    keyLevelCount,  // noduri_pe_nivel K: how many vertices stand on level K
    // Directed graphs (none of the keys above applies to them):
    keyArcs,        // arce
    keyInDegree,    // grad_interior K
    keyOutDegree,   // grad_exterior K
    keyStrong,      // tare_conex (da/nu)
    keyStrongComponents, // componente_tare_conexe
    keyCircuits,    // circuite (da/nu): the graph has an elementary circuit
    taskKeyCount    // the number of keys, not a key
};

// What stands between a key and its operator.
enum KeyArguments {
    noArguments,
    oneVertex,   // grad K, componenta K: K from 1 to maxVertices
    twoVertices, // muchie U V, distanta U V: two different vertices
    oneDegree,   // varfuri_grad K: K from 0 to maxVertices - 1
    oneLength,   // cicluri K: K from 3 to maxCountedCycleVertices
    oneLevel     // noduri_pe_nivel K: K from 0 to maxVertices - 1
};

enum TaskOperator { opEqual, opNotEqual, opLess, opLessEqual, opGreater, opGreaterEqual,
                    taskOperatorCount };

struct TaskCondition {
    TaskKey key;
    int vertex;        // the first number after the key (a vertex, or the degree of
                       // varfuri_grad); 0 for a key without one
    int vertex2;       // V of "muchie U V" and "distanta U V"; 0 for the other keys
    TaskOperator op;
    int value;         // the number, or 1 for da and 0 for nu
    int line;          // where it stands in the task file
};

// The key as a task file writes it ("varfuri", "grad"), and whether it takes da/nu.
const char* taskKeyName(TaskKey key);
bool isYesNoKey(TaskKey key);
KeyArguments taskKeyArguments(TaskKey key);

// The key named by the first length bytes of word, letter case ignored, Romanian letters
// with diacritics (UTF-8, or the Windows code page 1250 that Notepad may save) read as the
// letters without ("vârfuri", "pădure"). False when none is.
bool findTaskKey(const char* word, size_t length, TaskKey& key);

const char* taskOperatorText(TaskOperator op); // "=", "!=", "<", "<=", ">", ">="

// The operator spelled by the first length bytes of text. False when none is.
bool findTaskOperator(const char* text, size_t length, TaskOperator& op);

bool compareWith(long long actual, TaskOperator op, int value);

// A refused condition is one the graph is too large to check; it counts as not met.
enum ConditionOutcome { conditionMet, conditionNotMet, conditionRefused };

// Why a condition has no value for a graph.
enum ValueKind {
    valueKnown,          // value holds the graph's number, or 1/0 for da/nu
    valueNotConnected,   // cost_apm of a graph that is not connected: not met
    valueNoSuchVertex,   // grad K of a vertex the graph does not have: not met
    valueTooManyVertices, // hamiltonian above maxHamiltonVertices present vertices: refused
    valueNoChain,         // distanta U V with no chain from U to V: not met
    valueNoMemory,        // cicluri K when the memory for counting could not be had: refused
    valueNotTree,         // a tree's key for another kind of graph: not met
    valueNotDirected,     // a directed graph's key for another kind: not met
    valueDirected,        // a key of undirected graphs for a directed graph: not met
    valueNoCosts          // cost_total or cost_apm of a graph typed without costs: not met
};

struct ConditionResult {
    ConditionOutcome outcome;
    ValueKind kind;
    long long value; // the graph's value (a count of cycles may pass the int range); with
                     // valueNoSuchVertex the vertex it does not have
};

// The condition against the answers about one graph (computeGraphAnswers). Asks for the
// Hamilton search only for the condition that needs it.
ConditionResult evaluateCondition(const TaskCondition& condition, GraphAnswers& answers);

// Room for the texts below, any condition and any value included.
const int conditionTextSize = 64;

// The answers about the graph a condition is checked against: the chapter's answers for an
// undirected graph and for a tree (read as the undirected graph of its edges), and the
// answers of a directed graph or of a tree beside them.
struct CheckedAnswers {
    GraphKind kind;
    GraphAnswers* undirected;        // nullptr for a directed graph
    const DirectedAnswers* directed; // only for a directed graph
    const TreeAnswers* tree;         // only for a tree
};

// The condition against the answers of a graph of any kind: a key of another kind of graph
// is not met.
ConditionResult evaluateConditionOn(const TaskCondition& condition, CheckedAnswers& answers);

// "conex = da", "cost_apm <= 20", "grad 3 = 2".
void formatCondition(char* text, size_t size, const TaskCondition& condition);

// The key with its numbers, without operator and value: "conex", "grad 3", "muchie 1 2".
void formatKey(char* text, size_t size, const TaskCondition& condition);

// The graph's value as the result shows it: "da", "23", "graful nu este conex",
// "varful 7 nu exista", "nu se calculeaza peste 20 de varfuri", "nu exista lant intre 2 si 5".
// ASCII only.
void formatActualValue(char* text, size_t size, const TaskCondition& condition,
                       const ConditionResult& result);

// "indeplinita", "neindeplinita", "refuzata".
const char* outcomeText(ConditionOutcome outcome);
