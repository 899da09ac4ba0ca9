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
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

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
