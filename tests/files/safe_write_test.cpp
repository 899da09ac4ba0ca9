// The safe writer on real files: what it does to each kind of existing target, that nothing at
// the old fixed temporary name is touched, long names, kept permissions, two writers at once
// and a write cut short by the file size limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "files/safe_write.h"
#include "support/temp_folder.h"

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Writes the std::string given as context (no line breaks, so text mode changes nothing).
bool writeString(std::FILE* file, const void* context)
{
    const std::string& text = *(const std::string*)context;
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

bool failHalfWay(std::FILE* file, const void*)
{
    std::fputs("half", file);
    return false;
}

// The reason writeFileSafely gives, checked against its true / false.
WriteProblem writeText(const std::string& target, const std::string& text)
{
    WriteProblem problem = writeFailed;
    bool written = writeFileSafely(target.c_str(), writeString, &text, &problem);
    EXPECT_EQ(written, problem == writeOk);
    return problem;
}

// The names in the current folder, links and hidden files included (a temporary file left
// behind would show here).
std::set<std::string> folderNames()
{
    std::set<std::string> names;
    for (auto& entry : fs::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

// A file that must be new takes its name only when nothing has it: whatever stands there
// (a file, a link even to nothing, a folder) stays as it was, and no temporary file is left.
TEST(SafeWrite, NewFileNeverTakesATakenName)
{
    struct Row {
        const char* name;
        std::function<void()> setUp;
        WriteProblem expected;
        std::set<std::string> left;
    };
    const Row rows[] = {
        {"nothing there", [] {}, writeOk, {"nou.txt"}},
        {"a file", [] { writeBytes("nou.txt", "old"); }, writeNameTaken, {"nou.txt"}},
#ifndef _WIN32
        {"a link to nothing", [] { fs::create_symlink("lipsa", "nou.txt"); }, writeNameTaken,
         {"nou.txt"}},
#endif
        {"a folder", [] { fs::create_directory("nou.txt"); }, writeNameTaken, {"nou.txt"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        row.setUp();
        const std::string text = "new text";
        WriteProblem problem = writeFailed;
        EXPECT_EQ(writeNewFileSafely("nou.txt", writeString, &text, &problem),
                  row.expected == writeOk);
        EXPECT_EQ(problem, row.expected);
        EXPECT_EQ(folderNames(), row.left);
        if (row.expected == writeOk) {
            EXPECT_EQ(readBytes("nou.txt"), text);
        } else if (fs::is_regular_file("nou.txt")) {
            EXPECT_EQ(readBytes("nou.txt"), "old");
        }
    }
}

// The writer's temporary names, which a class set's folder does not count as its content.
TEST(SafeWrite, TemporaryNamesAreRecognised)
{
    char temp[64];
    ASSERT_TRUE(temporaryNameBeside("pagina.html", 0x7ff19c85u, temp, sizeof temp));
    EXPECT_TRUE(isTemporaryName(temp));
    for (const char* other : {".grafuri-7ff19c8.tmp", ".grafuri-7ff19c85.tmp~",
                              ".grafuri-7FF19C85.tmp", "grafuri-7ff19c85.tmp", ".grafuri-.tmp"})
        EXPECT_FALSE(isTemporaryName(other)) << other;
}

// Every kind of name the writer can be given, and what becomes of it.
TEST(SafeWrite, EachKindOfTargetIsReplacedOrRefusedAndLeftAlone)
{
    struct Row {
        const char* name;
        std::function<void()> setUp;
        std::string target;
        WriteProblem expected;
        std::function<void()> check; // what must hold afterwards, beyond "no temporary file"
    };
    const Row rows[] = {
        {"a new file", [] {}, "nou.txt", writeOk,
         [] { EXPECT_EQ(readBytes("nou.txt"), "new text"); }},
        {"an existing file", [] { writeBytes("vechi.txt", "old text, longer than the new"); },
         "vechi.txt", writeOk, [] { EXPECT_EQ(readBytes("vechi.txt"), "new text"); }},
        {"a folder", [] { fs::create_directory("dosar"); }, "dosar", writeNotAFile,
         [] { EXPECT_TRUE(fs::is_directory("dosar") && fs::is_empty("dosar")); }},
        {"a folder named with a separator after it", [] { fs::create_directory("dosar"); },
         "dosar/", writeNotAFile, [] { EXPECT_TRUE(fs::is_empty("dosar")); }},
        {"no such folder", [] {}, "lipsa/graf.txt", writeFailed,
         [] { EXPECT_FALSE(fs::exists("lipsa")); }},
        {"an empty name", [] {}, "", writeFailed, [] {}},
        {"a name longer than any path", [] {}, std::string(5000, 'n'), writeFailed, [] {}},
        {"a read-only file",
         [] {
             writeBytes("protejat.txt", "old text");
             fs::permissions("protejat.txt", fs::perms::owner_write | fs::perms::group_write |
                                                 fs::perms::others_write,
                             fs::perm_options::remove);
         },
         "protejat.txt", writeFailed, [] { EXPECT_EQ(readBytes("protejat.txt"), "old text"); }},
#ifdef _WIN32
        // A device name, in every folder.
        {"the null device", [] {}, "NUL", writeNotAFile, [] {}},
#else
        // The link stays a link; the file it names gets the new text.
        {"a link to a regular file",
         [] {
             fs::create_directory("real");
             writeBytes("real/graf.txt", "old text");
             fs::create_symlink("real/graf.txt", "legatura.txt");
         },
         "legatura.txt", writeOk,
         [] {
             EXPECT_TRUE(fs::is_symlink("legatura.txt"));
             EXPECT_EQ(readBytes("real/graf.txt"), "new text");
             EXPECT_EQ(fs::directory_iterator("real")->path().filename(), "graf.txt");
         }},
        {"a link to a folder",
         [] {
             fs::create_directory("dosar");
             fs::create_directory_symlink("dosar", "legatura");
         },
         "legatura", writeNotAFile,
         [] { EXPECT_TRUE(fs::is_symlink("legatura") && fs::is_empty("dosar")); }},
        {"a link to nothing", [] { fs::create_symlink("nimic.txt", "legatura.txt"); },
         "legatura.txt", writeNotAFile,
         [] {
             EXPECT_TRUE(fs::is_symlink("legatura.txt"));
             EXPECT_FALSE(fs::exists("nimic.txt"));
         }},
        // Opening a pipe for writing would wait for a reader for ever.
        {"a named pipe", [] { ASSERT_EQ(mkfifo("teava", 0644), 0); }, "teava", writeNotAFile,
         [] { EXPECT_TRUE(fs::is_fifo("teava")); }},
#endif
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        row.setUp();
        std::set<std::string> before = folderNames();
        EXPECT_EQ(writeText(row.target, "new text"), row.expected);
        std::set<std::string> after = folderNames();
        if (row.expected == writeOk)
            before.insert(row.target);
        EXPECT_EQ(after, before);
        row.check();
    }
}

#ifndef _WIN32
// As root, rename() would put a regular file in a device's place. The device is a node of the
// null device made in the test's folder, not /dev/null itself, so that a writer that failed
// here could not take the machine's /dev/null with it.
TEST(SafeWrite, DeviceTargetIsRefusedAndLeftAlone)
{
    TempFolder folder;
    if (mknod("nul", S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device node can be made here (not root?)";
    EXPECT_EQ(writeText("nul", "new text"), writeNotAFile);
    EXPECT_TRUE(fs::is_character_file("nul"));
    EXPECT_EQ(folderNames(), std::set<std::string>{"nul"});
}
#endif

TEST(SafeWrite, TextThatCannotBeWrittenLeavesThePreviousFile)
{
    TempFolder folder;
    writeBytes("graf.txt", "old text");
    WriteProblem problem = writeOk;
    EXPECT_FALSE(writeFileSafely("graf.txt", failHalfWay, nullptr, &problem));
    EXPECT_EQ(problem, writeFailed);
    EXPECT_EQ(readBytes("graf.txt"), "old text");
    EXPECT_EQ(folderNames(), std::set<std::string>{"graf.txt"});
}

// The temporary file was once always "<target>.salvare~", opened as it stood: a link there
// had the text written through it, a file there was deleted, and a graph file of that name
// became the page. Whatever stands at that name now stays as it was.
TEST(SafeWrite, WhatStandsAtTheOldTemporaryNameIsLeftAlone)
{
    struct Row {
        const char* name;
        bool link; // a link to victima.txt; otherwise a regular file
    };
    const Row rows[] = {
        {"a regular file", false},
#ifndef _WIN32
        {"a link", true},
#endif
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        writeBytes("victima.txt", "someone else's file");
        writeBytes("p.html", "old page");
        if (row.link)
            fs::create_symlink("victima.txt", "p.html.salvare~");
        else
            writeBytes("p.html.salvare~", "3 0\n");
        std::set<std::string> before = folderNames();
        EXPECT_EQ(writeText("p.html", "new page"), writeOk);
        EXPECT_EQ(readBytes("p.html"), "new page");
        EXPECT_EQ(readBytes("victima.txt"), "someone else's file");
        EXPECT_EQ(fs::is_symlink("p.html.salvare~"), row.link);
        if (!row.link) {
            EXPECT_EQ(readBytes("p.html.salvare~"), "3 0\n");
        }
        EXPECT_EQ(folderNames(), before);
    }
}

#ifndef _WIN32
// A name can be as long as the file system allows (255 bytes), however long the temporary
// name's suffix once was.
TEST(SafeWrite, NamesUpToTheFileSystemsLimit)
{
    TempFolder folder;
    for (size_t length = 245; length <= 255; length++) {
        SCOPED_TRACE(length);
        std::string name(length, 'g');
        EXPECT_EQ(writeText(name, "text " + std::to_string(length)), writeOk);
        EXPECT_EQ(readBytes(name), "text " + std::to_string(length));
        EXPECT_EQ(writeText(name, "again"), writeOk); // replacing it too
        EXPECT_EQ(readBytes(name), "again");
    }
    EXPECT_EQ(writeText(std::string(256, 'g'), "text"), writeFailed);
    EXPECT_EQ(folderNames().size(), 11u);
}

// A replaced file keeps its permission bits; a new one gets 0666 less the umask, as fopen
// would give it.
TEST(SafeWrite, PermissionBitsOfTheTargetAreKept)
{
    struct Row {
        int before; // -1: no file yet
        mode_t umaskBits;
        int after;
    };
    const Row rows[] = {
        {0640, 022, 0640}, {0600, 022, 0600}, {0666, 022, 0666},
        {0755, 077, 0755}, {-1, 022, 0644},   {-1, 027, 0640},
    };
    TempFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.before) + " umask " + std::to_string(row.umaskBits));
        std::remove("graf.txt");
        if (row.before >= 0) {
            writeBytes("graf.txt", "old");
            ASSERT_EQ(chmod("graf.txt", (mode_t)row.before), 0);
        }
        mode_t kept = umask(row.umaskBits);
        WriteProblem result = writeText("graf.txt", "new");
        umask(kept);
        EXPECT_EQ(result, writeOk);
        struct stat info;
        ASSERT_EQ(stat("graf.txt", &info), 0);
        EXPECT_EQ(info.st_mode & 07777, (mode_t)row.after);
    }
}

namespace {

// Runs body in a child process and returns its exit code (-1 when it did not exit normally).
int inChild(const std::function<int()>& body)
{
    pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Two processes replace one file over and over with texts of their own while a third reads
// it: every read, and the end, finds one of the two texts whole, never a mix.
TEST(SafeWrite, TwoWritersAtOnceLeaveOneWholeFile)
{
    TempFolder folder;
    const std::string texts[2] = {std::string(150000, 'a') + "</html>",
                                  std::string(100000, 'b') + "</html>"};
    const int rounds = 60;
    writeBytes("pagina.html", texts[0]);
    pid_t writers[2];
    for (int w = 0; w < 2; w++) {
        writers[w] = fork();
        if (writers[w] == 0) {
            int failures = 0;
            for (int i = 0; i < rounds; i++)
                failures += writeText("pagina.html", texts[w]) != writeOk;
            _exit(failures == 0 ? 0 : 1);
        }
    }
    int reads = 0, mixed = 0;
    int statuses[2] = {0, 0};
    bool running[2] = {true, true};
    while (running[0] || running[1]) {
        std::string seen = readBytes("pagina.html");
        reads++;
        mixed += seen != texts[0] && seen != texts[1];
        for (int w = 0; w < 2; w++) {
            int status = 0;
            if (running[w] && waitpid(writers[w], &status, WNOHANG) == writers[w]) {
                running[w] = false;
                statuses[w] = status;
            }
        }
    }
    for (int status : statuses)
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    std::string last = readBytes("pagina.html");
    EXPECT_TRUE(last == texts[0] || last == texts[1]);
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
    EXPECT_EQ(folderNames(), std::set<std::string>{"pagina.html"});
}

// Ctrl+C, a closed terminal or a request to stop while the text is written: the process ends
// by the signal as it would have, and its temporary file goes with it; the previous file
// stays whole.
TEST(SafeWrite, StoppedWriterLeavesNoTemporaryFile)
{
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        TempFolder folder;
        writeBytes("pagina.html", "old text");
        pid_t child = fork();
        if (child == 0) {
            auto stopHalfWay = [](std::FILE* file, const void* context) {
                std::fputs("half", file);
                std::fflush(file);
                raise(*(const int*)context);
                return true;
            };
            writeFileSafely("pagina.html", stopHalfWay, &signalNumber);
            _exit(0); // not reached when the signal ends the process
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber);
        EXPECT_EQ(folderNames(), std::set<std::string>{"pagina.html"});
        EXPECT_EQ(readBytes("pagina.html"), "old text");
    }
}

// Past the file size limit a write raises SIGXFSZ, which by default ends the process at once.
// The writer reports the failure instead: the previous file stays whole, no temporary file
// is left.
TEST(SafeWrite, FileSizeLimitGivesAFailureNotADeadProcess)
{
    TempFolder folder;
    writeBytes("mare.txt", "old text");
    const std::string big(64 * 1024, 'x');
    int exitCode = inChild([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        return (int)writeText("mare.txt", big);
    });
    EXPECT_EQ(exitCode, (int)writeFailed);
    EXPECT_EQ(readBytes("mare.txt"), "old text");
    EXPECT_EQ(folderNames(), std::set<std::string>{"mare.txt"});
    // The signal's own disposition is given back afterwards.
    exitCode = inChild([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        writeText("mic.txt", "small");
        struct sigaction now = {};
        sigaction(SIGXFSZ, nullptr, &now);
        return now.sa_handler == SIG_DFL ? 0 : 1;
    });
    EXPECT_EQ(exitCode, 0);
}
#endif
