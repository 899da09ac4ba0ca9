/*
 * Helpers that every item maker uses while filling an ExamItem through a Making: reading the
 * teacher's fixed parameters, drawing the others, recording each one in the item, and building the
 * answer options and long number texts. A Making carries the shared state. Its ok and reason
 * fields hold only the first failure, kept by failMaking. Its used flags are set by fixedIndex, so
 * drawExamItem can refuse parameters that no maker read. fixedOr, numberParameter, fixedVertex and
 * fixedList all read through fixedIndex, while givenParameter only looks without marking.
 * placeOptions or placeTextOptions then put the right answer at item.correct and the distractors
 * in the remaining slots, in their order.
 */
#include "lessons/exam_items/item_making.h"

#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include "text/whole_number.h"
#include "lessons/seeded_draws.h"

void failMaking(Making& m, const char* format, ...)
{
    // Only the first failure is kept; later calls leave reason and ok as they are.
    if (!m.ok)
        return;
    m.ok = false;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(m.reason, (size_t)m.reasonSize, format, arguments);
    va_end(arguments);
}

int fixedIndex(Making& m, const char* name)
{
    for (int i = 0; i < m.fixed.count; i++) {
        if (std::strcmp(m.fixed.names[i], name) == 0) {
            // This marking is what counts a parameter as read; givenParameter below does not mark.
            m.used[i] = true;
            return i;
        }
    }
    return -1;
}

bool givenParameter(const Making& m, const char* name)
{
    for (int i = 0; i < m.fixed.count; i++) {
        if (std::strcmp(m.fixed.names[i], name) == 0)
            return true;
    }
    return false;
}

ItemParameter& addParameter(ExamItem& item, const char* name)
{
    // After the assert, the slot is zeroed and its name is cut to fit p.name.
    assert(item.parameterCount < mostItemParameters && "an item with too many parameters");
    ItemParameter& p = item.parameters[item.parameterCount++];
    std::memset(&p, 0, sizeof p);
    std::snprintf(p.name, sizeof p.name, "%s", name);
    return p;
}

long long fixedOr(Making& m, const char* name, long long fixLow, long long fixHigh,
                  long long otherwise)
{
    int i = fixedIndex(m, name);
    // An absent parameter gives the default with no failure. A present one that is not a whole
    // number in [fixLow, fixHigh] gives a failure and the default.
    if (i < 0)
        return otherwise;
    long long value;
    if (!parseBoundedNumber(m.fixed.values[i], fixLow, fixHigh, value)) {
        failMaking(m, "%s=%s: %s este un numar intreg de la %lld la %lld", name,
                   m.fixed.values[i], name, fixLow, fixHigh);
        return otherwise;
    }
    return value;
}

void fitRange(long long& low, long long& high, long long allowedLow, long long allowedHigh)
{
    // Clamps [low, high] into [allowedLow, allowedHigh], keeping the overlap when the two meet.
    // When they are apart, the width is kept at the nearer end: 3..5 into 10..20 gives 10..12, and
    // 30..35 into 10..20 gives 15..20. A width larger than the allowed range gets the whole
    // allowed range.
    long long width = high > low ? high - low : 0;
    long long from = low > allowedLow ? low : allowedLow;
    long long to = high < allowedHigh ? high : allowedHigh;
    if (from > to) { // apart: as wide a range at the allowed end nearer the usual one
        from = low < allowedLow ? allowedLow : allowedHigh - width;
        from = from < allowedLow ? allowedLow : from;
        to = from + width < allowedHigh ? from + width : allowedHigh;
    }
    low = from;
    high = to;
}

