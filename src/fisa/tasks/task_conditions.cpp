/*
 * Holds the table of task keys and the rules for recognising, evaluating and printing a task's
 * conditions. A key's value indexes the keys table, which gives its name, whether its value is yes
 * or no, which arguments it takes and which kind of graph it asks about. findTaskKey matches a
 * word after folding Romanian diacritics to plain letters and ignoring ASCII case, while
 * findTaskOperator needs the exact operator text. evaluateConditionOn routes a condition by its
 * key's graph kind and the checked graph's kind to the tree, directed or undirected evaluator, and
 * each of these wraps its actual value through known, which compares it with compareWith.
 * formatCondition and formatActualValue turn a condition and its result back into text for the
 * reports.
 */
#include "fisa/tasks/task_conditions.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// The graphs a key asks about: undirected ones (trees included, as the graphs of their
// edges), trees only or directed graphs only.
enum KeyGraphs { forUndirected, forTrees, forDirected };

// yesNo keys have values 1 or 0, which are printed as da or nu. graphs defaults to forUndirected,
// so most entries leave it out.
struct KeyInfo {
    const char* name;
    bool yesNo;
    KeyArguments arguments;
    KeyGraphs graphs = forUndirected;
};

// The entries stand in TaskKey order, because a key's value is its index here. The static_assert
// below checks only the count, not the order.
const KeyInfo keys[] = {
    {"varfuri", false, noArguments},          {"muchii", false, noArguments},
    {"componente", false, noArguments},       {"conex", true, noArguments},
    {"izolate", false, noArguments},          {"terminale", false, noArguments},
    {"grad_maxim", false, noArguments},       {"grad_minim", false, noArguments},
    {"varfuri_grad_impar", false, noArguments}, {"varfuri_grad_par", false, noArguments},
    {"eulerian", true, noArguments},          {"hamiltonian", true, noArguments},
    {"arbore", true, noArguments},            {"padure", true, noArguments},
    {"triunghiuri", false, noArguments},      {"cost_total", false, noArguments},
    {"cost_apm", false, noArguments},         {"grad", false, oneVertex},
    {"muchie", true, twoVertices},            {"distanta", false, twoVertices},
    {"numerotare_continua", true, noArguments}, {"varfuri_grad", false, oneDegree},
    {"componenta", false, oneVertex},         {"cicluri", false, oneLength},
    {"radacina", false, noArguments, forTrees}, {"frunze", false, noArguments, forTrees},
    {"inaltime", false, noArguments, forTrees}, {"fii", false, oneVertex, forTrees},
    {"nivel", false, oneVertex, forTrees},    {"noduri_pe_nivel", false, oneLevel, forTrees},
    {"arce", false, noArguments, forDirected}, {"grad_interior", false, oneVertex, forDirected},
    {"grad_exterior", false, oneVertex, forDirected}, {"tare_conex", true, noArguments, forDirected},
    {"componente_tare_conexe", false, noArguments, forDirected},
    {"circuite", true, noArguments, forDirected},
};

// Romanian letters with diacritics and the letter each is read as: UTF-8 pairs first, then
// the single bytes of the Windows code page 1250 (where a byte is no UTF-8 pair of these).
struct Diacritic {
    const char* bytes;
    char letter;
};
// The loop below takes the first entry that matches, so the two-byte forms must come before the
// single bytes. Otherwise, a lead byte that also appears alone would be read as one letter
// followed by a stray byte.
const Diacritic diacritics[] = {
    {"\xC4\x83", 'a'}, {"\xC4\x82", 'a'}, {"\xC3\xA2", 'a'}, {"\xC3\x82", 'a'},
    {"\xC3\xAE", 'i'}, {"\xC3\x8E", 'i'}, {"\xC8\x99", 's'}, {"\xC8\x98", 's'},
    {"\xC5\x9F", 's'}, {"\xC5\x9E", 's'}, {"\xC8\x9B", 't'}, {"\xC8\x9A", 't'},
    {"\xC5\xA3", 't'}, {"\xC5\xA2", 't'}, {"\xE3", 'a'},     {"\xC3", 'a'},
    {"\xE2", 'a'},     {"\xC2", 'a'},     {"\xEE", 'i'},     {"\xCE", 'i'},
    {"\xBA", 's'},     {"\xAA", 's'},     {"\xFE", 't'},     {"\xDE", 't'},
};

