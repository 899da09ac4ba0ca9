// Files named in UTF-8: opened under the name the user sees (on Windows through the wide
// functions), and what a name is, which grafuri-fisa tells the user of a refused graph file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "files/file_names.h"
#include "support/temp_folder.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32
// A Unix socket bound to the name: what a program may leave behind in a folder.
void makeSocket(const char* name)
{
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", name);
    ASSERT_EQ(bind(fd, (sockaddr*)&address, sizeof address), 0);
    close(fd);
}
#endif

const char romanianName[] = "graf_\xC8\x99\xC8\x9B.txt"; // graf_șț.txt in UTF-8

} // namespace

TEST(FileNames, OpenFileReachesANameWithRomanianLetters)
{
    TempFolder folder;
    // Made through the file system library, which takes the name as UTF-8 on every system.
    { std::ofstream(fs::u8path(romanianName)) << "3 0"; }
    std::FILE* file = openFile(romanianName, "r");
    ASSERT_NE(file, nullptr);
    char text[8] = {};
    EXPECT_EQ(std::fread(text, 1, sizeof text - 1, file), 3u);
    std::fclose(file);
    EXPECT_EQ(std::string(text), "3 0");

    file = openFile("graf_\xC8\x99\xC8\x9B-nou.txt", "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_TRUE(fs::exists(fs::u8path("graf_\xC8\x99\xC8\x9B-nou.txt")));

    EXPECT_EQ(openFile("lipsa.txt", "r"), nullptr);
}

TEST(FileNames, KindOfEachName)
{
    struct Row {
        const char* name;
        std::function<void()> setUp;
        const char* fileName;
        NameKind expected;
    };
    const Row rows[] = {
        {"nothing", [] {}, "lipsa.txt", nameMissing},
        {"no such folder", [] {}, "lipsa/graf.txt", nameMissing},
        {"a file", [] { writeBytes("graf.txt", "3 0"); }, "graf.txt", nameReadableFile},
        {"a file named with Romanian letters",
         [] { std::ofstream(fs::u8path(romanianName)) << "3 0"; }, romanianName,
         nameReadableFile},
        {"a folder", [] { fs::create_directory("dosar"); }, "dosar", nameFolder},
#ifndef _WIN32
        {"a link to a file",
         [] {
             writeBytes("graf.txt", "3 0");
             fs::create_symlink("graf.txt", "legatura");
         },
         "legatura", nameReadableFile},
        {"a link to a folder",
         [] {
             fs::create_directory("dosar");
             fs::create_directory_symlink("dosar", "legatura");
         },
         "legatura", nameFolder},
        {"a link to nothing", [] { fs::create_symlink("lipsa.txt", "legatura"); }, "legatura",
         nameMissing},
        {"a named pipe", [] { mkfifo("teava", 0644); }, "teava", nameOther},
        {"a socket", [] { makeSocket("priza"); }, "priza", nameOther},
        {"a device", [] {}, "/dev/null", nameOther},
#endif
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        row.setUp();
        EXPECT_EQ(nameKind(row.fileName), row.expected);
    }
}

#ifndef _WIN32
// Reading opens regular files only, and never waits: a named pipe with no writer would block
// an ordinary open for ever (the test's time limit would end it).
TEST(FileNames, ReadingOpensOnlyRegularFilesWithoutWaiting)
{
    TempFolder folder;
    ASSERT_EQ(mkfifo("teava", 0644), 0);
    makeSocket("priza");
    writeBytes("graf.txt", "3 0");
    for (const char* name : {"teava", "priza", "/dev/null", "."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(openFile(name, "r"), nullptr);
        EXPECT_EQ(openFile(name, "rb"), nullptr);
    }
    std::FILE* file = openFile("graf.txt", "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fgetc(file), '3') << "an ordinary file reads as ever";
    std::fclose(file);
}

// What the class sets' folders rely on: a link to nothing is a taken name, and removing a
// folder or a file never removes anything else.
TEST(FileNames, TakenNamesAndRemovalsOfOneKindOnly)
{
    TempFolder folder;
    fs::create_directory("dosar");
    writeBytes("graf.txt", "3 0");
    fs::create_symlink("lipsa", "legatura");
    fs::create_directory_symlink("dosar", "spre-dosar");
    EXPECT_TRUE(nameTaken("legatura"));
    EXPECT_FALSE(nameTaken("lipsa"));
    EXPECT_FALSE(removeFolder("legatura"));
    EXPECT_FALSE(removeFolder("spre-dosar"));
    EXPECT_FALSE(removeFolder("graf.txt"));
    EXPECT_FALSE(removeFile("dosar"));
    EXPECT_TRUE(fs::is_symlink("legatura") && fs::is_symlink("spre-dosar"));
    EXPECT_TRUE(fs::is_directory("dosar") && fs::exists("graf.txt"));
    EXPECT_TRUE(removeFolder("dosar"));
    EXPECT_TRUE(removeFile("graf.txt"));
}
#endif
