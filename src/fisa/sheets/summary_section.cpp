// The answers of a graph in short form: on an answer key, a table before the detailed
// sections; for a class set, one line per variant at the start of its answer keys, so that
// a teacher grades a class from a few pages.
#include "fisa/sheets/summary_section.h"

#include "fisa/output/html_writer.h"
#include "fisa/sheets/sheet_parts.h"
#include "text/numerals.h"

namespace {

// "1:3, 2:2, 3:1": every present vertex with its degree.
void appendDegrees(AnswerText& answer, const GraphAnswers& a)
{
    // Each present vertex is read in list order, and its degree is looked up by the vertex number
    // rather than by the position i. Only the first pair has no leading comma, so present {1,2,3}
    // with degrees 3, 2 and 1 gives "1:3, 2:2, 3:1".
    for (int i = 0; i < a.presentCount; i++)
        appendAnswer(answer, i == 0 ? "%d:%d" : ", %d:%d", a.present[i], a.degree[a.present[i]]);
}

// The edges of a run with the verdict, in the run's order: "[3,6] [1,4] ...".
void appendRunEdges(AnswerText& answer, const MstSteps& run, int verdict, const char* none)
{
    // listed counts only the steps whose verdict matches, so the separating space depends on the
    // matches and not on i. For the steps chosen, rejected, chosen, only the two chosen edges are
    // written, as "[a,b] [c,d]".
    int listed = 0;
    for (int i = 0; i < run.count; i++) {
        if (run.steps[i].verdict == verdict)
            appendAnswer(answer, listed++ == 0 ? "[%d,%d]" : " [%d,%d]", run.steps[i].u,
                         run.steps[i].v);
    }
    // When no step has the verdict, the fallback word is written instead. The callers pass "" for
    // chosen edges and "niciuna" for rejected ones.
    if (listed == 0)
        appendAnswer(answer, "%s", none);
}

// The father of every present vertex, in their order: "0 1 1 3".
void appendParents(AnswerText& answer, const GraphAnswers& a)
{
    // The father is looked up by the vertex number, and the values are separated by spaces only,
    // unlike the comma list of degrees.
    for (int i = 0; i < a.presentCount; i++)
        appendAnswer(answer, i == 0 ? "%d" : " %d", a.parent[a.present[i]]);
}

// Any value other than hamiltonYes or hamiltonNo is shown as "necalculat", so the summary always
// has a word for this question.
const char* hamiltonShort(const GraphAnswers& a)
{
    return a.hamiltonian == hamiltonYes ? "da" : a.hamiltonian == hamiltonNo ? "nu" : "necalculat";
}

// The line of one question in the summary table.
void writeRow(std::FILE* file, const char* question, const AnswerText& answer)
{
    writeHtml(file, "<tr><th>%s</th><td>%s</td></tr>\n", question, answer.text);
}

// The number is formatted into a fresh AnswerText so that it goes out through writeRow like every
// other row.
void writeCountRow(std::FILE* file, const char* question, int value)
{
    AnswerText answer;
    clearAnswer(answer);
    appendAnswer(answer, "%d", value);
    writeRow(file, question, answer);
}

void writeWordRow(std::FILE* file, const char* question, const char* word)
{
    AnswerText answer;
    clearAnswer(answer);
    appendAnswer(answer, "%s", word);
    writeRow(file, question, answer);
}

// One answer buffer is reused for all five rows, so each row clears it first; appendAnswer adds to
// whatever is already there. Kruskal's chosen and rejected edges come from the same run, filtered
// by verdict. Only Prim's chosen edges are listed.
void writeTreeRows(std::FILE* file, const GraphAnswers& a)
{
    AnswerText answer;
    clearAnswer(answer);
    appendAnswer(answer, "%d", a.treeCost);
    // The number of trees is added only when more than one tree has the minimum cost.
    if (a.treeCount > 1)
        appendAnswer(answer, " (%s de acest cost)", counted(a.treeCount, treeNoun));
    writeRow(file, "Costul A.P.M.", answer);
    clearAnswer(answer);
    appendRunEdges(answer, a.kruskal, markChosen, "");
    writeRow(file, "Kruskal: muchiile alese, în ordine", answer);
    clearAnswer(answer);
    appendRunEdges(answer, a.kruskal, markRejected, "niciuna");
    writeRow(file, "Kruskal: muchiile respinse", answer);
    clearAnswer(answer);
    appendRunEdges(answer, a.prim, markChosen, "");
    writeRow(file, "Prim: muchiile alese, în ordine", answer);
    clearAnswer(answer);
    appendParents(answer, a);
    writeRow(file, "Vectorul de tați", answer);
}

} // namespace

