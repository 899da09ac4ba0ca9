/*
 * Writes Romanian phrases for a count of a noun, choosing the article by the noun's gender and
 * adding "de" where the number needs it. Zero gives "niciun" or "nicio", one gives "un" or "o",
 * and larger counts use the plural. The console nouns omit diacritics. Results sit in eight
 * rotating static buffers, so a returned text stays valid only until eight more calls.
 */
#include "text/numerals.h"

#include <cstdio>
#include <cstring>

const Noun nodeNoun = {"nod", "noduri", false};
const Noun vertexNoun = {"vârf", "vârfuri", false};
const Noun edgeNoun = {"muchie", "muchii", true};
const Noun newEdgeNoun = {"muchie nouă", "muchii noi", true};
const Noun arcNoun = {"arc", "arce", false};
const Noun componentNoun = {"componentă conexă", "componente conexe", true};
const Noun strongComponentNoun = {"componentă tare conexă", "componente tare conexe", true};
const Noun treeNoun = {"arbore", "arbori", false};
const Noun sonNoun = {"fiu", "fii", false};
const Noun leafNoun = {"frunză", "frunze", true};
const Noun ascendantNoun = {"ascendent", "ascendenți", false};
const Noun descendantNoun = {"descendent", "descendenți", false};
const Noun timeNoun = {"dată", "ori", true};
const Noun chainNoun = {"lanț", "lanțuri", false};
const Noun variantNoun = {"variantă", "variante", true};
const Noun testNoun = {"test", "teste", false};
const Noun pointNoun = {"punct", "puncte", false};
const Noun minuteNoun = {"minut", "minute", false};

const Noun consoleVertexNoun = {"varf", "varfuri", false};
const Noun consoleValueNoun = {"valoare", "valori", true};
const Noun consoleNumberNoun = {"numar", "numere", false};
const Noun consoleByteNoun = {"octet", "octeti", false};
const Noun consoleItemNoun = {"item", "itemi", false};
const Noun consoleVariantNoun = {"varianta", "variante", true};
const Noun consoleEdgeNoun = {"muchie", "muchii", true};

bool takesDe(long long count)
{
    // For example, 120 ends in 20 and takes "de", as does 100 (ending in 0). 105 ends in 5 and
    // does not, and 19 is below 20.
    long long last = count % 100;
    return count >= 20 && (last == 0 || last >= 20);
}

const char* countWords(char* text, int size, long long count, const Noun& noun)
{
    // A negative count falls through to the last branch and never takes "de".
    if (count == 0)
        std::snprintf(text, (size_t)size, "%s %s", noun.feminine ? "nicio" : "niciun", noun.one);
    else if (count == 1)
        std::snprintf(text, (size_t)size, "%s %s", noun.feminine ? "o" : "un", noun.one);
    else
        std::snprintf(text, (size_t)size, "%lld %s%s", count, takesDe(count) ? "de " : "",
                      noun.many);
    return text;
}

namespace {

const int buffers = 8, bufferSize = 160;

char* nextBuffer()
{
    static char texts[buffers][bufferSize];
    static int next = 0;
    // The index advances before use, so up to eight results can be alive together, for instance as
    // the arguments of one printf.
    next = (next + 1) % buffers;
    return texts[next];
}

} // namespace

const char* counted(long long count, const Noun& noun)
{
    return countWords(nextBuffer(), bufferSize, count, noun);
}

const char* countedSubject(long long count, const Noun& noun, const char* oneVerb,
                           const char* manyVerb)
{
    char* text = nextBuffer();
    // snprintf truncates a phrase longer than the buffer, and the verb is then appended after the
    // truncated text.
    int used = (int)std::strlen(countWords(text, bufferSize, count, noun));
    // Zero and one both take oneVerb, and zero adds "nu", as in "niciun nod nu" followed by the
    // verb.
    std::snprintf(text + used, (size_t)(bufferSize - used), " %s%s", count == 0 ? "nu " : "",
                  count <= 1 ? oneVerb : manyVerb);
    return text;
}
