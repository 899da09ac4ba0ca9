/*
 * Drives the main window's commands with every message box answered OK, then checks the boxes
 * shown, the graph state and what is left to repaint. The cases cover the connectivity and
 * cost-total answers, ids that name no command, the refusal to read or overwrite the initial file
 * under any case of its name, a save-then-read round trip, failed reads and saves, the
 * 17-character cut of file names, and names with letters outside the ANSI code pages, which must
 * travel through the wide Windows functions.
 */
#include "win32/harness.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "graph/graph_state.h"
#include "support/graph_builder.h"
#include "ui/control_panel.h"
#include "ui/main_window.h"

namespace {

const char readCaption[] = "Citire fisier";
const char saveCaption[] = "Salvare graf";
const char notSaved[] = "Graful nu a fost salvat! Fisierul nu poate fi scris.";

std::wstring wideText(HWND control)
{
    wchar_t text[256] = {};
    // At most 255 UTF-16 units plus the terminator are read; longer text is cut.
    GetWindowTextW(control, text, 256);
    return text;
}

// The names in the current folder as Windows lists them.
std::set<std::wstring> folderNames()
{
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"*", &found);
    // An empty set is returned when the search cannot start.
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.insert(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// The bytes of the name a file has on the Unix side under Wine (wine_get_unix_file_name);
// "" on Windows, which has no such side.
std::string unixName(const wchar_t* name)
{
    typedef char*(CDECL * UnixFileName)(const wchar_t*);
    // Looked up at run time so the same test runs on Windows, where the lookup gives null.
    UnixFileName toUnix = (UnixFileName)(void*)GetProcAddress(GetModuleHandleA("kernel32"),
                                                                "wine_get_unix_file_name");
    if (toUnix == nullptr)
        return "";
    char* path = toUnix(name);
    // A null path gives "(none)", which cannot equal the name a test expects.
    std::string result = path != nullptr ? path : "(none)";
    HeapFree(GetProcessHeap(), 0, path);
    // Only the last path component is kept; with no '/', rfind gives npos and npos + 1 wraps to 0,
    // keeping the whole string.
    return result.substr(result.rfind('/') + 1);
}

const wchar_t romanianName[] = L"graf_\u0219\u021B.txt"; // graf_șț.txt

} // namespace

class CommandTest : public MainWindowTest {
protected:
    // One command with its boxes answered OK; the canvas starts with nothing to repaint.
    void run(int id)
    {
        // Pumping first and resetting the box log means seen() and pendingRepaint reflect this one
        // command alone.
        pumpMessages();
        boxes::reset();
        // Two OK answers are queued for the boxes the command may show.
        boxes::answer({IDOK, IDOK});
        command(window, id);
    }
};

TEST_F(CommandTest, ConexAndCostTotalAnswerWithoutChangingOrRepainting)
{
    struct Row {
        const char* name;
        void (*build)();
        int id;
        const char* text;
        const char* caption;
    };
    // Ids 1 and 2 are the connectivity and cost-total commands. Removing vertex 2 leaves one
    // present vertex, which counts as connected.
    const Row rows[] = {
        {"single present vertex", [] { makeGraph(2, {}); removeTestVertex(2); }, 1,
         "Graful este conex", "Verificare conexitate"},
        {"two vertices without an edge", [] { makeGraph(2, {}); }, 1, "Graful nu este conex",
         "Verificare conexitate"},
        {"4 + 6", [] { makeGraph(3, {{1, 2, 4}, {2, 3, 6}}); }, 2, "Costul total este 10",
         "Cost total"},
        {"no edges", [] { makeGraph(3, {}); }, 2, "Costul total este 0", "Cost total"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.build();
        // A full copy, so sameGraphBytes proves the answer wrote nothing, not even a mark.
        GraphState before = graph;
        run(row.id);
        expectBoxes({{row.text, row.caption, false}});
        // Emptiness is tested first so [0] is never read from an empty list; the box must offer OK
        // only.
        EXPECT_FALSE(boxes::seen().empty() || boxes::seen()[0].hasCancel);
        EXPECT_TRUE(sameGraphBytes(graph, before));
        EXPECT_EQ(pendingRepaint(window), "nothing");
    }
}

TEST_F(CommandTest, IdsOfNoCommandDoNothing)
{
    // None of these ids may show a box; run resets the log each time, so every id is judged alone.
    for (int id : {0, 3, 4, 7, 10, 100, 101, 108}) {
        run(id);
        EXPECT_TRUE(boxes::seen().empty()) << id;
    }
}

TEST_F(CommandTest, TheInitialFileCanBeNeitherReadNorOverwritten)
{
    // The initial file exists with content that must survive; each spelling of its name differs
    // only in case, which Windows names ignore.
    writeBytes("RuriDU.in", "2 0\n");
    for (const char* name : {"RURIDU.IN", "ruridu.in", "RuriDU.in"}) {
        SCOPED_TRACE(name);
        setText(fileNameBox, name);
        makeGraph(3, {{1, 2, 5}});
        run(idRead);
        expectBoxes({{"Fisierul a fost citit la executia aplicatiei", "Citire graf", false}});
        // Still 3 vertices: the file's 2-vertex content was not loaded.
        EXPECT_EQ(graph.vertexCount, 3);
        EXPECT_EQ(pendingRepaint(window), "nothing");
        run(idSave);
        expectBoxes({{"Alegeti un nume diferit de fisierul initial!", saveCaption, false}});
        EXPECT_EQ(readBytes("RuriDU.in"), "2 0\n");
    }
}

TEST_F(CommandTest, SaveThenReadTheSameNameReproducesTheGraph)
{
    // 999 is the largest cost three digits hold, and x = 755 is the canvas's right edge, so the
    // save must carry the extremes.
    makeGraph(5, {{1, 2, 9}, {2, 5, 3}, {1, 4, 999}});
    removeTestVertex(3);
    placeVertex(5, 755, 600);
    GraphState saved = graph;
    setText(fileNameBox, "graf salvat.txt");
    run(idSave);
    expectBoxes({{"Graful a fost salvat in fisier", saveCaption, false}});
    EXPECT_EQ(pendingRepaint(window), "nothing");

    // The graph is replaced and a move is started with vertex 1 chosen: the read must clear the
    // choice but keep the action.
    makeGraph(2, {{1, 2, 1}});
    selectedVertex = 1;
    chooseAction(window, idMoveVertex);
    run(idRead);
    EXPECT_TRUE(boxes::seen().empty());
    EXPECT_TRUE(sameSavedGraph(graph, saved));
    EXPECT_EQ(selectedVertex, 0);
    EXPECT_EQ(pendingRepaint(window), canvasRepaint(window));
    // The chosen action and its prompt stay.
    EXPECT_EQ(checkedActionMode(actionGroup), 4);
    EXPECT_EQ(statusText(1), " Selectati varful pe care doriti sa-l deplasati ");
}

TEST_F(CommandTest, OnlyTheFirstSeventeenCharactersNameTheFile)
{
    makeGraph(1, {});
    // 26 letters; only a to q, 17 of them, name the saved file.
    setText(fileNameBox, "abcdefghijklmnopqrstuvwxyz");
    run(idSave);
    expectBoxes({{"Graful a fost salvat in fisier", saveCaption, false}});
    EXPECT_TRUE(std::filesystem::exists("abcdefghijklmnopq"));
    EXPECT_FALSE(std::filesystem::exists("abcdefghijklmnopqr"));
    // "RuriDU.in" behind a longer name is not the initial file, once cut to 17 characters
    // it still is not.
    setText(fileNameBox, "xxxxxxxxRuriDU.in!");
    run(idSave);
    expectBoxes({{"Graful a fost salvat in fisier", saveCaption, false}});
    EXPECT_TRUE(std::filesystem::exists("xxxxxxxxRuriDU.in"));
}

TEST_F(CommandTest, ReadingAMissingOrMalformedFileChangesNothing)
{
    // Three vertices and one edge whose ends are both vertex 1.
    writeBytes("rau.txt", "3 1\n1 1 5\n");
    struct Row {
        const char* name;
        const char* text;
    };
    const Row rows[] = {
        {"nu-exista.txt", "Acest fisier nu exista!"},
        {"", "Acest fisier nu exista!"},
        {"rau.txt", "O muchie uneste un varf cu el insusi!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        makeGraph(3, {{1, 2, 5}});
        // A chosen vertex must stay chosen through a failed read.
        selectedVertex = 2;
        GraphState before = graph;
        setText(fileNameBox, row.name);
        run(idRead);
        expectBoxes({{row.text, readCaption, false}});
        EXPECT_TRUE(sameGraphBytes(graph, before));
        EXPECT_EQ(selectedVertex, 2);
        EXPECT_EQ(pendingRepaint(window), canvasRepaint(window)); // repainted, unchanged
    }
}

TEST_F(CommandTest, FailedSaveIsReportedAndKeepsThePreviousFile)
{
    std::filesystem::create_directory("dosar");
    writeBytes("vechi.txt", "old");
    // Removing owner_write makes vechi.txt read-only.
    std::filesystem::permissions("vechi.txt", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    makeGraph(2, {{1, 2, 3}});
    // Each name fails another way: a folder that does not exist, a name that is a folder, an empty
    // name and a read-only file.
    for (const char* name : {"lipsa/graf.txt", "dosar", "", "vechi.txt"}) {
        SCOPED_TRACE(name);
        setText(fileNameBox, name);
        run(idSave);
        expectBoxes({{notSaved, saveCaption, false}});
    }
    // Held open by another program without sharing.
    writeBytes("deschis.txt", "old");
    // Share mode 0 denies any other open while held stays open, so the save cannot write the file.
    HANDLE held = CreateFileA("deschis.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    setText(fileNameBox, "deschis.txt");
    GraphState before = graph;
    run(idSave);
    // Closed before readBytes, which could not open the file while this handle denies sharing.
    CloseHandle(held);
    expectBoxes({{notSaved, saveCaption, false}});
    EXPECT_TRUE(sameGraphBytes(graph, before));
    EXPECT_EQ(readBytes("vechi.txt"), "old");
    EXPECT_EQ(readBytes("deschis.txt"), "old");
    // A save aimed at the folder dosar must not have created anything inside it.
    EXPECT_TRUE(std::filesystem::is_empty("dosar"));
}

// Names with ș and ț (comma below, in no ANSI code page): the box is read with the wide
// function, the name kept in UTF-8, the file opened and replaced through the wide functions.
TEST_F(CommandTest, NameWithRomanianLettersIsSavedAndReadBackUnderThatName)
{
    makeGraph(4, {{1, 2, 7}, {2, 4, 3}});
    removeTestVertex(3);
    GraphState saved = graph;
    // The UTF-16 text goes straight into the box, with no pass through an ANSI code page.
    SetWindowTextW(fileNameBox, romanianName);
    run(idSave);
    expectBoxes({{"Graful a fost salvat in fisier", saveCaption, false}});
    // Exactly this one name is in the folder; a name mangled through a code page would show as a
    // different entry.
    EXPECT_EQ(folderNames(), std::set<std::wstring>{romanianName});
    std::string onDisk = unixName(romanianName);
    if (!onDisk.empty()) { // under Wine: the Unix name is the name's UTF-8
        EXPECT_EQ(onDisk, "graf_\xC8\x99\xC8\x9B.txt");
    }

    // No name is set, so the read uses the name still in the box from the save.
    makeGraph(2, {{1, 2, 1}});
    run(idRead);
    EXPECT_TRUE(boxes::seen().empty());
    EXPECT_TRUE(sameSavedGraph(graph, saved));

    // A file the user sees in the folder under such a name, written by another program.
    std::FILE* file = _wfopen(L"\u021Barc.txt", L"wb");
    ASSERT_NE(file, nullptr);
    std::fputs("3 1\r\n1 3 8\r\n", file);
    std::fclose(file);
    SetWindowTextW(fileNameBox, L"\u021Barc.txt");
    run(idRead);
    EXPECT_TRUE(boxes::seen().empty());
    // 3 vertices and edge 1-3 of cost 8, as written.
    EXPECT_EQ(graph.vertexCount, 3);
    EXPECT_EQ(graph.cost[1][3], 8);
}

// The limit of 17 counts characters, not bytes of UTF-8 or units of UTF-16.
TEST_F(CommandTest, SeventeenCharactersCountedAsCharacters)
{
    struct Row {
        const wchar_t* typed;
        const wchar_t* file;
    };
    // Each row pairs the typed text with the name expected on disk. In the last row 20 characters
    // become ab, a tree and cdefghijklmnop, 17 characters in 18 UTF-16 units; a cut by units would
    // have lost the p.
    const Row rows[] = {
        {L"\u0219\u021B\u0219\u021B\u0219\u021B\u0219\u021B\u0219\u021B\u0219\u021B\u0219"
         L"\u021B\u0219\u021B\u0219\u021B",
         L"\u0219\u021B\u0219\u021B\u0219\u021B\u0219\u021B\u0219\u021B\u0219\u021B\u0219"
         L"\u021B\u0219\u021B\u0219"},
        {L"graf_\u0219\u021Bara_vechilor.txt", L"graf_\u0219\u021Bara_vechil"},
        // Outside the Basic Multilingual Plane a character takes two UTF-16 units.
        {L"\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333"
         L"\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333"
         L"\U0001F333\U0001F333",
         L"\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333"
         L"\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333\U0001F333"
         L"\U0001F333"},
        {L"ab\U0001F333cdefghijklmnopqrs", L"ab\U0001F333cdefghijklmnop"},
    };
    makeGraph(1, {});
    for (const Row& row : rows) {
        // wcslen counts UTF-16 units: 17, 17, 34 and 18 for the four rows.
        SCOPED_TRACE(std::to_string(wcslen(row.file)) + " UTF-16 units");
        SetWindowTextW(fileNameBox, row.typed);
        run(idSave);
        expectBoxes({{"Graful a fost salvat in fisier", saveCaption, false}});
        EXPECT_EQ(folderNames(), std::set<std::wstring>{row.file});
        // Deleted so the next row's folder check sees only its own file.
        DeleteFileW(row.file);
    }
}

// What the user types reaches the box through the program's own message loop unchanged:
// taken with GetMessageA, a ș would arrive as "?".
TEST_F(CommandTest, TypedRomanianLettersReachTheFileNameBox)
{
    SetWindowTextW(fileNameBox, L"");
    for (wchar_t c : std::wstring(L"\u0219\u021B.in"))
        PostMessageW(fileNameBox, WM_CHAR, c, 1);
    // WM_QUIT is retrieved only once the queue holds nothing else, so every posted character is
    // dispatched before the loop returns 0.
    PostQuitMessage(0);
    EXPECT_EQ(runMessageLoop(), 0);
    EXPECT_EQ(wideText(fileNameBox), L"\u0219\u021B.in");
}
