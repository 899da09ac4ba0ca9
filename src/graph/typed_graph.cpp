/*
 * Reads a graph typed by hand as text. The text starts with a word naming the kind (neorientat,
 * orientat or arbore) and the vertex count. Edges or arcs follow as loose numbers per line or as
 * bracketed groups; a tree may instead be given as a father vector, or as its edges plus a
 * "radacina" line. nextToken cuts the text into numbers, words, brackets and line ends, and
 * readTypedGraph dispatches on the kind to readArcs or readTree, which add every edge through
 * addArc. The first problem found stops the read and leaves its reason and line in TypedProblem,
 * and loadUndirectedGraph turns a result into a GraphState.
 */
#include "graph/typed_graph.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "graph/graph_files.h"
#include "text/numerals.h"

namespace {

// The pieces a description is made of.
enum TokenKind { tokenEnd, tokenNumber, tokenWord, tokenOpen, tokenClose, tokenLineEnd, tokenBad };

// text points into the source and is not terminated, so length counts the token's bytes; line is
// the 1-based line the token starts on.
struct Token {
    TokenKind kind;
    long long value;  // a number, capped far above any allowed value
    const char* text; // a word, or the character not understood
    int length;
    int line;
};

// nextToken advances at and keeps line and lineStart current, so every token carries its line.
struct Scanner {
    const char* at;
    int line;
    bool lineStart; // only blanks since the line began: a '#' starts a comment
};

// Line endings are not blank: they come back as tokenLineEnd, because a loose run of numbers ends
// with its line.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

// Commas and semicolons separate like blanks, so "1,2;3" reads as three numbers; after one of them
// a '#' no longer starts a comment.
bool isSeparator(char c)
{
    return isBlank(c) || c == ',' || c == ';';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Letters of a word: ASCII ones and the bytes of UTF-8 sequences (ă, î, ș ...).
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (unsigned char)c >= 0x80;
}

// A line ends at LF, at CR LF, or at a lone CR (as old Mac editors end it).
bool isLineEnd(const char* at)
{
    // A CR directly before an LF is skipped by nextToken as a separator, and the LF then ends the
    // line, so CR LF counts as one line.
    return *at == '\n' || (*at == '\r' && at[1] != '\n');
}

Token nextToken(Scanner& s)
{
    while (true) {
        while (isSeparator(*s.at) || (*s.at == '\r' && s.at[1] == '\n')) {
            if (!isBlank(*s.at))
                s.lineStart = false;
            s.at++;
        }
        // A comment stops before the line end, so a commented line still returns its line end and
        // closes a run of numbers.
        if (*s.at == '#' && s.lineStart) {
            while (*s.at != '\0' && !isLineEnd(s.at))
                s.at++;
        }
        // The token starts as an end token of length 1 at the current position; the cases below
        // overwrite its kind and length.
        Token t = {tokenEnd, 0, s.at, 1, s.line};
        char c = *s.at;
        if (c == '\0')
            return t;
        bool lineEnd = isLineEnd(s.at);
        s.at++;
        if (lineEnd) {
            s.line++;
            s.lineStart = true;
            t.kind = tokenLineEnd;
            return t;
        }
        s.lineStart = false;
        // A minus counts only when a digit follows it, so "-3" is a number and a lone '-' becomes
        // a bad character.
        bool negative = c == '-' && isDigit(*s.at);
        if (isDigit(c) || negative) {
            const char* digits = negative ? s.at : s.at - 1;
            long long value = 0;
            for (; isDigit(*digits); digits++)
                value = value < 1000000000000LL ? value * 10 + (*digits - '0') : value;
            s.at = digits;
            t.kind = tokenNumber;
            t.value = negative ? -value : value;
            t.length = (int)(s.at - t.text);
            // A number glued to letters or a point (5a, 2x3, 1.5) cannot be read.
            if (!isLetter(*s.at) && *s.at != '.')
                return t;
        }
        // Words, and numbers glued to letters or points, swallow the letters and digits that
        // follow, plus points for numbers. For example, "1.5" becomes one bad token of length 3
        // and "5abc" one of length 4.
        if (isLetter(c) || t.kind == tokenNumber) {
            while (isLetter(*s.at) || isDigit(*s.at) || (t.kind == tokenNumber && *s.at == '.'))
                s.at++;
            t.kind = t.kind == tokenNumber ? tokenBad : tokenWord;
            t.length = (int)(s.at - t.text);
            return t;
        }
        // Round and square brackets are interchangeable; any other character is a bad token of
        // length 1.
        t.kind = c == '(' || c == '[' ? tokenOpen : c == ')' || c == ']' ? tokenClose : tokenBad;
        if (t.kind == tokenBad && (unsigned char)c >= 0x80)
            t.length = 1;
        return t;
    }
}

void fail(TypedProblem& problem, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Records the line and the formatted reason, cut to the size of problem.reason. Callers return
// false right after, so the first failure is the one reported.
void fail(TypedProblem& problem, int line, const char* format, ...)
{
    problem.line = line;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(problem.reason, sizeof problem.reason, format, arguments);
    va_end(arguments);
}

// The word, ASCII letters folded, is one of the given spellings.
bool isWord(const Token& t, const char* ascii, const char* withDiacritics)
{
    if (t.kind != tokenWord)
        return false;
    // The token's A..Z are folded before the byte-by-byte comparison, so "Arbore" matches
    // "arbore". The spelling with diacritics must match exactly, case included.
    int length = (int)std::strlen(ascii);
    bool same = t.length == length;
    for (int i = 0; same && i < length; i++) {
        char c = t.text[i];
        same = (c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c) == ascii[i];
    }
    if (same || withDiacritics == nullptr)
        return same;
    return t.length == (int)std::strlen(withDiacritics) &&
           std::strncmp(t.text, withDiacritics, (size_t)t.length) == 0;
}

// "cuvantul "abc"" or "caracterul "%"" for what cannot be read here.
void failOnToken(TypedProblem& problem, const Token& t)
{
    // At most 30 bytes of the token are quoted in the reason.
    const int shown = t.length < 30 ? t.length : 30;
    if (t.kind == tokenWord)
        fail(problem, t.line, "cuvantul \"%.*s\" nu este inteles aici", shown, t.text);
    else if (t.kind == tokenBad && (isLetter(*t.text) || isDigit(*t.text) || *t.text == '-'))
        fail(problem, t.line, "\"%.*s\" nu este un numar intreg", shown, t.text);
    else if (t.kind == tokenOpen || t.kind == tokenClose)
        fail(problem, t.line, "paranteza \"%c\" nu se potriveste", *t.text);
    else
        fail(problem, t.line, "caracterul \"%.*s\" nu este inteles", shown, t.text);
}

// Used where a value may stand on any later line: the kind word and the vertex count.
Token nextSkippingLineEnds(Scanner& s)
{
    Token t = nextToken(s);
    while (t.kind == tokenLineEnd)
        t = nextToken(s);
    return t;
}

const char* vertexWord(GraphKind kind)
{
    return kind == graphDirected ? "arcul" : "muchia";
}

const char* pluralWord(GraphKind kind)
{
    return kind == graphDirected ? "arce" : "muchii";
}

// Adds one typed edge or arc, or says why it is not allowed.
} // namespace

// Writes "(u,v)" for an arc and "[u,v]" for an edge, and returns text so it can be passed straight
// to a format.
const char* pairText(bool directed, int u, int v, char* text, int size)
{
    std::snprintf(text, (size_t)size, directed ? "(%d,%d)" : "[%d,%d]", u, v);
    return text;
}

namespace {

// The checks run in a fixed order (endpoints, loop, cost on a tree, mixed costs, cost range,
// repetition), and the first to fail is reported. Only a pair that passes them all is appended.
bool addArc(TypedGraph& typed, unsigned char (*seen)[vertexSlots], const long long* values,
            int count, int line, TypedProblem& problem)
{
    const char* what = vertexWord(typed.kind);
    for (int i = 0; i < 2; i++) {
        if (values[i] < 1 || values[i] > typed.vertexCount) {
            fail(problem, line, "varful %lld nu exista: varfurile sunt de la 1 la %d", values[i],
                 typed.vertexCount);
            return false;
        }
    }
    int u = (int)values[0], v = (int)values[1];
    char pair[32];
    pairText(typed.kind == graphDirected, u, v, pair, sizeof pair);
    if (u == v) {
        fail(problem, line, "%s %s este o bucla; graful nu poate avea bucle", what, pair);
        return false;
    }
    bool withCost = count == 3;
    if (withCost && typed.kind == graphTree) {
        fail(problem, line, "muchiile unui arbore se scriu fara costuri");
        return false;
    }
    // The first edge decides whether the graph has costs, and every later one must agree. For
    // example, "1 2 5" followed by "2 3" is refused.
    if (typed.arcCount > 0 && withCost != typed.hasCosts) {
        fail(problem, line, "unele %s au cost, altele nu: scrieti costul la toate sau la niciunul",
             pluralWord(typed.kind));
        return false;
    }
    typed.hasCosts = withCost;
    if (withCost && (values[2] < 1 || values[2] > maxEdgeCost)) {
        fail(problem, line, "costul %lld al %s %s nu este de la 1 la %d", values[2],
             typed.kind == graphDirected ? "arcului" : "muchiei", pair, maxEdgeCost);
        return false;
    }
    // An undirected pair is the same in either order, so [2,1] repeats [1,2], while arcs (1,2) and
    // (2,1) are distinct. Only seen[u][v] is set, and the undirected test reads both cells.
    bool repeated = typed.kind == graphDirected ? seen[u][v] != 0 : seen[u][v] || seen[v][u];
    if (repeated) {
        fail(problem, line, "%s %s se repeta", what, pair);
        return false;
    }
    seen[u][v] = 1;
    // A cost of 0 stands for an edge typed without one.
    typed.arcs[typed.arcCount++] = {u, v, withCost ? (int)values[2] : 0};
    return true;
}

// The numbers of a line outside brackets: pairs, or one triple (an edge with its cost).
struct LooseRun {
    // Room for one triple only: takeLoose adds the first two as a pair on every fourth number, so
    // the buffer never holds more.
    long long values[3];
    int count;  // kept, at most 3
    // The count of numbers on the line in all, which tells a lone triple from the tail of a longer
    // run.
    int length; // in the run
    int line;
};

bool flushRun(TypedGraph& typed, unsigned char (*seen)[vertexSlots], LooseRun& run,
              TypedProblem& problem)
{
    bool ok = true;
    // Only a line of exactly three numbers is an edge with its cost. For "1 2 3 4" the run ends
    // holding 3 4 and adds [3,4]. For "1 2 3 4 5" it holds 3 4 5 with length 5 and the line is
    // refused.
    if (run.count == 2 || (run.count == 3 && run.length == 3))
        ok = addArc(typed, seen, run.values, run.count, run.line, problem);
    else if (run.count != 0) {
        fail(problem, run.line, "numerele nu formeaza perechi: scrieti doua varfuri (si, daca"
                                " vreti, un cost) pentru fiecare %s",
             typed.kind == graphDirected ? "arc" : "muchie");
        ok = false;
    }
    // The run is reset for the next line whether or not its pair was accepted.
    run.count = 0;
    run.length = 0;
    return ok;
}

bool takeLoose(TypedGraph& typed, unsigned char (*seen)[vertexSlots], LooseRun& run,
               const Token& t, TypedProblem& problem)
{
    // The line reported for a run is the line of its first number still held.
    if (run.count == 0)
        run.line = t.line;
    if (run.count == 3) { // a fourth number: the first two were a pair
        if (!addArc(typed, seen, run.values, 2, run.line, problem))
            return false;
        run.values[0] = run.values[2];
        run.count = 1;
        run.line = t.line;
    }
    run.values[run.count++] = t.value;
    run.length++;
    return true;
}

// A bracketed group: "[1,2]" or "(1,2,7)", on one line.
bool readGroup(TypedGraph& typed, unsigned char (*seen)[vertexSlots], Scanner& s,
               const Token& open, TypedProblem& problem)
{
    long long values[3];
    int count = 0;
    // Reads up to the closing bracket on the same line; a group of three is taken as an edge with
    // its cost.
    while (true) {
        Token t = nextToken(s);
        if (t.kind == tokenClose)
            break;
        if (t.kind == tokenEnd || t.kind == tokenLineEnd) {
            fail(problem, open.line, "paranteza deschisa nu se inchide pe aceeasi linie");
            return false;
        }
        if (t.kind != tokenNumber) {
            failOnToken(problem, t);
            return false;
        }
        // A fourth value is refused as soon as it appears, before the closing bracket is reached.
        if (count == 3) {
            fail(problem, open.line, "intre paranteze stau doua varfuri si, daca vreti, un cost");
            return false;
        }
        values[count++] = t.value;
    }
    if (count < 2) {
        fail(problem, open.line, "intre paranteze stau doua varfuri si, daca vreti, un cost");
        return false;
    }
    return addArc(typed, seen, values, count, open.line, problem);
}

// The edges or arcs after the count, up to the end or to a tree's root line.
bool readArcs(TypedGraph& typed, Scanner& s, TypedProblem& problem, int& rootLine, int& root)
{
    // Static for its size (100 × 100 bytes) and cleared on every call, so pairs from an earlier
    // read do not count as repeats.
    static unsigned char seen[vertexSlots][vertexSlots];
    std::memset(seen, 0, sizeof seen);
    LooseRun run = {{0, 0, 0}, 0, 0, 0};
    while (true) {
        Token t = nextToken(s);
        bool ok = true;
        // A line end, the end of the text and an opening bracket all close the pending loose run
        // first, so "1 2 [3,4]" adds [1,2] before the group.
        if (t.kind == tokenNumber)
            ok = takeLoose(typed, seen, run, t, problem);
        else if (t.kind == tokenLineEnd || t.kind == tokenEnd || t.kind == tokenOpen)
            ok = flushRun(typed, seen, run, problem) &&
                 (t.kind != tokenOpen || readGroup(typed, seen, s, t, problem));
        else if (typed.kind == graphTree && isWord(t, "radacina", "rădăcină") && rootLine == 0) {
            // Numbers before the word are flushed first. The root must follow on the same line,
            // since nextToken does not skip line ends here, and the token after the word is
            // consumed whatever it is.
            ok = flushRun(typed, seen, run, problem);
            Token k = nextToken(s);
            rootLine = t.line;
            root = k.kind == tokenNumber && k.value >= 1 && k.value <= typed.vertexCount
                       ? (int)k.value
                       : 0;
            // A failed flush has already set the reason, so the missing root is reported only when
            // the flush went through. A second "radacina" reaches the else branch and fails as an
            // unknown word.
            if (ok && root == 0) {
                fail(problem, t.line, "dupa \"radacina\" se scrie un varf, de la 1 la %d",
                     typed.vertexCount);
                ok = false;
            }
        } else {
            failOnToken(problem, t);
            ok = false;
        }
        if (!ok)
            return false;
        // The end token has already flushed the last run, so a final line without a line end is
        // still read.
        if (t.kind == tokenEnd)
            return true;
    }
}

// Whether a tree is typed by its edges: some line says "radacina".
bool hasRootLine(Scanner s)
{
    // The scanner is a copy, so this look-ahead over the whole text leaves the caller's position
    // where it was.
    for (Token t = nextToken(s); t.kind != tokenEnd; t = nextToken(s)) {
        if (isWord(t, "radacina", "rădăcină"))
            return true;
    }
    return false;
}

// Follows the fathers up from every vertex: a tree reaches the root from each, within n steps.
bool checkFathers(TypedGraph& typed, const int* lineOf, TypedProblem& problem)
{
    // A vertex whose father is itself, or a second vertex with father 0, fails at once; the first
    // vertex with father 0 becomes the root.
    int n = typed.vertexCount;
    typed.root = 0;
    for (int k = 1; k <= n; k++) {
        if (typed.father[k] == k) {
            fail(problem, lineOf[k], "varful %d nu poate fi propriul tata", k);
            return false;
        }
        if (typed.father[k] != 0)
            continue;
        if (typed.root != 0) {
            fail(problem, lineOf[k], "varfurile %d si %d au amandoua tatal 0: un arbore are o"
                                     " singura radacina", typed.root, k);
            return false;
        }
        typed.root = k;
    }
    if (typed.root == 0) {
        fail(problem, 0, "niciun varf nu are tatal 0: arborele nu are radacina");
        return false;
    }
    for (int k = 1; k <= n; k++) {
        int up = k, steps = 0;
        // In a tree the chain from k reaches 0 within n steps, and the loop allows n + 1, so a
        // chain still nonzero is a cycle. With n = 3 and fathers 0 3 2, vertex 2 climbs 3, 2, 3, 2
        // and is reported.
        while (up != 0 && steps <= n) {
            up = typed.father[up];
            steps++;
        }
        if (up != 0) {
            fail(problem, lineOf[k], "tatii formeaza un ciclu prin varful %d: un arbore nu are"
                                     " cicluri", k);
            return false;
        }
    }
    return true;
}

// A father vector: n numbers, brackets and line ends only separating them.
// The name the papers give the vector before it: "tata=(8,7,0,...)", "T=(...)", "t: ...".
bool isVectorName(const Token& t)
{
    // "T" matches "t" too, since ASCII letters are folded.
    return isWord(t, "tata", "tată") || isWord(t, "tati", "tați") || isWord(t, "t", nullptr);
}

bool readFatherVector(TypedGraph& typed, Scanner& s, TypedProblem& problem)
{
    int lineOf[vertexSlots] = {};
    int n = typed.vertexCount, count = 0;
    for (Token t = nextToken(s); t.kind != tokenEnd; t = nextToken(s)) {
        // Brackets and line ends only separate values, so "(0,1,1)" and three lines of one number
        // each read alike.
        if (t.kind == tokenLineEnd || t.kind == tokenOpen || t.kind == tokenClose)
            continue;
        if (count == 0 && isVectorName(t)) {
            Token sign = nextToken(s);
            // The name is accepted only before the first value and must be followed by '=' or ':',
            // which the scanner returns as bad tokens; anything else after it is reported.
            if (sign.kind == tokenBad && (*sign.text == '=' || *sign.text == ':'))
                continue;
            failOnToken(problem, sign);
            return false;
        }
        if (t.kind != tokenNumber) {
            failOnToken(problem, t);
            return false;
        }
        // Refused on the (n+1)-th value, before that value is counted.
        if (count == n) {
            fail(problem, t.line, "vectorul de tati are mai mult de %s: un arbore cu %s are %s",
                 counted(n, consoleValueNoun), counted(n, consoleVertexNoun),
                 counted(n, consoleValueNoun));
            return false;
        }
        count++;
        // Father 0 marks the root; the values 1..n are checked further by checkFathers.
        if (t.value < 0 || t.value > n) {
            fail(problem, t.line, "tatal varfului %d este %lld, dar varfurile sunt de la 1 la %d",
                 count, t.value, n);
            return false;
        }
        typed.father[count] = (int)t.value;
        lineOf[count] = t.line;
    }
    if (count < n) {
        fail(problem, 0, "vectorul de tati are %s: un arbore cu %s are %s",
             counted(count, consoleValueNoun), counted(n, consoleVertexNoun),
             counted(n, consoleValueNoun));
        return false;
    }
    // Arcs go from father to son in the order of the sons, the same shape that hangFromRoot
    // builds.
    for (int k = 1; k <= n; k++) {
        if (typed.father[k] != 0)
            typed.arcs[typed.arcCount++] = {typed.father[k], k, 0};
    }
    return checkFathers(typed, lineOf, problem);
}

// A tree typed as its edges and its root: the fathers hang from the root, breadth first.
bool hangFromRoot(TypedGraph& typed, int root, int rootLine, TypedProblem& problem)
{
    int n = typed.vertexCount;
    // n - 1 edges that reach every vertex from the root form a tree; the count is checked first.
    if (typed.arcCount != n - 1) {
        fail(problem, 0, "un arbore cu %s are %s, nu %d", counted(n, consoleVertexNoun),
             counted(n - 1, consoleEdgeNoun), typed.arcCount);
        return false;
    }
    bool reached[vertexSlots] = {};
    // reached lets each vertex enter the queue only once, so maxVertices slots are enough.
    int queue[maxVertices], head = 0, tail = 0;
    queue[tail++] = root;
    reached[root] = true;
    typed.father[root] = 0;
    while (head < tail) {
        int u = queue[head++];
        for (int i = 0; i < typed.arcCount; i++) {
            int a = typed.arcs[i].u, b = typed.arcs[i].v;
            // other is the far endpoint of an edge touching u, or 0 when the edge does not touch
            // u; every pass scans all the edges.
            int other = a == u ? b : b == u ? a : 0;
            if (other != 0 && !reached[other]) {
                reached[other] = true;
                typed.father[other] = u;
                queue[tail++] = other;
            }
        }
    }
    // For example, n = 4 with edges [2,3] [3,4] [2,4] has the right count, but root 1 reaches only
    // itself, leaving tail at 1 < 4.
    if (tail < n) {
        fail(problem, rootLine, "muchiile nu leaga toate varfurile de radacina %d: nu formeaza"
                                " un arbore", root);
        return false;
    }
    typed.root = root;
    typed.arcCount = 0; // kept as father to son, in the order of the sons
    for (int k = 1; k <= n; k++) {
        if (typed.father[k] != 0)
            typed.arcs[typed.arcCount++] = {typed.father[k], k, 0};
    }
    return true;
}

bool readTree(TypedGraph& typed, Scanner& s, TypedProblem& problem)
{
    // Whether "radacina" appears anywhere decides the form of the whole text.
    typed.typedAsEdges = hasRootLine(s);
    if (!typed.typedAsEdges)
        return readFatherVector(typed, s, problem);
    int rootLine = 0, root = 0;
    return readArcs(typed, s, problem, rootLine, root) &&
           hangFromRoot(typed, root, rootLine, problem);
}

const char* skipByteOrderMark(const char* text)
{
    return std::strncmp(text, "\xEF\xBB\xBF", 3) == 0 ? text + 3 : text;
}

} // namespace

bool isTypedDescription(const char* text)
{
    // Only the first word is looked at; the rest of the text is not checked here.
    Scanner s = {skipByteOrderMark(text), 1, true};
    Token t = nextSkippingLineEnds(s);
    return isWord(t, "neorientat", nullptr) || isWord(t, "orientat", nullptr) ||
           isWord(t, "arbore", nullptr);
}

bool readTypedGraph(const char* text, TypedGraph& typed, TypedProblem& problem)
{
    // Cleared first, so arcCount, hasCosts and father start from zero on every read, even after a
    // failed one.
    std::memset(&typed, 0, sizeof typed);
    problem.line = 0;
    problem.reason[0] = '\0';
    Scanner s = {skipByteOrderMark(text), 1, true};
    Token kind = nextSkippingLineEnds(s);
    if (isWord(kind, "neorientat", nullptr))
        typed.kind = graphUndirected;
    else if (isWord(kind, "orientat", nullptr))
        typed.kind = graphDirected;
    else if (isWord(kind, "arbore", nullptr))
        typed.kind = graphTree;
    else {
        fail(problem, kind.line, "primul cuvant spune felul grafului: neorientat, orientat sau"
                                 " arbore");
        return false;
    }
    Token count = nextSkippingLineEnds(s);
    // The count may stand on a later line, since line ends are skipped, and its range is checked
    // before any array is indexed by it.
    if (count.kind != tokenNumber || count.value < 1 || count.value > maxVertices) {
        fail(problem, count.line, "dupa \"%.*s\" se scrie numarul de varfuri, de la 1 la %d",
             kind.length, kind.text, maxVertices);
        return false;
    }
    typed.vertexCount = (int)count.value;
    if (typed.kind == graphTree)
        return readTree(typed, s, problem);
    // Only trees accept a root line; for the other kinds readArcs refuses "radacina" as an unknown
    // word.
    int rootLine = 0, root = 0;
    return readArcs(typed, s, problem, rootLine, root);
}

void loadUndirectedGraph(const TypedGraph& typed, GraphState& into)
{
    // Without typed costs every edge gets cost 1, and the positions come from the circle layout.
    clearGraph(into);
    setEdges(into, typed.vertexCount, typed.arcs, typed.arcCount, typed.hasCosts);
    layOutOnCircle(into);
}
