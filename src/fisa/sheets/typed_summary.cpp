// The first page of the answer keys of a class set of directed graphs or of rooted trees: one
// line per variant with every short answer, so that a teacher grades a class from it.
#include "fisa/sheets/typed_sheets.h"

#include "fisa/output/html_writer.h"

namespace {

// Each component in braces, its vertices joined by commas and the components by spaces: components
// {1,2} and {3} give "{1,2} {3}".
void appendComponents(AnswerText& text, const DirectedAnswers& a)
{
    for (int c = 1; c <= a.componentCount; c++) {
        appendAnswer(text, c == 1 ? "{" : " {");
        int count = 0;
        for (int k = 1; k <= a.vertexCount; k++) {
            if (a.componentOf[k] == c)
                appendAnswer(text, count++ == 0 ? "%d" : ",%d", k);
        }
        appendAnswer(text, "}");
    }
}

void writeDirectedLine(std::FILE* file, const char* number, const DirectedAnswers& a)
{
    AnswerText arcs, degrees, bf, df, path, components, circuit;
    clearAnswer(arcs);
    // The arcs, separated by spaces, each pair formatted by pairText into the local buffer.
    for (int i = 0; i < a.arcCount; i++) {
        char pair[32];
        appendAnswer(arcs, i == 0 ? "%s" : " %s",
                     pairText(true, a.arcs[i].u, a.arcs[i].v, pair, sizeof pair));
    }
    clearAnswer(degrees);
    for (int k = 1; k <= a.vertexCount; k++)
        appendAnswer(degrees, k == 1 ? "%d:%d/%d" : ", %d:%d/%d", k, a.inDegree[k], a.outDegree[k]);
    clearAnswer(bf);
    appendVertexList(bf, a.bfsOrder, a.bfsCount, "");
    clearAnswer(df);
    appendVertexList(df, a.dfsOrder, a.dfsCount, "");
    clearAnswer(path);
    // The pair asked about comes first, then either the path's vertices or "nu" when no path was
    // found.
    appendAnswer(path, "%d→%d: ", a.from, a.to);
    if (a.pathCount > 0)
        path.length = appendDashedVertices(path.text, sizeof path.text, path.length, a.path,
                                           a.pathCount);
    else
        appendAnswer(path, "nu");
    clearAnswer(components);
    appendComponents(components, a);
    appendAnswer(components, "; +%d", a.arcsToStrong);
    clearAnswer(circuit);
    circuit.length = appendDashedVertices(circuit.text, sizeof circuit.text, 0, a.circuit,
                                          a.circuitCount);
    appendAnswer(circuit, "; max %d", a.longestCircuit);
    writeHtml(file, "<tr><td>%s</td><td>%s</td><td>%s</td><td>%s</td><td>%s</td><td>%s</td>"
                    "<td>%s</td><td>%s</td></tr>\n",
              number, arcs.text, degrees.text, bf.text, df.text, path.text, components.text,
              circuit.text);
}

void writeTreeLine(std::FILE* file, const char* number, const TreeAnswers& t)
{
    AnswerText vector, leaves, levels, relatives, chain, fathers;
    clearAnswer(vector);
    // The father vector in parentheses, joined by commas: fathers 6, 5, 5 give "(6,5,5)".
    for (int k = 1; k <= t.vertexCount; k++)
        appendAnswer(vector, k == 1 ? "(%d" : ",%d", t.father[k]);
    appendAnswer(vector, ")");
    clearAnswer(leaves);
    appendVertexList(leaves, t.leaves, t.leafCount, "");
    clearAnswer(levels);
    // The height, then the vertices of each level joined by commas, with the levels separated by "
    // | ": "h=2: 1 | 2,3 | 4".
    appendAnswer(levels, "h=%d:", t.height);
    for (int level = 0; level <= t.height; level++) {
        appendAnswer(levels, level == 0 ? " " : " | ");
        int count = 0;
        for (int k = 1; k <= t.vertexCount; k++) {
            if (t.level[k] == level)
                appendAnswer(levels, count++ == 0 ? "%d" : ",%d", k);
        }
    }
    clearAnswer(relatives);
    // The vertex asked about, then its ascendants, descendants and brothers separated by " / ".
    appendAnswer(relatives, "%d: ", t.vertex);
    appendVertexList(relatives, t.ascendants, t.ascendantCount, "-");
    appendAnswer(relatives, " / ");
    appendVertexList(relatives, t.descendants, t.descendantCount, "-");
    appendAnswer(relatives, " / ");
    appendVertexList(relatives, t.brothers, t.brotherCount, "-");
    clearAnswer(chain);
    chain.length = appendDashedVertices(chain.text, sizeof chain.text, 0, t.chain, t.chainCount);
    clearAnswer(fathers);
    // The new root, a colon, then the new father of every vertex from 1 .. n, separated by spaces.
    appendAnswer(fathers, "%d:", t.newRoot);
    for (int k = 1; k <= t.vertexCount; k++)
        appendAnswer(fathers, " %d", t.newFather[k]);
    writeHtml(file, "<tr><td>%s</td><td>%s</td><td>%d</td><td>%s</td><td>%s</td><td>%s</td>"
                    "<td>%s</td><td>%s</td></tr>\n",
              number, vector.text, t.root, leaves.text, levels.text, relatives.text, chain.text,
              fathers.text);
}

} // namespace

