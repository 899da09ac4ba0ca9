/*
 * Test helpers that run the built program and outside tools and read back what they produce.
 * runCommand runs a shell line with its output sent to two files in the current folder, then reads
 * those files and deletes them; runFisa builds that line from single-quoted arguments. printPage
 * starts one node process on its first call, with a pipe each way, and sends it one tab-separated
 * request line per page, reading back one answer line; the process is closed when the program
 * exits. readPpm and pixelAt read and index P6 pictures, and the rest search page text or build
 * source-tree paths.
 */
#include "fisa/fisa_tools.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

ToolRun runCommand(const std::string& command)
{
    // Input comes from /dev/null, so a tool that reads standard input sees its end at once instead
    // of waiting; a run ended by a signal gets exit code -1.
    int status = std::system((command + " >tool-out.txt 2>tool-err.txt </dev/null").c_str());
    ToolRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readBytes("tool-out.txt");
    run.err = readBytes("tool-err.txt");
    std::remove("tool-out.txt");
    std::remove("tool-err.txt");
    return run;
}

namespace {

// The printing browser: its process and the two ends of its pipes.
pid_t printer = -1;
std::FILE* toPrinter = nullptr;
std::FILE* fromPrinter = nullptr;

// Ends the browser with the test program: the end of its input closes it.
void stopPrinter()
{
    std::fclose(toPrinter);
    std::fclose(fromPrinter);
    waitpid(printer, nullptr, 0);
}

bool startPrinter()
{
    std::string source = GRAFURI_SOURCE_DIR;
    std::FILE* deps = popen(("'" + source + "/scripts/node-deps.sh'").c_str(), "r");
    if (deps == nullptr)
        return false;
    char modules[4096] = {};
    bool found = std::fgets(modules, sizeof modules, deps) != nullptr;
    if (pclose(deps) != 0 || !found)
        return false;
    std::string modulesPath(modules);
    // The script prints the modules folder on its first line; its newline is stripped before it
    // becomes NODE_PATH.
    modulesPath.erase(modulesPath.find_last_not_of('\n') + 1);
    int requests[2], answers[2];
    // Close-on-exec keeps these ends out of the children of later system and popen calls; dup2 in
    // the child makes descriptors 0 and 1 without that flag, so node still gets them.
    if (pipe2(requests, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0)
        return false;
    printer = fork();
    if (printer < 0)
        return false;
    if (printer == 0) {
        dup2(requests[0], 0);
        dup2(answers[1], 1);
        close(requests[1]);
        close(answers[0]);
        setenv("NODE_PATH", modulesPath.c_str(), 1);
        std::string script = source + "/tests/fisa/print_pages.js";
        execlp("node", "node", script.c_str(), (char*)nullptr);
        // Status 127 is the shell's "not found"; _exit leaves the parent's atexit handlers and
        // stdio buffers alone.
        _exit(127);
    }
    // The parent drops the child's ends, so fgets on fromPrinter sees end of file if node dies.
    close(requests[0]);
    close(answers[1]);
    toPrinter = fdopen(requests[1], "w");
    fromPrinter = fdopen(answers[0], "r");
    // stopPrinter closes toPrinter, which gives node the end of its input, and then waits for the
    // process.
    std::atexit(stopPrinter);
    return true;
}

} // namespace

std::string printPage(const std::string& page, const std::string& pdf, bool browserHeader)
{
    if (printer < 0 && !startPrinter())
        return "the printing browser did not start";
    // The node process keeps the folder it started in, so relative paths would be read against
    // that folder, not the caller's current one.
    std::string absolutePage = std::filesystem::absolute(page).string();
    std::string absolutePdf = std::filesystem::absolute(pdf).string();
    std::fprintf(toPrinter, "%d\t%s\t%s\n", browserHeader ? 1 : 0, absolutePage.c_str(),
                 absolutePdf.c_str());
    std::fflush(toPrinter);
    char answer[4096] = {};
    if (std::fgets(answer, sizeof answer, fromPrinter) == nullptr)
        return "the printing browser stopped";
    std::string text(answer);
    text.erase(text.find_last_not_of('\n') + 1);
    return text == "ok" ? "" : text;
}

std::string quoted(const std::string& word)
{
    std::string result = "'";
    for (char c : word)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

ToolRun runFisa(const std::vector<std::string>& arguments)
{
    std::string command = quoted(GRAFURI_FISA_EXE);
    for (const std::string& word : arguments)
        command += " " + quoted(word);
    return runCommand(command);
}

Picture readPpm(const std::string& name)
{
    Picture picture;
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr)
        return picture;
    int maxValue = 0;
    // The fgetc consumes the single whitespace byte between the header and the pixel bytes.
    if (std::fscanf(file, "P6 %d %d %d", &picture.width, &picture.height, &maxValue) == 3 &&
        maxValue == 255 && std::fgetc(file) != EOF) {
        picture.rgb.resize((size_t)picture.width * picture.height * 3);
        if (std::fread(picture.rgb.data(), 1, picture.rgb.size(), file) != picture.rgb.size())
            picture = Picture();
    }
    std::fclose(file);
    return picture;
}

Colour pixelAt(const Picture& picture, int x, int y)
{
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return {-1, -1, -1};
    // Rows are stored one after another, 3 bytes per pixel: (2, 1) in a width of 10 starts at (10
    // + 2) * 3 = 36.
    size_t at = ((size_t)y * picture.width + x) * 3;
    return {picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]};
}

int countOf(const std::string& text, const std::string& part)
{
    int found = 0;
    // Searching again from at + 1 counts overlapping matches: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        found++;
    return found;
}

std::string svgAfter(const std::string& page, const std::string& marker)
{
    size_t at = page.find(marker);
    if (at == std::string::npos)
        return "";
    size_t start = page.find("<svg", at);
    size_t end = page.find("</svg>", start);
    if (start == std::string::npos || end == std::string::npos)
        return "";
    // The + 6 keeps the closing "</svg>" tag.
    return page.substr(start, end + 6 - start);
}

std::string examplePath(const std::string& name)
{
    return std::string(GRAFURI_SOURCE_DIR) + "/examples/" + name;
}

std::string goldenPath(const std::string& name)
{
    return std::string(GRAFURI_SOURCE_DIR) + "/tests/data/fisa/" + name;
}
