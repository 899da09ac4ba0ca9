/*
 * Builds the results page of a task checked against a folder of graph files as HTML.
 * writeTaskReport is the callback handed to writeFileSafely: it reads its TaskReport from the
 * context and writes the page from top to bottom. The order is the head with reportStyle, the task
 * and its conditions, the summary counts, the table with one row per file and its legend, then the
 * page end. allMet decides both the tally and each row's last column, so the summary and the table
 * agree. Success is judged once, from the stream's error flag.
 */
#include "fisa/tasks/task_report.h"

#include <cstdio>

#include "fisa/output/html_writer.h"
#include "fisa/output/page_head.h"

namespace {

// The header row of the table, each condition's column headed by the condition itself,
// repeats on every printed page and no row is split. Only a file
// name may break anywhere; a mark stays with its value. On screen the marks also get a
// background, which printing does not need.
const char reportStyle[] =
    "h1{font-size:16pt}h2{font-size:13pt}\n"
    "h1,h2{break-after:avoid}\n"
    "table{border-collapse:collapse;width:100%;margin-bottom:4mm;font-size:9pt}\n"
    "th,td{border:1px solid #999;padding:0.5mm 1.5mm;text-align:left;vertical-align:top}\n"
    "th,.scor{white-space:nowrap}th.conditie{white-space:normal;overflow-wrap:anywhere;font-weight:normal}\n"
    ".nume{overflow-wrap:anywhere;min-width:35mm}\n"
    "thead{display:table-header-group}\n"
    "tr{break-inside:avoid}\n"
    ".semn{font-weight:bold}\n"
    "@media screen{td.da{background:#e2f3e2}td.nu,td.refuzata{background:#fbe0e0}}\n";

// markClasses keeps the same order as marks, so one outcome picks both the sign and the cell
// class. The class names are the ones reportStyle colours on screen.
const char* const marks[] = {"✓", "✗", "?"};        // by ConditionOutcome
const char* const markClasses[] = {"da", "nu", "refuzata"};

// A file counts only when it was read and every condition was met. For example, 3 of 3 met gives
// true, and an unread file gives false whatever its metCount holds.
bool allMet(const TaskReport& report, const FileCheck& check)
{
    return check.problem == nullptr && check.metCount == report.task->count;
}

// Whether a condition may be refused: a Hamilton cycle or a count of cycles asked.
bool asksHamiltonian(const Task& task)
{
    for (int i = 0; i < task.count; i++) {
        if (task.conditions[i].key == keyHamiltonian || task.conditions[i].key == keyCycles)
            return true;
    }
    return false;
}

void writeTask(std::FILE* file, const TaskReport& report)
{
    writeHtml(file, "<h1>%s%s</h1>\n", "Verificarea sarcinii ", report.taskName);
    // The description paragraph is left out when the task has none.
    if (report.task->description[0] != '\0')
        writeHtml(file, "<p>%s</p>\n", report.task->description);
    writeHtml(file, "<p>%s%s</p>\n<h2>%s</h2>\n<ol>\n", "Folderul: ", report.folderName,
              "Condițiile");
    // The list follows the task's order of conditions, the same order as the table's columns.
    for (int i = 0; i < report.task->count; i++) {
        char text[conditionTextSize];
        formatCondition(text, sizeof text, report.task->conditions[i]);
        writeHtml(file, "<li>%s</li>\n", text); // "<" and ">" of the operators escaped
    }
    writeHtml(file, "</ol>\n");
}

void writeSummary(std::FILE* file, const TaskReport& report)
{
    // The tally is computed from the same rows the table prints, so the counts in this sentence
    // match the table.
    ReportTally tally = tallyReport(report);
    char text[200];
    std::snprintf(text, sizeof text,
                  "Fișiere verificate: %d; îndeplinesc sarcina: %d; nu o îndeplinesc: %d; "
                  "nu au putut fi citite: %d.",
                  report.fileCount, tally.allMet, tally.notAllMet, tally.notRead);
    writeHtml(file, "<p>%s</p>\n", text);
}

void writeHeaderRow(std::FILE* file, const Task& task)
{
    // The header has task.count + 4 cells: number, file name, one per condition, the met count and
    // the verdict.
    writeHtml(file, "<thead><tr><th>%s</th><th>%s</th>", "Nr.", "Fișierul");
    for (int i = 0; i < task.count; i++) {
        char text[conditionTextSize];
        formatCondition(text, sizeof text, task.conditions[i]);
        writeHtml(file, "<th class=\"conditie\">%s</th>", text); // the condition, not its number
    }
    writeHtml(file, "<th>%s</th><th>%s</th></tr></thead>\n", "Îndeplinite", "Sarcina");
}

void writeMark(std::FILE* file, const TaskCondition& condition, const ConditionResult& result)
{
    char value[conditionTextSize];
    // The cell's class and sign come from the outcome, and the text after them is the value found
    // in the student's graph.
    formatActualValue(value, sizeof value, condition, result);
    writeHtml(file, "<td class=\"%s\"><span class=\"semn\">%s</span>&nbsp;%s</td>",
              markClasses[result.outcome], marks[result.outcome], value);
}

void writeRow(std::FILE* file, const TaskReport& report, int index)
{
    const FileCheck& check = report.files[index];
    const Task& task = *report.task;
    // Rows are numbered from 1 in the order of report.files.
    writeHtml(file, "<tr><td>%d</td><td class=\"nume\">%s</td>", index + 1, check.name);
    if (check.problem != nullptr) {
        // An unread file fills the condition and met-count columns with one cell. With 3
        // conditions that is colspan 4, which with the number, name and verdict cells makes 7, the
        // header's 3 + 4.
        writeHtml(file, "<td colspan=\"%d\">%s%s</td><td class=\"scor\">%s</td></tr>\n",
                  task.count + 1, "Nu a putut fi citit: ", check.problem, "necitit");
        return;
    }
    // results[i] belongs to conditions[i], so each mark lands under its own condition's column.
    for (int i = 0; i < task.count; i++)
        writeMark(file, task.conditions[i], check.results[i]);
    char score[32];
    // For example "2 din 3".
    std::snprintf(score, sizeof score, "%d din %d", check.metCount, task.count);
    writeHtml(file, "<td class=\"scor\">%s</td><td class=\"scor\">%s</td></tr>\n", score,
              allMet(report, check) ? "îndeplinită" : "neîndeplinită");
}

void writeTable(std::FILE* file, const TaskReport& report)
{
    writeHtml(file, "<table>\n");
    writeHeaderRow(file, *report.task);
    writeHtml(file, "<tbody>\n");
    for (int i = 0; i < report.fileCount; i++)
        writeRow(file, report, i);
    writeHtml(file, "</tbody>\n</table>\n");
    char legend[400];
    // The legend is built in pieces, and length adds each snprintf result so that every piece
    // starts where the previous one ended.
    int length = std::snprintf(legend, sizeof legend,
                               "%s condiția este îndeplinită; %s condiția nu este îndeplinită",
                               marks[conditionMet], marks[conditionNotMet]);
    // The refused mark is explained only for tasks that can produce it.
    if (asksHamiltonian(*report.task))
        length += std::snprintf(legend + length, sizeof legend - (size_t)length,
                                "; %s condiția este refuzată (ciclurile nu se caută în grafuri "
                                "cu peste %d de vârfuri)",
                                marks[conditionRefused], maxHamiltonVertices);
    std::snprintf(legend + length, sizeof legend - (size_t)length,
                  ". Lângă semn: valoarea din graful elevului.");
    writeHtml(file, "<p>%s</p>\n", legend);
}

} // namespace

ReportTally tallyReport(const TaskReport& report)
{
    // Each file falls into exactly one count, so the three add up to fileCount. For example, 5
    // files with 1 unread, 3 fully met and 1 not give {3, 1, 1}.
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

bool writeTaskReport(std::FILE* file, const void* context)
{
    // The context must point to a TaskReport; nothing else is accepted.
    const TaskReport& report = *(const TaskReport*)context;
    writePageHead(file, "Verificarea sarcinii ", report.taskName, reportStyle);
    writeTask(file, report);
    writeHtml(file, "<h2>%s</h2>\n", "Rezultatele");
    writeSummary(file, report);
    writeTable(file, report);
    writePageEnd(file);
    // No single write is checked. The stream's error flag stays set once any write fails, so this
    // one test covers the whole page.
    return std::ferror(file) == 0;
}