long long numberParameter(Making& m, const char* name, long long low, long long high,
                          long long fixLow, long long fixHigh)
{
    // A teacher's value must lie in [fixLow, fixHigh], which may be wider than or differ from the
    // drawn range [low, high], and a refused value leaves fixLow. For example, forma drawn from
    // 0..0 is always 0 but may be fixed up to 2.
    long long value = fixLow;
    if (fixedIndex(m, name) >= 0)
        value = fixedOr(m, name, fixLow, fixHigh, fixLow);
    else if (high >= low)
        value = low + drawBelow(m.random, (int)(high - low + 1));
    else
        value = low;
    // The count lets drawExamItem tell single-outcome draws from real ones when setting allFixed.
    // When high < low, no draw is taken and nothing is counted.
    if (fixedIndex(m, name) < 0 && high == low)
        m.idleDraws++; // a draw with one outcome: taken all the same, but no choice
    // Every parameter, drawn or fixed, is recorded in the item in the order of the calls.
    addParameter(m.item, name).value = value;
    return value;
}

int fixedVertex(Making& m, const char* name, int highest)
{
    // The caller must first check that name was given, because i is used as an index directly. On
    // failure this returns 0, which is never a vertex.
    int i = fixedIndex(m, name);
    long long value;
    if (!parseBoundedNumber(m.fixed.values[i], 1, highest, value)) {
        failMaking(m, "%s=%s: %s este un nod de la 1 la %d", name, m.fixed.values[i], name,
                   highest);
        return 0;
    }
    return (int)value;
}

namespace {

// "2⁶" as the exam prints a power, and its value in decimal, exactly ("64").
void writePower(char* text, int size, long long exponent)
{
    // The superscript digits of Unicode, in UTF-8.
    static const char* const superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    char digits[24];
    std::snprintf(digits, sizeof digits, "%lld", exponent);
    int used = std::snprintf(text, (size_t)size, "2");
    // Each decimal digit of the exponent is appended as its superscript after the 2, so 10 gives
    // 2¹⁰.
    for (const char* d = digits; *d != '\0' && used < size; d++)
        used += std::snprintf(text + used, (size_t)(size - used), "%s", superscripts[*d - '0']);
}

void writePowerValue(char* text, int size, long long exponent)
{
    // Doubling a decimal number held with its lowest digit first.
    char digits[400] = {1}; // 2^992 has 299 digits
    int length = 1;
    // digits holds the value lowest digit first. It starts at 1 and is doubled exponent times with
    // carry, so 6 doublings give 1, 2, 4, 8, 16, 32, 64. Growth stops at 400 digits.
    for (long long i = 0; i < exponent && length < (int)sizeof digits; i++) {
        int carry = 0;
        for (int d = 0; d < length; d++) {
            int twice = digits[d] * 2 + carry;
            digits[d] = (char)(twice % 10);
            carry = twice / 10;
        }
        if (carry != 0 && length < (int)sizeof digits)
            digits[length++] = (char)carry;
    }
    int used = 0;
    // Digits are printed from the highest down, so a value longer than size - 1 keeps only its
    // leading digits.
    for (int d = length - 1; d >= 0 && used + 1 < size; d--)
        text[used++] = (char)('0' + digits[d]);
    text[used] = '\0';
}

} // namespace

