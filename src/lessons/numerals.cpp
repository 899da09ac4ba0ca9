/*
 * Writes a count with its noun in Romanian: the zero and one forms follow the noun's gender, and
 * larger counts get "de" where takesDe asks for it.
 */
#include "lessons/numerals.h"

#include <cstdio>

bool takesDe(long long count)
{
    long long last = count % 100;
    // For example, 120 ends in 20 and takes "de", 101 ends in 1 and does not, and 19 fails count
    // >= 20.
    return count >= 20 && (last == 0 || last >= 20);
}

const char* countWords(char* text, int size, long long count, const Noun& noun)
{
    if (count == 0)
        std::snprintf(text, (size_t)size, "%s %s", noun.feminine ? "nicio" : "niciun", noun.one);
    else if (count == 1)
        std::snprintf(text, (size_t)size, "%s %s", noun.feminine ? "o" : "un", noun.one);
    else
        std::snprintf(text, (size_t)size, "%lld %s%s", count, takesDe(count) ? "de " : "",
                      noun.many);
    return text;
}
