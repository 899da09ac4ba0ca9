// The tests as data: barem.json, every item with its parameters, its options, the right
// letter and the error behind each wrong option; and teste.gift, the same items for an online
// platform.
#include <string>

#include "fisa/exam_items/exam_tests.h"
#include "fisa/output/gift_writer.h"
#include "fisa/output/json_writer.h"
#include "fisa/output/pages.h"

namespace {

// {"a": texts[0], ...}: every option's, or, with wrongOnly, the wrong ones'. texts is one of
// the item's per-option fields, whatever its rows' size.
template <int Size>
void writeLetterObject(JsonWriter& json, const char* key, const ExamItem& item,
                       const char (*texts)[Size], bool wrongOnly)
{
    jsonKey(json, key);
    jsonBeginObject(json);
    for (int k = 0; k < itemOptions; k++) {
        if (wrongOnly && k == item.correct)
            continue;
        char letter[2] = {optionLetter(k), '\0'};
        jsonKey(json, letter);
        jsonString(json, texts[k]);
    }
    jsonEndObject(json);
}


// The graph an item shows: its edges, arcs or father vector.
void writeGraph(JsonWriter& json, const ExamItem& item)
{
    if (!item.withGraph || item.graphKind == graphTree)
        return;
    jsonKey(json, item.graphKind == graphDirected ? "arce" : "graf");
    jsonBeginArray(json);
    for (int i = 0; i < item.arcCount; i++) {
        const int arc[] = {item.arcs[i].u, item.arcs[i].v};
        jsonIntArray(json, arc, 2);
    }
    jsonEndArray(json);
    jsonKey(json, "n");
    jsonInt(json, item.vertexCount);
}

void writeParameters(JsonWriter& json, const ExamItem& item)
{
    jsonKey(json, "parametri");
    jsonBeginObject(json);
    for (int p = 0; p < item.parameterCount; p++) {
        const ItemParameter& parameter = item.parameters[p];
        jsonKey(json, parameter.name);
        if (parameter.isList)
            jsonIntArray(json, parameter.list, parameter.listCount);
        else
            jsonLong(json, parameter.value);
    }
    writeGraph(json, item);
    jsonEndObject(json);
}

void writeItem(JsonWriter& json, const ExamItem& item)
{
    jsonBeginObject(json);
    jsonKey(json, "tip");
    jsonString(json, itemKindName(item.kind));
    writeParameters(json, item);
    jsonKey(json, "text");
    jsonString(json, item.text);
    writeLetterObject(json, "variante", item, item.options, false);
    if (item.values[0][0] != '\0')
        writeLetterObject(json, "valori", item, item.values, false);
    char right[2] = {optionLetter(item.correct), '\0'};
    jsonKey(json, "corect");
    jsonString(json, right);
    jsonKey(json, "explicatie");
    jsonString(json, item.explanation);
    writeLetterObject(json, "greseli", item, item.errors, true);
    writeLetterObject(json, "erori", item, item.errorNames, true); // the errors' short names, for programs
    jsonEndObject(json);
}

// The question as GIFT shows it: a graph given by its matrix gets the matrix's rows in words,
// as a platform shows no table of the printed page.
std::string giftText(const ExamItem& item)
{
    std::string text = item.text;
    if (!showsUndirectedGraph(item) || item.form != 1)
        return text;
    text += " Matricea de adiacență, linie cu linie:";
    for (int i = 1; i <= item.vertexCount; i++) {
        text += i == 1 ? " " : "; ";
        for (int j = 1; j <= item.vertexCount; j++) {
            text += j == 1 ? "" : " ";
            text += adjacent(item, i, j) ? "1" : "0";
        }
    }
    return text + ".";
}

} // namespace

void writeExamData(JsonWriter& json, const ExamRequest& request, const ExamTests& tests)
{
    jsonBeginObject(json);
    jsonKey(json, "samanta");
    jsonLong(json, request.seed);
    jsonKey(json, "variante");
    jsonBeginArray(json);
    for (int t = 0; t < tests.count; t++) {
        jsonBeginObject(json);
        jsonKey(json, "varianta");
        jsonInt(json, t + 1);
        jsonKey(json, "itemi");
        jsonBeginArray(json);
        for (int i = 0; i < tests.itemCount; i++)
            writeItem(json, tests.items[t][i]);
        jsonEndArray(json);
        jsonEndObject(json);
    }
    jsonEndArray(json);
    jsonEndObject(json);
}

bool writeExamJson(std::FILE* file, const void* context)
{
    const ExamPage& page = *(const ExamPage*)context;
    JsonWriter json;
    jsonStart(json, file);
    writeExamData(json, *page.request, *page.tests);
    std::fputs("\n", file);
    return std::ferror(file) == 0;
}

bool writeExamGift(std::FILE* file, const void* context)
{
    const ExamPage& page = *(const ExamPage*)context;
    char comment[80];
    std::snprintf(comment, sizeof comment, "grafuri-fisa --grila, samanta %lu",
                  (unsigned long)page.request->seed);
    writeGiftComment(file, comment);
    std::fputs("\n", file);
    for (int t = 0; t < page.tests->count; t++) {
        char heading[32];
        variantHeading(t + 1, page.tests->count, heading, sizeof heading);
        for (int i = 0; i < page.tests->itemCount; i++) {
            const ExamItem& item = page.tests->items[t][i];
            char title[64];
            std::snprintf(title, sizeof title, "%s, itemul %d", heading, i + 1);
            const char* options[itemOptions];
            const char* feedback[itemOptions];
            for (int k = 0; k < itemOptions; k++) {
                options[k] = item.options[k];
                feedback[k] = k == item.correct ? item.explanation : item.errors[k];
            }
            writeGiftQuestion(file, title, giftText(item).c_str(), options, feedback, itemOptions,
                              item.correct);
        }
    }
    return std::ferror(file) == 0;
}
