// grafuri-fisa as a user runs it: the real program on real files in a fresh folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "fisa/fisa_tools.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The usage of every command, then the bounds of their values.
const char usageText[] =
    "Utilizare: grafuri-fisa [--barem | --elev] [--start K] [--prim-varf P] [--sectiuni L]"
    " [--de-la X --la Y] [--varf V] [--radacina R] [--desen D] GRAF [FISA.html]\n"
    "           grafuri-fisa --json [--start K] [--prim-varf P] [--de-la X --la Y] [--varf V]"
    " [--radacina R] GRAF\n"
    "           grafuri-fisa --clasa N [--tip T] [--varfuri A-B] [--muchii M] [--samanta S]"
    " [--prim-varf P] [--sectiuni L] [--desen D] FOLDER\n"
    "           grafuri-fisa --verifica SARCINA GRAF|FOLDER\n"
    "           grafuri-fisa --grila [--itemi K1,K2,...] [--clasa N] [--samanta S] [--puncte P]"
    " [--oficiu O] [--timp T] FOLDER\n"
    "           grafuri-fisa --antrenament [--itemi K1,K2,...] [--teste N] [--samanta S]"
    " PAGINA.html\n"
    "  K: varful din care pornesc parcurgerile, de la 1 la 99 (implicit cel mai mic varf)\n"
    "  P: varful din care porneste algoritmul lui Prim, de la 1 la 99 (implicit de la muchia de"
    " cost minim, ca programul)\n"
    "  L: sectiunile fiselor, despartite prin virgule, din grade,reprezentare,conexitate,"
    "parcurgeri,cicluri,kruskal,prim (implicit toate)\n"
    "  GRAF: un fisier salvat de grafuri sau o descriere scrisa ca la examen, care incepe cu"
    " neorientat N, orientat N sau arbore N\n"
    "  X, Y: intre ce varfuri se cere un drum, intr-un graf orientat (implicit le alege fisa)\n"
    "  V, R: varful despre care se intreaba si noua radacina, intr-un arbore (implicit le alege"
    " fisa)\n"
    "  D: da sau nu, daca fisa de lucru arata desenul grafului (implicit da; pentru un arbore"
    " nu: se da vectorul de tati, iar elevul il deseneaza)\n"
    "  T: orientat (grafuri orientate), arbore (arbori cu radacina) sau neorientat (implicit:"
    " grafuri neorientate cu costuri)\n"
    "  N: variante, de la 1 la 60; A-B: varfurile grafurilor, de la 5 la 12 (de la 7 pentru 4"
    " variante sau mai multe; implicit 6-9), sau un singur numar; toate variantele au acelasi"
    " numar de varfuri\n"
    "  M: muchiile fiecarui graf, de la 7 la 23 (implicit alese o data pentru tot setul)\n"
    "  S: samanta, de la 0 la 4294967295 (implicit din ceas); aceeasi samanta da din nou "
    "aceleasi fise\n"
    "  --grila: K1,K2,...: itemii testului, dintre muchii_graf_complet, numar_grafuri, "
    "grafuri_partiale, subgrafuri, componente_maxim, izolate_maxim, muchii_minim_conex, "
    "muchii_maxim_componente, muchii_padure, muchii_de_eliminat_arbore, "
    "noduri_muchii_arbore, triunghiuri_complet, cicluri_hamiltoniene_complet, "
    "arce_maxim_fara_circuite, muchii_eliminate_complet, muchii_minim_eulerian, "
    "noduri_maxim_paritate, muchii_bipartit_complet, graf_regulat, noduri_minim, "
    "noduri_maxim_grad, grade_arbore, valori_matrice_neorientat, noduri_minim_nivel, "
    "secventa_grade, "
    "muchii_din_grade, grad_varf, varfuri_terminale, "
    "numar_componente, muchii_pentru_conex, lant_minim, numar_triunghiuri, "
    "muchii_pentru_eulerian, muchii_de_eliminat_componente, afirmatie_adevarata, "
    "numar_cicluri_elementare, cicluri_dupa_adaugare, lant_sau_ciclu, "
    "parcurgere_bf, parcurgere_df, frunze, inaltime, radacina, varf_cei_mai_multi_fii, "
    "noduri_pe_nivel, frati, descendenti, lant_in_arbore, lant_maxim, lanturi_intre_frunze, "
    "vector_tati_valid, vector_tati_proprietate, arbore_din_matrice, "
    "vector_tati_necunoscute, "
    "grad_interior, grad_exterior, componente_tare_conexe, valori_matrice, drum_maxim, "
    "exterior_mai_mare, interior_la_exterior_maxim, matrice_simetrica, arce_pentru_componente; "
    "parametrii intre paranteze drepte, de exemplu componente_maxim[n=20;m=12] (implicit cinci "
    "itemi: numarare, grade, un graf, o parcurgere, un arbore sau un graf orientat), cel mult "
    "20; N: teste, de la 1 la 60; P: punctele fiecarui item, de la 1 la 100 (implicit 4), O: "
    "punctele din oficiu (implicit niciunul), T: timpul de lucru, in minute\n"
    "  --antrenament: o pagina pentru elevi, cu N teste grila (de la 1 la 60, implicit 30) ca ale"
    " comenzii --grila --clasa N, cu aceiasi itemi si aceeasi samanta; fiecare raspuns este"
    " corectat si explicat pe loc\n";
const char notWritten[] = "Fisa nu a fost scrisa! Fisierul nu poate fi scris.";
const char notAFile[] = "Fisa nu a fost scrisa! Acesta nu este un fisier.";
const char answerText[] = "Costul total al A.P.M. este";
const char workedExample[] = "4 5\n1 2 2\n1 3 2\n1 4 5\n2 3 1\n3 4 2\n";

// Every file below the current folder, folders included, by relative name.
std::set<std::string> folderContents()
{
    std::set<std::string> names;
    for (auto& entry : fs::recursive_directory_iterator("."))
        names.insert(fs::relative(entry.path(), ".").generic_string());
    return names;
}

} // namespace

