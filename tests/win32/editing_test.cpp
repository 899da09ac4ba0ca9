/*
 * Drives the canvas editing actions through presses on the main window and checks the boxes shown,
 * the status prompt, the chosen vertex and the graph afterwards. Most tests are tables of EditCase
 * rows run by runCases, which rebuilds a five-vertex fixture, applies the row's setup, chooses its
 * action, queues one OK per expected box and, after every press, checks that the canvas is
 * repainted and the graph invariants hold. Separate tests cover red drawing of the chosen vertex,
 * the box seen during a degree query, the cost box's enabled state, double clicks and real clicks
 * on the panel.
 */
#include "win32/harness.h"

#include "graph/graph_state.h"
#include "support/graph_builder.h"
#include "support/invariants.h"
#include "ui/control_panel.h"

namespace {

const char freeZone[] = "Alegeti o zona libera!";
const char noVertex[] = "Nu ati selectat varful!";
const char noSecond[] = "Nu ati selectat cel de-al doilea varf";
const char badCost[] = "Costul muchiei este incorect";
const char firstEdgePrompt[] = " Selectati primul varf al muchiei ";
const char secondEdgePrompt[] = " Selectati cel de-al doilea varf al muchiei ";
const char movePrompt[] = " Selectati varful pe care doriti sa-l deplasati ";
const char newPlacePrompt[] = " Marcati noua pozitie intr-o zona libera ";
const char addPrompt[] = " Marcati pozitia noului varf intr-o zona libera";

// Five vertices: 1 (100,100), 2 (300,100), 3 (300,300), 4 (600,500) without edges, and 5
// (745,300) next to the separator; edges 1-2 of cost 5 and 2-3 of cost 7.
void makeFixture()
{
    // makeGraph places the vertices on its grid first; each is then moved to its fixture position.
    makeGraph(5, {{1, 2, 5}, {2, 3, 7}});
    placeVertex(1, 100, 100);
    placeVertex(2, 300, 100);
    placeVertex(3, 300, 300);
    placeVertex(4, 600, 500);
    placeVertex(5, 745, 300);
}

void noSetup() {}

const char allNumbersUsed[] = "Numerele de varf de la 1 la 99 au fost toate folosite! Salvarea si "
                              "citirea nu le renumeroteaza.";

// Vertices 6 .. 99 added below the fixture, on the canvas's bottom row.
void handOutEveryNumber()
{
    // x = 40 + 7 * (k mod 90): vertex 6 at (82, 630), vertex 90 at (40, 630). None has an edge.
    for (int k = 6; k <= 99; k++)
        placeVertex(k, 40 + 7 * (k % 90), 630);
    // Setting the count directly hands out every number up to 99 without going through the add
    // action.
    graph.vertexCount = 99;
}

// setup runs after the fixture is built, so it can remove or add vertices on top of it; costText
// defaults to "5".
struct EditCase {
    const char* name;
    int action;                       // radio button id
    std::vector<POINT> presses;
    std::vector<ExpectedBox> boxes;   // in order, each answered OK
    const char* prompt;               // status part 1 afterwards
    std::function<void()> expectGraph;
    std::function<void()> setup = noSetup;
    const char* costText = "5";
};

} // namespace

class EditingTest : public MainWindowTest {
protected:
    void runCases(const std::vector<EditCase>& cases)
    {
        for (const EditCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Set on every row, so an add-edge row reads its own cost instead of the previous
            // row's.
            setText(costBox, c.costText);
            makeFixture();
            c.setup();
            chooseAction(window, c.action);
            // Pending messages are pumped and the box log cleared, so only this row's boxes and
            // repaints are seen.
            pumpMessages();
            boxes::reset();
            // One OK per expected box: the "-5" cost row, refused on both presses, queues two.
            for (size_t i = 0; i < c.boxes.size(); i++)
                boxes::answer({IDOK});
            for (POINT p : c.presses) {
                press(window, p.x, p.y);
                // Every press, hit or miss, must leave a canvas repaint pending.
                EXPECT_EQ(pendingRepaint(window), canvasRepaint(window)) << "every press repaints";
                // An empty string means no invariant is broken after this press.
                EXPECT_EQ(graphInvariantViolation(), "");
                pumpMessages();
            }
            expectBoxes(c.boxes);
            EXPECT_EQ(statusText(1), c.prompt);
            c.expectGraph();
        }
    }
};