// Fills the options: the right one at item.correct, the first three distinct distractors
// around it in their order, then counting slips of one until there are three.
void placeOptions(ExamItem& item, const Candidate& right, const Candidate* wrong, int wrongCount,
                  bool power, long long lowest, long long highest)
{
    Candidate chosen[itemOptions];
    int count = 0;
    // chosen[0] is always the right answer; the distractors follow in the order they are accepted.
    chosen[count++] = right;
    const Candidate slips[] = {
        {right.value + 1, "unu_in_plus", "o greșeală de numărare: unul în plus"},
        {right.value - 1, "unu_in_minus", "o greșeală de numărare: unul în minus"},
        {right.value + 2, "doi_in_plus", "o greșeală de numărare: doi în plus"},
        {right.value - 2, "doi_in_minus", "o greșeală de numărare: doi în minus"},
        {right.value + 3, "trei_in_plus", "o greșeală de numărare: trei în plus"},
        {right.value - 3, "trei_in_minus", "o greșeală de numărare: trei în minus"},
        {right.value + 4, "patru_in_plus", "o greșeală de numărare: patru în plus"},
        {right.value - 4, "patru_in_minus", "o greșeală de numărare: patru în minus"},
    };
    // The named errors, then the slips, within what the graph allows; a graph too small for
    // four such counts (a teacher's tree of four vertices) takes slips beyond, never below 0.
    for (int pass = 0; pass < 3 && count < itemOptions; pass++) {
        const Candidate* list = pass == 0 ? wrong : slips;
        int listCount = pass == 0 ? wrongCount : (int)(sizeof slips / sizeof slips[0]);
        for (int i = 0; i < listCount && count < itemOptions; i++) {
            // Pass 0 takes named errors and pass 1 takes slips within lowest..highest; pass 2
            // retries the slips with 0 as the only bound. Values already chosen are skipped. With
            // 5 right, no named errors and a range of 0..6, 6 and 4 pass, 7 exceeds 6, and 3
            // passes.
            bool fresh = list[i].value >= (pass < 2 ? lowest : 0) &&
                         (pass == 2 || list[i].value <= highest);
            for (int j = 0; j < count; j++)
                fresh = fresh && chosen[j].value != list[i].value;
            if (fresh)
                chosen[count++] = list[i];
        }
    }
    // Only an item refused already (a negative answer from parameters out of range) lacks
    // options here; it gets some, never shown, so that nothing is read unset.
    for (; count < itemOptions; count++)
        chosen[count] = {right.value + 10 + count, "", ""};
    for (int k = 0, w = 1; k < itemOptions; k++) {
        // Slot item.correct takes chosen[0], and the other slots take chosen[1], chosen[2] and so
        // on in order.
        const Candidate& c = k == item.correct ? chosen[0] : chosen[w++];
        // For a power, the option shows 2 with a superscript exponent, and values holds 2 to that
        // power in full decimal.
        if (power) {
            writePower(item.options[k], itemOptionSize, c.value);
            writePowerValue(item.values[k], itemOptionSize, c.value);
        } else {
            std::snprintf(item.options[k], itemOptionSize, "%lld", c.value);
            std::snprintf(item.values[k], itemOptionSize, "%lld", c.value);
        }
        std::snprintf(item.errorNames[k], sizeof item.errorNames[k], "%s",
                      k == item.correct ? "" : c.errorName);
        std::snprintf(item.errors[k], sizeof item.errors[k], "%s",
                      k == item.correct ? "" : c.errorText);
    }
}

void writeFactorialValue(char* text, int size, int k, bool halved)
{
    // The product held in decimal, its lowest digit first.
    char digits[400] = {1};
    int length = 1;
    // k! is built digit by digit, lowest first. Multiplying by factor can leave a carry above 9,
    // so the carry is spread over several new digits.
    for (int factor = 2; factor <= k; factor++) {
        int carry = 0;
        for (int d = 0; d < length; d++) {
            int product = digits[d] * factor + carry;
            digits[d] = (char)(product % 10);
            carry = product / 10;
        }
        while (carry != 0 && length < (int)sizeof digits) {
            digits[length++] = (char)(carry % 10);
            carry /= 10;
        }
    }
    if (halved) { // from the highest digit down
        // This is long division by 2 from the top digit, after which leading zeros are dropped: 4!
        // = 24 halves to 12. A k below 2 gives 1, which halves to 0.
        int rest = 0;
        for (int d = length - 1; d >= 0; d--) {
            int value = rest * 10 + digits[d];
            digits[d] = (char)(value / 2);
            rest = value % 2;
        }
        while (length > 1 && digits[length - 1] == 0)
            length--;
    }
    int used = 0;
    for (int d = length - 1; d >= 0 && used + 1 < size; d--)
        text[used++] = (char)('0' + digits[d]);
    text[used] = '\0';
}

void setText(char* text, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(text, itemTextSize, format, arguments);
    va_end(arguments);
    // A text longer than itemTextSize - 1 stops debug builds here. With NDEBUG it is silently cut
    // and length goes unused, hence the void cast.
    assert(length < itemTextSize && "an item's text cut short");
    (void)length;
}