TEST(FisaCommandLine, WritesTheSheetsWhereAskedAndPrintsTheirPaths)
{
    struct Page {
        std::string name;
        bool answers;
    };
    struct Row {
        std::vector<std::string> arguments;
        std::vector<Page> pages; // in the order printed
    };
    const Row rows[] = {
        {{"graf.txt"}, {{"graf-barem.html", true}, {"graf-elev.html", false}}},
        {{"--elev", "graf.txt"}, {{"graf-elev.html", false}}},
        {{"graf.txt", "--barem"}, {{"graf-barem.html", true}}},
        {{"--barem", "graf.txt", "--elev"}, {{"graf-barem.html", true}, {"graf-elev.html", false}}},
        {{"graf.txt", "alta.html"}, {{"alta.html", true}}},
        {{"graf.txt", "alta.html", "--elev"}, {{"alta.html", false}}},
        {{"--start", "3", "graf.txt"}, {{"graf-barem.html", true}, {"graf-elev.html", false}}},
        {{"graf.in.txt"}, {{"graf.in-barem.html", true}, {"graf.in-elev.html", false}}},
        // A dot in a folder is no extension, nor is a dot that starts the name.
        {{"dosar.v2/graf"}, {{"dosar.v2/graf-barem.html", true}, {"dosar.v2/graf-elev.html", false}}},
        {{".graf"}, {{".graf-barem.html", true}, {".graf-elev.html", false}}},
        // The page's temporary file was once "<page>.salvare~": a graph file of that name
        // became the page.
        {{"p.html.salvare~", "p.html"}, {{"p.html", true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments[0] + " -> " + row.pages[0].name);
        TempFolder folder;
        fs::create_directory("dosar.v2");
        for (const char* name : {"graf.txt", "graf.in.txt", "dosar.v2/graf", ".graf",
                                 "p.html.salvare~"})
            writeBytes(name, workedExample);
        std::set<std::string> expected = folderContents();
        std::string printed;
        for (const Page& page : row.pages) {
            expected.insert(page.name);
            printed += page.name + "\n";
        }

        ToolRun run = runFisa(row.arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, printed);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(folderContents(), expected); // the pages and nothing else, no temporary file
        for (const Page& page : row.pages) {
            std::string text = readBytes(page.name);
            EXPECT_EQ(countOf(text, answerText), page.answers ? 2 : 0) << page.name;
            EXPECT_EQ(countOf(text, "class=\"raspuns\"") > 0, page.answers) << page.name;
            EXPECT_EQ(countOf(text, "</html>"), 1);
        }
        for (const char* name : {"graf.txt", "graf.in.txt", "dosar.v2/graf", ".graf",
                                 "p.html.salvare~"})
            EXPECT_EQ(readBytes(name), workedExample) << name << ": a graph file untouched";
    }
}

// What was wrong comes first, then the usage; no words at all get the usage alone.
TEST(FisaCommandLine, WrongUsageSaysWhyThenGivesTheUsageExitTwoAndWritesNothing)
{
    struct Row {
        std::vector<std::string> arguments;
        std::string reason;
    };
    const std::string startBounds = ": trebuie un numar intreg de la 1 la 99";
    const Row rows[] = {
        {{}, ""},
        {{"--elev"}, "lipseste fisierul grafului"},
        {{"graf.txt", "a.html", "b.html"}, "\"b.html\" este in plus"},
        {{"--raspunsuri", "graf.txt"}, "optiunea --raspunsuri nu este cunoscuta aici"},
        {{""}, "un nume de fisier nu poate fi gol"},
        {{"--barem", "--elev", "graf.txt", "a.html"},
         "o singura fisa se scrie intr-un fisier cu nume dat: --barem sau --elev"},
        {{"--json", "graf.txt", "a.html"}, "--json scrie pe iesirea standard: \"a.html\" este in plus"},
        {{"--json", "--elev", "graf.txt"}, "--json scrie raspunsurile, nu fise: fara --barem si --elev"},
        {{"--start", "0", "graf.txt"}, "--start \"0\"" + startBounds},
        {{"--start", "x", "graf.txt"}, "--start \"x\"" + startBounds},
        {{"graf.txt", "--start"}, "dupa --start trebuie un numar de la 1 la 99"},
        {{"--start", "1000000", "graf.txt"}, "--start \"1000000\"" + startBounds},
        {{"--start", "100", "graf.txt"}, "--start \"100\"" + startBounds},
        {{"--json", "--clasa", "3", "graf.txt"}, "--json si --clasa sunt comenzi diferite; alegeti una"},
        {{"--grila", "--json", "teste"}, "--grila si --json sunt comenzi diferite; alegeti una"},
        // Every command refuses an option given twice, naming it.
        {{"--start", "2", "--start", "3", "graf.txt"}, "optiunea --start apare de doua ori"},
        {{"--elev", "graf.txt", "--elev"}, "optiunea --elev apare de doua ori"},
        {{"--json", "--varf", "2", "--varf", "2", "graf.txt"}, "optiunea --varf apare de doua ori"},
        {{"--grila", "--samanta", "1", "--samanta", "2", "teste"}, "optiunea --samanta apare de doua ori"},
        {{"--clasa", "3", "--grila", "--clasa", "4", "teste"}, "optiunea --clasa apare de doua ori"},
        {{"--grila", "--grila", "teste"}, "optiunea --grila apare de doua ori"},
        {{"--verifica", "--verifica", "s.txt", "graf.txt"}, "optiunea --verifica apare de doua ori"},
        {{"--verifica", "--start", "2", "s.txt", "graf.txt"},
         "optiunea --start nu este cunoscuta pentru --verifica"},
        {{"--antrenament"}, "lipseste numele paginii (de exemplu antrenament.html)"},
        {{"--antrenament", "a.html", "b.html"},
         "\"b.html\" este in plus: antrenamentul se scrie intr-o singura pagina"},
        {{"--antrenament", "--teste", "0", "a.html"},
         "--teste \"0\": trebuie un numar intreg de la 1 la 60"},
        {{"--antrenament", "--teste", "61", "a.html"},
         "--teste \"61\": trebuie un numar intreg de la 1 la 60"},
        {{"--antrenament", "--itemi", "frunze,nimic", "a.html"},
         "--itemi: itemul \"nimic\" nu este cunoscut"},
        {{"--antrenament", "--clasa", "3", "a.html"},
         "--antrenament si --clasa sunt comenzi diferite; alegeti una"},
        {{"--antrenament", "--puncte", "5", "a.html"},
         "optiunea --puncte nu este cunoscuta pentru --antrenament"},
    };
    TempFolder folder;
    writeBytes("graf.txt", workedExample);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.empty() ? "" : row.arguments[0]);
        ToolRun run = runFisa(row.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, (row.reason.empty() ? "" : "grafuri-fisa: " + row.reason + "\n") + usageText);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(folderContents(), std::set<std::string>{"graf.txt"});
    }
}

