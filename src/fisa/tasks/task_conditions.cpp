#include "fisa/tasks/task_conditions.h"

#include <cstdio>
#include <cstring>

namespace {

struct KeyInfo {
    const char* name;
    bool yesNo;
};

const KeyInfo keys[] = {
    {"varfuri", false},     {"muchii", false},     {"componente", false},
    {"conex", true},        {"izolate", false},    {"terminale", false},
    {"grad_maxim", false},  {"grad_minim", false}, {"varfuri_grad_impar", false},
    {"varfuri_grad_par", false}, {"eulerian", true}, {"hamiltonian", true},
    {"arbore", true},       {"padure", true},      {"triunghiuri", false},
    {"cost_total", false},  {"cost_apm", false},   {"grad", false},
};
static_assert(sizeof keys / sizeof keys[0] == taskKeyCount, "one entry for every key");

const char* const operatorTexts[] = {"=", "!=", "<", "<=", ">", ">="};
static_assert(sizeof operatorTexts / sizeof operatorTexts[0] == taskOperatorCount,
              "one text for every operator");

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
}

// The first length bytes of word spell name, ASCII letter case ignored.
bool spells(const char* word, size_t length, const char* name)
{
    if (std::strlen(name) != length)
        return false;
    for (size_t i = 0; i < length; i++) {
        if (lowerAscii(word[i]) != name[i])
            return false;
    }
    return true;
}

ConditionResult known(const TaskCondition& condition, int value)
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
    case keyEvenDegree: return a.presentCount - a.oddDegreeCount;
    case keyEulerian: return a.eulerian;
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
    return key >= 0 && key < taskKeyCount ? keys[key].name : "";
}

bool isYesNoKey(TaskKey key)
{
    return key >= 0 && key < taskKeyCount && keys[key].yesNo;
}

bool findTaskKey(const char* word, size_t length, TaskKey& key)
{
    for (int i = 0; i < taskKeyCount; i++) {
        if (spells(word, length, keys[i].name)) {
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

bool compareWith(int actual, TaskOperator op, int value)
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

ConditionResult evaluateCondition(const TaskCondition& condition, GraphAnswers& answers)
{
    switch (condition.key) {
    case keyHamiltonian: {
        HamiltonAnswer hamiltonian = answerHamilton(answers);
        if (hamiltonian == hamiltonNotComputed)
            return {conditionRefused, valueTooManyVertices, 0};
        return known(condition, hamiltonian == hamiltonYes);
    }
    case keyMstCost:
        if (!answers.connected)
            return {conditionNotMet, valueNotConnected, 0};
        return known(condition, answers.treeCost);
    case keyDegreeOf:
        if (!isAnsweredVertex(answers, condition.vertex))
            return {conditionNotMet, valueNoSuchVertex, 0};
        return known(condition, answers.degree[condition.vertex]);
    default:
        return known(condition, plainValue(condition.key, answers));
    }
}

void formatCondition(char* text, size_t size, const TaskCondition& condition)
{
    const char* key = taskKeyName(condition.key);
    const char* op = taskOperatorText(condition.op);
    if (condition.key == keyDegreeOf)
        std::snprintf(text, size, "%s %d %s %d", key, condition.vertex, op, condition.value);
    else if (isYesNoKey(condition.key))
        std::snprintf(text, size, "%s %s %s", key, op, condition.value ? "da" : "nu");
    else
        std::snprintf(text, size, "%s %s %d", key, op, condition.value);
}

void formatActualValue(char* text, size_t size, const TaskCondition& condition,
                       const ConditionResult& result)
{
    switch (result.kind) {
    case valueNotConnected:
        std::snprintf(text, size, "graful nu este conex");
        break;
    case valueNoSuchVertex:
        std::snprintf(text, size, "varful %d nu exista", condition.vertex);
        break;
    case valueTooManyVertices:
        std::snprintf(text, size, "nu se calculeaza peste %d de varfuri", maxHamiltonVertices);
        break;
    default:
        if (isYesNoKey(condition.key))
            std::snprintf(text, size, "%s", result.value ? "da" : "nu");
        else
            std::snprintf(text, size, "%d", result.value);
    }
}

const char* outcomeText(ConditionOutcome outcome)
{
    switch (outcome) {
    case conditionMet: return "indeplinita";
    case conditionNotMet: return "neindeplinita";
    default: return "refuzata";
    }
}