TEST_F(EditingTest, NoActionOnlyRepaints)
{
    // With no action, presses on a vertex and on empty space change nothing, and the prompt is a
    // single space.
    runCases({{"press on a vertex", idCancelAction, {{100, 100}, {500, 500}}, {}, " ", [] {
                   EXPECT_EQ(graph.vertexCount, 5);
                   EXPECT_EQ(selectedVertex, 0);
               }}});
}

TEST_F(EditingTest, AddVertex)
{
    // Builds a check that vertex number is present at (x, y), is the newest number and nothing is
    // chosen.
    auto added = [](int number, int x, int y) {
        return [=] {
            EXPECT_EQ(graph.vertexCount, number);
            EXPECT_EQ(graph.posX[number], x);
            EXPECT_EQ(graph.posY[number], y);
            EXPECT_EQ(graph.removed[number], 0);
            EXPECT_EQ(selectedVertex, 0);
        };
    };
    auto nothingAdded = [] {
        EXPECT_EQ(graph.vertexCount, 5);
        EXPECT_EQ(selectedVertex, 0);
    };
    const char cap[] = "Adaugare varf";
    // x up to 755 and y up to 650 are on the canvas. (120, 110) is about 22 px from vertex 1,
    // inside the 24 px refused around a vertex. (500, 114) is 14 px below edge 1-2 and refused
    // though x = 500 is past both its ends, so the band runs across the canvas. Adding where
    // removed vertex 4 stood gets number 6, not 4.
    runCases({
        {"free zone", idAddVertex, {{500, 200}}, {}, addPrompt, added(6, 500, 200)},
        {"the band of a horizontal edge spans the canvas", idAddVertex, {{500, 114}},
         {{freeZone, cap, true}}, addPrompt, nothingAdded},
        {"x = 755 is on the canvas", idAddVertex, {{755, 500}}, {}, addPrompt, added(6, 755, 500)},
        {"x = 756 is not", idAddVertex, {{756, 500}}, {{freeZone, cap, true}}, addPrompt, nothingAdded},
        // Below y = 650 a vertex would be saved where no graph file may hold it.
        {"y = 650 is on the canvas", idAddVertex, {{500, 650}}, {}, addPrompt, added(6, 500, 650)},
        {"y = 651 is not", idAddVertex, {{500, 651}}, {{freeZone, cap, true}}, addPrompt, nothingAdded},
        {"within 24 px of a vertex", idAddVertex, {{120, 110}}, {{freeZone, cap, true}}, addPrompt,
         nothingAdded},
        {"in the zone of an edge", idAddVertex, {{200, 110}}, {{freeZone, cap, true}}, addPrompt,
         nothingAdded},
        {"a removed vertex's place is free again and its number is not reused", idAddVertex,
         {{600, 500}}, {}, addPrompt, added(6, 600, 500), [] { removeTestVertex(4); }},
        {"two adds", idAddVertex, {{500, 200}, {500, 260}}, {}, addPrompt, added(7, 500, 260)},
        {"every number up to 99 handed out", idAddVertex, {{700, 600}},
         {{allNumbersUsed, cap, true}}, addPrompt, [] { EXPECT_EQ(graph.vertexCount, 99); },
         handOutEveryNumber},
        {"every number handed out, 40 vertices removed since", idAddVertex, {{700, 600}},
         {{allNumbersUsed, cap, true}}, addPrompt, [] { EXPECT_EQ(graph.vertexCount, 99); },
         [] {
             // Removing 60 .. 99 frees 40 places, yet the add is still refused because numbers are
             // never reused.
             handOutEveryNumber();
             for (int k = 60; k <= 99; k++)
                 removeTestVertex(k);
         }},
    });
}