// Input that would be read as something else is refused with its line: a NUL byte, which
// would end the text before the rest; and sections that leave a graph without costs no
// question (its runs need costs), which would make a sheet of the picture alone.
TEST(FisaCommandLine, InputReadAsSomethingElseIsRefused)
{
    struct Row {
        std::vector<std::string> words;
        std::string description;
        std::string reason;
    };
    const Row rows[] = {
        {{"g.txt"}, std::string("neorientat 3\n1 2\n\0\n2 3\njunk", 27),
         "linia 3: octetul 0 nu poate sta intr-o descriere"},
        {{"--json", "g.txt"}, std::string("orientat 3\r(1,2)\r\0", 18),
         "linia 3: octetul 0 nu poate sta intr-o descriere"},
        {{"--sectiuni", "kruskal", "g.txt"}, "neorientat 3\n[1,2] [2,3]\n",
         "Graful nu are costuri, deci nici arbore partial de cost minim: sectiunile kruskal si "
         "prim nu au nicio intrebare; alegeti si altele."},
        {{"--sectiuni", "prim,kruskal", "--elev", "g.txt"}, "neorientat 3\n[1,2] [2,3]\n",
         "Graful nu are costuri, deci nici arbore partial de cost minim: sectiunile kruskal si "
         "prim nu au nicio intrebare; alegeti si altele."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.words[0]);
        TempFolder folder;
        writeBytes("g.txt", row.description);
        ToolRun run = runFisa(row.words);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "grafuri-fisa: g.txt: " + row.reason + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(folderContents(), std::set<std::string>{"g.txt"});
    }
    // With another section the sheets are written, the runs left out.
    TempFolder folder;
    writeBytes("g.txt", "neorientat 3\n[1,2] [2,3]\n");
    EXPECT_EQ(runFisa({"--sectiuni", "kruskal,grade", "g.txt"}).exitCode, 0);
}