void placeTextOptions(ExamItem& item, const char* right, const char* const* wrong,
                      const char* const* errorNames, const char* const* errorTexts)
{
    // wrong, errorNames and errorTexts are read in order for every slot except item.correct, and
    // values stays empty for text options.
    for (int k = 0, w = 0; k < itemOptions; k++) {
        bool isRight = k == item.correct;
        std::snprintf(item.options[k], itemOptionSize, "%s", isRight ? right : wrong[w]);
        item.values[k][0] = '\0';
        std::snprintf(item.errorNames[k], sizeof item.errorNames[k], "%s",
                      isRight ? "" : errorNames[w]);
        std::snprintf(item.errors[k], sizeof item.errors[k], "%s", isRight ? "" : errorTexts[w]);
        w += !isRight;
    }
}

bool fixedList(Making& m, const char* name, int* values, int& count)
{
    int i = fixedIndex(m, name);
    // An absent list returns false with no failure, so the caller tells a missing list from a
    // refused one by m.ok.
    if (i < 0)
        return false;
    count = 0;
    const char* at = m.fixed.values[i];
    // 3.0.12 gives 3, 0 and 12. Each number must be from 0 to 99, there may be at most
    // mostItemVertices of them, and an empty part or a part longer than 7 characters fails.
    while (true) {
        const char* end = at;
        while (*end != '.' && *end != '\0')
            end++;
        char number[8] = "";
        long long value;
        bool taken = end - at < (long)sizeof number && count < mostItemVertices;
        if (taken)
            std::snprintf(number, sizeof number, "%.*s", (int)(end - at), at);
        if (!taken || !parseBoundedNumber(number, 0, 99, value)) {
            failMaking(m, "%s=%s: se scriu cel mult %d numere de la 0 la 99, despartite prin "
                          "puncte", name, m.fixed.values[i], mostItemVertices);
            return false;
        }
        values[count++] = (int)value;
        if (*end == '\0')
            return true;
        at = end + 1;
    }
}

ItemParameter& addList(ExamItem& item, const char* name, const int* values, int count)
{
    ItemParameter& p = addParameter(item, name);
    p.isList = true;
    p.listCount = count;
    // This copies count ints, so count must fit in p.list.
    std::memcpy(p.list, values, sizeof(int) * (size_t)count);
    return p;
}

// "(6,5,5,2,0,3,3,3)"-like texts of a list, with the given brackets and separator.
void listText(char* text, int size, const int* values, int count, const char* open,
              const char* separator, const char* close)
{
    int used = std::snprintf(text, (size_t)size, "%s", open);
    // Values stop being added once the text is full, and close is written only if there is room
    // for it.
    for (int i = 0; i < count && used < size; i++)
        used += std::snprintf(text + used, (size_t)(size - used), "%s%d", i == 0 ? "" : separator,
                              values[i]);
    if (used < size)
        std::snprintf(text + used, (size_t)(size - used), "%s", close);
}

// Havel and Hakimi: whether the sequence is the degrees of a graph without loops or repeated
// edges.
bool isGraphical(const int* degrees, int n)
{
    int d[mostItemVertices];
    std::memcpy(d, degrees, sizeof(int) * (size_t)n);
    // Each round sorts the degrees largest first, removes the largest degree d and subtracts one
    // from the next d. For (3,3,1,1), the 3 leaves 0,2,0,0, then the 2 drives a 0 to -1, so the
    // result is false. (3,3,2,2,2) reduces to all zeros, so it is true.
    for (int round = 0; round < n; round++) {
        for (int i = 1; i < n; i++) // largest first
            for (int j = i; j > 0 && d[j] > d[j - 1]; j--)
                std::swap(d[j], d[j - 1]);
        int first = d[0];
        // The largest degree is 0, so every degree has been used up.
        if (first == 0)
            return true;
        // After round rounds, round degrees have been set to 0, so at most n - round - 1 other
        // vertices are left to join.
        if (first >= n - round)
            return false;
        d[0] = 0;
        for (int i = 1; i <= first; i++) {
            if (--d[i] < 0)
                return false;
        }
    }
    return true;
}