// The rows follow a fixed order: counts, degrees, connectivity figures, both traversals, then the
// Eulerian and Hamiltonian verdicts.
void writeAnswerSummary(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    writeSectionStart(file, options, "rezumat", "Rezumatul răspunsurilor", 0);
    writeHtml(file, "<table class=\"rezumat\">\n");
    writeCountRow(file, "Vârfuri", a.presentCount);
    writeCountRow(file, "Muchii", a.edgeCount);
    AnswerText answer;
    clearAnswer(answer);
    appendDegrees(answer, a);
    writeRow(file, "Gradele (vârf:grad)", answer);
    writeWordRow(file, "Conex", a.connected ? "da" : "nu");
    writeCountRow(file, "Componente conexe", a.componentCount);
    writeCountRow(file, "Muchii de adăugat pentru conexitate", a.edgesToConnect);
    writeCountRow(file, "Muchii de eliminat pentru a nu avea cicluri", a.edgesToRemoveForForest);
    writeCountRow(file, "Muchii care lipsesc până la graful complet", a.edgesToComplete);
    clearAnswer(answer);
    appendVertexList(answer, a.bfsOrder, a.bfsCount, "");
    writeRow(file, "Parcurgerea BF", answer);
    clearAnswer(answer);
    appendVertexList(answer, a.dfsOrder, a.dfsCount, "");
    writeRow(file, "Parcurgerea DF", answer);
    writeWordRow(file, "Eulerian", a.eulerian ? "da" : "nu");
    writeWordRow(file, "Hamiltonian", hamiltonShort(a));
    // The tree rows are added only for a connected graph with costs and at least two vertices, the
    // case in which a spanning tree has edges to list.
    if (a.connected && a.presentCount > 1 && a.withCosts)
        writeTreeRows(file, a);
    writeHtml(file, "</table>\n");
    writeSectionEnd(file);
}

// This writes one table row per entry of answers, from index 0 to count - 1. When count is 0, only
// the headings are written.
void writeClassSummary(std::FILE* file, const GraphAnswers* answers, int count)
{
    writeHtml(file, "<section class=\"rezumat-clasa\">\n<h1>%s</h1>\n<p>%s</p>\n",
              "Rezumatul variantelor",
              "Un rând pentru fiecare variantă; răspunsurile pe larg urmează, varianta cu "
              "varianta. Gradele: vârf:grad; Tați: tatăl fiecărui vârf, în ordinea vârfurilor.");
    writeHtml(file, "<table class=\"rezumat\">\n<thead><tr><th>%s</th><th>%s</th><th>%s</th>"
                    "<th>%s</th><th>%s</th><th>%s</th><th>%s</th><th>%s</th><th>%s</th>"
                    "</tr></thead>\n<tbody>\n",
              "Var.", "Gradele", "BF", "DF", "Eul.", "Ham.", "A.P.M. (Kruskal)", "Respinse",
              "Tați");
    for (int i = 0; i < count; i++) {
        const GraphAnswers& a = answers[i];
        // Seven separate buffers are needed because all of them are passed to the single writeHtml
        // call that writes the row.
        AnswerText number, degrees, bf, df, tree, rejected, parents;
        clearAnswer(number);
        // The width is 3 digits above 99 variants and 2 otherwise. With 30 variants, the seventh
        // is "07"; with 120 variants, it is "007".
        appendAnswer(number, "%0*d", count > 99 ? 3 : 2, i + 1); // as the variant's heading
        clearAnswer(degrees);
        appendDegrees(degrees, a);
        clearAnswer(bf);
        appendVertexList(bf, a.bfsOrder, a.bfsCount, "");
        clearAnswer(df);
        appendVertexList(df, a.dfsOrder, a.dfsCount, "");
        clearAnswer(tree);
        // Unlike writeAnswerSummary, the tree columns here are filled for every variant without
        // looking at connectivity or costs.
        appendAnswer(tree, "%d: ", a.treeCost);
        appendRunEdges(tree, a.kruskal, markChosen, "");
        clearAnswer(rejected);
        appendRunEdges(rejected, a.kruskal, markRejected, "niciuna");
        clearAnswer(parents);
        appendParents(parents, a);
        writeHtml(file, "<tr><td>%s</td><td>%s</td><td>%s</td><td>%s</td><td>%s</td><td>%s</td>"
                        "<td>%s</td><td>%s</td><td>%s</td></tr>\n",
                  number.text, degrees.text, bf.text, df.text, a.eulerian ? "da" : "nu",
                  hamiltonShort(a), tree.text, rejected.text, parents.text);
    }
    writeHtml(file, "</tbody>\n</table>\n</section>\n");
}
