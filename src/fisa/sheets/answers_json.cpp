/*
 * Writes one undirected graph's answers from GraphAnswers as a single JSON object, with its keys
 * in a fixed order. Lists follow the order of a.present, while per-vertex arrays such as degree,
 * componentOf and parent are indexed by vertex number. Answers that do not exist for this graph
 * are written as null or as empty arrays: cycles it lacks, and tree data without costs or without
 * connectivity. The Hamilton answer must be settled before the call, as the assertion requires.
 */
#include "fisa/sheets/answers_json.h"

#include <cassert>

#include "lessons/step_texts.h"
#include "graph/graph_state.h"

namespace {

void writeEdges(JsonWriter& json, const GraphAnswers& a)
{
    jsonKey(json, "muchii");
    jsonBeginArray(json);
    for (int k = 0; k < a.edgeCount; k++) {
        // Each edge is [u, v, cost], cut to [u, v] when the graph has no costs.
        const int edge[] = {a.edges[k].u, a.edges[k].v, a.edges[k].cost};
        jsonIntArray(json, edge, a.withCosts ? 3 : 2);
    }
    jsonEndArray(json);
}

// An object keyed by the present vertices, one number for each.
void writePerVertex(JsonWriter& json, const char* key, const GraphAnswers& a, const int* values)
{
    jsonKey(json, key);
    jsonBeginObject(json);
    for (int i = 0; i < a.presentCount; i++) {
        jsonIntKey(json, a.present[i]);
        jsonInt(json, values[a.present[i]]);
    }
    jsonEndObject(json);
}

void writeComponents(JsonWriter& json, const GraphAnswers& a)
{
    jsonKey(json, "componente");
    jsonBeginArray(json);
    // Components are numbered from 1; each one lists its present vertices in the order of
    // a.present.
    for (int c = 1; c <= a.componentCount; c++) {
        jsonBeginArray(json);
        for (int i = 0; i < a.presentCount; i++) {
            if (a.componentOf[a.present[i]] == c)
                jsonInt(json, a.present[i]);
        }
        jsonEndArray(json);
    }
    jsonEndArray(json);
}

void writeAdjacency(JsonWriter& json, const GraphAnswers& a)
{
    int neighbours[maxVertices];
    jsonKey(json, "liste_adiacenta");
    jsonBeginObject(json);
    for (int i = 0; i < a.presentCount; i++) {
        jsonIntKey(json, a.present[i]);
        // The neighbours buffer is reused for every vertex; neighboursOf returns how many entries
        // it filled.
        jsonIntArray(json, neighbours, neighboursOf(a, a.present[i], neighbours));
    }
    jsonEndObject(json);
    jsonKey(json, "matrice_adiacenta");
    jsonBeginArray(json);
    // Rows and columns follow the order of a.present, not vertex numbers, so entry [i][j] is about
    // present[i] and present[j]; 1 where the cost is positive.
    for (int i = 0; i < a.presentCount; i++) {
        jsonBeginArray(json);
        for (int j = 0; j < a.presentCount; j++)
            jsonInt(json, a.graph->cost[a.present[i]][a.present[j]] > 0 ? 1 : 0);
        jsonEndArray(json);
    }
    jsonEndArray(json);
}

// The steps of one run, as the answer key's table lists them; empty when not connected.
void writeRun(JsonWriter& json, const char* key, const MstSteps& run, bool withCosts)
{
    jsonKey(json, key);
    jsonBeginArray(json);
    char text[stepTextSize];
    for (int i = 0; withCosts && i < run.count; i++) {
        const MstStep& s = run.steps[i];
        // The text carries the same 1-based step number as the "pas" key.
        formatStepText(text, sizeof text, i + 1, s.u, s.v, s.cost, s.verdict);
        jsonBeginObject(json);
        jsonKey(json, "pas");
        jsonInt(json, i + 1);
        jsonKey(json, "muchia");
        const int edge[] = {s.u, s.v};
        jsonIntArray(json, edge, 2);
        jsonKey(json, "cost");
        jsonInt(json, s.cost);
        jsonKey(json, "aleasa");
        jsonBool(json, s.verdict == markChosen);
        jsonKey(json, "text");
        jsonString(json, text);
        int cycle[maxVertices + 1];
        // Chosen steps skip the cycle search, and a rejected step whose cycle has length 0 gets no
        // "ciclu" key at all.
        int length = s.verdict == markChosen ? 0 : cycleOfRejectedStep(run, i, cycle);
        if (length > 0) { // the cycle a rejected edge would close
            jsonKey(json, "ciclu");
            jsonIntArray(json, cycle, length);
        }
        jsonEndObject(json);
    }
    jsonEndArray(json);
}

void writeIntMember(JsonWriter& json, const char* key, int value)
{
    jsonKey(json, key);
    jsonInt(json, value);
}

} // namespace