// Copies the first length bytes of word into plain, each Romanian letter with a diacritic
// as the letter without. Returns the copy's length, or 0 when it does not fit.
size_t withoutDiacritics(const char* word, size_t length, char* plain, size_t size)
{
    // out counts letters written and i counts bytes read, so a two-byte diacritic becomes one
    // letter and the copy can be shorter than length.
    size_t out = 0;
    for (size_t i = 0; i < length; out++) {
        // This leaves room for the terminating NUL: with size 64, at most 63 letters fit, and a
        // longer word returns 0.
        if (out + 1 >= size)
            return 0;
        plain[out] = word[i];
        size_t taken = 1;
        for (const Diacritic& d : diacritics) {
            size_t n = std::strlen(d.bytes);
            if (i + n <= length && std::memcmp(word + i, d.bytes, n) == 0) {
                plain[out] = d.letter;
                taken = n;
                break;
            }
        }
        // The step skips the whole matched form, or one byte when nothing matched.
        i += taken;
    }
    // An empty word also returns 0, so callers cannot tell an empty word from one that does not
    // fit.
    plain[out] = '\0';
    return out;
}
static_assert(sizeof keys / sizeof keys[0] == taskKeyCount, "one entry for every key");

const char* const operatorTexts[] = {"=", "!=", "<", "<=", ">", ">="};
static_assert(sizeof operatorTexts / sizeof operatorTexts[0] == taskOperatorCount,
              "one text for every operator");

// Only ASCII letters change; bytes above 127 are returned as they are.
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
}

// The first length bytes of word spell name, ASCII letter case ignored.
bool spells(const char* word, size_t length, const char* name)
{
    // Key names are stored in lowercase, so only the word is lowered before comparing.
    if (std::strlen(name) != length)
        return false;
    for (size_t i = 0; i < length; i++) {
        if (lowerAscii(word[i]) != name[i])
            return false;
    }
    return true;
}

// Every known value goes through this function, including yes/no values as 1 or 0, which are
// compared with the condition's value the same way.
ConditionResult known(const TaskCondition& condition, long long value)
{
    bool met = compareWith(value, condition.op, condition.value);
    return {met ? conditionMet : conditionNotMet, valueKnown, value};
}

// The value of a key that every graph has.
int plainValue(TaskKey key, const GraphAnswers& a)
{
    switch (key) {
    case keyVertices: return a.presentCount;
    case keyEdges: return a.edgeCount;
    case keyComponents: return a.componentCount;
    case keyConnected: return a.connected;
    case keyIsolated: return a.isolatedCount;
    case keyTerminal: return a.terminalCount;
    case keyMaxDegree: return a.maxDegree;
    case keyMinDegree: return a.minDegree;
    case keyOddDegree: return a.oddDegreeCount;
    // Even-degree vertices are the present vertices minus the odd-degree ones; for example, 6
    // present and 2 odd gives 4.
    case keyEvenDegree: return a.presentCount - a.oddDegreeCount;
    case keyEulerian: return a.eulerian;
    // The graph is a tree when it is connected with exactly one edge fewer than its vertices; for
    // example, 5 vertices and 4 edges give 1.
    case keyTree: return a.connected && a.edgeCount == a.presentCount - 1;
    case keyForest: return a.edgesToRemoveForForest == 0;
    case keyTriangles: return a.triangleCount;
    case keyTotalCost: return a.totalCost;
    default: return 0; // the keys with a value of their own are answered by the caller
    }
}

} // namespace

const char* taskKeyName(TaskKey key)
{
    // A key out of range gives an empty name here, false from isYesNoKey and noArguments from
    // taskKeyArguments.
    return key >= 0 && key < taskKeyCount ? keys[key].name : "";
}

bool isYesNoKey(TaskKey key)
{
    return key >= 0 && key < taskKeyCount && keys[key].yesNo;
}

KeyArguments taskKeyArguments(TaskKey key)
{
    return key >= 0 && key < taskKeyCount ? keys[key].arguments : noArguments;
}

bool findTaskKey(const char* word, size_t length, TaskKey& key)
{
    char plain[64];
    // A word that folds to nothing or is too long gives plainLength 0, so no key matches it.
    size_t plainLength = withoutDiacritics(word, length, plain, sizeof plain);
    for (int i = 0; i < taskKeyCount; i++) {
        if (plainLength > 0 && spells(plain, plainLength, keys[i].name)) {
            key = (TaskKey)i;
            return true;
        }
    }
    return false;
}

const char* taskOperatorText(TaskOperator op)
{
    return op >= 0 && op < taskOperatorCount ? operatorTexts[op] : "";
}

// The length must match exactly, so "<" and "<=" are told apart, and any other text, such as "=<",
// is no operator.
bool findTaskOperator(const char* text, size_t length, TaskOperator& op)
{
    for (int i = 0; i < taskOperatorCount; i++) {
        if (std::strlen(operatorTexts[i]) == length &&
            std::memcmp(operatorTexts[i], text, length) == 0) {
            op = (TaskOperator)i;
            return true;
        }
    }
    return false;
}