// A start vertex the graph does not have is refused before anything is written.
// Prim's run as the program makes it, from the cheapest edge, or from a vertex as textbooks
// do: on zece.in the first starts [3,4], [3,6], the second from vertex 1 [1,5], [5,8]. Each
// sheet states the rule it follows; the father vector hangs from Prim's first vertex.
TEST(FisaCommandLine, PrimFromTheCheapestEdgeOrFromAVertex)
{
    TempFolder folder;
    writeBytes("zece.in", readBytes(examplePath("zece.in")));
    ASSERT_EQ(runFisa({"--barem", "zece.in", "program.html"}).exitCode, 0);
    ASSERT_EQ(runFisa({"--prim-varf", "1", "zece.in", "manual.html"}).exitCode, 0);
    ASSERT_EQ(runFisa({"--elev", "--prim-varf", "1", "zece.in", "elev.html"}).exitCode, 0);
    std::string program = readBytes("program.html"), manual = readBytes("manual.html");
    EXPECT_NE(program.find("La pasul 1 s-a ales muchia [3,4]"), std::string::npos);
    EXPECT_NE(program.find("La pasul 2 s-a ales muchia [3,6]"), std::string::npos);
    EXPECT_NE(program.find("ca în programul Grafuri, de la muchia de cost minim"), std::string::npos);
    EXPECT_NE(manual.find("<td>1</td><td>[1,5]</td><td>3</td>"), std::string::npos);
    EXPECT_NE(manual.find("<td>2</td><td>[5,8]</td>"), std::string::npos);
    EXPECT_NE(manual.find("Arborele pornește din vârful 1;"), std::string::npos);
    EXPECT_NE(manual.find("cu rădăcina în vârful 1:"), std::string::npos);
    EXPECT_NE(readBytes("elev.html").find("Arborele pornește din vârful 1;"), std::string::npos);
    for (const std::string& page : {program, manual}) // the same tree cost either way
        EXPECT_NE(page.find("Costul total al A.P.M. este 30"), std::string::npos);

    ToolRun run = runFisa({"--prim-varf", "11", "zece.in"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "grafuri-fisa: zece.in: Varful din care porneste algoritmul lui Prim nu "
                       "exista in graf!\n");
}

// The six lesson graphs with equal costs: the key says how many trees of the least total
// there are (counted against networkx by the answers oracle) and which of Kruskal's steps
// may come in another order.
TEST(FisaPage, EqualCostsAcceptEveryRightTree)
{
    struct Row {
        const char* graph;
        const char* trees;
        const char* firstGroup; // the first run of steps of one cost
    };
    const Row rows[] = {
        // Equal costs, yet one tree: every order of them gives it.
        {"RuriDU.in", "Arborele parțial de cost minim este unic.", "pașii 2-3, muchiile de cost 3;"},
        {"ciclu.in", "Arborele parțial de cost minim este unic.", "pașii 1-4, muchiile de cost 1;"},
        {"clasic.in", "Graful are 2 arbori parțiali de cost minim, toți de cost",
         "pașii 2-3, muchiile de cost 2;"},
        {"egale.in", "Graful are 176 de arbori parțiali de cost minim, toți de cost",
         "pașii 2-6, muchiile de cost 2;"},
        {"lucrat.in", "Graful are 2 arbori parțiali de cost minim, toți de cost 5",
         "pașii 2-4, muchiile de cost 2;"},
        {"zece.in", "Graful are 4 arbori parțiali de cost minim, toți de cost 30",
         "pașii 1-2, muchiile de cost 2;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.graph);
        TempFolder folder;
        writeBytes(row.graph, readBytes(examplePath(row.graph)));
        ASSERT_EQ(runFisa({row.graph}).exitCode, 0);
        std::string base = std::string(row.graph).substr(0, std::strlen(row.graph) - 3);
        std::string key = readBytes(base + "-barem.html");
        std::string sheet = readBytes(base + "-elev.html");
        EXPECT_NE(key.find(row.trees), std::string::npos);
        EXPECT_NE(key.find(std::string("<li>") + row.firstGroup), std::string::npos);
        // The worksheet states the rule and keeps the answers to itself.
        EXPECT_NE(sheet.find("Muchiile de cost egal pot fi cercetate în orice ordine"),
                  std::string::npos);
        EXPECT_EQ(sheet.find("arbori parțiali de cost minim"), std::string::npos);
        EXPECT_EQ(sheet.find("<li>pașii"), std::string::npos);
    }
}

TEST(FisaCommandLine, StartVertexMustBePresent)
{
    TempFolder folder;
    writeBytes("graf.txt", "3 1\n1 3 4\n1 10 10\n3 30 30\n"); // vertex 2 removed
    for (const char* start : {"2", "4"}) {
        SCOPED_TRACE(start);
        ToolRun run = runFisa({"--start", start, "graf.txt"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "grafuri-fisa: graf.txt: Varful de start nu exista in graf!\n");
        EXPECT_EQ(folderContents(), std::set<std::string>{"graf.txt"});
    }
    ToolRun run = runFisa({"--json", "--start", "3", "graf.txt"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\"parcurgere_bf\":[3,1]"), std::string::npos) << run.out;
}

// The reader of "Citire" refuses the file with its reason; a page written before stays.
TEST(FisaRefusedFiles, SameReasonAsCitireExitOneAndThePreviousPageIntact)
{
    struct Row {
        const char* text; // nullptr: no such file
        const char* reason;
    };
    const Row rows[] = {
        {nullptr, "Acest fisier nu exista!"},
        {"", "Numarul de varfuri lipseste sau nu este intre 0 si 99!"},
        {"3 2\n1 2 5\n", "Fisierul contine mai putine muchii decat anunta!"},
        {"3 1\n2 2 5\n", "O muchie uneste un varf cu el insusi!"},
        {"3 1\n1 2 100001\n", "Costul unei muchii trebuie sa fie intre 1 si 100000!"},
        {"3 0\n1 756 10\n", "Pozitia unui varf este in afara zonei de desenare!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        TempFolder folder;
        if (row.text != nullptr)
            writeBytes("rau.txt", row.text);
        writeBytes("rau-barem.html", "old page");
        std::set<std::string> before = folderContents();
        ToolRun run = runFisa({"rau.txt"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, std::string("grafuri-fisa: rau.txt: ") + row.reason + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(readBytes("rau-barem.html"), "old page");
        EXPECT_EQ(folderContents(), before);
    }
}

// A folder, or a file that exists but cannot be read, is named for what it is; the window's
// "Acest fisier nu exista!" stays for a name that reaches nothing.
TEST(FisaRefusedFiles, FolderOrUnreadableFileNamedForWhatItIs)
{
    struct Row {
        const char* name;
        void (*setUp)();
        bool dropReadRights; // run without the right to read every file, which root has
        const char* reason;
    };
    const Row rows[] = {
        {"a folder", [] { fs::create_directory("rau.txt"); }, false,
         "Acesta este un folder, nu un fisier!"},
        {"a link to a folder",
         [] {
             fs::create_directory("dosar");
             fs::create_directory_symlink("dosar", "rau.txt");
         },
         false, "Acesta este un folder, nu un fisier!"},
        {"a file nobody may read",
         [] {
             writeBytes("rau.txt", workedExample);
             fs::permissions("rau.txt", fs::perms::none);
         },
         true, "Fisierul nu poate fi citit!"},
        {"a link to nothing", [] { fs::create_symlink("nimic.txt", "rau.txt"); }, false,
         "Acest fisier nu exista!"},
    };
    // Root reads a file whatever its permissions: the program then runs without the
    // capabilities that allow it (setpriv), as any user would.
    const std::string withoutReadRights =
        geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search -- " : "";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        row.setUp();
        writeBytes("rau-barem.html", "old page");
        std::set<std::string> before = folderContents();
        std::string prefix = row.dropReadRights ? withoutReadRights : "";
        if (row.dropReadRights && runCommand(prefix + "cat rau.txt").exitCode == 0) {
            std::printf("skipped \"%s\": the file can be read all the same here\n", row.name);
            continue;
        }
        ToolRun run = runCommand(prefix + quoted(GRAFURI_FISA_EXE) + " rau.txt");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, std::string("grafuri-fisa: rau.txt: ") + row.reason + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(readBytes("rau-barem.html"), "old page");
        EXPECT_EQ(folderContents(), before);
    }
}

TEST(FisaUnwritablePage, MessageExitOneAndThePreviousFileIntact)
{
    struct Row {
        std::string graph;
        std::string page;
        std::string message;
    };
    const std::string sameFile = "Fisa nu poate fi scrisa peste fisierul grafului!";
    const Row rows[] = {
        {"graf.txt", "lipsa/fisa.html", notWritten},  // no such folder
        {"graf.txt", "dosar", notAFile},              // a folder
        {"graf.txt", "protejat.html", notWritten},    // a read-only page written before
        {"graf.txt", std::string(5000, 'f'), notWritten}, // a name no file system takes
        {"graf.txt", "./graf.txt", sameFile},         // the graph itself
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.page.substr(0, 40));
        TempFolder folder;
        writeBytes("graf.txt", workedExample);
        writeBytes("graf.html", workedExample);
        fs::create_directory("dosar");
        writeBytes("protejat.html", "old page");
        fs::permissions("protejat.html", fs::perms::owner_write | fs::perms::group_write |
                                             fs::perms::others_write,
                        fs::perm_options::remove);
        std::set<std::string> before = folderContents();
        ToolRun run = runFisa({row.graph, row.page});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "grafuri-fisa: " + row.page + ": " + row.message + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(folderContents(), before);
        EXPECT_EQ(readBytes("protejat.html"), "old page");
        EXPECT_EQ(readBytes("graf.txt"), workedExample);
        EXPECT_EQ(readBytes("graf.html"), workedExample);
    }
}

// What each kind of page holds beyond the worked example of the golden pages.
TEST(FisaPage, AnswersOnlyInTheAnswerKeyAndStepPicturesOnlyForShortRuns)
{
    std::string path14 = "14 13\n";
    for (int k = 1; k < 14; k++)
        path14 += std::to_string(k) + " " + std::to_string(k + 1) + " " + std::to_string(k) + "\n";
    struct Row {
        const char* name;
        std::string graph;
        bool answers;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        int figures;
        int emptyRows; // rows of the step tables left for the students
    };
    const Row rows[] = {
        {"not connected, answer key", "3 1\n1 2 4\n", true,
         {"Graful nu este conex", "Nu, pentru că graful nu este conex: are 2 componente conexe.",
          "Graful nu este conex: algoritmul nu poate construi un arbore parțial."},
         {answerText, "Vectorul de tați", "<table class=\"pasi"}, 1, 0},
        // The worksheet of a graph that is not connected looks like any other: the question
        // whether the tree exists, both tables (a row for the edge, two for Prim's p - 1
        // steps) and the father vector, none of them answered.
        {"not connected, worksheet", "3 1\n1 2 4\n", false,
         {"Se poate determina arborele parțial de cost minim al grafului?", "Vectorul de tați"},
         {"conex</span>", "Nu, pentru", answerText, "<th>Gradul</th><td>1"}, 3, 1 + 2},
        // 13 steps: the final pictures only.
        {"a path of 14 vertices", path14, true,
         {"La pasul 13 s-a ales muchia [13,14] de cost 13", "Costul total al A.P.M. este 91"},
         {"Pas cu pas"}, 3, 0},
        // As many empty rows as the runs could need, not as the key has steps: a row for each
        // of the 17 edges for Kruskal (the key has 10 steps), 9 for Prim.
        {"lesson graph, worksheet", readBytes(examplePath("zece.in")), false,
         {"<th>Gradul</th><td></td>", "<th>Tatăl</th><td></td>"},
         {"La pasul", "class=\"aleasa\"", "class=\"respinsa\"", "Pas cu pas", "<td>da</td>",
          "Matricea costurilor", "Rezumatul răspunsurilor"},
         3, 17 + 9},
        // 10 Kruskal steps and 9 Prim steps, each with its small picture.
        {"lesson graph, answer key", readBytes(examplePath("zece.in")), true,
         {"La pasul 7 NU s-a ales muchia [1,2] de cost 4: ar închide ciclul 1-5-2-1",
          "Costul total al A.P.M. este 30",
          "Matricea costurilor",
          // the summary before the sections: the tree in short, Kruskal's choices in order
          "<tr><th>Costul A.P.M.</th><td>30 (4 arbori de acest cost)</td></tr>",
          "<tr><th>Kruskal: muchiile respinse</th><td>[1,2]</td></tr>"},
         {}, 1 + 11 + 10, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        writeBytes("graf.txt", row.graph);
        std::vector<std::string> arguments = {"graf.txt", "graf.html"};
        if (!row.answers)
            arguments.push_back("--elev");
        ASSERT_EQ(runFisa(arguments).exitCode, 0);
        std::string page = readBytes("graf.html");
        for (const std::string& part : row.present)
            EXPECT_NE(page.find(part), std::string::npos) << part;
        for (const std::string& part : row.absent)
            EXPECT_EQ(page.find(part), std::string::npos) << part;
        EXPECT_EQ(countOf(page, "<figure"), row.figures);
        EXPECT_EQ(countOf(page, "mm\" viewBox=\""), row.figures); // drawings sized in millimetres
        std::regex emptyRow("<tr><td>[0-9]+</td>(<td></td>){3,4}</tr>"); // Prim's has no verdict
        EXPECT_EQ(std::distance(std::sregex_iterator(page.begin(), page.end(), emptyRow),
                                std::sregex_iterator()),
                  row.emptyRows);
    }
}

// A graph without edges leaves the sheets nothing to ask: refused with the reason, nothing
// written.
TEST(FisaRefusedFiles, AGraphWithoutEdgesGetsNoSheets)
{
    struct Row {
        const char* graph;
        const char* reason;
    };
    const Row rows[] = {
        {"0 0\n", "Graful nu are niciun varf; fisele cer un graf cu muchii."},
        {"3 0\n", "Graful nu are nicio muchie; fisele cer un graf cu muchii."},
        {"2 0\n1 100 100\n2 300 300\n", "Graful nu are nicio muchie; fisele cer un graf cu muchii."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.graph);
        TempFolder folder;
        writeBytes("gol.in", row.graph);
        ToolRun run = runFisa({"gol.in"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, std::string("grafuri-fisa: gol.in: ") + row.reason + "\n");
        EXPECT_EQ(folderContents(), std::set<std::string>{"gol.in"});
        EXPECT_EQ(runFisa({"--json", "gol.in"}).exitCode, 0) << "the answers as data remain";
    }
}

// The largest pages: the complete graph on 99 vertices with the edges of vertex 99 the
// dearest, so that Kruskal examines every other edge before one of them (4754 steps, the
// longest table a run can give) and every picture holds all 4851 edges. The worksheet has
// a row for every edge.
TEST(FisaPage, LargestGraphStaysUnderThreeMegabytes)
{
    std::string text = "99 4851\n";
    for (int u = 1; u < 99; u++)
        for (int v = u + 1; v <= 99; v++)
            text += std::to_string(u) + " " + std::to_string(v) + " " +
                    std::to_string(v == 99 ? 100000 - u : u * 100 + v) + "\n";
    TempFolder folder;
    writeBytes("complet.txt", text);
    ASSERT_EQ(runFisa({"complet.txt"}).exitCode, 0);
    std::string key = readBytes("complet-barem.html");
    std::string sheet = readBytes("complet-elev.html");
    EXPECT_NE(key.find("<tr><td>4754</td><td>[98,99]</td>"), std::string::npos);
    EXPECT_EQ(key.find("<tr><td>4755</td>"), std::string::npos);
    EXPECT_NE(sheet.find("<tr><td>4851</td><td></td>"), std::string::npos);
    EXPECT_EQ(sheet.find("<tr><td>4852</td>"), std::string::npos);
    // The summary lists all 4656 rejected edges, the last one [97,98], none cut off.
    const std::string rejected = "<tr><th>Kruskal: muchiile respinse</th><td>";
    size_t start = key.find(rejected);
    ASSERT_NE(start, std::string::npos);
    start += rejected.size();
    std::string row = key.substr(start, key.find("</td>", start) - start);
    EXPECT_EQ(std::count(row.begin(), row.end(), '['), 4656);
    EXPECT_EQ(row.substr(row.size() - 8), " [97,98]");
    EXPECT_LT(key.size(), 3u * 1000 * 1000);
    EXPECT_LT(sheet.size(), 3u * 1000 * 1000);
    std::printf("the complete graph, Kruskal's longest run: answer key %zu bytes, worksheet %zu\n",
                key.size(), sheet.size());
}

// The largest graph of every kind gets every answer whole, never cut at a buffer's end (a
// debug build would stop at an answer that does not fit): a chain of 99 vertices lists its
// 99 levels, a root with 98 sons its leaves, the complete digraph its one component.
TEST(FisaPage, TheLargestGraphsOfEveryKindGetEveryAnswerWhole)
{
    std::string chain = "arbore 99\n", star = "arbore 99\n", digraph = "orientat 99\n";
    for (int k = 1; k <= 99; k++) {
        chain += std::to_string(k - 1) + " ";
        star += k == 1 ? "0 " : "1 ";
        for (int j = 1; j <= 99; j++)
            digraph += j != k ? "(" + std::to_string(k) + "," + std::to_string(j) + ") " : "";
    }
    std::string levels = "nivelul 0: 1", leaves = "2", component = "{1";
    for (int k = 2; k <= 99; k++) {
        levels += "; nivelul " + std::to_string(k - 1) + ": " + std::to_string(k);
        leaves += k > 2 ? ", " + std::to_string(k) : "";
        component += ", " + std::to_string(k);
    }
    struct Row {
        const char* name;
        std::string description;
        std::string whole; // on the answer key
    };
    const Row rows[] = {
        {"lant.txt", chain, levels},
        {"stea.txt", star, leaves},
        {"complet.txt", digraph, component + "}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        writeBytes(row.name, row.description);
        ToolRun run = runFisa({"--barem", row.name, "barem.html"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(readBytes("barem.html").find(row.whole), std::string::npos);
        EXPECT_EQ(runFisa({"--elev", row.name, "elev.html"}).exitCode, 0);
        EXPECT_EQ(runFisa({"--json", row.name}).exitCode, 0);
    }
}

// The graph file's name goes into the title and the heading: markup escaped, a Romanian
// letter kept, a byte that is not UTF-8 replaced, so the page stays valid.
TEST(FisaPage, GraphFileNameIsEscapedAndKeptValidUtf8)
{
    TempFolder folder;
    const std::string name = "a<b>&\"\xC8\x99\xFF.txt";
    writeBytes(name, workedExample);
    ToolRun run = runFisa({name});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string page = readBytes("a<b>&\"\xC8\x99\xFF-barem.html");
    const std::string shown = "a&lt;b&gt;&amp;&quot;\xC8\x99?.txt";
    EXPECT_NE(page.find("<title>Rezolvare: graful din fișierul " + shown + "</title>"),
              std::string::npos);
    EXPECT_NE(page.find("<h1>Rezolvare: graful din fișierul " + shown + "</h1>"),
              std::string::npos);
    EXPECT_EQ(page.find('\xFF'), std::string::npos);
}

// A write that fails half way (the file size limit, as a full disk would): the page written
// before stays whole and no temporary file is left.
TEST(FisaUnwritablePage, FailingWriteKeepsThePreviousPage)
{
    TempFolder folder;
    writeBytes("lectie.txt", readBytes(examplePath("zece.in")));
    writeBytes("lectie.html", "old page");
    std::set<std::string> before = folderContents();
    // Limit the program's files to 16 KiB; with the signal ignored, the write past it fails.
    ToolRun run = runCommand("trap '' XFSZ; ulimit -f 16; " + quoted(GRAFURI_FISA_EXE) +
                             " lectie.txt lectie.html");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, std::string("grafuri-fisa: lectie.html: ") + notWritten + "\n");
    EXPECT_EQ(readBytes("lectie.html"), "old page");
    EXPECT_EQ(folderContents(), before);
}

// A small graph's worksheet is compact (the degrees beside the picture, printed at 90%) only
// where that saves paper: lucrat.in's whole worksheet goes from 3 pages to 2, its degrees and
// representation from 2 to 1, its degrees alone fit on one page either way; the answer key
// always flows as it is.
TEST(FisaPage, CompactWorksheetOnlyWhereItSavesPages)
{
    TempFolder folder;
    writeBytes("mic.txt", readBytes(examplePath("lucrat.in")));
    struct Row {
        std::vector<std::string> arguments;
        bool compact;
        int pages;
    };
    const Row rows[] = {
        {{"mic.txt"}, true, 2},
        {{"--sectiuni", "grade,reprezentare", "mic.txt"}, true, 1},
        {{"--sectiuni", "grade", "mic.txt"}, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.size());
        ASSERT_EQ(runFisa(row.arguments).exitCode, 0);
        std::string worksheet = readBytes("mic-elev.html");
        EXPECT_EQ(worksheet.find("<div class=\"fisa restransa\">") != std::string::npos,
                  row.compact);
        EXPECT_EQ(countOf(worksheet, "<p class=\"antet\">"), row.pages);
        // In the compact sheet the degree section stands in the picture's row.
        size_t picture = worksheet.find("<figure class=\"mediu\">");
        size_t degrees = worksheet.find("<h2>Vârfuri, muchii și grade</h2>");
        size_t representation = worksheet.find("<h2>Reprezentarea grafului</h2>");
        EXPECT_EQ(picture < degrees && degrees < representation, row.compact);
        EXPECT_EQ(readBytes("mic-barem.html").find("restransa\">"), std::string::npos);
    }
}

// The teacher's choice of sections: those named, in the sheet's order, on both sheets; the
// question whether the tree exists with either run; a bad list is a usage error, and the JSON
// keeps every answer.
TEST(FisaPage, ChosenSectionsOnlyOnBothSheets)
{
    TempFolder folder;
    writeBytes("graf.txt", readBytes(examplePath("zece.in")));
    ASSERT_EQ(runFisa({"--sectiuni", "kruskal,grade", "graf.txt"}).exitCode, 0);
    const char* kept[] = {"Vârfuri, muchii și grade", "Arborele parțial de cost minim",
                          "Algoritmul lui Kruskal"};
    const char* left[] = {"Reprezentarea grafului", "Conexitate", "Parcurgeri", "<h2>Cicluri",
                          "Algoritmul lui Prim", "<h3>Vectorul de tați"};
    for (const char* sheet : {"graf-barem.html", "graf-elev.html"}) {
        SCOPED_TRACE(sheet);
        std::string page = readBytes(sheet);
        for (const char* part : kept)
            EXPECT_NE(page.find(part), std::string::npos) << part;
        for (const char* part : left)
            EXPECT_EQ(page.find(part), std::string::npos) << part;
        EXPECT_LT(page.find("Vârfuri, muchii și grade"), page.find("Algoritmul lui Kruskal"));
    }
    struct Row {
        std::vector<std::string> arguments;
        std::string reason;
    };
    const std::string list = "--sectiuni cere numele sectiunilor, despartite prin virgule: "
                             "grade,reprezentare,conexitate,parcurgeri,cicluri,kruskal,prim";
    const Row rows[] = {
        {{"--sectiuni", "grade,arbori", "graf.txt"}, list},
        {{"--sectiuni", "", "graf.txt"}, list},
        {{"--sectiuni", "grade,", "graf.txt"}, list},
        {{"graf.txt", "--sectiuni"}, list},
        {{"--json", "--sectiuni", "grade", "graf.txt"}, "--json scrie toate raspunsurile: fara --sectiuni si --desen"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments[1]);
        ToolRun run = runFisa(row.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "grafuri-fisa: " + row.reason);
    }
}

// A tree's worksheet gives the tree as the exam does, by its father vector (or its edges and
// root, as typed), with a frame to draw it in and no drawing: every question is answered from
// the vector. The answer key shows the drawing. With --desen da the drawing is given and the
// worksheet asks the vectors and the matrix instead, nothing that the drawing shows.
TEST(TypedSheets, ATreeIsGivenByItsVectorWithTheDrawingOnTheKey)
{
    TempFolder folder;
    writeBytes("arbore.txt", "arbore 8\n6 5 5 2 0 3 3 3\n");
    writeBytes("muchii.txt", "arbore 4\n1 2\n3 1\n4 1\nradacina 3\n");
    ASSERT_EQ(runFisa({"arbore.txt"}).exitCode, 0);
    std::string sheet = readBytes("arbore-elev.html"), key = readBytes("arbore-barem.html");
    const std::string vector = "are 8 vârfuri, numerotate de la 1 la 8, și vectorul de tați "
                               "(6,5,5,2,0,3,3,3).";
    for (const std::string& page : {sheet, key})
        EXPECT_NE(page.find(vector), std::string::npos);
    EXPECT_EQ(sheet.find("<svg"), std::string::npos);
    EXPECT_NE(sheet.find("class=\"cadru\""), std::string::npos);
    EXPECT_NE(key.find("<svg"), std::string::npos);
    for (const char* asked : {"Rădăcina arborelui", "Frunzele", "Înălțimea arborelui",
                              "Ascendenții vârfului", "Cel mai lung lanț din rădăcină"})
        EXPECT_NE(sheet.find(asked), std::string::npos) << asked;
    EXPECT_EQ(sheet.find("Scrieți vectorul de tați"), std::string::npos);

    ASSERT_EQ(runFisa({"--elev", "muchii.txt", "muchii.html"}).exitCode, 0);
    EXPECT_NE(readBytes("muchii.html").find("are 4 vârfuri, numerotate de la 1 la 4, muchiile "
                                            "[1,2], [1,3], [1,4] și rădăcina 3."),
              std::string::npos);

    ASSERT_EQ(runFisa({"--elev", "--desen", "da", "arbore.txt", "desen.html"}).exitCode, 0);
    std::string drawn = readBytes("desen.html");
    EXPECT_NE(drawn.find("<svg"), std::string::npos);
    EXPECT_EQ(drawn.find(vector), std::string::npos);
    EXPECT_NE(drawn.find("Scrieți vectorul de tați"), std::string::npos);
    for (const char* shown : {"Rădăcina arborelui", "Frunzele", "Niveluri", "Ascendenții"})
        EXPECT_EQ(drawn.find(shown), std::string::npos) << shown;

    // A directed graph keeps its drawing unless told otherwise.
    writeBytes("orientat.txt", "orientat 4\n1 2\n2 3\n3 1\n3 4\n");
    ASSERT_EQ(runFisa({"--elev", "--desen", "nu", "orientat.txt", "o.html"}).exitCode, 0);
    EXPECT_EQ(readBytes("o.html").find("<svg"), std::string::npos);
    EXPECT_NE(readBytes("o.html").find("class=\"cadru\""), std::string::npos);
    ToolRun wrong = runFisa({"--desen", "poate", "orientat.txt"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("--desen cere da sau nu"), std::string::npos);
}

// An arc is written (x,y) and an edge [x,y], as the exam writes them: no arc in brackets on a
// directed graph's sheets, its key's summary in a class set, or the reader's messages.
TEST(TypedSheets, ArcsAreWrittenInParentheses)
{
    TempFolder folder;
    writeBytes("orientat.txt", "orientat 5\n1 2\n2 3\n3 1\n3 4\n4 5\n5 4\n");
    ASSERT_EQ(runFisa({"orientat.txt"}).exitCode, 0);
    ASSERT_EQ(runFisa({"--clasa", "4", "--tip", "orientat", "--samanta", "3", "set"}).exitCode, 0);
    std::regex bracketed("\\[[0-9]+,[0-9]+\\]");
    for (const char* name : {"orientat-barem.html", "orientat-elev.html", "set/barem.html",
                             "set/elevi.html"}) {
        std::string page = readBytes(name);
        EXPECT_FALSE(std::regex_search(page, bracketed)) << name;
        EXPECT_NE(page.find("este arc"), std::string::npos) << name;
        EXPECT_EQ(page.find("[i,j] este arc"), std::string::npos) << name;
    }
    EXPECT_NE(readBytes("orientat-elev.html").find("<li>(1,2)</li>"), std::string::npos);
    writeBytes("dublu.txt", "orientat 3\n1 2\n1 2\n");
    EXPECT_NE(runFisa({"dublu.txt"}).err.find("arcul (1,2) se repeta"), std::string::npos);
}

// A directed graph's traversals start at vertex 1, as the exam's do; where it reaches fewer
// than half the vertices, the answer key says so in one line, the worksheet does not.
TEST(TypedSheets, AShortTraversalFromVertexOneIsNamedOnTheKey)
{
    TempFolder folder;
    writeBytes("scurt.txt", "orientat 6\n2 1\n2 3\n3 4\n4 2\n5 6\n");
    writeBytes("lung.txt", "orientat 6\n1 2\n2 3\n3 4\n4 2\n5 6\n");
    ASSERT_EQ(runFisa({"scurt.txt"}).exitCode, 0);
    ASSERT_EQ(runFisa({"lung.txt"}).exitCode, 0);
    const std::string note = "Parcurgerile din vârful 1 vizitează numai un vârf din 6";
    EXPECT_NE(readBytes("scurt-barem.html").find(note), std::string::npos);
    EXPECT_EQ(readBytes("scurt-elev.html").find("Parcurgerile din vârful"), std::string::npos);
    EXPECT_EQ(readBytes("lung-barem.html").find("Parcurgerile din vârful"), std::string::npos);
}

// The practice page is one file, written whole or not at all: the same seed writes the same
// bytes again over it, its data is barem.json's for that class, and a name it cannot take is
// refused with the reason, leaving nothing behind.
TEST(ExamPractice, ThePageIsWrittenWholeOrNotAtAll)
{
    TempFolder folder;
    ToolRun run = runFisa({"--antrenament", "--teste", "3", "--samanta", "5", "p.html"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Pagina: p.html\nTeste: 3\nSamanta: 5\n");
    EXPECT_EQ(run.err, "");
    std::string page = readBytes("p.html");
    EXPECT_EQ(runFisa({"--antrenament", "--teste", "3", "--samanta", "5", "p.html"}).exitCode, 0);
    EXPECT_EQ(readBytes("p.html"), page);
    ASSERT_EQ(runFisa({"--grila", "--clasa", "3", "--samanta", "5", "g"}).exitCode, 0);
    // The data stands between its tags with every '<' written \u003c; the tests inside it are
    // barem.json's, character for character once that escape is read back.
    size_t start = page.find("<script type=\"application/json\" id=\"date\">\n");
    ASSERT_NE(start, std::string::npos);
    start = page.find('\n', start) + 1;
    std::string data = page.substr(start, page.find("</script>", start) - start);
    EXPECT_EQ(data.find('<'), std::string::npos);
    std::string barem = readBytes("g/barem.json"), bare;
    for (char c : barem) {
        if (c != '\n') // barem.json's lines, one per member of its outer object
            bare += c;
    }
    for (size_t at; (at = data.find("\\u003c")) != std::string::npos;)
        data.replace(at, 6, "<");
    EXPECT_NE(data.find("\"barem\":" + bare + "\n}"), std::string::npos);
    EXPECT_NE(page.find("grafuri-fisa --antrenament --teste 3 --samanta 5</code>"),
              std::string::npos);

    fs::create_directory("dosar");
    const struct {
        const char* target;
        const char* reason;
    } refused[] = {{"dosar", "Pagina nu a fost scrisa! Acesta nu este un fisier."},
                   {"lipsa/p.html", "Pagina nu a fost scrisa! Fisierul nu poate fi scris."}};
    for (const auto& row : refused) {
        run = runFisa({"--antrenament", "--samanta", "5", row.target});
        EXPECT_EQ(run.exitCode, 1) << row.target;
        EXPECT_EQ(run.err, std::string("grafuri-fisa: ") + row.target + ": " + row.reason + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(folderContents(), (std::set<std::string>{"dosar", "g", "g/barem.html", "g/barem.json",
                                                        "g/elevi.html", "g/teste.gift", "p.html"}));
}