TEST_F(EditingTest, RemoveVertex)
{
    const char cap[] = "Eliminare varf";
    // Removing vertex 2 takes both fixture edges, so the edge count and every degree drop to 0.
    // With only vertex 4 left, its removal is refused and it stays chosen.
    runCases({
        {"with all its edges", idRemoveVertex, {{300, 100}}, {}, " Selectati varful pe care doriti sa-l eliminati ",
         [] {
             EXPECT_EQ(graph.removed[2], 1);
             EXPECT_EQ(graph.removedCount, 1);
             EXPECT_EQ(graph.vertexCount, 5);
             EXPECT_EQ(graph.edgeCount, 0);
             EXPECT_EQ(graph.degree[1], 0);
             EXPECT_EQ(graph.degree[2], 0);
             EXPECT_EQ(graph.degree[3], 0);
             EXPECT_EQ(graph.cost[1][2] + graph.cost[2][1] + graph.cost[3][2], 0);
             EXPECT_EQ(selectedVertex, 0);
         }},
        {"no vertex hit", idRemoveVertex, {{500, 100}}, {{noVertex, cap, true}},
         " Selectati varful pe care doriti sa-l eliminati ",
         [] { EXPECT_EQ(graph.removedCount, 0); }},
        {"the last present vertex stays, chosen", idRemoveVertex, {{600, 500}},
         {{"Nu se poate elimina ultimul varf!", cap, true}},
         " Selectati varful pe care doriti sa-l eliminati ",
         [] {
             EXPECT_EQ(graph.removed[4], 0);
             EXPECT_EQ(selectedVertex, 4);
         },
         [] {
             for (int k : {1, 2, 3, 5})
                 removeTestVertex(k);
         }},
    });
}

TEST_F(EditingTest, LastVertexRefusalLeavesItDrawnRed)
{
    // Only vertex 2 is present; the refused removal keeps it chosen, so the pixel 9 px below its
    // centre is red.
    makeGraph(2, {});
    placeVertex(2, 400, 400);
    removeTestVertex(1);
    chooseAction(window, idRemoveVertex);
    boxes::answer({IDOK});
    press(window, 400, 400);
    PaintCapture picture;
    EXPECT_EQ(picture.at(400, 409), RGB(255, 0, 0));
}

TEST_F(EditingTest, Degree)
{
    const char cap[] = "Grad varf";
    const char prompt[] = " Selectati varful pentru care doriti gradul ";
    auto noneChosen = [] { EXPECT_EQ(selectedVertex, 0); };
    // (290, 110) is about 14 px from vertex 2's centre, so it hits vertex 2, whose two edges give
    // degree 2.
    runCases({
        {"vertex without edges", idDegree, {{600, 500}}, {{"Gradul varfului 4 este 0", cap, false}},
         prompt, noneChosen},
        {"vertex with two edges", idDegree, {{290, 110}}, {{"Gradul varfului 2 este 2", cap, false}},
         prompt, noneChosen},
        {"no vertex", idDegree, {{500, 300}}, {{noVertex, cap, true}}, prompt, noneChosen},
    });
}

TEST_F(EditingTest, DegreeBoxShowsTheVertexChosen)
{
    makeFixture();
    chooseAction(window, idDegree);
    // whileOpen runs while the box is shown, recording the choice at that moment; -1 would mean it
    // never ran.
    int chosenWhileOpen = -1;
    boxes::whileOpen = [&](HWND) { chosenWhileOpen = selectedVertex; };
    boxes::answer({IDOK});
    press(window, 600, 500);
    // Vertex 4 is chosen while its box is open, though the Degree table shows no vertex chosen
    // once the box closes.
    EXPECT_EQ(chosenWhileOpen, 4);
}

TEST_F(EditingTest, MoveVertex)
{
    const char cap[] = "Deplasare varf";
    auto at = [](int k, int x, int y) {
        return [=] {
            EXPECT_EQ(graph.posX[k], x);
            EXPECT_EQ(graph.posY[k], y);
            EXPECT_EQ(graph.vertexCount, 5);
        };
    };
    // The first press chooses a vertex, the second its new place. (624, 500) is exactly 24 px from
    // vertex 4's own centre and refused, (625, 500) is 25 px and taken, so the vertex counts
    // against its own move.
    runCases({
        {"two presses", idMoveVertex, {{600, 500}, {500, 400}}, {}, movePrompt, [=] {
             // at returns the check; the trailing () runs it inside this row's check.
             at(4, 500, 400)();
             EXPECT_EQ(selectedVertex, 0);
             EXPECT_EQ(secondVertex, 0);
         }},
        {"the vertex keeps its edges", idMoveVertex, {{100, 100}, {150, 400}}, {}, movePrompt, [=] {
             at(1, 150, 400)();
             EXPECT_EQ(graph.cost[1][2], 5);
         }},
        {"first press misses", idMoveVertex, {{500, 300}}, {{noVertex, cap, true}}, movePrompt,
         [] { EXPECT_EQ(selectedVertex, 0); }},
        {"first press chooses", idMoveVertex, {{600, 500}}, {}, newPlacePrompt,
         [] { EXPECT_EQ(selectedVertex, 4); }},
        {"24 px from itself is refused, then a free place is taken", idMoveVertex,
         {{600, 500}, {624, 500}, {625, 500}}, {{freeZone, cap, true}}, movePrompt,
         at(4, 625, 500)},
        {"refusal keeps it chosen", idMoveVertex, {{600, 500}, {610, 510}}, {{freeZone, cap, true}},
         newPlacePrompt, [] { EXPECT_EQ(selectedVertex, 4); }},
        {"the zone of its own edge", idMoveVertex, {{100, 100}, {200, 110}}, {{freeZone, cap, true}},
         newPlacePrompt, at(1, 100, 100)},
        {"beyond x = 755", idMoveVertex, {{600, 500}, {756, 500}}, {{freeZone, cap, true}},
         newPlacePrompt, at(4, 600, 500)},
        {"below y = 650", idMoveVertex, {{600, 500}, {600, 651}}, {{freeZone, cap, true}},
         newPlacePrompt, at(4, 600, 500)},
    });
}

