/*
 * Builds the printable HTML results page for one task checked against a folder of graph files.
 * writeTaskReport receives the TaskReport through an untyped context pointer and writes, in order,
 * the head with its inline style, the task with its numbered conditions, a summary from
 * tallyReport, and a table with one row per file. In each row, a file that was read gets a mark
 * and actual value per condition, and a file that was not read gets its reason spread across the
 * condition columns. The numbers in the table's header match the order of the conditions in the
 * list above it, and each number carries its condition's full text as a tooltip.
 */
#include "fisa/task_report.h"

#include "fisa/html_writer.h"

namespace {

// A4 portrait; the header row of the table repeats on every printed page and no row is
// split. Only a file name may break anywhere; a mark stays with its value. On screen the
// marks also get a background, which printing does not need.
const char reportStyle[] =
    "@page{size:A4 portrait;margin:15mm}\n"
    "body{font-family:sans-serif;font-size:11pt;line-height:1.4;max-width:180mm;"
    "margin:0 auto;color:#000}\n"
    "h1{font-size:16pt}h2{font-size:13pt}\n"
    "h1,h2{break-after:avoid}\n"
    "table{border-collapse:collapse;width:100%;margin-bottom:4mm;font-size:9pt}\n"
    "th,td{border:1px solid #999;padding:0.5mm 1.5mm;text-align:left;vertical-align:top}\n"
    "th,.scor{white-space:nowrap}\n"
    ".nume{overflow-wrap:anywhere}\n"
    "thead{display:table-header-group}\n"
    "tr{break-inside:avoid}\n"
    ".semn{font-weight:bold}\n"
    "@media screen{td.da{background:#e2f3e2}td.nu,td.refuzata{background:#fbe0e0}}\n";

// Both tables are indexed directly by a ConditionOutcome value, so their entries must stay in that
// enum's order; markClasses gives the cell classes that the screen style colours.
const char* const marks[] = {"✓", "✗", "?"};        // by ConditionOutcome
const char* const markClasses[] = {"da", "nu", "refuzata"};

// A file meets the task only when it was read and its met count equals the task's condition count.
bool allMet(const TaskReport& report, const FileCheck& check)
{
    return check.problem == nullptr && check.metCount == report.task->count;
}

// Decides whether the legend under the table explains the refused mark; only a hamiltonian
// condition triggers that sentence.
bool asksHamiltonian(const Task& task)
{
    for (int i = 0; i < task.count; i++) {
        if (task.conditions[i].key == keyHamiltonian)
            return true;
    }
    return false;
}

// The task name is escaped into the title, and the whole style is inlined so the page needs no
// other file.
void writeHead(std::FILE* file, const TaskReport& report)
{
    std::fputs("<!DOCTYPE html>\n<html lang=\"ro\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<title>Verificarea sarcinii ",
               file);
    writeHtmlText(file, report.taskName);
    std::fprintf(file, "</title>\n<style>\n%s</style>\n</head>\n<body>\n", reportStyle);
}

void writeTask(std::FILE* file, const TaskReport& report)
{
    std::fputs("<h1>Verificarea sarcinii ", file);
    writeHtmlText(file, report.taskName);
    std::fputs("</h1>\n", file);
    // An empty description writes no paragraph at all.
    if (report.task->description[0] != '\0') {
        std::fputs("<p>", file);
        writeHtmlText(file, report.task->description);
        std::fputs("</p>\n", file);
    }
    std::fputs("<p>Folderul: ", file);
    writeHtmlText(file, report.folderName);
    std::fputs("</p>\n<h2>Condițiile</h2>\n<ol>\n", file);
    // Each condition becomes a list item, so item i matches column number i in the table's header.
    for (int i = 0; i < report.task->count; i++) {
        char text[conditionTextSize];
        formatCondition(text, sizeof text, report.task->conditions[i]);
        std::fputs("<li>", file);
        writeHtmlText(file, text); // "<" and ">" of the operators escaped
        std::fputs("</li>\n", file);
    }
    std::fputs("</ol>\n", file);
}

void writeSummary(std::FILE* file, const TaskReport& report)
{
    // The counts are recomputed from the file checks each time rather than stored in the report.
    ReportTally tally = tallyReport(report);
    std::fprintf(file,
                 "<p>Fișiere verificate: %d; îndeplinesc sarcina: %d; nu o îndeplinesc: %d; "
                 "nu au putut fi citite: %d.</p>\n",
                 report.fileCount, tally.allMet, tally.notAllMet, tally.notRead);
}

// The header row has the number and file name columns, then one column per condition labelled 1 to
// count, then the met count and the verdict. That makes count + 4 cells, a width every row must
// match.
void writeHeaderRow(std::FILE* file, const Task& task)
{
    std::fputs("<thead><tr><th>Nr.</th><th>Fișierul</th>", file);
    for (int i = 0; i < task.count; i++) {
        char text[conditionTextSize];
        formatCondition(text, sizeof text, task.conditions[i]);
        std::fputs("<th title=\"", file);
        writeHtmlText(file, text);
        std::fprintf(file, "\">%d</th>", i + 1);
    }
    std::fputs("<th>Îndeplinite</th><th>Sarcina</th></tr></thead>\n", file);
}

void writeMark(std::FILE* file, const TaskCondition& condition, const ConditionResult& result)
{
    char value[conditionTextSize];
    // The actual value comes from formatActualValue, and the outcome picks both the cell class and
    // the mark.
    formatActualValue(value, sizeof value, condition, result);
    std::fprintf(file, "<td class=\"%s\"><span class=\"semn\">%s</span>&nbsp;%s</td>",
                 markClasses[result.outcome], marks[result.outcome], value);
}

void writeRow(std::FILE* file, const TaskReport& report, int index)
{
    const FileCheck& check = report.files[index];
    const Task& task = *report.task;
    std::fprintf(file, "<tr><td>%d</td><td class=\"nume\">", index + 1);
    writeHtmlText(file, check.name);
    std::fputs("</td>", file);
    // For a file that was not read, one cell spans all condition columns plus the met-count
    // column. With 3 conditions, that gives 2 + 4 + 1 = 7 cells, equal to the header's 3 + 4.
    if (check.problem != nullptr) {
        std::fprintf(file, "<td colspan=\"%d\">Nu a putut fi citit: ", task.count + 1);
        writeHtmlText(file, check.problem);
        std::fputs("</td><td class=\"scor\">necitit</td></tr>\n", file);
        return;
    }
    for (int i = 0; i < task.count; i++)
        writeMark(file, task.conditions[i], check.results[i]);
    std::fprintf(file, "<td class=\"scor\">%d din %d</td><td class=\"scor\">%s</td></tr>\n",
                 check.metCount, task.count,
                 allMet(report, check) ? "îndeplinită" : "neîndeplinită");
}

void writeTable(std::FILE* file, const TaskReport& report)
{
    // With no files, a sentence replaces the table so that no empty table is printed.
    if (report.fileCount == 0) {
        std::fputs("<p>Folderul nu conține niciun fișier .in sau .txt.</p>\n", file);
        return;
    }
    std::fputs("<table>\n", file);
    writeHeaderRow(file, *report.task);
    std::fputs("<tbody>\n", file);
    for (int i = 0; i < report.fileCount; i++)
        writeRow(file, report, i);
    std::fputs("</tbody>\n</table>\n", file);
    std::fprintf(file, "<p>%s condiția este îndeplinită; %s condiția nu este îndeplinită",
                 marks[conditionMet], marks[conditionNotMet]);
    // The refused mark is explained only when the task can produce it through a hamiltonian
    // condition; the sentence names the vertex limit.
    if (asksHamiltonian(*report.task))
        std::fprintf(file,
                     "; %s condiția este refuzată (ciclul hamiltonian nu se caută în grafuri "
                     "cu peste %d de vârfuri)",
                     marks[conditionRefused], maxHamiltonVertices);
    std::fputs(". Lângă semn: valoarea din graful elevului.</p>\n", file);
}

} // namespace

// Each file lands in exactly one count, so the three counts add up to fileCount. A read problem is
// tested first, so an unread file is never counted as failing.
ReportTally tallyReport(const TaskReport& report)
{
    ReportTally tally = {0, 0, 0};
    for (int i = 0; i < report.fileCount; i++) {
        const FileCheck& check = report.files[i];
        if (check.problem != nullptr)
            tally.notRead++;
        else if (allMet(report, check))
            tally.allMet++;
        else
            tally.notAllMet++;
    }
    return tally;
}

// The context must point to a TaskReport. The result is true only when no write failed, since
// ferror stays set once any write on the stream has failed.
bool writeTaskReport(std::FILE* file, const void* context)
{
    const TaskReport& report = *(const TaskReport*)context;
    writeHead(file, report);
    writeTask(file, report);
    std::fputs("<h2>Rezultatele</h2>\n", file);
    writeSummary(file, report);
    writeTable(file, report);
    std::fputs("</body>\n</html>\n", file);
    return std::ferror(file) == 0;
}
