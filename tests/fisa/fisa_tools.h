// What the tests of grafuri-fisa share: running the real program and the real tools on files
// in the current folder, and reading the pictures they make.
#pragma once

#include <string>
#include <vector>

struct ToolRun {
    int exitCode;
    std::string out; // standard output
    std::string err; // standard error
};

// Runs a shell command line in the current folder with its output captured.
ToolRun runCommand(const std::string& command);

// Runs the built grafuri-fisa; the arguments are quoted one by one.
ToolRun runFisa(const std::vector<std::string>& arguments);

// Prints a page of the current folder to PDF as `chromium --headless --print-to-pdf` does,
// without the browser's own header and footer lines unless asked (the guide tells teachers to
// print without them). Every page of a test program goes to the same browser
// (print_pages.js), started at the first page. Returns "" or what went wrong.
std::string printPage(const std::string& page, const std::string& pdf, bool browserHeader = false);

// A word the shell passes on unchanged.
std::string quoted(const std::string& word);

// A binary PPM picture (P6, 8 bits per channel), as pdftoppm writes it.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

struct Colour {
    int r, g, b;
};

Picture readPpm(const std::string& name);
Colour pixelAt(const Picture& picture, int x, int y);

// How many times part occurs in text, overlapping occurrences included.
int countOf(const std::string& text, const std::string& part);

// The text of the first <svg> element after the first occurrence of marker in the page.
std::string svgAfter(const std::string& page, const std::string& marker);

// Where the program's example graphs and the golden pages are.
std::string examplePath(const std::string& name);
std::string goldenPath(const std::string& name);