// The condition's int value is widened to long long before comparing; an operator out of range is
// never met.
bool compareWith(long long actual, TaskOperator op, int value)
{
    switch (op) {
    case opEqual: return actual == value;
    case opNotEqual: return actual != value;
    case opLess: return actual < value;
    case opLessEqual: return actual <= value;
    case opGreater: return actual > value;
    case opGreaterEqual: return actual >= value;
    default: return false;
    }
}

// The cost check comes first, so a cost key on a graph without costs reports valueNoCosts even
// when the graph is not connected.
ConditionResult evaluateCondition(const TaskCondition& condition, GraphAnswers& answers)
{
    // A graph typed without costs holds each edge at cost 1 in memory: no cost to ask about.
    if ((condition.key == keyTotalCost || condition.key == keyMstCost) && !answers.withCosts)
        return {conditionNotMet, valueNoCosts, 0};
    switch (condition.key) {
    case keyHamiltonian: {
        HamiltonAnswer hamiltonian = answerHamilton(answers);
        // When the answer was not computed, the condition is refused instead of being counted as
        // not met.
        if (hamiltonian == hamiltonNotComputed)
            return {conditionRefused, valueTooManyVertices, 0};
        return known(condition, hamiltonian == hamiltonYes);
    }
    case keyMstCost:
        if (!answers.connected)
            return {conditionNotMet, valueNotConnected, 0};
        return known(condition, answers.treeCost);
    // The number held in condition.vertex is a degree here: varfuri_grad 2 counts the present
    // vertices whose degree is exactly 2.
    case keyDegreeCount: {
        int count = 0;
        for (int i = 0; i < answers.presentCount; i++)
            count += answers.degree[answers.present[i]] == condition.vertex;
        return known(condition, count);
    }
    case keyCycles: {
        CycleCountResult counted = answerCycles(answers);
        if (counted == cyclesTooManyVertices)
            return {conditionRefused, valueTooManyVertices, 0};
        if (counted == cyclesNoMemory)
            return {conditionRefused, valueNoMemory, 0};
        // condition.vertex holds the cycle length, which indexes the counts.
        return known(condition, answers.cycleCounts[condition.vertex]);
    }
    // The graph has continuous numbering when it has no vertices or its last listed present vertex
    // is numbered p; for example, 4 present vertices ending with vertex 4.
    case keyNumbering: {
        int p = answers.presentCount;
        return known(condition, p == 0 || answers.present[p - 1] == p);
    }
    default:
        break;
    }
    // The keys about given vertices: not met for a vertex the graph does not have.
    int u = condition.vertex, v = condition.vertex2;
    KeyArguments arguments = taskKeyArguments(condition.key);
    // Keys with a degree or length argument were answered above, so only keys without arguments or
    // with vertex arguments get this far.
    if (arguments == noArguments)
        return known(condition, plainValue(condition.key, answers));
    // The vertices are checked before any per-vertex lookup, and the missing number is returned as
    // the value so that formatActualValue can name it.
    if (!isAnsweredVertex(answers, u))
        return {conditionNotMet, valueNoSuchVertex, u};
    if (arguments == twoVertices && !isAnsweredVertex(answers, v))
        return {conditionNotMet, valueNoSuchVertex, v};
    switch (condition.key) {
    case keyDegreeOf:
        return known(condition, answers.degree[u]);
    case keyEdgeBetween:
        return known(condition, hasEdgeBetween(answers, u, v));
    case keyDistance: {
        int length = chainLength(answers, u, v);
        // A negative length means no chain joins u and v.
        if (length < 0)
            return {conditionNotMet, valueNoChain, 0};
        return known(condition, length);
    }
    // componenta is the only remaining undirected key with a vertex argument.
    default: // keyComponentOf
        return known(condition, componentSize(answers, u));
    }
}

