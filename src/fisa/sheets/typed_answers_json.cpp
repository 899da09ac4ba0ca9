// The answers about a directed graph or a rooted tree as one JSON object, keyed as the
// answers about an undirected graph are.
#include "fisa/sheets/answers_json.h"

namespace {

// Writes one key followed by its integer value; used for the single numbers of the object, such as
// the start vertex or the root.
void writeIntMember(JsonWriter& json, const char* key, int value)
{
    jsonKey(json, key);
    jsonInt(json, value);
}

// The vertices 1 .. n, and the kind.
void writeHeader(JsonWriter& json, const char* kind, int n)
{
    // The kind word comes from the caller: "orientat" for a directed graph, "arbore" for a tree.
    jsonKey(json, "tip");
    jsonString(json, kind);
    jsonKey(json, "varfuri");
    jsonBeginArray(json);
    for (int k = 1; k <= n; k++)
        jsonInt(json, k);
    jsonEndArray(json);
}

// An object keyed by the vertices 1 .. n, one number for each.
void writePerVertex(JsonWriter& json, const char* key, int n, const int* values)
{
    jsonKey(json, key);
    jsonBeginObject(json);
    for (int k = 1; k <= n; k++) {
        jsonIntKey(json, k);
        // Values are indexed by vertex from 1, so values[0] is never read and the array needs at
        // least n + 1 entries.
        jsonInt(json, values[k]);
    }
    jsonEndObject(json);
}

// Rows and columns 1 .. n of a vertexSlots-wide matrix, as an array of rows; row i is vertex i,
// and index 0 of either dimension is skipped.
void writeMatrix(JsonWriter& json, const char* key, int n,
                 const unsigned char (*matrix)[vertexSlots])
{
    jsonKey(json, key);
    jsonBeginArray(json);
    for (int i = 1; i <= n; i++) {
        jsonBeginArray(json);
        for (int j = 1; j <= n; j++)
            jsonInt(json, matrix[i][j]);
        jsonEndArray(json);
    }
    jsonEndArray(json);
}

// The successors (or the predecessors) of every vertex, increasing.
void writeLists(JsonWriter& json, const char* key, const DirectedAnswers& a, bool successors)
{
    jsonKey(json, key);
    jsonBeginObject(json);
    for (int k = 1; k <= a.vertexCount; k++) {
        jsonIntKey(json, k);
        jsonBeginArray(json);
        for (int j = 1; j <= a.vertexCount; j++) {
            // arc[k][j] nonzero means an arc k→j, so the predecessors of k read the transposed
            // entry arc[j][k]; the lists come out increasing because j scans upward.
            if (successors ? a.arc[k][j] : a.arc[j][k])
                jsonInt(json, j);
        }
        jsonEndArray(json);
    }
    jsonEndObject(json);
}

// Components are numbered 1 .. componentCount; each array holds the vertices whose componentOf
// equals that number, in increasing order, found by scanning every vertex once per component.
void writeStrongComponents(JsonWriter& json, const DirectedAnswers& a)
{
    jsonKey(json, "componente_tare_conexe");
    jsonBeginArray(json);
    for (int c = 1; c <= a.componentCount; c++) {
        jsonBeginArray(json);
        for (int k = 1; k <= a.vertexCount; k++) {
            if (a.componentOf[k] == c)
                jsonInt(json, k);
        }
        jsonEndArray(json);
    }
    jsonEndArray(json);
}

// An empty answer is written as null rather than as an empty array, so "no path" or "no circuit"
// is told apart from a list.
void writeListOrNull(JsonWriter& json, const char* key, const int* values, int count)
{
    jsonKey(json, key);
    if (count == 0)
        jsonNull(json);
    else
        jsonIntArray(json, values, count);
}

} // namespace

