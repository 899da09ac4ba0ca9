// grafuri-fisa against files and outputs that are not what they seem: pipes and sockets given
// as files, files this user may not read or write, standard output that cannot be written, a
// folder of as many graph files as the limit with its task beside them. Each is refused, in
// time, with its true reason, and nothing is taken for success.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "fisa/fisa_tools.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const char graphText[] = "4 5\n1 2 2\n1 3 2\n1 4 5\n2 3 1\n3 4 2\n";
const char taskText[] = "varfuri = 4\nconex = da\n";

// A shell command line that runs grafuri-fisa with the words given, at most 20 seconds: a
// program that waits on a pipe fails the test instead of hanging it.
std::string fisaLine(const std::string& words)
{
    return "timeout 20 " + quoted(GRAFURI_FISA_EXE) + " " + words;
}

// Root may read and write any file: the program then runs without the capabilities that
// allow it (setpriv), as any other user would. Empty when that cannot be arranged here.
std::string asOrdinaryUser()
{
    if (geteuid() != 0)
        return "";
    return "setpriv --bounding-set -dac_override,-dac_read_search -- ";
}

} // namespace

TEST(HostileFiles, APipeOrSocketIsRefusedAtOnceWhereverItStands)
{
    struct Row {
        const char* words;
        int exitCode;
        const char* err;
    };
    const Row rows[] = {
        {"--json p.in", 1, "grafuri-fisa: p.in: Nu este un fisier obisnuit!\n"},
        {"--json s.in", 1, "grafuri-fisa: s.in: Nu este un fisier obisnuit!\n"},
        {"p.in", 1, "grafuri-fisa: p.in: Nu este un fisier obisnuit!\n"},
        {"--elev s.in", 1, "grafuri-fisa: s.in: Nu este un fisier obisnuit!\n"},
        {"--verifica sarcina.txt p.in", 1, "grafuri-fisa: p.in: Nu este un fisier obisnuit!\n"},
        {"--verifica p.in graf.in", 2, "grafuri-fisa: p.in: Nu este un fisier obisnuit!\n"},
        {"--verifica s.in graf.in", 2, "grafuri-fisa: s.in: Nu este un fisier obisnuit!\n"},
    };
    TempFolder folder;
    writeBytes("graf.in", graphText);
    writeBytes("sarcina.txt", taskText);
    ASSERT_EQ(runCommand("mkfifo p.in").exitCode, 0);
    ASSERT_EQ(runCommand("python3 -c \"import socket; "
                         "socket.socket(socket.AF_UNIX).bind('s.in')\"")
                  .exitCode,
              0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.words);
        ToolRun run = runCommand(fisaLine(row.words));
        EXPECT_EQ(run.exitCode, row.exitCode); // 124: it waited on the pipe
        EXPECT_EQ(run.err, row.err);
    }
}

// A lost standard output (a full disk, here /dev/full) is a failure with a message: the
// verdicts, the seed of a class set or the JSON text did not reach their reader.
TEST(HostileFiles, StandardOutputThatCannotBeWrittenIsAFailure)
{
    const char* const commands[] = {
        "--verifica sarcina.txt graf.in",
        "--verifica sarcina.txt dosar",
        "--clasa 2 --samanta 3 clasa",
        "--json graf.in",
        "graf.in",
    };
    for (const char* words : commands) {
        SCOPED_TRACE(words);
        TempFolder folder;
        writeBytes("graf.in", graphText);
        writeBytes("sarcina.txt", taskText);
        fs::create_directory("dosar");
        writeBytes("dosar/g.in", graphText);
        ToolRun run = runCommand("sh -c " + quoted(fisaLine(words) + " >/dev/full"));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "grafuri-fisa: Iesirea standard nu a putut fi scrisa!\n");
    }
}

// In a folder anyone may write to, another user's page that this user may only read stays as
// it was, and its owner too.
TEST(HostileFiles, APageThisUserMayNotWriteIsNotReplaced)
{
    std::string prefix = asOrdinaryUser();
    if (prefix.empty())
        GTEST_SKIP() << "only root can give a file to another user";
    TempFolder folder;
    fs::permissions(".", fs::perms::all); // 777, no sticky bit
    writeBytes("graf.in", graphText);
    writeBytes("graf-barem.html", "pagina altcuiva");
    ASSERT_EQ(chown("graf-barem.html", 65534, 65534), 0);
    ASSERT_EQ(chmod("graf-barem.html", 0644), 0);
    ToolRun run = runCommand(prefix + fisaLine("--barem graf.in"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "grafuri-fisa: graf-barem.html: Fisa nu a fost scrisa! Fisierul nu poate fi scris.\n");
    EXPECT_EQ(readBytes("graf-barem.html"), "pagina altcuiva");
    struct stat info;
    ASSERT_EQ(stat("graf-barem.html", &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
}

// A folder's file this user may not read is named for what it is, as a single file is.
TEST(HostileFiles, AnUnreadableFileOfAFolderIsNotCalledMissing)
{
    std::string prefix = asOrdinaryUser();
    TempFolder folder;
    writeBytes("sarcina.txt", taskText);
    fs::create_directory("dosar");
    writeBytes("dosar/a.in", graphText);
    fs::permissions("dosar/a.in", fs::perms::none);
    if (runCommand(prefix + "cat dosar/a.in").exitCode == 0)
        GTEST_SKIP() << "the file can be read all the same here";
    ToolRun run = runCommand(prefix + fisaLine("--verifica sarcina.txt dosar"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("nu au putut fi citite: 1"), std::string::npos) << run.out;
    std::string report = readBytes("dosar/rezultate.html");
    EXPECT_NE(report.find("Fisierul nu poate fi citit!"), std::string::npos);
    EXPECT_EQ(report.find("Acest fisier nu exista!"), std::string::npos);
}

// The limit is 500 graph files; the task file beside them is none of them.
TEST(HostileFiles, TheTaskFileDoesNotCountAgainstTheFolderLimit)
{
    struct Row {
        int graphFiles;
        int exitCode;
        const char* out; // the summary line, or "" when refused
    };
    const Row rows[] = {
        {500, 0, "Fisiere verificate: 500; indeplinesc sarcina: 500; nu o indeplinesc: 0; "
                 "nu au putut fi citite: 0\n"},
        {501, 1, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.graphFiles);
        TempFolder folder;
        fs::create_directory("clasa");
        for (int i = 1; i <= row.graphFiles; i++)
            writeBytes("clasa/g" + std::to_string(i) + ".in", graphText);
        writeBytes("clasa/sarcina.txt", taskText);
        ToolRun run = runCommand(fisaLine("--verifica clasa/sarcina.txt clasa"));
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
        if (row.exitCode == 0) {
            EXPECT_EQ(run.out.substr(run.out.find('\n') + 1), row.out);
        } else {
            EXPECT_EQ(run.err, "grafuri-fisa: clasa: Folderul are prea multe fisiere de graf "
                               "(cel mult 500)!\n");
        }
    }
}