TEST_F(EditingTest, AddEdge)
{
    const char cap[] = "Adauga muchie";
    // edge13(0) checks that no edge 1-3 was added: counts and degrees stay at the fixture's.
    auto edge13 = [](int cost) {
        return [=] {
            EXPECT_EQ(graph.cost[1][3], cost);
            EXPECT_EQ(graph.cost[3][1], cost);
            EXPECT_EQ(graph.edgeCount, cost ? 3 : 2);
            EXPECT_EQ(graph.degree[1], cost ? 2 : 1);
            EXPECT_EQ(graph.degree[3], cost ? 2 : 1);
            EXPECT_EQ(selectedVertex, 0);
        };
    };
    auto unchanged = [] { EXPECT_EQ(graph.edgeCount, 2); };
    // The cost is read from its leading digits, at most three: "12a" gives 12, "1234" gives 123. A
    // bad cost is refused at each press, before any vertex is chosen, so "-5" shows two boxes and
    // nothing is chosen. Vertex 5 beyond x = 755 may be a first end but not a second; (105, 95)
    // hits vertex 1 again and is refused as a loop.
    runCases({
        {"cost 12a reads 12", idAddEdge, {{100, 100}, {300, 300}}, {}, firstEdgePrompt, edge13(12),
         noSetup, "12a"},
        {"cost 1234 reads 123", idAddEdge, {{300, 300}, {100, 100}}, {}, firstEdgePrompt, edge13(123),
         noSetup, "1234"},
        {"cost -5", idAddEdge, {{100, 100}, {300, 300}}, {{badCost, cap, false}, {badCost, cap, false}},
         firstEdgePrompt, edge13(0), noSetup, "-5"},
        {"cost abc", idAddEdge, {{100, 100}}, {{badCost, cap, false}}, firstEdgePrompt, edge13(0),
         noSetup, "abc"},
        {"empty cost", idAddEdge, {{100, 100}}, {{badCost, cap, false}}, firstEdgePrompt, edge13(0),
         noSetup, ""},
        {"first vertex chosen", idAddEdge, {{100, 100}}, {}, secondEdgePrompt,
         [] { EXPECT_EQ(selectedVertex, 1); }},
        {"first press misses", idAddEdge, {{500, 100}}, {{noVertex, cap, true}}, firstEdgePrompt,
         [] { EXPECT_EQ(selectedVertex, 0); }},
        {"the edge exists, from either end", idAddEdge, {{300, 100}, {100, 100}},
         {{"Aceasta muchie exista deja!", cap, false}}, firstEdgePrompt, [=] {
             unchanged();
             EXPECT_EQ(graph.cost[1][2], 5);
             EXPECT_EQ(selectedVertex, 0);
         }},
        {"second press misses, the first stays chosen", idAddEdge, {{100, 100}, {500, 100}},
         {{noSecond, cap, true}}, secondEdgePrompt, [] { EXPECT_EQ(selectedVertex, 1); }},
        {"second press on a vertex beyond x = 755", idAddEdge, {{100, 100}, {760, 300}},
         {{noSecond, cap, true}}, secondEdgePrompt, [] { EXPECT_EQ(selectedVertex, 1); }},
        {"first press beyond x = 755 is fine", idAddEdge, {{760, 300}, {300, 300}}, {},
         firstEdgePrompt, [] { EXPECT_EQ(graph.cost[5][3], 5); }},
        {"a loop is refused and the first vertex stays chosen", idAddEdge, {{100, 100}, {105, 95}},
         {{"Alegeti un varf diferit de primul varf al muchiei!", cap, true}}, secondEdgePrompt,
         [] {
             EXPECT_EQ(graph.cost[1][1], 0);
             EXPECT_EQ(graph.edgeCount, 2);
             EXPECT_EQ(selectedVertex, 1);
         }},
    });
}

