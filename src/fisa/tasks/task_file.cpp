/*
 * Turns the bytes of a task file into a Task. parseTaskText splits the text into numbered lines,
 * and parseLine cuts off each '#' comment and feeds it to addToDescription. The rest of a
 * non-blank line goes to parseCondition, which reads key, key arguments, operator and value in
 * that order. Each failed step calls refuse, which puts the line number in front, hands the
 * message to the caller's report callback and counts it in the Parser; the line is then dropped,
 * so a line yields at most one refusal. A Parser lives for one parseTaskText call and carries the
 * task being filled, the description's current length and whether a condition has been seen.
 */
#include "fisa/tasks/task_file.h"

#include <cstdio>
#include <cstring>

#include "fisa/output/html_writer.h"

namespace {

// Added to the refusals about a missing or unknown operator, so the message lists every spelling
// that is accepted.
const char operatorList[] = "(=, !=, <, <=, >, >=)";

// One line of the text, without its line end and without its comment.
struct Line {
    const char* text;
    size_t length;
    // Starts at 0 and only moves forward; the take and skip helpers stop at length, so no read
    // goes past the line.
    size_t at; // the parser's position in it
    // Counted from 1, as parseTaskText numbers lines, blank and comment lines included.
    int number;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isOperatorChar(char c)
{
    return c == '=' || c == '!' || c == '<' || c == '>';
}

void skipBlanks(Line& line)
{
    while (line.at < line.length && isBlank(line.text[line.at]))
        line.at++;
}

bool atEnd(const Line& line)
{
    return line.at >= line.length;
}

// A word: bytes up to a blank, an operator or the end. Returns its length.
size_t takeWord(Line& line, const char*& word)
{
    word = line.text + line.at;
    size_t start = line.at;
    while (line.at < line.length && !isBlank(line.text[line.at]) &&
           !isOperatorChar(line.text[line.at]))
        line.at++;
    return line.at - start;
}

size_t takeOperator(Line& line, const char*& op)
{
    // Takes the whole run of '=', '!', '<', '>' bytes, so "=<" or "==" comes back as one token and
    // findTaskOperator decides whether it is known.
    op = line.text + line.at;
    size_t start = line.at;
    while (line.at < line.length && isOperatorChar(line.text[line.at]))
        line.at++;
    return line.at - start;
}

// A word as a message may quote it: printable ASCII, anything else shown as '?', long
// words cut with "...".
void quoteWord(char* out, size_t size, const char* word, size_t length)
{
    // Keeps a quoted word short so a reason fits in taskMessageSize; n + 1 < size leaves room for
    // the terminator, and the "..." copy writes 4 bytes, its own terminator included.
    const size_t shown = 24;
    size_t n = 0;
    for (size_t i = 0; i < length && i < shown && n + 1 < size; i++) {
        unsigned char c = (unsigned char)word[i];
        out[n++] = c >= 0x20 && c < 0x7F ? (char)c : '?';
    }
    out[n] = '\0';
    if (length > shown && n + 4 < size)
        std::memcpy(out + n, "...", 4);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An optional minus and digits, the whole word, within maxTaskValue. tooLarge tells a long
// number from a word that is no number at all.
bool readInteger(const char* word, size_t length, int& value, bool& tooLarge)
{
    tooLarge = false;
    // A lone "-" is refused here, before any digit is read; callers pass length > 0, so word[0]
    // exists.
    size_t i = word[0] == '-' ? 1 : 0;
    if (i == length)
        return false;
    long long magnitude = 0;
    for (; i < length; i++) {
        if (!isDigit(word[i]))
            return false;
        // Accumulation stops once magnitude passes maxTaskValue, so no digit count can overflow:
        // "12345678901" reaches 1234567890 after ten digits, the last digit is skipped and
        // tooLarge is set. A non-digit anywhere still returns false with tooLarge left false.
        if (magnitude <= maxTaskValue)
            magnitude = magnitude * 10 + (word[i] - '0');
    }
    if (magnitude > maxTaskValue) {
        tooLarge = true;
        return false;
    }
    // "-0" yields 0; the accepted range runs from -maxTaskValue to maxTaskValue.
    value = (int)(word[0] == '-' ? -magnitude : magnitude);
    return true;
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
}

// da or nu, letter case ignored.
bool readYesNo(const char* word, size_t length, int& value)
{
    // Only ASCII letters are lowered, so "DA", "Da" and "nu" pass, while any word of another
    // length, or with other bytes, does not.
    if (length != 2)
        return false;
    char a = lowerAscii(word[0]), b = lowerAscii(word[1]);
    if (a == 'd' && b == 'a')
        value = 1;
    else if (a == 'n' && b == 'u')
        value = 0;
    else
        return false;
    return true;
}

struct Parser {
    Task* task;
    TaskProblemReport report;
    void* context;
    // The number of refusals so far, which parseTaskText returns.
    int problems;
    bool conditionSeen; // the description ends at the first condition
    // The description's length so far, so each comment is appended without scanning for the
    // terminator.
    size_t descriptionLength;
};

void refuse(Parser& parser, const Line& line, const char* reason)
{
    // Room for the line's number in front of the longest reason.
    char message[taskMessageSize + 24];
    std::snprintf(message, sizeof message, "linia %d: %s", line.number, reason);
    parser.report(message, parser.context);
    parser.problems++;
}

// A whole number from lowest to highest as the next word.
bool readNumberIn(Line& line, int lowest, int highest, int& number)
{
    skipBlanks(line);
    const char* word;
    size_t length = takeWord(line, word);
    bool tooLarge;
    // The number must be the whole next word and in range; on failure the caller writes its own
    // reason, so tooLarge is not used here.
    return length > 0 && readInteger(word, length, number, tooLarge) && number >= lowest &&
           number <= highest;
}

// The numbers a key takes before its operator ("grad 3", "muchie 1 2"); refuses the line
// with an example when they are not there.
bool readKeyArguments(Parser& parser, Line& line, TaskCondition& condition)
{
    const char* key = taskKeyName(condition.key);
    char reason[taskMessageSize];
    // Each case either returns true with the numbers stored in vertex and vertex2, or builds a
    // reason with an example of the right form, which the single refuse at the end reports. For
    // twoVertices, "muchie 3 3" is refused because the two vertices must differ, and the example
    // ends in "= da" for a yes/no key and "<= 3" for a numeric one.
    switch (taskKeyArguments(condition.key)) {
    case noArguments:
        return true;
    case oneVertex:
        if (readNumberIn(line, 1, maxVertices, condition.vertex))
            return true;
        std::snprintf(reason, sizeof reason,
                      "dupa \"%s\" urmeaza numarul unui varf, de la 1 la %d (de exemplu %s 3 = 2)",
                      key, maxVertices, key);
        break;
    case twoVertices:
        if (readNumberIn(line, 1, maxVertices, condition.vertex) &&
            readNumberIn(line, 1, maxVertices, condition.vertex2) &&
            condition.vertex != condition.vertex2)
            return true;
        std::snprintf(reason, sizeof reason,
                      "dupa \"%s\" urmeaza doua varfuri diferite, de la 1 la %d (de exemplu %s "
                      "1 2 %s)",
                      key, maxVertices, key, isYesNoKey(condition.key) ? "= da" : "<= 3");
        break;
    case oneLength:
        if (readNumberIn(line, 3, maxCountedCycleVertices, condition.vertex))
            return true;
        std::snprintf(reason, sizeof reason,
                      "dupa \"%s\" urmeaza lungimea ciclurilor, de la 3 la %d (de exemplu %s 4 "
                      "= 1)",
                      key, maxCountedCycleVertices, key);
        break;
    case oneLevel:
        if (readNumberIn(line, 0, maxVertices - 1, condition.vertex))
            return true;
        std::snprintf(reason, sizeof reason,
                      "dupa \"%s\" urmeaza un nivel, de la 0 la %d (de exemplu %s 2 = 3)", key,
                      maxVertices - 1, key);
        break;
    // Reached only for oneDegree, since every other KeyArguments value has its own case.
    default: // oneDegree
        if (readNumberIn(line, 0, maxVertices - 1, condition.vertex))
            return true;
        std::snprintf(reason, sizeof reason,
                      "dupa \"%s\" urmeaza un grad, de la 0 la %d (de exemplu %s 2 = 3)", key,
                      maxVertices - 1, key);
    }
    refuse(parser, line, reason);
    return false;
}

// The value after the operator, fit for the key.
bool readValue(Parser& parser, Line& line, TaskCondition& condition)
{
    skipBlanks(line);
    const char* word = line.text + line.at;
    size_t length = 0;
    // Unlike a key, the value runs to the next blank, operator bytes included, so "conex = da!"
    // reads "da!" and is refused instead of leaving "!" as trailing text.
    while (line.at < line.length && !isBlank(line.text[line.at])) {
        line.at++;
        length++;
    }
    char reason[taskMessageSize], quoted[40];
    quoteWord(quoted, sizeof quoted, word, length);
    const char* key = taskKeyName(condition.key);
    // The branch order picks the reason: nothing after the operator, then da/nu for a yes/no key,
    // then an integer, where tooLarge tells "prea mare" apart from a word that is no number.
    if (length == 0) {
        std::snprintf(reason, sizeof reason, "lipseste valoarea dupa \"%s %s\"", key,
                      taskOperatorText(condition.op));
    } else if (isYesNoKey(condition.key)) {
        if (readYesNo(word, length, condition.value))
            return true;
        std::snprintf(reason, sizeof reason, "cheia \"%s\" cere da sau nu, nu \"%s\"", key,
                      quoted);
    } else {
        bool tooLarge;
        if (readInteger(word, length, condition.value, tooLarge))
            return true;
        if (tooLarge)
            std::snprintf(reason, sizeof reason, "numarul \"%s\" este prea mare (cel mult %d)",
                          quoted, maxTaskValue);
        else
            std::snprintf(reason, sizeof reason, "cheia \"%s\" cere un numar intreg, nu \"%s\"",
                          key, quoted);
    }
    refuse(parser, line, reason);
    return false;
}

// A yes/no key stands once; a numeric key once per operator.
const TaskCondition* findSame(const Task& task, const TaskCondition& condition)
{
    for (int i = 0; i < task.count; i++) {
        const TaskCondition& other = task.conditions[i];
        // For a key without arguments both vertex fields are 0 in each condition, so samePair
        // holds and only key and operator decide.
        bool samePair = other.vertex == condition.vertex && other.vertex2 == condition.vertex2;
        // For two-vertex keys the pair is unordered: "muchie 2 1" matches an earlier "muchie 1 2".
        bool swappedPair = taskKeyArguments(condition.key) == twoVertices &&
                           other.vertex == condition.vertex2 && other.vertex2 == condition.vertex;
        // A yes/no key matches whatever its operator, so "conex != nu" after "conex = da" is a
        // duplicate; a numeric key may stand once per operator, as "cost_apm >= 10" beside
        // "cost_apm <= 20".
        if (other.key == condition.key && (samePair || swappedPair) &&
            (isYesNoKey(condition.key) || other.op == condition.op))
            return &other;
    }
    return nullptr;
}

// "KEY OP VALUE" or "grad K OP VALUE"; line.at is on the key's first byte.
void parseCondition(Parser& parser, Line& line)
{
    char reason[taskMessageSize], quoted[40];
    // Zeroed so that vertex and vertex2 stay 0 for keys without arguments, which findSame relies
    // on.
    TaskCondition condition = {};
    condition.line = line.number;
    const char* word;
    size_t length = takeWord(line, word);
    if (length == 0) {
        refuse(parser, line, "lipseste cheia (de exemplu conex = da)");
        return;
    }
    if (!findTaskKey(word, length, condition.key)) {
        quoteWord(quoted, sizeof quoted, word, length);
        std::snprintf(reason, sizeof reason, "cheia \"%s\" nu este cunoscuta", quoted);
        refuse(parser, line, reason);
        return;
    }
    const char* key = taskKeyName(condition.key);
    if (!readKeyArguments(parser, line, condition))
        return;
    skipBlanks(line);
    const char* op;
    size_t opLength = takeOperator(line, op);
    if (opLength == 0) {
        std::snprintf(reason, sizeof reason, "lipseste operatorul dupa \"%s\" %s", key,
                      operatorList);
        refuse(parser, line, reason);
        return;
    }
    if (!findTaskOperator(op, opLength, condition.op)) {
        quoteWord(quoted, sizeof quoted, op, opLength);
        std::snprintf(reason, sizeof reason, "operatorul \"%s\" nu este cunoscut %s", quoted,
                      operatorList);
        refuse(parser, line, reason);
        return;
    }
    // A da/nu value has no order, so <, <=, > and >= are refused before the value is read.
    if (isYesNoKey(condition.key) && condition.op != opEqual && condition.op != opNotEqual) {
        std::snprintf(reason, sizeof reason, "cheia \"%s\" se compara doar cu = sau !=", key);
        refuse(parser, line, reason);
        return;
    }
    if (!readValue(parser, line, condition))
        return;
    skipBlanks(line);
    // Anything left after the value, such as a second condition on the same line, refuses the
    // whole line.
    if (!atEnd(line)) {
        quoteWord(quoted, sizeof quoted, line.text + line.at, line.length - line.at);
        std::snprintf(reason, sizeof reason, "dupa valoare urmeaza \"%s\"", quoted);
        refuse(parser, line, reason);
        return;
    }
    // The duplicate check comes before the capacity check, so a repeated condition is reported as
    // such even when the task is full, and the message names the earlier line.
    if (const TaskCondition* same = findSame(*parser.task, condition)) {
        char keyText[conditionTextSize], named[conditionTextSize + 8];
        formatKey(keyText, sizeof keyText, condition);
        // A yes/no key is named without its operator, since any operator makes it the same
        // condition.
        if (isYesNoKey(condition.key))
            std::snprintf(named, sizeof named, "%s", keyText);
        else
            std::snprintf(named, sizeof named, "%s %s", keyText, taskOperatorText(condition.op));
        std::snprintf(reason, sizeof reason, "conditia \"%s\" apare deja la linia %d", named,
                      same->line);
        refuse(parser, line, reason);
        return;
    }
    if (parser.task->count == maxTaskConditions) {
        std::snprintf(reason, sizeof reason, "prea multe conditii (cel mult %d)",
                      maxTaskConditions);
        refuse(parser, line, reason);
        return;
    }
    // Reached only when every check passed, so conditions holds only accepted lines, in file
    // order.
    parser.task->conditions[parser.task->count++] = condition;
}

// The characters of the Windows code page 1250 (what Notepad saves as "ANSI" on a Romanian
// Windows) from byte 0x80 on; 0x3F, a question mark, for the bytes it leaves unused.
const unsigned short windowsCodePage[128] = {
    0x20AC, 0x003F, 0x201A, 0x003F, 0x201E, 0x2026, 0x2020, 0x2021,
    0x003F, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x003F, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x003F, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// True when each byte at or above 0x80 starts a sequence for which utf8SequenceLength gives a
// nonzero length, and the whole sequence fits inside length; pure ASCII counts as UTF-8.
bool isUtf8Text(const char* text, size_t length)
{
    for (size_t i = 0; i < length;) {
        if ((unsigned char)text[i] < 0x80) {
            i++;
            continue;
        }
        int sequence = utf8SequenceLength((const unsigned char*)text + i);
        if (sequence == 0 || i + (size_t)sequence > length)
            return false;
        i += (size_t)sequence;
    }
    return true;
}

// A comment that is not UTF-8 was saved in the Windows code page: its letters as UTF-8, within
// size bytes of out. Returns the length written.
size_t windowsTextAsUtf8(const char* text, size_t length, char* out, size_t size)
{
    size_t used = 0;
    // The table holds unsigned short values, so one input byte becomes at most three UTF-8 bytes,
    // and used + 4 < size keeps room for all three. Example: code 0x0103 is written as 0xC0 | 0x04
    // = 0xC4, then 0x80 | 0x03 = 0x83.
    for (size_t i = 0; i < length && used + 4 < size; i++) {
        unsigned char byte = (unsigned char)text[i];
        unsigned code = byte < 0x80 ? byte : windowsCodePage[byte - 0x80];
        if (code < 0x80) {
            out[used++] = (char)code;
        } else if (code < 0x800) {
            out[used++] = (char)(0xC0 | (code >> 6));
            out[used++] = (char)(0x80 | (code & 0x3F));
        } else {
            out[used++] = (char)(0xE0 | (code >> 12));
            out[used++] = (char)(0x80 | ((code >> 6) & 0x3F));
            out[used++] = (char)(0x80 | (code & 0x3F));
        }
    }
    return used;
}

// The comment's text joins the description while no condition came before it; a comment in
// the Windows code page joins it as UTF-8, as the report is written.
void addToDescription(Parser& parser, const char* text, size_t length)
{
    // Static, so each call rewrites it; its text is copied into the description before the call
    // returns. The input is cut to taskDescriptionSize bytes, and three output bytes per input
    // byte is the most the conversion writes.
    static char converted[3 * taskDescriptionSize];
    if (!isUtf8Text(text, length)) {
        length = windowsTextAsUtf8(text, length < taskDescriptionSize ? length : taskDescriptionSize,
                                   converted, sizeof converted);
        text = converted;
    }
    // Blanks are trimmed after conversion, so "#   abc  " adds "abc", and a comment of only blanks
    // adds nothing.
    while (length > 0 && isBlank(text[0])) {
        text++;
        length--;
    }
    while (length > 0 && isBlank(text[length - 1]))
        length--;
    // Conversion and trimming run even after the first condition, but nothing is added then.
    if (parser.conditionSeen || length == 0)
        return;
    char* description = parser.task->description;
    size_t used = parser.descriptionLength;
    // At least the terminator and one byte must fit, plus a joining space once text is there.
    if (used + 2 >= (size_t)taskDescriptionSize)
        return;
    // With taskDescriptionSize at 400, used 0 gives room 399, and used 100 gives 400 - 1 - 100 - 1
    // = 298.
    size_t room = taskDescriptionSize - 1 - used - (used > 0); // the terminator, a space
    if (length > room) {
        length = room;
        // Cut before a UTF-8 continuation byte, never inside a character.
        while (length > 0 && ((unsigned char)text[length] & 0xC0) == 0x80)
            length--;
    }
    if (length == 0)
        return;
    if (used > 0)
        description[used++] = ' ';
    std::memcpy(description + used, text, length);
    used += length;
    description[used] = '\0';
    parser.descriptionLength = used;
}

void parseLine(Parser& parser, Line line)
{
    // The first '#' starts the comment, so a '#' can never be part of a key or a value; line is a
    // copy, so shortening its length affects only this call.
    const char* comment = (const char*)std::memchr(line.text, '#', line.length);
    if (comment != nullptr) {
        size_t start = (size_t)(comment - line.text);
        addToDescription(parser, comment + 1, line.length - start - 1);
        line.length = start;
    }
    skipBlanks(line);
    if (atEnd(line))
        return;
    // Set for every line with text outside its comment, even a refused one, so a comment after a
    // bad line no longer joins the description.
    parser.conditionSeen = true;
    parseCondition(parser, line);
}

} // namespace

int parseTaskText(const char* text, size_t length, Task& task, TaskProblemReport report,
                  void* context)
{
    // The task is emptied before the size check, so after any call, a refused oversize file
    // included, count and description are valid.
    task.count = 0;
    task.description[0] = '\0';
    Parser parser = {&task, report, context, 0, false, 0};
    if (length > (size_t)maxTaskFileSize) {
        char message[taskMessageSize];
        std::snprintf(message, sizeof message,
                      "fisierul sarcinii este prea mare (cel mult %d de octeti)", maxTaskFileSize);
        report(message, context);
        // An oversize file gives one refusal without a line number, and none of its lines is
        // parsed.
        return 1;
    }
    size_t at = 0;
    // A UTF-8 byte order mark at the start is skipped so it does not join the first key.
    if (length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0)
        at = 3;
    int number = 0;
    while (at < length) {
        // A line ends at LF, at CR LF, or at a lone CR (as old Mac editors end it).
        size_t lineEnd = at;
        while (lineEnd < length && text[lineEnd] != '\n' && text[lineEnd] != '\r')
            lineEnd++;
        parseLine(parser, {text + at, lineEnd - at, 0, ++number});
        bool crLf = lineEnd + 1 < length && text[lineEnd] == '\r' && text[lineEnd + 1] == '\n';
        at = lineEnd + (crLf ? 2 : 1);
    }
    // Reported only when nothing else was, so a file whose lines were all refused does not also
    // get this message.
    if (parser.problems == 0 && task.count == 0) {
        report("sarcina nu are nicio conditie", context);
        parser.problems++;
    }
    return parser.problems;
}