void writeDirectedJson(JsonWriter& json, const DirectedAnswers& a)
{
    int n = a.vertexCount;
    jsonBeginObject(json);
    writeHeader(json, "orientat", n);
    jsonKey(json, "arce");
    jsonBeginArray(json);
    for (int i = 0; i < a.arcCount; i++) {
        // The array always holds three numbers, but without costs only the first two are written:
        // the arc (2, 5, cost 7) becomes [2,5], or [2,5,7] when hasCosts is set.
        const int arc[] = {a.arcs[i].u, a.arcs[i].v, a.arcs[i].cost};
        jsonIntArray(json, arc, a.hasCosts ? 3 : 2);
    }
    jsonEndArray(json);
    writePerVertex(json, "grad_interior", n, a.inDegree);
    writePerVertex(json, "grad_exterior", n, a.outDegree);
    writeLists(json, "liste_succesori", a, true);
    writeLists(json, "liste_predecesori", a, false);
    writeMatrix(json, "matrice_adiacenta", n, a.arc);
    writeIntMember(json, "start", a.start);
    jsonKey(json, "parcurgere_bf");
    jsonIntArray(json, a.bfsOrder, a.bfsCount);
    jsonKey(json, "parcurgere_df");
    jsonIntArray(json, a.dfsOrder, a.dfsCount);
    writeIntMember(json, "de_la", a.from);
    jsonKey(json, "la"); // null in a graph of one vertex: no pair to ask about
    if (a.to == 0)
        jsonNull(json);
    else
        jsonInt(json, a.to);
    writeListOrNull(json, "drum", a.path, a.pathCount);
    writeMatrix(json, "matricea_drumurilor", n, a.reach);
    jsonKey(json, "tare_conex");
    jsonBool(json, a.stronglyConnected);
    writeStrongComponents(json, a);
    writeIntMember(json, "arce_pentru_tare_conex", a.arcsToStrong);
    writeListOrNull(json, "circuit", a.circuit, a.circuitCount);
    jsonKey(json, "circuit_maxim"); // null where the exact search is not made
    // Any negative value means the answer is absent; zero is still written as a number.
    if (a.longestCircuit < 0)
        jsonNull(json);
    else
        jsonInt(json, a.longestCircuit);
    jsonEndObject(json);
}

void writeTreeJson(JsonWriter& json, const TreeAnswers& t)
{
    int n = t.vertexCount;
    jsonBeginObject(json);
    writeHeader(json, "arbore", n);
    writePerVertex(json, "tati", n, t.father);
    writeIntMember(json, "radacina", t.root);
    jsonKey(json, "frunze");
    jsonIntArray(json, t.leaves, t.leafCount);
    jsonKey(json, "fii");
    jsonBeginObject(json);
    for (int k = 1; k <= n; k++) {
        jsonIntKey(json, k);
        // sonCount[k] is zero for a leaf, which gives an empty array for it.
        jsonIntArray(json, t.sons[k], t.sonCount[k]);
    }
    jsonEndObject(json);
    // treeAdjacency fills this local matrix from t, and writeMatrix then reads it as it reads the
    // arcs of a directed graph.
    unsigned char matrix[vertexSlots][vertexSlots];
    treeAdjacency(t, matrix);
    writeMatrix(json, "matrice_adiacenta", n, matrix);
    writePerVertex(json, "nivel", n, t.level);
    writeIntMember(json, "inaltime", t.height);
    jsonKey(json, "niveluri");
    jsonBeginArray(json);
    // One array per level from 0 to height, each listing the vertices with that level in
    // increasing order.
    for (int level = 0; level <= t.height; level++) {
        jsonBeginArray(json);
        for (int k = 1; k <= n; k++) {
            if (t.level[k] == level)
                jsonInt(json, k);
        }
        jsonEndArray(json);
    }
    jsonEndArray(json);
    jsonKey(json, "lant_maxim");
    jsonIntArray(json, t.chain, t.chainCount);
    writeIntMember(json, "varf", t.vertex);
    jsonKey(json, "ascendenti");
    jsonIntArray(json, t.ascendants, t.ascendantCount);
    jsonKey(json, "descendenti");
    jsonIntArray(json, t.descendants, t.descendantCount);
    jsonKey(json, "frati");
    jsonIntArray(json, t.brothers, t.brotherCount);
    writeIntMember(json, "radacina_noua", t.newRoot);
    writePerVertex(json, "tati_radacina_noua", n, t.newFather);
    jsonEndObject(json);
}
