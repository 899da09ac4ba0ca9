// The sections of a rooted tree's sheets: the father vector, the root and the leaves, the
// sons and the matrix, the levels, the relatives of one vertex, the longest chain from the
// root and the father vector for another root.
#include "fisa/sheets/typed_sheets.h"

#include <algorithm>
#include <cstdio>

#include "fisa/output/html_writer.h"
#include "text/numerals.h"

namespace {

// The root and the leaves, found from the father vector the sheet gives.
void writeRootAndLeaves(std::FILE* file, const SheetOptions& options, const TreeAnswers& t)
{
    // This is used only on the father-vector sheet, where the root and the leaves have to be read
    // from the vector.
    const int n = t.vertexCount;
    const char root[] = "Rădăcina arborelui (vârful al cărui tată este 0):";
    const char leaves[] = "Frunzele (vârfurile care nu sunt tatăl niciunui vârf):";
    writeSectionStart(file, options, "radacina", "Rădăcina și frunzele",
                      questionHeight(root) + vertexAnswerHeight(n, leaves));
    AnswerText answer;
    clearAnswer(answer);
    appendAnswer(answer, "%d", t.root);
    writeQuestion(file, options, root, answer.text);
    clearAnswer(answer);
    appendVertexList(answer, t.leaves, t.leafCount, "");
    writeVertexAnswer(file, options, n, leaves, answer.text);
    writeSectionEnd(file);
}

// The father vector, written from the drawing the sheet gives.
void writeFathers(std::FILE* file, const SheetOptions& options, const TreeAnswers& t)
{
    const int n = t.vertexCount;
    const char intro[] = "Scrieți vectorul de tați al arborelui desenat: sub fiecare vârf, tatăl "
                         "lui; sub rădăcină, 0.";
    const char* const headings[] = {"Tatăl"};
    writeSectionStart(file, options, "tati", "Vectorul de tați",
                      paragraphHeight(intro, 0) + vertexTableHeight(n, 1, headings));
    writeHtml(file, "<p>%s</p>\n", intro);
    const int* const values[] = {t.father};
    // Each entry of values is one table row, matching headings one to one, and each row is indexed
    // by vertex number.
    writeVertexTable(file, options, firstVertices(n), n, 1, headings, values);
    writeSectionEnd(file);
}

// This callback gets the answers back from the untyped pointer stored in VertexLists. k is the
// vertex whose sons are listed, and a vertex with no sons gets the fallback "niciun fiu".
void listSons(const void* answers, int k, AnswerText& text)
{
    const TreeAnswers& t = *(const TreeAnswers*)answers;
    appendVertexList(text, t.sons[k], t.sonCount[k], "niciun fiu");
}

// The sons of every vertex, two vertices to a line: a tree's vertices have few sons each.
void writeSons(std::FILE* file, const SheetOptions& options, const TreeAnswers& t)
{
    const int n = t.vertexCount;
    const char intro[] = "Fiii fiecărui vârf (descendenții lui direcți), în ordine crescătoare:";
    // The final 2 is the number of vertices per line. &t must stay valid while lists is written,
    // because listSons reads the answers through it.
    VertexLists sons = {&options, firstVertices(n), n, listSons, &t, 2};
    LongContent lists = vertexListsContent(sons);
    // The fit of the first rows is measured with the heading and the intro included, and the value
    // passed leaves the heading's height out.
    writeSectionStart(file, options, "fii", "Fiii fiecărui vârf",
                      firstLongRows(options, headingHeight + paragraphHeight(intro, 0), lists) -
                          headingHeight);
    writeHtml(file, "<p>%s</p>\n", intro);
    writeLongContent(file, options, lists);
    writeSectionEnd(file);
}

// The adjacency matrix of the tree's edges, written from the drawing.
void writeMatrix(std::FILE* file, const SheetOptions& options, const TreeAnswers& t)
{
    const char intro[] = "Matricea de adiacență a arborelui văzut ca graf neorientat: 1 pe linia i "
                         "și coloana j dacă i și j sunt legate printr-o muchie (unul este tatăl "
                         "celuilalt), altfel 0.";
    // treeAdjacency fills a fixed vertexSlots-square array on the stack, and zeroOneMatrix builds
    // the matrix from it using only vertexCount of its rows and columns.
    unsigned char edges[vertexSlots][vertexSlots];
    treeAdjacency(t, edges);
    Matrix adjacency = zeroOneMatrix(options, t.vertexCount, edges);
    LongContent matrix = matrixContent(adjacency);
    writeSectionStart(file, options, "reprezentare", "Matricea de adiacență",
                      firstLongRows(options, headingHeight + paragraphHeight(intro, 0), matrix) -
                          headingHeight);
    writeHtml(file, "<p>%s</p>\n", intro);
    writeLongContent(file, options, matrix);
    writeSectionEnd(file);
}

void writeLevels(std::FILE* file, const SheetOptions& options, const TreeAnswers& t)
{
    const int n = t.vertexCount;
    const char intro[] = "Rădăcina se află pe nivelul 0, fiii ei pe nivelul 1 și așa mai "
                         "departe; înălțimea arborelui este cel mai mare nivel.";
    const char height[] = "Înălțimea arborelui:";
    const char* const headings[] = {"Nivelul"};
    writeSectionStart(file, options, "niveluri", "Niveluri",
                      paragraphHeight(intro, 0) + vertexTableHeight(n, 1, headings) +
                          questionHeight(height));
    writeHtml(file, "<p>%s</p>\n", intro);
    const int* const values[] = {t.level};
    writeVertexTable(file, options, firstVertices(n), n, 1, headings, values);
    AnswerText answer;
    clearAnswer(answer);
    appendAnswer(answer, "%d", t.height);
    writeQuestion(file, options, height, answer.text);
    // One line per level on the key; as many lines as the height asks on the worksheet would
    // tell it, so the worksheet gives one line across the page for them all.
    const char perLevel[] = "Vârfurile fiecărui nivel:";
    // The per-level list goes in its own block, reserved as 55 per level plus 30 plus the
    // paragraph. A tree of height 2 has levels 0 to 2, so the block is 3*55 + 30 = 195 plus the
    // paragraph.
    endBlock(file);
    startBlock(file, options, paragraphHeight(perLevel, 0) + (t.height + 1) * 55 + 30);
    clearAnswer(answer);
    // Levels run from 0 to height inclusive. Each level scans vertices 1 to n, so the vertices of
    // a level come out in increasing order, as in "nivelul 0: 1; nivelul 1: 2, 3".
    for (int level = 0; level <= t.height; level++) {
        appendAnswer(answer, level == 0 ? "nivelul %d: " : "; nivelul %d: ", level);
        int count = 0;
        for (int k = 1; k <= n; k++) {
            if (t.level[k] == level)
                appendAnswer(answer, count++ == 0 ? "%d" : ", %d", k);
        }
    }
    writeListQuestion(file, options, perLevel, answer.text);
    writeSectionEnd(file);
}

void writeRelatives(std::FILE* file, const SheetOptions& options, const TreeAnswers& t)
{
    const int n = t.vertexCount;
    // The three questions name t.vertex, so they are formatted into buffers first and then used
    // both to size the section and as the question text.
    AnswerText ascendants, descendants, brothers;
    clearAnswer(ascendants);
    appendAnswer(ascendants, "Ascendenții vârfului %d (de la tatăl lui până la rădăcină):",
                 t.vertex);
    clearAnswer(descendants);
    appendAnswer(descendants, "Descendenții vârfului %d (toți, nu numai fiii), în ordine "
                              "crescătoare:", t.vertex);
    clearAnswer(brothers);
    appendAnswer(brothers, "Frații vârfului %d (ceilalți fii ai tatălui său):", t.vertex);
    writeSectionStart(file, options, "rude", "Ascendenți, descendenți, frați",
                      vertexAnswerHeight(n, ascendants.text) +
                          vertexAnswerHeight(n, descendants.text) +
                          vertexAnswerHeight(n, brothers.text));
    AnswerText answer;
    clearAnswer(answer);
    // Each list has its own fallback, because the empty case means something different: no
    // ascendants means the root, and no descendants means a leaf.
    appendVertexList(answer, t.ascendants, t.ascendantCount, "niciunul: este rădăcina");
    writeVertexAnswer(file, options, n, ascendants.text, answer.text);
    clearAnswer(answer);
    appendVertexList(answer, t.descendants, t.descendantCount, "niciunul: este o frunză");
    writeVertexAnswer(file, options, n, descendants.text, answer.text);
    clearAnswer(answer);
    appendVertexList(answer, t.brothers, t.brotherCount, "niciunul");
    writeVertexAnswer(file, options, n, brothers.text, answer.text);
    writeSectionEnd(file);
}

void writeLongestChain(std::FILE* file, const SheetOptions& options, const TreeAnswers& t)
{
    const char question[] = "Un lanț elementar de lungime maximă care pornește din rădăcină "
                            "(lungimea lui și vârfurile lui):";
    writeSectionStart(file, options, "lant", "Cel mai lung lanț din rădăcină",
                      listQuestionHeight(question));
    // The comparison adds 1 for each vertex on the deepest level. Every such vertex ends a longest
    // chain from the root.
    int deepest = 0;
    for (int k = 1; k <= t.vertexCount; k++)
        deepest += t.level[k] == t.height;
    AnswerText answer;
    clearAnswer(answer);
    appendAnswer(answer, "lungimea %d (înălțimea arborelui): ", t.height);
    // appendDashedVertices writes into the raw buffer and returns the new length. That length is
    // stored back so that later appendAnswer calls continue after the chain.
    answer.length = appendDashedVertices(answer.text, sizeof answer.text, answer.length, t.chain,
                                         t.chainCount);
    // When two or more vertices lie at the deepest level, the chain shown is one of several, and
    // the key says that any of them is accepted.
    if (deepest > 1)
        appendAnswer(answer, "; sunt %s, câte unul până la fiecare vârf de pe "
                             "nivelul %d, și oricare este corect",
                     counted(deepest, Noun{"astfel de lanț", "astfel de lanțuri", false}), t.height);
    writeListQuestion(file, options, question, answer.text);
    writeSectionEnd(file);
}

void writeNewRoot(std::FILE* file, const SheetOptions& options, const TreeAnswers& t)
{
    const int n = t.vertexCount;
    AnswerText intro;
    clearAnswer(intro);
    appendAnswer(intro, "Vectorul de tați al aceluiași arbore când rădăcina devine vârful %d:",
                 t.newRoot);
    const char* const headings[] = {"Tatăl"};
    writeSectionStart(file, options, "radacina-noua", "Altă rădăcină",
                      paragraphHeight(intro.text, 0) + vertexTableHeight(n, 1, headings));
    writeHtml(file, "<p>%s</p>\n", intro.text);
    const int* const values[] = {t.newFather};
    writeVertexTable(file, options, firstVertices(n), n, 1, headings, values);
    writeSectionEnd(file);
}

} // namespace