namespace {

// For keyLevelCount, K is a level, and the result counts vertices 1 to vertexCount whose level
// equals K.
ConditionResult evaluateTreeKey(const TaskCondition& condition, const TreeAnswers& t)
{
    int k = condition.vertex;
    switch (condition.key) {
    case keyRoot: return known(condition, t.root);
    case keyLeaves: return known(condition, t.leafCount);
    case keyHeight: return known(condition, t.height);
    case keyLevelCount: {
        int count = 0;
        for (int v = 1; v <= t.vertexCount; v++)
            count += t.level[v] == k;
        return known(condition, count);
    }
    default: // fii K, nivel K
        // For fii and nivel, K is a vertex, and a number above vertexCount reports that the vertex
        // does not exist.
        if (k > t.vertexCount)
            return {conditionNotMet, valueNoSuchVertex, k};
        return known(condition, condition.key == keySons ? t.sonCount[k] : t.level[k]);
    }
}

ConditionResult evaluateDirectedKey(const TaskCondition& condition, const DirectedAnswers& a)
{
    int k = condition.vertex;
    switch (condition.key) {
    case keyArcs: return known(condition, a.arcCount);
    case keyStrong: return known(condition, a.stronglyConnected);
    case keyStrongComponents: return known(condition, a.componentCount);
    // circuite is yes when at least one circuit was counted.
    case keyCircuits: return known(condition, a.circuitCount > 0);
    default: // grad_interior K, grad_exterior K
        if (k > a.vertexCount)
            return {conditionNotMet, valueNoSuchVertex, k};
        return known(condition, condition.key == keyInDegree ? a.inDegree[k] : a.outDegree[k]);
    }
}

} // namespace

// Tree keys need a tree and directed keys need a directed graph; any other key is refused on a
// directed graph. A tree therefore falls through to the undirected answers of its edges.
ConditionResult evaluateConditionOn(const TaskCondition& condition, CheckedAnswers& answers)
{
    KeyGraphs graphs = keys[condition.key].graphs;
    if (graphs == forTrees)
        return answers.kind == graphTree ? evaluateTreeKey(condition, *answers.tree)
                                         : ConditionResult{conditionNotMet, valueNotTree, 0};
    if (graphs == forDirected)
        return answers.kind == graphDirected
                   ? evaluateDirectedKey(condition, *answers.directed)
                   : ConditionResult{conditionNotMet, valueNotDirected, 0};
    if (answers.kind == graphDirected)
        return {conditionNotMet, valueDirected, 0};
    return evaluateCondition(condition, *answers.undirected);
}

// The default case covers every single-argument kind, printing one number, as in "grad 3"; two
// vertices print as "muchie 1 2".
void formatKey(char* text, size_t size, const TaskCondition& condition)
{
    const char* key = taskKeyName(condition.key);
    switch (taskKeyArguments(condition.key)) {
    case noArguments:
        std::snprintf(text, size, "%s", key);
        break;
    case twoVertices:
        std::snprintf(text, size, "%s %d %d", key, condition.vertex, condition.vertex2);
        break;
    default:
        std::snprintf(text, size, "%s %d", key, condition.vertex);
    }
}

void formatCondition(char* text, size_t size, const TaskCondition& condition)
{
    char key[conditionTextSize];
    formatKey(key, sizeof key, condition);
    const char* op = taskOperatorText(condition.op);
    // A yes/no condition prints its value as da or nu, as in "conex = da"; any other prints the
    // number, as in "muchii >= 5".
    if (isYesNoKey(condition.key))
        std::snprintf(text, size, "%s %s %s", key, op, condition.value ? "da" : "nu");
    else
        std::snprintf(text, size, "%s %s %d", key, op, condition.value);
}

void formatActualValue(char* text, size_t size, const TaskCondition& condition,
                       const ConditionResult& result)
{
    // Each special kind prints its reason instead of a value, and valueNoSuchVertex prints the
    // missing vertex kept in result.value.
    switch (result.kind) {
    case valueNotConnected:
        std::snprintf(text, size, "graful nu este conex");
        break;
    case valueNoSuchVertex:
        std::snprintf(text, size, "varful %lld nu exista", result.value);
        break;
    case valueNoChain:
        std::snprintf(text, size, "nu exista lant intre %d si %d", condition.vertex,
                      condition.vertex2);
        break;
    case valueTooManyVertices:
        std::snprintf(text, size, "nu se calculeaza peste %d de varfuri", maxHamiltonVertices);
        break;
    case valueNoMemory:
        std::snprintf(text, size, "memorie insuficienta pentru numarare");
        break;
    case valueNotTree:
        std::snprintf(text, size, "graful nu este un arbore cu radacina");
        break;
    case valueNotDirected:
        std::snprintf(text, size, "graful nu este orientat");
        break;
    case valueDirected:
        std::snprintf(text, size, "graful este orientat");
        break;
    case valueNoCosts:
        std::snprintf(text, size, "graful nu are costuri");
        break;
    default:
        if (isYesNoKey(condition.key))
            std::snprintf(text, size, "%s", result.value ? "da" : "nu");
        else
            std::snprintf(text, size, "%lld", result.value);
    }
}

const char* outcomeText(ConditionOutcome outcome)
{
    // Any outcome other than met or not met prints as refused.
    switch (outcome) {
    case conditionMet: return "indeplinita";
    case conditionNotMet: return "neindeplinita";
    default: return "refuzata";
    }
}
