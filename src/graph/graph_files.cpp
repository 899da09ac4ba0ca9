#include "graph/graph_files.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "files/file_names.h"
#include "files/safe_write.h"
#include "graph/graph_state.h"

char textBuffer[512];

namespace {

const double pi = 3.141592653589793;

// A file is parsed whole into this scratch record and checked before anything in the graph
// changes, so a refused file leaves no trace.
struct ParsedGraph {
    int n;
    int m;
    Edge edges[maxEdges];
    unsigned char pairSeen[vertexSlots][vertexSlots];
    int vertexLines;
    unsigned char listed[vertexSlots];
    int x[vertexSlots];
    int y[vertexSlots];
};

ParsedGraph parsed;

// In the order of ReadProblem.
const char* const readProblemTexts[] = {
    "",
    "Acest fisier nu exista!",
    "Numarul de varfuri lipseste sau nu este intre 0 si 99!",
    "Numarul de muchii lipseste sau este incorect!",
    "Fisierul contine mai putine muchii decat anunta!",
    "O muchie are un varf care nu exista!",
    "O muchie uneste un varf cu el insusi!",
    "O muchie apare de doua ori in fisier!",
    "Costul unei muchii trebuie sa fie intre 1 si 100000!",
    "Fisierul contine un varf care nu exista!",
    "Un varf apare de doua ori in fisier!",
    "Pozitia unui varf este incompleta!",
    "Pozitia unui varf este in afara zonei de desenare!",
    "O muchie are un varf a carui pozitie lipseste!",
};
static_assert(sizeof readProblemTexts / sizeof readProblemTexts[0] == readProblemCount,
              "one text for every ReadProblem");

// tokenGlued: digits followed by something other than white space or the end of the file,
// such as 1.5, 1e3 or 5abc. Never cut to its leading digits: where an integer must stand it is
// refused with the reason of that place.
enum TokenKind { tokenNumber, tokenGlued, tokenNotNumber, tokenEnd };

bool isBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads one decimal integer with an optional sign after any whitespace. The digits must end
// at white space (left unread) or at the end of the file. Values too large for an int are
// clamped far outside every accepted range instead of overflowing.
TokenKind readNumber(std::FILE* file, long long& value)
{
    int c = std::fgetc(file);
    while (isBlank(c))
        c = std::fgetc(file);
    if (c == EOF)
        return tokenEnd;
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = std::fgetc(file);
    }
    if (c < '0' || c > '9')
        return tokenNotNumber;
    long long magnitude = 0;
    while (c >= '0' && c <= '9') {
        if (magnitude < 100000000000LL)
            magnitude = magnitude * 10 + (c - '0');
        c = std::fgetc(file);
    }
    if (c != EOF && !isBlank(c))
        return tokenGlued;
    if (c != EOF)
        std::ungetc(c, file);
    value = negative ? -magnitude : magnitude;
    return tokenNumber;
}

// Skips the UTF-8 byte order mark that some editors (Notepad) write at the start of a file.
// False when the file starts with part of one only: no number can start that way.
bool skipByteOrderMark(std::FILE* file)
{
    int c = std::fgetc(file);
    if (c != 0xEF) {
        if (c != EOF)
            std::ungetc(c, file);
        return true;
    }
    return std::fgetc(file) == 0xBB && std::fgetc(file) == 0xBF;
}

bool readInRange(std::FILE* file, long long low, long long high, int& out)
{
    long long value = 0;
    if (readNumber(file, value) != tokenNumber || value < low || value > high)
        return false;
    out = (int)value;
    return true;
}

// An edge "u v w". A token that is no number means the edges ran out; a glued number is a bad
// endpoint or a bad cost.
ReadProblem readEdge(std::FILE* file, Edge& edge)
{
    long long value[3] = {0, 0, 0};
    for (int i = 0; i < 3; i++) {
        TokenKind kind = readNumber(file, value[i]);
        if (kind == tokenGlued)
            return i < 2 ? readBadEndpoint : readBadCost;
        if (kind != tokenNumber)
            return readMissingEdges;
    }
    long long u = value[0], v = value[1], w = value[2];
    if (u < 1 || u > parsed.n || v < 1 || v > parsed.n)
        return readBadEndpoint;
    if (u == v)
        return readSelfLoop;
    if (w < 1 || w > maxEdgeCost)
        return readBadCost;
    if (parsed.pairSeen[u][v])
        return readRepeatedEdge;
    parsed.pairSeen[u][v] = parsed.pairSeen[v][u] = 1;
    edge.u = (int)u;
    edge.v = (int)v;
    edge.cost = (int)w;
    return readOk;
}

// A vertex's position "x y" after its number.
ReadProblem readPosition(std::FILE* file, long long& x, long long& y)
{
    TokenKind kindX = readNumber(file, x);
    TokenKind kindY = kindX == tokenNumber ? readNumber(file, y) : kindX;
    if (kindX == tokenGlued || kindY == tokenGlued)
        return readBadPosition;
    if (kindX != tokenNumber || kindY != tokenNumber)
        return readIncompleteVertexLine;
    if (x < 0 || x > maxPosX || y < 0 || y > maxPosY)
        return readBadPosition;
    return readOk;
}