void writeAnswersJson(JsonWriter& json, const GraphAnswers& a)
{
    jsonBeginObject(json);
    jsonKey(json, "tip");
    jsonString(json, "neorientat");
    jsonKey(json, "varfuri");
    jsonIntArray(json, a.present, a.presentCount);
    writeEdges(json, a);
    writePerVertex(json, "grade", a, a.degree);
    jsonKey(json, "conex");
    jsonBool(json, a.connected);
    writeComponents(json, a);
    writeAdjacency(json, a);
    writeIntMember(json, "start", a.start);
    jsonKey(json, "parcurgere_bf");
    jsonIntArray(json, a.bfsOrder, a.bfsCount);
    jsonKey(json, "parcurgere_df");
    jsonIntArray(json, a.dfsOrder, a.dfsCount);
    writeIntMember(json, "muchii_pentru_conex", a.edgesToConnect);
    writeIntMember(json, "muchii_de_eliminat", a.edgesToRemoveForForest);
    writeIntMember(json, "muchii_pana_la_complet", a.edgesToComplete);
    jsonKey(json, "eulerian");
    jsonBool(json, a.eulerian);
    jsonKey(json, "hamiltonian");
    assert(a.hamiltonian != hamiltonNotAsked && "the command asks for Hamilton first");
    // hamiltonNotComputed becomes null; any other state becomes true or false.
    if (a.hamiltonian == hamiltonNotComputed)
        jsonNull(json);
    else
        jsonBool(json, a.hamiltonian == hamiltonYes);
    jsonKey(json, "ciclu_eulerian");
    if (a.eulerian)
        jsonIntArray(json, a.eulerCycle, a.eulerCycleLength);
    else
        jsonNull(json);
    jsonKey(json, "ciclu_hamiltonian");
    if (a.hamiltonian == hamiltonYes)
        jsonIntArray(json, a.hamiltonCycle, a.presentCount + 1);
    else
        jsonNull(json);
    // A graph without costs has no minimum spanning tree to ask about: empty runs, no cost.
    writeRun(json, "kruskal", a.kruskal, a.withCosts);
    jsonKey(json, "prim_varf"); // where Prim's run starts: null for the cheapest edge
    // A primStart of 0 stands for a run that starts from the cheapest edge.
    if (a.primStart == 0)
        jsonNull(json);
    else
        jsonInt(json, a.primStart);
    writeRun(json, "prim", a.prim, a.withCosts);
    jsonKey(json, "cost_apm");
    // The tree cost is given only when a tree exists: the graph is connected and has costs.
    if (a.connected && a.withCosts)
        jsonInt(json, a.treeCost);
    else
        jsonNull(json);
    jsonKey(json, "numar_apm"); // how many minimum spanning trees; null beyond a long long
    // Null also when the graph has no costs, whatever treeCount holds.
    if (a.treeCount < 0 || !a.withCosts)
        jsonNull(json);
    else
        jsonLong(json, a.treeCount);
    jsonKey(json, "tati");
    jsonBeginObject(json);
    // The parents are keyed by the present vertices; the object stays empty unless the graph is
    // connected and has costs.
    for (int i = 0; a.connected && a.withCosts && i < a.presentCount; i++) {
        jsonIntKey(json, a.present[i]);
        jsonInt(json, a.parent[a.present[i]]);
    }
    jsonEndObject(json);
    jsonEndObject(json);
}