void writeTypedClassSummary(std::FILE* file, const TypedSheetPage* pages, int count)
{
    // The kind of the whole table comes from the first page only, so every page must be of that
    // kind; with count 0 the tree headings and an empty table are written.
    bool directed = count > 0 && pages[0].directed != nullptr;
    writeHtml(file, "<section class=\"rezumat-clasa\">\n<h1>%s</h1>\n<p>%s</p>\n",
              "Rezumatul variantelor",
              directed ? "Un rând pentru fiecare variantă; răspunsurile pe larg urmează, varianta "
                         "cu varianta. Arcele grafului; Gradele: vârf:interior/exterior; Drum: de la, la și un "
                         "drum elementar; Componente: componentele tare conexe și arcele de "
                         "adăugat; Circuit: unul și lungimea celui mai lung."
                       : "Un rând pentru fiecare variantă; răspunsurile pe larg urmează, varianta "
                         "cu varianta. Tați: vectorul de tați; Niveluri: înălțimea, apoi vârfurile fiecărui nivel; Rude: "
                         "vârful, ascendenții / descendenții / frații lui; Rădăcina nouă: vârful, "
                         "apoi vectorul de tați.");
    if (directed)
        writeHtml(file, "<table class=\"rezumat\">\n<thead><tr><th>%s</th><th>%s</th><th>%s</th>"
                        "<th>%s</th><th>%s</th><th>%s</th><th>%s</th><th>%s</th></tr></thead>\n"
                        "<tbody>\n",
                  "Var.", "Arce", "Gradele", "BF", "DF", "Drum", "Componente", "Circuit");
    else
        writeHtml(file, "<table class=\"rezumat\">\n<thead><tr><th>%s</th><th>%s</th><th>%s</th>"
                        "<th>%s</th><th>%s</th><th>%s</th><th>%s</th><th>%s</th></tr></thead>\n"
                        "<tbody>\n",
                  "Var.", "Tați", "Rădăcina", "Frunze", "Niveluri", "Rude", "Lanț maxim",
                  "Rădăcina nouă");
    for (int i = 0; i < count; i++) {
        AnswerText number;
        // The variant count is passed along so the number is formatted as in the variant's own
        // heading, such as "07".
        variantNumber(i + 1, count, number.text, sizeof number.text); // as its heading
        if (directed)
            writeDirectedLine(file, number.text, *pages[i].directed);
        else
            writeTreeLine(file, number.text, *pages[i].tree);
    }
    writeHtml(file, "</tbody>\n</table>\n</section>\n");
}
