// grafuri-fisa --verifica as a teacher runs it: the real program on real task files, graph
// files and folders in a fresh folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "fisa/fisa_tools.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const char usageLine[] = "           grafuri-fisa --verifica SARCINA GRAF|FOLDER\n";
// 4 vertices, connected; degrees 3 2 3 2; minimum spanning tree 5.
const char workedExample[] = "4 5\n1 2 2\n1 3 2\n1 4 5\n2 3 1\n3 4 2\n";
const char fourCycle[] = "4\n4\n1 2 3\n2 3 3\n3 4 3\n1 4 3\n1 100 100\n2 200 100\n3 200 200\n4 100 200\n";
const char twoOfThree[] = "3 1\n1 2 4\n";

// Every entry below the current folder with what a change would show: for a folder that it
// is one, for anything else its type, size and time of last change. Links are not followed.
std::map<std::string, std::string> folderState()
{
    std::map<std::string, std::string> state;
    for (auto& entry : fs::recursive_directory_iterator(".")) {
        struct stat info;
        std::string name = fs::relative(entry.path(), ".").generic_string();
        if (lstat(entry.path().c_str(), &info) != 0) {
            state[name] = "?";
            continue;
        }
        if (S_ISDIR(info.st_mode)) { // adding a file changes its folder's time
            state[name] = "folder";
            continue;
        }
        state[name] = std::to_string(info.st_mode) + " " + std::to_string(info.st_size) + " " +
                      std::to_string(info.st_mtim.tv_sec) + "." +
                      std::to_string(info.st_mtim.tv_nsec);
    }
    return state;
}

// The rows of the report's table, each as the texts of its cells without their tags.
std::vector<std::vector<std::string>> reportRows(const std::string& page)
{
    std::vector<std::vector<std::string>> rows;
    size_t body = page.find("<tbody>");
    if (body == std::string::npos)
        return rows;
    std::string table = page.substr(body, page.find("</tbody>") - body);
    static const std::regex row("<tr>(.*?)</tr>");
    static const std::regex cell("<td[^>]*>(.*?)</td>");
    static const std::regex tag("<[^>]*>");
    for (std::sregex_iterator r(table.begin(), table.end(), row), end; r != end; ++r) {
        std::string cells = (*r)[1];
        std::vector<std::string> texts;
        for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != end; ++c)
            texts.push_back(std::regex_replace(
                std::regex_replace((*c)[1].str(), tag, ""), std::regex("&nbsp;"), " "));
        rows.push_back(texts);
    }
    return rows;
}

std::string linesOf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

TEST(TaskCheckOneGraph, PrintsEachConditionWithTheGraphsValueAndTheCountMet)
{
    struct Row {
        const char* name;
        const char* graph;
        const char* task;
        std::vector<std::string> lines;
        int exitCode;
    };
    const Row rows[] = {
        {"all met", workedExample,
         "# Graf conex cu 4 varfuri\nvarfuri = 4\nconex = da\ncost_apm <= 5\ngrad 1 = 3\n",
         {"varfuri = 4: 4, indeplinita", "conex = da: da, indeplinita",
          "cost_apm <= 5: 5, indeplinita", "grad 1 = 3: 3, indeplinita",
          "Conditii indeplinite: 4 din 4"},
         0},
        {"one not met", workedExample, "conex = da\ncost_apm < 5\n",
         {"conex = da: da, indeplinita", "cost_apm < 5: 5, neindeplinita",
          "Conditii indeplinite: 1 din 2"},
         1},
        {"not connected", twoOfThree, "conex = da\ncost_apm <= 20\ngrad 3 = 0\ngrad 4 = 0\n",
         {"conex = da: nu, neindeplinita", "cost_apm <= 20: graful nu este conex, neindeplinita",
          "grad 3 = 0: 0, indeplinita", "grad 4 = 0: varful 4 nu exista, neindeplinita",
          "Conditii indeplinite: 1 din 4"},
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        writeBytes("graf.in", row.graph);
        writeBytes("sarcina.txt", row.task);
        auto before = folderState();
        ToolRun run = runFisa({"--verifica", "sarcina.txt", "graf.in"});
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.out, linesOf(row.lines));
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(folderState(), before) << "one graph: nothing is written";
    }
}

