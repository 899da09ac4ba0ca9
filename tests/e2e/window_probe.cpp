// Helper of the end-to-end test and of scripts/screenshots, run under Wine beside grafuri.exe:
//   window_probe wait   waits until the main window is shown and painted (exit 0), or 30 s (1)
//   window_probe close  sends the main window WM_CLOSE (exit 0), or finds none (1)
//   window_probe origin prints where the main window's client area starts on the screen, "x y"
//   window_probe version FILE   prints the version resource of a program: its language and
//                               code page, then one "Name=value" line per string shown
#include <windows.h>

#include <cstdio>
#include <cstring>

static HWND findMainWindow()
{
    return FindWindowA("VexlaneWindowsApp", "Grafuri neorientate ponderate");
}

static int waitForPaintedWindow()
{
    for (int tries = 0; tries < 300; tries++) {
        HWND window = findMainWindow();
        if (window != nullptr && IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE))
            return 0;
        Sleep(100);
    }
    std::fprintf(stderr, "window_probe: no painted main window after 30 s\n");
    return 1;
}

// What Windows shows in a program's file properties, read with the version API.
static int printVersion(const char* file)
{
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(file, &ignored);
    static char data[65536];
    if (size == 0 || size > sizeof data || !GetFileVersionInfoA(file, 0, size, data)) {
        std::fprintf(stderr, "window_probe: %s has no version resource\n", file);
        return 1;
    }
    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data, "\\VarFileInfo\\Translation", (void**)&translation, &length) ||
        length < sizeof *translation)
        return 1;
    std::printf("Translation=%04x %u\n", translation->language, translation->codePage);
    const char* names[] = {"ProductName", "ProductVersion", "FileDescription", "FileVersion"};
    for (const char* name : names) {
        char path[128];
        std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", translation->language,
                      translation->codePage, name);
        char* value = nullptr;
        if (VerQueryValueA(data, path, (void**)&value, &length))
            std::printf("%s=%s\n", name, value);
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "wait") == 0)
        return waitForPaintedWindow();
    if (argc == 2 && std::strcmp(argv[1], "close") == 0) {
        HWND window = findMainWindow();
        if (window == nullptr)
            return 1;
        PostMessageA(window, WM_CLOSE, 0, 0);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "origin") == 0) {
        POINT origin = {0, 0};
        HWND window = findMainWindow();
        if (window == nullptr || !ClientToScreen(window, &origin))
            return 1;
        std::printf("%ld %ld\n", origin.x, origin.y);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "version") == 0)
        return printVersion(argv[2]);
    std::fprintf(stderr, "usage: window_probe wait|close|origin|version FILE\n");
    return 2;
}
