#include "fisa/fisa_tools.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

#include "support/temp_folder.h"

ToolRun runCommand(const std::string& command)
{
    int status = std::system((command + " >tool-out.txt 2>tool-err.txt </dev/null").c_str());
    ToolRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readBytes("tool-out.txt");
    run.err = readBytes("tool-err.txt");
    std::remove("tool-out.txt");
    std::remove("tool-err.txt");
    return run;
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
    size_t at = ((size_t)y * picture.width + x) * 3;
    return {picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]};
}

int countOf(const std::string& text, const std::string& part)
{
    int found = 0;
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