// Vertex lines "k x y" follow the edges until a token that is not a number (or the end of
// the file); a number glued to other characters is no such end but a bad vertex number.
ReadProblem readVertexLines(std::FILE* file)
{
    long long k = 0;
    TokenKind kind;
    while ((kind = readNumber(file, k)) == tokenNumber) {
        if (k < 1 || k > parsed.n)
            return readBadVertexLine;
        if (parsed.listed[k])
            return readRepeatedVertexLine;
        long long x = 0, y = 0;
        ReadProblem problem = readPosition(file, x, y);
        if (problem != readOk)
            return problem;
        parsed.listed[k] = 1;
        parsed.x[k] = (int)x;
        parsed.y[k] = (int)y;
        parsed.vertexLines++;
    }
    if (kind == tokenGlued)
        return readBadVertexLine;
    if (parsed.vertexLines == 0)
        return readOk;
    for (int i = 0; i < parsed.m; i++) {
        if (!parsed.listed[parsed.edges[i].u] || !parsed.listed[parsed.edges[i].v])
            return readEdgeWithoutVertex;
    }
    return readOk;
}

ReadProblem parseGraph(std::FILE* file, bool withVertexLines)
{
    std::memset(&parsed, 0, sizeof parsed);
    if (!skipByteOrderMark(file) || !readInRange(file, 0, maxVertices, parsed.n))
        return readBadVertexCount;
    if (!readInRange(file, 0, (long long)parsed.n * (parsed.n - 1) / 2, parsed.m))
        return readBadEdgeCount;
    for (int i = 0; i < parsed.m; i++) {
        ReadProblem problem = readEdge(file, parsed.edges[i]);
        if (problem != readOk)
            return problem;
    }
    return withVertexLines ? readVertexLines(file) : readOk;
}

ReadProblem parseFile(const char* fileName, bool withVertexLines)
{
    std::FILE* file = openFile(fileName, "r");
    if (file == nullptr)
        return readCannotOpen;
    ReadProblem problem = parseGraph(file, withVertexLines);
    // A read that failed (a folder opened as a file, a disk error) is no end of the file.
    if (std::ferror(file))
        problem = readCannotOpen;
    std::fclose(file);
    return problem;
}

// Replaces the graph by the parsed one. Without vertex lines every vertex is present and
// laid out on the circle; with them, unlisted vertices are removed and the others keep the
// positions given.
void commitParsedGraph(GraphState& g)
{
    setEdges(g, parsed.n, parsed.edges, parsed.m, true);
    if (parsed.vertexLines == 0) {
        layOutOnCircle(g);
        return;
    }
    for (int k = 1; k <= parsed.n; k++) {
        if (parsed.listed[k]) {
            g.posX[k] = parsed.x[k];
            g.posY[k] = parsed.y[k];
        } else {
            g.removed[k] = 1;
            g.removedCount++;
        }
    }
}

} // namespace

void circlePoints(int n, int centreX, int centreY, int radius, bool rounded, int* x, int* y)
{
    if (n <= 0)
        return;
    double step = (360.0 / n) * pi / 180;
    for (int i = 0; i < n; i++) {
        double a = i * step;
        if (rounded) {
            x[i + 1] = centreX + (int)std::lround(radius * std::cos(a));
            y[i + 1] = centreY - (int)std::lround(radius * std::sin(a));
        } else {
            x[i + 1] = (int)(centreX + radius * std::cos(a));
            y[i + 1] = (int)(centreY - radius * std::sin(a));
        }
    }
}

void layOutOnCircle(GraphState& g)
{
    circlePoints(g.vertexCount, layoutCenterX, layoutCenterY, layoutRadius, false, g.posX, g.posY);
}

void layOutOnCircle()
{
    layOutOnCircle(graph);
}

void loadInitialGraph()
{
    // Anything after the edges (the vertex lines of a saved file, say) is ignored.
    if (parseFile(initialFileName, false) == readOk)
        commitParsedGraph(graph);
    selectedVertex = 0;
    secondVertex = 0;
}

ReadProblem readGraphInto(const char* fileName, GraphState& into)
{
    ReadProblem problem = parseFile(fileName, true);
    if (problem == readOk)
        commitParsedGraph(into);
    return problem;
}

ReadProblem readSavedGraph(const char* fileName)
{
    ReadProblem problem = readGraphInto(fileName, graph);
    if (problem == readOk)
        selectedVertex = 0;
    return problem;
}

const char* readProblemText(ReadProblem problem)
{
    if (problem < 0 || problem >= readProblemCount)
        return "";
    return readProblemTexts[problem];
}

bool writeGraphText(std::FILE* file, const void* context)
{
    const GraphState& g = *(const GraphState*)context;
    int n = g.vertexCount;
    bool ok = std::fprintf(file, "%d\n%d\n", n, g.edgeCount) >= 0;
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (g.cost[u][v] > 0)
                ok = ok && std::fprintf(file, "%d %d %d\n", u, v, g.cost[u][v]) >= 0;
        }
    }
    for (int k = 1; k <= n; k++) {
        if (g.removed[k] == 0)
            ok = ok && std::fprintf(file, "%d %d %d\n", k, g.posX[k], g.posY[k]) >= 0;
    }
    return ok;
}

bool saveGraphFile()
{
    return saveGraphFileAs(textBuffer);
}

bool saveGraphFileAs(const char* fileName)
{
    return writeFileSafely(fileName, writeGraphText, &graph);
}

bool sameNameIgnoringCase(const char* a, const char* b)
{
    for (;; a++, b++) {
        char ca = *a, cb = *b;
        if (ca >= 'A' && ca <= 'Z')
            ca = (char)(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = (char)(cb - 'A' + 'a');
        if (ca != cb)
            return false;
        if (ca == '\0')
            return true;
    }
}
