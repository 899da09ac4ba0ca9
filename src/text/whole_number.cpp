/*
 * Reads a whole decimal number, an optional '-' then digits, and accepts it only within low and
 * high; an empty word or a lone '-' is rejected.
 */
#include "text/whole_number.h"

bool parseBoundedNumber(const char* word, long long low, long long high, long long& value)
{
    if (word == nullptr)
        return false;
    bool negative = word[0] == '-';
    const char* p = negative ? word + 1 : word;
    if (*p == '\0')
        return false;
    // Past this the number is out of any bounds a long long holds, and stops growing.
    const unsigned long long ceiling = 1000000000000000000ULL;
    unsigned long long magnitude = 0;
    for (; *p != '\0'; p++) {
        if (*p < '0' || *p > '9')
            return false;
        // Freezing at the ceiling keeps a long run of digits from overflowing, and the check below
        // then rejects it.
        if (magnitude < ceiling)
            magnitude = magnitude * 10 + (unsigned long long)(*p - '0');
    }
    if (magnitude >= ceiling)
        return false;
    long long number = negative ? -(long long)magnitude : (long long)magnitude;
    if (number < low || number > high)
        return false;
    value = number;
    return true;
}