// The new-root vector is asked on both kinds of sheet, so writeNewRoot ends both paths.
void writeTreeSections(std::FILE* file, const SheetOptions& options, const TreeAnswers& t)
{
    // Given its drawing, the student writes the tree's vectors and matrix; given its father
    // vector, the student finds in it all that a drawing would show (its matrix, a
    // representation of edges, is asked only of a drawing).
    if (options.drawing) {
        writeFathers(file, options, t);
        writeMatrix(file, options, t);
        writeNewRoot(file, options, t);
        return;
    }
    writeRootAndLeaves(file, options, t);
    writeSons(file, options, t);
    writeLevels(file, options, t);
    writeRelatives(file, options, t);
    writeLongestChain(file, options, t);
    writeNewRoot(file, options, t);
}

void treeStatement(const TypedGraph& typed, char* text, int size)
{
    const int n = typed.vertexCount;
    // used adds up the lengths snprintf reports, which can exceed size after truncation. That is
    // why every later write is guarded by used < size, which also keeps size - used positive.
    int used = std::snprintf(text, (size_t)size, "Un arbore cu rădăcină are %s, numerotate de "
                             "la 1 la %d, ", counted(n, vertexNoun), n);
    if (typed.typedAsEdges) {
        // Its edges [a,b], a < b, in increasing order, as the exam lists them.
        Edge edges[maxVertices];
        int count = 0;
        for (int i = 0; i < typed.arcCount; i++) {
            int a = typed.arcs[i].u, b = typed.arcs[i].v;
            // Each arc is stored with its smaller end first and a zero cost, so [5,2] and [2,5]
            // both become [2,5].
            edges[count++] = {a < b ? a : b, a < b ? b : a, 0};
        }
        // The sort orders by the first end and then by the second, so [1,4], [1,2], [2,3] becomes
        // [1,2], [1,4], [2,3].
        std::sort(edges, edges + count, [](const Edge& x, const Edge& y) {
            return x.u != y.u ? x.u < y.u : x.v < y.v;
        });
        used += std::snprintf(text + used, (size_t)(size - used), "muchiile ");
        for (int i = 0; i < count && used < size; i++)
            used += std::snprintf(text + used, (size_t)(size - used), i == 0 ? "[%d,%d]" : ", [%d,%d]",
                                  edges[i].u, edges[i].v);
        if (used < size)
            std::snprintf(text + used, (size_t)(size - used), " și rădăcina %d.", typed.root);
        return;
    }
    used += std::snprintf(text + used, (size_t)(size - used), "și vectorul de tați (");
    // The father vector is written from vertex 1 to n, separated by commas with no spaces, for
    // example "(0,1,1,3)".
    for (int k = 1; k <= n && used < size; k++)
        used += std::snprintf(text + used, (size_t)(size - used), k == 1 ? "%d" : ",%d",
                              typed.father[k]);
    if (used < size)
        std::snprintf(text + used, (size_t)(size - used), ").");
}
