// The sections of a directed graph's sheets: arcs and degrees, the representations, the
// traversals along the arcs, paths, strong connectivity and circuits.
#include "fisa/sheets/typed_sheets.h"

#include "fisa/output/html_writer.h"
#include "text/numerals.h"

namespace {

// The arcs in four columns, given on both sheets, as the exam gives them.
void writeArcList(std::FILE* file, const SheetOptions& options, const DirectedAnswers& a)
{
    const char intro[] = "Arcele grafului:";
    // true marks the items as arcs, unlike the undirected edge list; they are set four per row.
    EdgeItems items = {a.arcs, a.arcCount, a.hasCosts, 4, true};
    LongContent list = edgeItemsContent(items);
    // The list leaves the section's first block and opens one sized for the intro and the list's
    // first rows.
    endBlock(file);
    startBlock(file, options, firstLongRows(options, paragraphHeight(intro, 0), list));
    writeHtml(file, "<p>%s</p>\n", intro);
    writeLongContent(file, options, list);
}

void writeDegrees(std::FILE* file, const SheetOptions& options, const DirectedAnswers& a)
{
    // Every vertex 1..vertexCount is counted here, with no notion of present vertices.
    const int n = a.vertexCount;
    const char vertices[] = "Câte vârfuri are graful?";
    const char arcs[] = "Câte arce are graful?";
    writeSectionStart(file, options, "grade", "Arce și grade",
                      questionHeight(vertices) + questionHeight(arcs));
    // One buffer serves several answers; each use empties it first, because appendAnswer only
    // adds.
    AnswerText answer;
    clearAnswer(answer);
    appendAnswer(answer, "%d", n);
    writeQuestion(file, options, vertices, answer.text);
    clearAnswer(answer);
    appendAnswer(answer, "%d", a.arcCount);
    writeQuestion(file, options, arcs, answer.text);
    writeArcList(file, options, a);

    const char intro[] = "Gradul interior al unui vârf: câte arce intră în el; gradul exterior: "
                         "câte arce ies din el.";
    const char sum[] = "Suma gradelor interioare și suma gradelor exterioare:";
    const char equal[] = "Vârfurile cu gradul interior egal cu gradul exterior:";
    const char* const headings[] = {"Gradul interior", "Gradul exterior"};
    // The intro, the table, the sum and the equal-degree answer share one block. Its height adds
    // up exactly what is written after it.
    endBlock(file);
    startBlock(file, options, paragraphHeight(intro, 0) + vertexTableHeight(n, 2, headings) +
                                  listQuestionHeight(sum) + vertexAnswerHeight(n, equal));
    writeHtml(file, "<p>%s</p>\n", intro);
    // The value columns are in-degree then out-degree, in the same order as the headings.
    const int* const values[] = {a.inDegree, a.outDegree};
    writeVertexTable(file, options, firstVertices(n), n, 2, headings, values);
    clearAnswer(answer);
    // Both sums equal arcCount, so the answer is built from that count, not by adding the degrees:
    // 6 arcs give "6 și 6".
    appendAnswer(answer, "%d și %d: fiecare arc intră într-un vârf și iese din altul, deci "
                         "ambele sume sunt egale cu numărul arcelor",
                 a.arcCount, a.arcCount);
    writeListQuestion(file, options, sum, answer.text);
    clearAnswer(answer);
    int count = 0;
    // Vertices are checked in increasing order; the first match is printed bare and later ones
    // after a comma. Vertices 2 and 5 give "2, 5", and no match gives "niciunul".
    for (int k = 1; k <= n; k++) {
        if (a.inDegree[k] == a.outDegree[k])
            appendAnswer(answer, count++ == 0 ? "%d" : ", %d", k);
    }
    if (count == 0)
        appendAnswer(answer, "niciunul");
    writeVertexAnswer(file, options, n, equal, answer.text);
    writeSectionEnd(file);
}

// This is a VertexLists callback: the void pointer is the DirectedAnswers that writeRepresentation
// stores beside it.
void listSuccessors(const void* answers, int k, AnswerText& text)
{
    const DirectedAnswers& a = *(const DirectedAnswers*)answers;
    int count = 0;
    // Scanning row k of the arc matrix by increasing j gives the successors in the increasing
    // order the intro promises.
    for (int j = 1; j <= a.vertexCount; j++) {
        if (a.arc[k][j])
            appendAnswer(text, count++ == 0 ? "%d" : ", %d", j);
    }
    if (count == 0)
        appendAnswer(text, "niciun succesor");
}

void listPredecessors(const void* answers, int k, AnswerText& text)
{
    const DirectedAnswers& a = *(const DirectedAnswers*)answers;
    int count = 0;
    // Scanning column k of the same matrix gives the predecessors, also in increasing order.
    for (int j = 1; j <= a.vertexCount; j++) {
        if (a.arc[j][k])
            appendAnswer(text, count++ == 0 ? "%d" : ", %d", j);
    }
    if (count == 0)
        appendAnswer(text, "niciun predecesor");
}

void writeRepresentation(std::FILE* file, const SheetOptions& options, const DirectedAnswers& a)
{
    const int n = a.vertexCount;
    const char matrixIntro[] = "Pe linia i și coloana j: 1 dacă (i,j) este arc, altfel 0 (matricea "
                               "unui graf orientat nu este neapărat simetrică).";
    // The 0/1 arc matrix, which is not symmetric in general.
    Matrix arcs = zeroOneMatrix(options, n, a.arc);
    LongContent matrix = matrixContent(arcs);
    // The heading counts toward how many matrix rows fit in the first block, then is subtracted
    // from the height handed to writeSectionStart.
    int above = headingHeight + subheadingHeight + paragraphHeight(matrixIntro, 0);
    writeSectionStart(file, options, "reprezentare", "Reprezentarea grafului",
                      firstLongRows(options, above, matrix) - headingHeight);
    writeHtml(file, "<h3>%s</h3>\n<p>%s</p>\n", "Matricea de adiacență", matrixIntro);
    writeLongContent(file, options, matrix);
    const char successorsIntro[] = "Succesorii fiecărui vârf (vârfurile în care intră un arc "
                                   "care iese din el), în ordine crescătoare:";
    const char predecessorsIntro[] = "Predecesorii fiecărui vârf (vârfurile din care iese un "
                                     "arc care intră în el), în ordine crescătoare:";
    // Both lists read a through the void pointer and run over the vertices from firstVertices(n).
    VertexLists successors = {&options, firstVertices(n), n, listSuccessors, &a};
    VertexLists predecessors = {&options, firstVertices(n), n, listPredecessors, &a};
    LongContent lists[] = {vertexListsContent(successors), vertexListsContent(predecessors)};
    const char* const headings[] = {"Listele de succesori", "Listele de predecesori"};
    const char* const intros[] = {successorsIntro, predecessorsIntro};
    // Each list gets its own block, sized for its subheading, its intro and its first rows.
    for (int i = 0; i < 2; i++) {
        endBlock(file);
        startBlock(file, options,
                   firstLongRows(options, subheadingHeight + paragraphHeight(intros[i], 0),
                                 lists[i]));
        writeHtml(file, "<h3>%s</h3>\n<p>%s</p>\n", headings[i], intros[i]);
        writeLongContent(file, options, lists[i]);
    }
    writeSectionEnd(file);
}

void writeTraversals(std::FILE* file, const SheetOptions& options, const DirectedAnswers& a)
{
    const int n = a.vertexCount;
    const char bf[] = "Parcurgerea în lățime (BF):";
    const char df[] = "Parcurgerea în adâncime (DF):";
    AnswerText rule;
    clearAnswer(rule);
    // The start vertex appears twice: once as the place both traversals begin, and once to say
    // that only vertices reachable from it are visited.
    appendAnswer(rule,
                 "Ambele parcurgeri pornesc din vârful %d și merg numai în sensul arcelor. "
                 "Succesorii unui vârf se examinează în ordinea crescătoare a numerelor lor; "
                 "parcurgerea în adâncime este cea recursivă. O parcurgere trece numai prin "
                 "vârfurile la care se ajunge din vârful %d.",
                 a.start, a.start);
    // The key says it where the start reaches fewer than half the vertices: short
    // traversals, which the teacher may want to start elsewhere (--start).
    AnswerText shortNote;
    clearAnswer(shortNote);
    // The note is written only in the key, and only when BFS reaches fewer than half the vertices.
    // With 8 vertices, 3 reached gives a note since 6 < 8; 4 reached gives none.
    if (options.withAnswers && 2 * a.bfsCount < n)
        appendAnswer(shortNote, "Parcurgerile din vârful %d vizitează numai %s din %d: sunt "
                                "scurte; cu --start se poate alege alt vârf de pornire.",
                     a.start, counted(a.bfsCount, vertexNoun), n);
    // The note's height is counted only when it has text, matching the conditional write below.
    writeSectionStart(file, options, "parcurgeri", "Parcurgeri",
                      paragraphHeight(rule.text, 0) + vertexAnswerHeight(n, bf) +
                          vertexAnswerHeight(n, df) +
                          (shortNote.length > 0 ? paragraphHeight(shortNote.text, 0) : 0));
    writeHtml(file, "<p>%s</p>\n", rule.text);
    if (shortNote.length > 0)
        writeHtml(file, "<p><i>%s</i></p>\n", shortNote.text);
    AnswerText answer;
    clearAnswer(answer);
    appendVertexList(answer, a.bfsOrder, a.bfsCount, "");
    writeVertexAnswer(file, options, n, bf, answer.text);
    clearAnswer(answer);
    appendVertexList(answer, a.dfsOrder, a.dfsCount, "");
    writeVertexAnswer(file, options, n, df, answer.text);
    writeSectionEnd(file);
}

void writePaths(std::FILE* file, const SheetOptions& options, const DirectedAnswers& a)
{
    const int n = a.vertexCount;
    AnswerText question, answer;
    clearAnswer(question);
    clearAnswer(answer);
    // When to is 0, the path question is left out of both the height and the output.
    if (a.to != 0) {
        appendAnswer(question, "Există un drum de la vârful %d la vârful %d? Dacă da, scrieți un "
                               "drum elementar (care nu trece de două ori prin același vârf):",
                     a.from, a.to);
        if (a.pathCount > 0) {
            appendAnswer(answer, "da, de exemplu ");
            // appendDashedVertices writes into the raw buffer and returns the new length. Storing
            // it back makes the next appendAnswer continue after the path.
            answer.length = appendDashedVertices(answer.text, sizeof answer.text, answer.length,
                                                 a.path, a.pathCount);
            appendAnswer(answer, " (orice drum elementar de la %d la %d este corect)", a.from,
                         a.to);
        } else {
            appendAnswer(answer, "nu: din vârful %d nu se ajunge în vârful %d mergând în sensul "
                                 "arcelor", a.from, a.to);
        }
    }
    const char matrixIntro[] = "Matricea drumurilor: pe linia i și coloana j, 1 dacă există un "
                               "drum de lungime cel puțin 1 de la i la j, altfel 0. Pe diagonală, "
                               "1 arată un vârf care se află pe un circuit.";
    // reach covers paths of length at least 1, so a 1 on its diagonal marks a vertex lying on a
    // circuit.
    Matrix paths = zeroOneMatrix(options, n, a.reach);
    LongContent matrix = matrixContent(paths);
    // As in the representation section, the first block holds the heading, the optional question,
    // the subheading, the intro and the matrix's first rows.
    int above = headingHeight + (a.to != 0 ? listQuestionHeight(question.text) : 0) +
                subheadingHeight + paragraphHeight(matrixIntro, 0);
    writeSectionStart(file, options, "drumuri", "Drumuri",
                      firstLongRows(options, above, matrix) - headingHeight);
    if (a.to != 0)
        writeListQuestion(file, options, question.text, answer.text);
    writeHtml(file, "<h3>%s</h3>\n<p>%s</p>\n", "Matricea drumurilor", matrixIntro);
    writeLongContent(file, options, matrix);
    writeSectionEnd(file);
}

void writeStrongConnectivity(std::FILE* file, const SheetOptions& options,
                             const DirectedAnswers& a)
{
    const char strong[] = "Este graful tare conex (din orice vârf se ajunge în oricare altul)?";
    const char components[] = "Componentele tare conexe:";
    const char arcs[] = "Numărul minim de arce care trebuie adăugate pentru ca graful să devină "
                        "tare conex:";
    writeSectionStart(file, options, "conexitate", "Tare conexitate",
                      questionHeight(strong) + listQuestionHeight(components) +
                          listQuestionHeight(arcs));
    writeQuestion(file, options, strong, a.stronglyConnected ? "da" : "nu");
    AnswerText answer;
    clearAnswer(answer);
    // Components are numbered 1..componentCount, and each brace scans every vertex in increasing
    // order; componentOf values 1, 1, 2 give "{1, 2}, {3}".
    for (int c = 1; c <= a.componentCount; c++) {
        appendAnswer(answer, c == 1 ? "{" : ", {");
        int count = 0;
        for (int k = 1; k <= a.vertexCount; k++) {
            if (a.componentOf[k] == c)
                appendAnswer(answer, count++ == 0 ? "%d" : ", %d", k);
        }
        appendAnswer(answer, "}");
    }
    writeListQuestion(file, options, components, answer.text);
    clearAnswer(answer);
    // A single component means the graph is already strongly connected, so 0 arcs are needed.
    // Otherwise the answer is arcsToStrong, with its rule in words.
    if (a.componentCount == 1)
        appendAnswer(answer, "0: graful este tare conex");
    else
        appendAnswer(answer, "%d: cel mai mare dintre numărul componentelor în care nu intră "
                             "niciun arc din alta și numărul celor din care nu iese niciun arc "
                             "spre alta",
                     a.arcsToStrong);
    writeListQuestion(file, options, arcs, answer.text);
    writeSectionEnd(file);
}

void writeCircuits(std::FILE* file, const SheetOptions& options, const DirectedAnswers& a)
{
    const char any[] = "Are graful un circuit elementar? Dacă da, scrieți unul:";
    const char longest[] = "Lungimea celui mai lung circuit elementar (numărul arcelor lui):";
    const char rule[] = "Un circuit elementar pleacă dintr-un vârf și se întoarce în el mergând "
                        "în sensul arcelor, fără să treacă de două ori prin alt vârf.";
    // Above the bound of the exact search the worksheet does not ask what its key cannot
    // answer; the key says why.
    bool askLongest = options.withAnswers || a.longestCircuit >= 0;
    // The longest-circuit question adds to the height only when it will be written.
    writeSectionStart(file, options, "cicluri", "Circuite",
                      paragraphHeight(rule, 0) + listQuestionHeight(any) +
                          (askLongest ? listQuestionHeight(longest) : 0));
    writeHtml(file, "<p>%s</p>\n", rule);
    AnswerText answer;
    clearAnswer(answer);
    // circuitCount is the length handed to appendDashedVertices; when it is 0 the answer is "nu".
    if (a.circuitCount > 0) {
        appendAnswer(answer, "da, de exemplu ");
        // As in writePaths, the returned length is stored back so the suffix follows the circuit.
        answer.length = appendDashedVertices(answer.text, sizeof answer.text, answer.length,
                                             a.circuit, a.circuitCount);
        appendAnswer(answer, " (orice circuit elementar este corect)");
    } else {
        appendAnswer(answer, "nu");
    }
    writeListQuestion(file, options, any, answer.text);
    // A worksheet whose longestCircuit is negative leaves the question out, so the section closes
    // here.
    if (!askLongest) {
        writeSectionEnd(file);
        return;
    }
    clearAnswer(answer);
    // A positive value is the length, such as 3 for 1-2-3-1; 0 means there is no circuit. A
    // negative value means the search was not run because a component has more than
    // maxLongestCircuitVertices vertices.
    if (a.longestCircuit > 0)
        appendAnswer(answer, "%d", a.longestCircuit);
    else if (a.longestCircuit == 0)
        appendAnswer(answer, "graful nu are circuite");
    else
        appendAnswer(answer, "nu se calculează: o componentă tare conexă are mai mult de %d de "
                             "vârfuri", maxLongestCircuitVertices);
    writeListQuestion(file, options, longest, answer.text);
    writeSectionEnd(file);
}

} // namespace

void writeDirectedSections(std::FILE* file, const SheetOptions& options, const DirectedAnswers& a)
{
    // The sections are written in this fixed order, each opening and closing its own section.
    writeDegrees(file, options, a);
    writeRepresentation(file, options, a);
    writeTraversals(file, options, a);
    writePaths(file, options, a);
    writeStrongConnectivity(file, options, a);
    writeCircuits(file, options, a);
}