TEST(TaskCheckOneGraph, ARefusedGraphFileGivesTheReasonOfCitireAndExitOne)
{
    struct Row {
        const char* text; // nullptr: no such file
        const char* reason;
    };
    const Row rows[] = {
        {nullptr, "Acest fisier nu exista!"},
        {"3 1\n2 2 5\n", "O muchie uneste un varf cu el insusi!"},
        {"# sarcina\nconex = da\n", "Numarul de varfuri lipseste sau nu este intre 0 si 99!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        TempFolder folder;
        writeBytes("sarcina.txt", "conex = da\n");
        if (row.text != nullptr)
            writeBytes("graf.in", row.text);
        ToolRun run = runFisa({"--verifica", "sarcina.txt", "graf.in"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("grafuri-fisa: graf.in: ") + row.reason + "\n");
    }
}

TEST(TaskCheckUsage, WrongArgumentsOrAnUnreadableTaskGiveExitTwo)
{
    TempFolder folder;
    writeBytes("sarcina.txt", "conex = da\n");
    writeBytes("graf.in", workedExample);
    const std::string missing = "--verifica cere fisierul sarcinii si un graf sau un folder";
    struct Row {
        std::vector<std::string> arguments;
        std::string reason; // said before the usage
    };
    const Row usages[] = {
        {{"--verifica"}, missing},
        {{"--verifica", "sarcina.txt"}, missing},
        {{"--verifica", "sarcina.txt", "graf.in", "graf.in"},
         "\"graf.in\" este in plus: --verifica cere sarcina si un graf sau un folder"},
        {{"--verifica", "", "graf.in"}, "un nume de fisier nu poate fi gol"},
        {{"--verifica", "sarcina.txt", ""}, "un nume de fisier nu poate fi gol"},
        {{"--verifica", "--start", "1", "sarcina.txt", "graf.in"},
         "optiunea --start nu este cunoscuta pentru --verifica"},
    };
    for (const Row& row : usages) {
        SCOPED_TRACE(row.arguments.size());
        ToolRun run = runFisa(row.arguments);
        EXPECT_EQ(run.exitCode, 2);
        std::string reason = "grafuri-fisa: " + row.reason + "\n";
        EXPECT_EQ(run.err.compare(0, reason.size(), reason), 0) << run.err;
        EXPECT_NE(run.err.find(usageLine), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    fs::create_directory("dosar");
    for (const char* task : {"lipsa.txt", "dosar"}) {
        SCOPED_TRACE(task);
        ToolRun run = runFisa({"--verifica", task, "graf.in"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, std::string("grafuri-fisa: ") + task +
                               ": Fisierul sarcinii nu poate fi citit!\n");
        EXPECT_EQ(run.out, "");
    }
}

// The example tasks of the package, each met by a graph drawn for it (saved with positions, as
// grafuri saves it) and not by the lesson graph beside it.
TEST(TaskCheckExamples, EachExampleTaskIsMetByAGraphDrawnForIt)
{
    struct Row {
        const char* task;
        const char* drawn;
        const char* lesson;
    };
    const Row rows[] = {
        // A cycle of 6 with the chord 1 - 4: vertices 1 and 4 of degree 3; tree 2 + 4 * 3.
        {"conex-doua-impare.txt",
         "6\n7\n1 2 3\n1 4 2\n1 6 3\n2 3 3\n3 4 3\n4 5 3\n5 6 3\n"
         "1 100 300\n2 200 150\n3 400 150\n4 500 300\n5 400 450\n6 200 450\n",
         "lucrat.in"},
        // Three legs of two edges from vertex 1.
        {"arbore.txt",
         "7\n6\n1 2 1\n2 3 1\n1 4 1\n4 5 1\n1 6 1\n6 7 1\n"
         "1 300 300\n2 200 200\n3 100 100\n4 400 200\n5 500 100\n6 300 450\n7 300 600\n",
         "insule.in"},
        // Two triangles sharing vertex 3.
        {"eulerian.txt",
         "5\n6\n1 2 1\n1 3 1\n2 3 1\n3 4 1\n3 5 1\n4 5 1\n"
         "1 100 100\n2 100 300\n3 250 200\n4 400 100\n5 400 300\n",
         "ciclu.in"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.task);
        TempFolder folder;
        writeBytes("desenat.in", row.drawn);
        std::string task = std::string(GRAFURI_SOURCE_DIR) + "/examples/sarcini/" + row.task;
        ToolRun run = runFisa({"--verifica", task, "desenat.in"});
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find(" indeplinita\nConditii indeplinite: "), std::string::npos);
        run = runFisa({"--verifica", task, examplePath(row.lesson)});
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    }
}

// Every refused line is named, with its number, before anything is checked or written.
TEST(TaskCheckRefusedTask, EveryBadLineWithItsNumberExitTwoAndNothingWritten)
{
    TempFolder folder;
    fs::create_directory("dosar");
    writeBytes("dosar/graf.in", workedExample);
    writeBytes("dosar/rezultate.html", "previous report");
    writeBytes("sarcina.txt",
               "\xEF\xBB\xBF# Sarcina\r\nconex = da\r\nvarfuri >= 3 4\r\n\r\nconex = nu\r\n"
               "muchii ~ 3\r\ncost_apm <= 20\r\n");
    auto before = folderState();
    const std::string expected =
        "grafuri-fisa: sarcina.txt: linia 3: dupa valoare urmeaza \"4\"\n"
        "grafuri-fisa: sarcina.txt: linia 5: conditia \"conex\" apare deja la linia 2\n"
        "grafuri-fisa: sarcina.txt: linia 6: lipseste operatorul dupa \"muchii\" "
        "(=, !=, <, <=, >, >=)\n";
    for (const char* target : {"dosar", "dosar/graf.in"}) {
        SCOPED_TRACE(target);
        ToolRun run = runFisa({"--verifica", "sarcina.txt", target});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, expected);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(folderState(), before);
    }
}

TEST(TaskCheckFolder, ARowPerGraphFileInNameOrderAndNothingElseChanged)
{
    TempFolder folder;
    fs::create_directory("dosar");
    writeBytes("dosar/sarcina.txt", "# Graf conex cu 4 varfuri\nvarfuri = 4\nconex = da\n"
                                    "cost_apm <= 5\n");
    writeBytes("dosar/Ana.txt", workedExample);
    writeBytes("dosar/bogdan.IN", twoOfThree);
    writeBytes("dosar/elev2.in", workedExample);
    writeBytes("dosar/elev10.in", fourCycle);
    writeBytes("dosar/ștefan.in", workedExample);
    writeBytes("dosar/<b>&.in", fourCycle);
    writeBytes("dosar/citeste.txt", "Salvati graful cu numele vostru.\n");
    writeBytes("dosar/notite.md", workedExample); // neither .in nor .txt: no row
    writeBytes("dosar/graf.in.bak", workedExample);
    fs::create_directory("dosar/x.in");
    writeBytes("dosar/x.in/y.in", workedExample); // folders are not searched
    fs::create_symlink("nicaieri.in", "dosar/lipsa.in");
    ASSERT_EQ(mkfifo("dosar/teava.in", 0644), 0);
    // A file its owner cannot read. Root reads every file, so there the row cannot be made.
    bool root = geteuid() == 0;
    writeBytes("dosar/ascuns.in", workedExample);
    fs::permissions("dosar/ascuns.in", fs::perms::none);
    if (root)
        std::printf("note: run as root, where an unreadable file cannot be made; "
                    "ascuns.in is read\n");
    const std::string cannotOpen = "Nu a putut fi citit: Acest fisier nu exista!";

    using Cells = std::vector<std::string>;
    std::vector<Cells> expected = {
        {"<b>&.in", "✓ 4", "✓ da", "✗ 9", "2 din 3", "neîndeplinită"},
        {"Ana.txt", "✓ 4", "✓ da", "✓ 5", "3 din 3", "îndeplinită"},
        root ? Cells{"ascuns.in", "✓ 4", "✓ da", "✓ 5", "3 din 3", "îndeplinită"}
             : Cells{"ascuns.in", cannotOpen, "necitit"},
        {"bogdan.IN", "✗ 3", "✗ nu", "✗ graful nu este conex", "0 din 3", "neîndeplinită"},
        {"citeste.txt", "Nu a putut fi citit: Numarul de varfuri lipseste sau nu este intre 0 si 99!",
         "necitit"},
        {"elev2.in", "✓ 4", "✓ da", "✓ 5", "3 din 3", "îndeplinită"},
        {"elev10.in", "✓ 4", "✓ da", "✗ 9", "2 din 3", "neîndeplinită"},
        {"lipsa.in", cannotOpen, "necitit"},
        {"teava.in", "Nu a putut fi citit: Nu este un fisier obisnuit!", "necitit"},
        {"x.in", "Nu a putut fi citit: Acesta este un folder, nu un fisier!", "necitit"},
        {"ștefan.in", "✓ 4", "✓ da", "✓ 5", "3 din 3", "îndeplinită"},
    };
    int allMet = root ? 4 : 3;
    int notRead = root ? 4 : 5;
    for (size_t i = 0; i < expected.size(); i++) {
        std::string name = expected[i][0];
        for (std::string& cell : expected[i]) {
            // The page escapes what comes from outside.
            cell = std::regex_replace(cell, std::regex("&"), "&amp;");
            cell = std::regex_replace(cell, std::regex("<"), "&lt;");
            cell = std::regex_replace(cell, std::regex(">"), "&gt;");
        }
        expected[i].insert(expected[i].begin(), std::to_string(i + 1));
    }

    auto before = folderState();
    for (int run = 1; run <= 2; run++) { // the second run replaces the first report
        SCOPED_TRACE(run);
        ToolRun check = runFisa({"--verifica", "dosar/sarcina.txt", "dosar"});
        EXPECT_EQ(check.exitCode, 0) << check.err;
        EXPECT_EQ(check.err, "");
        EXPECT_EQ(check.out, "dosar/rezultate.html\nFisiere verificate: 11; indeplinesc sarcina: " +
                                 std::to_string(allMet) + "; nu o indeplinesc: 3; "
                                 "nu au putut fi citite: " + std::to_string(notRead) + "\n");
        auto after = folderState();
        ASSERT_EQ(after.erase("dosar/rezultate.html"), 1u);
        EXPECT_EQ(after, before) << "only the report was added";

        std::string page = readBytes("dosar/rezultate.html");
        EXPECT_EQ(reportRows(page), expected);
        EXPECT_NE(page.find("<h1>Verificarea sarcinii sarcina.txt</h1>\n"
                            "<p>Graf conex cu 4 varfuri</p>\n<p>Folderul: dosar</p>"),
                  std::string::npos);
        EXPECT_NE(page.find("<ol>\n<li>varfuri = 4</li>\n<li>conex = da</li>\n"
                            "<li>cost_apm &lt;= 5</li>\n</ol>"),
                  std::string::npos);
        EXPECT_NE(page.find("<p>Fișiere verificate: 11; îndeplinesc sarcina: " +
                            std::to_string(allMet) + "; nu o îndeplinesc: 3; nu au putut fi "
                            "citite: " + std::to_string(notRead) + ".</p>"),
                  std::string::npos);
        EXPECT_EQ(countOf(page, "</html>"), 1);
    }
}

TEST(TaskCheckFolder, AFolderWithoutGraphFilesAndAnUnwritableReportExitOne)
{
    TempFolder folder;
    // Nothing to check (the task file itself is no graph file): said so, nothing written.
    fs::create_directory("gol");
    writeBytes("gol/sarcina.txt", "conex = da\n");
    writeBytes("gol/note.md", "# notes\n");
    ToolRun run = runFisa({"--verifica", "gol/sarcina.txt", "gol/"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "grafuri-fisa: gol/: Folderul nu contine niciun fisier de graf (.in sau "
                       ".txt)!\n");
    EXPECT_FALSE(fs::exists("gol/rezultate.html"));
    writeBytes("sarcina.txt", "conex = da\n");

    // A folder where the report should go cannot be replaced by it.
    fs::create_directory("plin");
    writeBytes("plin/graf.in", workedExample);
    fs::create_directory("plin/rezultate.html");
    auto before = folderState();
    run = runFisa({"--verifica", "sarcina.txt", "plin"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "grafuri-fisa: plin/rezultate.html: Raportul nu a fost scris! "
                       "Fisierul nu poate fi scris.\n");
    EXPECT_EQ(folderState(), before);
}

// A task's comments in the report as the teacher wrote them, whether Notepad saved the file
// as UTF-8 or in the Windows code page ("ANSI": ă â î ş ţ as single bytes).
TEST(TaskCheckFolder, CommentsReadRightInUtf8AndInTheWindowsCodePage)
{
    struct Row {
        const char* name;
        std::string task;
    };
    const Row rows[] = {
        {"UTF-8", "# Graf cu vârfuri, fără cicluri: ţară, şcoală, Ăla, Îl, Ș, ț\nconex = da\n"},
        {"Windows code page 1250",
         "# Graf cu v\xE2rfuri, f\xE3r\xE3 cicluri: \xFE" "ar\xE3, \xBA" "coal\xE3, \xC3la, \xCEl, "
         "\xAA, \xFE\nconex = da\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        fs::create_directory("dosar");
        writeBytes("sarcina.txt", row.task);
        writeBytes("dosar/ana.in", workedExample);
        ASSERT_EQ(runFisa({"--verifica", "sarcina.txt", "dosar"}).exitCode, 0);
        std::string report = readBytes("dosar/rezultate.html");
        // The code page's ş and ţ carry a cedilla where UTF-8 text has the comma below.
        std::string expected = std::string(row.name) == "UTF-8"
                                   ? "Graf cu vârfuri, fără cicluri: ţară, şcoală, Ăla, Îl, Ș, ț"
                                   : "Graf cu vârfuri, fără cicluri: ţară, şcoală, Ăla, Îl, Ş, ţ";
        EXPECT_NE(report.find("<p>" + expected + "</p>"), std::string::npos) << report.substr(0, 900);
    }
}

// The report on paper: A4, the table's header on every page, every row whole with its last
// column, and the marks printed as signs, so black and white loses nothing.
TEST(TaskCheckFolder, TheReportPrintsOnA4WithMarksAndWords)
{
    TempFolder folder;
    fs::create_directory("clasa");
    writeBytes("sarcina.txt",
               "varfuri = 4\nconex = da\nvarfuri_grad_impar = 2\nvarfuri_grad_par >= 2\n"
               "izolate = 0\ntriunghiuri = 2\ncost_apm <= 5\nhamiltonian = da\n");
    const int files = 60;
    for (int i = 1; i <= files; i++)
        writeBytes("clasa/elev-cu-un-nume-destul-de-lung-" + std::to_string(i) + ".in",
                   i % 3 == 0 ? twoOfThree : workedExample);
    ASSERT_EQ(runFisa({"--verifica", "sarcina.txt", "clasa"}).exitCode, 0);
    // Each column headed by its condition, not by a number the reader must look up.
    EXPECT_NE(readBytes("clasa/rezultate.html").find("<th class=\"conditie\">cost_apm &lt;= 5</th>"),
              std::string::npos);

    ASSERT_EQ(printPage("clasa/rezultate.html", "rezultate.pdf", true), "");
    ToolRun info = runCommand("pdfinfo -f 1 -l 100 rezultate.pdf");
    ASSERT_EQ(info.exitCode, 0) << info.err;
    size_t pagesAt = info.out.find("Pages:");
    ASSERT_NE(pagesAt, std::string::npos);
    int pages = std::atoi(info.out.c_str() + pagesAt + 6);
    EXPECT_GE(pages, 2);
    EXPECT_EQ(countOf(info.out, " size:  594.96 x 841.92 pts (A4)"), pages) << info.out;

    ToolRun text = runCommand("pdftotext -layout rezultate.pdf -");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(countOf(text.out, "Fișierul"), pages) << "the header row on every page";
    // Every row's last word, "neîndeplinită" included, and the legend's two.
    int unmet = files / 3;
    EXPECT_EQ(countOf(text.out, "neîndeplinită"), unmet);
    EXPECT_EQ(countOf(text.out, "îndeplinită"), files + 2);
    // The graph of three vertices meets only the odd degrees; each sign once more in the legend.
    EXPECT_EQ(countOf(text.out, "✓"), (files - unmet) * 8 + unmet + 1);
    EXPECT_EQ(countOf(text.out, "✗"), unmet * 7 + 1);
    EXPECT_EQ(countOf(text.out, "elev-cu-un-nume"), files);
}