TEST_F(EditingTest, CostBoxIsDisabledWhileAddingEdges)
{
    // Choosing add-edge disables the cost box; cancelling the action enables it again.
    chooseAction(window, idAddEdge);
    EXPECT_FALSE(IsWindowEnabled(costBox));
    chooseAction(window, idCancelAction);
    EXPECT_TRUE(IsWindowEnabled(costBox));
}

TEST_F(EditingTest, RemoveEdge)
{
    const char cap[] = "Elimina muchie";
    // The first-vertex prompt stays after the first press. A missing edge drops the first vertex,
    // while a second press on nothing or beyond x = 755 keeps it chosen.
    runCases({
        {"two presses", idRemoveEdge, {{100, 100}, {300, 100}}, {}, firstEdgePrompt, [] {
             EXPECT_EQ(graph.cost[1][2], 0);
             EXPECT_EQ(graph.cost[2][1], 0);
             EXPECT_EQ(graph.edgeCount, 1);
             EXPECT_EQ(graph.degree[1], 0);
             EXPECT_EQ(graph.degree[2], 1);
             EXPECT_EQ(selectedVertex, 0);
         }},
        {"the prompt stays while the first vertex is chosen", idRemoveEdge, {{300, 300}}, {},
         firstEdgePrompt, [] { EXPECT_EQ(selectedVertex, 3); }},
        {"no such edge drops the first vertex", idRemoveEdge, {{100, 100}, {300, 300}},
         {{"Nu exista aceasta muchie!", cap, false}}, firstEdgePrompt, [] {
             EXPECT_EQ(graph.edgeCount, 2);
             EXPECT_EQ(selectedVertex, 0);
         }},
        {"first press misses", idRemoveEdge, {{500, 100}}, {{noVertex, cap, true}}, firstEdgePrompt,
         [] { EXPECT_EQ(selectedVertex, 0); }},
        {"second press misses", idRemoveEdge, {{100, 100}, {500, 500}}, {{noSecond, cap, true}},
         firstEdgePrompt, [] { EXPECT_EQ(selectedVertex, 1); }},
        {"second press beyond x = 755", idRemoveEdge, {{300, 300}, {760, 300}}, {{noSecond, cap, true}},
         firstEdgePrompt, [] { EXPECT_EQ(selectedVertex, 3); }},
    });
}

TEST_F(EditingTest, FirstVertexOfATwoPressActionIsDrawnRed)
{
    makeFixture();
    chooseAction(window, idRemoveEdge);
    // Vertex 3 is chosen by this press; the pixel 9 px below its centre is red, the same offset on
    // unchosen vertex 1 is white.
    press(window, 300, 300);
    PaintCapture picture;
    EXPECT_EQ(picture.at(300, 309), RGB(255, 0, 0));
    EXPECT_EQ(picture.at(100, 109), RGB(255, 255, 255));
}

TEST_F(EditingTest, DoubleClickDoesNothing)
{
    makeFixture();
    chooseAction(window, idAddVertex);
    // Sent straight to the window: no vertex and no box follow, though a single press here, on
    // edge 1-2, would bring the free-zone refusal.
    SendMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(500, 100));
    EXPECT_EQ(graph.vertexCount, 5);
    EXPECT_TRUE(boxes::seen().empty());
}

// Real clicks on the empty panel, a group box and the "Cost :" label reach the canvas handler.
TEST_F(EditingTest, PressesOnTheEmptyPanelReachTheHandler)
{
    makeFixture();
    chooseAction(window, idAddVertex);
    // All lie right of the canvas edge at x = 755, so each must bring the free-zone refusal.
    const POINT points[] = {{790, 300}, {880, 320}, {850, 520}};
    for (POINT p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        boxes::reset();
        boxes::answer({IDOK});
        realClick(window, p.x, p.y);
        // realClick passes through the input queue, so messages are pumped for up to 50 rounds of
        // 20 ms, about one second, until the box appears.
        for (int i = 0; i < 50 && boxes::seen().empty(); i++) {
            pumpMessages();
            Sleep(20);
        }
        expectBoxes({{freeZone, "Adaugare varf", true}});
        // No double-click can form: the next press lies farther than a double-click's few
        // pixels away.
    }
}
