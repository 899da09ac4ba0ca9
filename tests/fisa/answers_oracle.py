#!/usr/bin/python3
"""The answers of `grafuri-fisa --json` against an independent oracle (networkx, and brute force
where networkx has no answer) on seeded random graph files: connected and not, with removed
vertices, with many equal costs.

Usage: answers_oracle.py GRAFURI_FISA [ROUNDS]
"""
import itertools
import html
import json
import re
import os
import random
import subprocess
import sys
import tempfile

import networkx as nx
from networkx.algorithms.tree.mst import SpanningTreeIterator


def random_graph(rng):
    """A saved graph file's text and the graph it holds: vertices 1..n, some removed (no vertex
    line), random edges between present vertices with costs from a small range."""
    n = rng.choice([0, 1, 2, 3] + list(range(4, 10)) * 4 + [13, 16, 20, 21, 24])
    present = [k for k in range(1, n + 1) if rng.random() > 0.15]
    density = rng.choice([0.15, 0.3, 0.5, 0.8])
    max_cost = rng.choice([1, 3, 20])
    edges = {}
    for u, v in itertools.combinations(present, 2):
        if rng.random() < density:
            edges[(u, v)] = rng.randint(1, max_cost)
    order = list(edges)
    rng.shuffle(order)  # the file's order; the program lists edges in its own order
    lines = [f"{n}", f"{len(edges)}"]
    lines += [f"{u} {v} {edges[(u, v)]}" if rng.random() < 0.5 else f"{v} {u} {edges[(u, v)]}"
              for u, v in order]
    lines += [f"{k} {rng.randint(0, 755)} {rng.randint(0, 650)}" for k in present]
    if not present:
        lines = [f"{n}", "0"]
        present = list(range(1, n + 1))  # a file without vertex lines: every vertex present
    graph = nx.Graph()
    graph.add_nodes_from(sorted(present))
    # Edges added vertex by vertex in increasing order, so every adjacency lists its
    # neighbours in increasing order, which networkx's depth-first search then follows.
    for u in sorted(present):
        for v in sorted(present):
            if u < v and (u, v) in edges:
                graph.add_edge(u, v, weight=edges[(u, v)])
    return "\n".join(lines) + "\n", graph


def hamiltonian(graph):
    nodes = sorted(graph)
    if len(nodes) < 3:
        return False
    first, rest = nodes[0], nodes[1:]

    def extend(path, left):
        if not left:
            return graph.has_edge(path[-1], first)
        return any(extend(path + [v], left - {v}) for v in graph[path[-1]] if v in left)

    return extend([first], set(rest))


def eulerian(graph):
    with_edges = graph.subgraph([k for k in graph if graph.degree(k) > 0])
    return graph.number_of_edges() > 0 and nx.is_eulerian(with_edges)


def check_tree_steps(name, steps, graph, total):
    """The chosen steps form a spanning tree of the least total cost; each step's text says
    what it did."""
    chosen = [tuple(s["muchia"]) for s in steps if s["aleasa"]]
    tree = nx.Graph(chosen)
    tree.add_nodes_from(graph)
    assert len(tree) == 0 or nx.is_tree(tree), f"{name}: the chosen edges are no spanning tree"
    assert sum(graph.edges[e]["weight"] for e in chosen) == total, name
    for i, s in enumerate(steps, 1):
        u, v = s["muchia"]
        assert s["pas"] == i and u < v and s["cost"] == graph.edges[u, v]["weight"], (name, s)
        verdict = "s-a ales" if s["aleasa"] else "NU s-a ales"
        assert s["text"] == f"La pasul {i} {verdict} muchia [{u},{v}] de cost {s['cost']}", s
    return chosen


def check(answers, graph):
    nodes = sorted(graph)
    p, m = len(nodes), graph.number_of_edges()
    assert answers["varfuri"] == nodes
    assert answers["muchii"] == sorted([min(e), max(e), graph.edges[e]["weight"]] for e in graph.edges)
    assert answers["grade"] == {str(k): graph.degree(k) for k in nodes}
    connected = p == 0 or nx.is_connected(graph)
    assert answers["conex"] == connected
    components = sorted(sorted(c) for c in nx.connected_components(graph))
    assert answers["componente"] == components
    c = len(components)
    assert answers["liste_adiacenta"] == {str(k): sorted(graph[k]) for k in nodes}
    assert answers["matrice_adiacenta"] == [[int(graph.has_edge(u, v)) for v in nodes] for u in nodes]
    start = answers["start"]
    assert start == (nodes[0] if nodes else 0)
    if nodes:
        bfs = [start] + [v for _, v in nx.bfs_edges(graph, start, sort_neighbors=sorted)]
        assert answers["parcurgere_bf"] == bfs
        assert answers["parcurgere_df"] == list(nx.dfs_preorder_nodes(graph, start))
    assert answers["muchii_pentru_conex"] == max(c - 1, 0)
    # The edges outside a spanning forest are the fewest whose removal leaves no cycle.
    assert answers["muchii_de_eliminat"] == m - len(list(nx.minimum_spanning_edges(graph)))
    assert answers["muchii_pana_la_complet"] == p * (p - 1) // 2 - m
    assert answers["eulerian"] == eulerian(graph)
    assert answers["hamiltonian"] == (hamiltonian(graph) if p <= 20 else None)
    euler = answers["ciclu_eulerian"]  # one cycle shown for a "da"
    if answers["eulerian"]:
        walked = [tuple(sorted(e)) for e in zip(euler, euler[1:])]
        assert euler[0] == euler[-1] and len(walked) == m, euler
        assert sorted(walked) == sorted(tuple(sorted(e)) for e in graph.edges), euler
    else:
        assert euler is None
    cycle = answers["ciclu_hamiltonian"]
    if answers["hamiltonian"]:
        assert cycle[0] == cycle[-1] == nodes[0] and sorted(cycle[:-1]) == nodes, cycle
        assert all(graph.has_edge(a, b) for a, b in zip(cycle, cycle[1:])), cycle
    else:
        assert cycle is None
    if not connected:
        assert answers["numar_apm"] == 0
        assert answers["kruskal"] == [] and answers["prim"] == []
        assert answers["cost_apm"] is None and answers["tati"] == {}
        return
    total = sum(d["weight"] for _, _, d in nx.minimum_spanning_edges(graph, data=True))
    assert answers["cost_apm"] == total
    if p <= 9:  # every tree of the least total, one by one in increasing order of total
        count = 0
        for tree in SpanningTreeIterator(graph, minimum=True):
            if tree.size(weight="weight") != total:
                break
            count += 1
        assert answers["numar_apm"] == count, (answers["numar_apm"], count)
    else:
        assert answers["numar_apm"] is None or answers["numar_apm"] >= 1
    kruskal = answers["kruskal"]
    check_tree_steps("kruskal", kruskal, graph, total)
    costs = [s["cost"] for s in kruskal]
    assert costs == sorted(costs), "Kruskal examines the edges by increasing cost"
    forest = nx.Graph()
    for s in kruskal:  # an edge is rejected exactly when it closes a cycle, which it names
        u, v = s["muchia"]
        closes = forest.has_node(u) and forest.has_node(v) and nx.has_path(forest, u, v)
        assert s["aleasa"] == (not closes), s
        if closes:
            cycle = s["ciclu"]
            assert cycle[0] == cycle[-1] == u and cycle[-2] == v, s
            assert len(set(cycle[:-1])) == len(cycle) - 1, s  # elementary
            assert all(forest.has_edge(a, b) for a, b in zip(cycle, cycle[1:-1])), s
        else:
            assert "ciclu" not in s, s
        if s["aleasa"]:
            forest.add_edge(u, v)
    prim = answers["prim"]
    chosen = check_tree_steps("prim", prim, graph, total)
    assert all(s["aleasa"] for s in prim)
    root = answers["prim_varf"]
    reached = {root} if root else (set(chosen[0]) if chosen else set())
    edges = sorted((min(e), max(e)) for e in graph.edges)  # the list's order
    for u, v in chosen if root else chosen[1:]:
        # The tree grows by one vertex a step, along the first of the cheapest edges leaving it.
        assert (u in reached) != (v in reached), (u, v)
        leaving = [e for e in edges if (e[0] in reached) != (e[1] in reached)]
        cheapest = min(graph.edges[e]["weight"] for e in leaving)
        assert (u, v) == next(e for e in leaving if graph.edges[e]["weight"] == cheapest), (u, v)
        reached |= {u, v}
    parents = {int(k): v for k, v in answers["tati"].items()}
    if not nodes:
        assert parents == {}
        return
    tree_root = root or start
    assert sorted(parents) == nodes and parents[tree_root] == 0
    tree = nx.Graph(chosen)
    tree.add_nodes_from(nodes)
    expected = {tree_root: 0}
    expected.update({v: u for u, v in nx.bfs_edges(tree, tree_root)})
    assert parents == expected


def main():
    fisa = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    rng = random.Random(20261212)
    kinds = {"connected": 0, "not connected": 0, "removed vertices": 0, "hamiltonian": 0,
             "several trees": 0, "eulerian": 0}
    with tempfile.TemporaryDirectory() as folder:
        name = os.path.join(folder, "graf.in")
        for round_number in range(rounds):
            text, graph = random_graph(rng)
            with open(name, "w") as f:
                f.write(text)
            # Every third graph with Prim's run from a vertex, as textbooks start it.
            prim_vertex = rng.choice(sorted(graph)) if round_number % 3 == 2 and len(graph) else 0
            words = [fisa, "--json", name] + (["--prim-varf", str(prim_vertex)] if prim_vertex else [])
            run = subprocess.run(words, capture_output=True, text=True)
            assert run.returncode == 0, (round_number, run.stderr)
            answers = json.loads(run.stdout)
            assert answers["prim_varf"] == (prim_vertex or None), answers["prim_varf"]
            try:
                check(answers, graph)
            except AssertionError:
                print(f"round {round_number}: the file\n{text}\nthe answers\n{run.stdout}")
                raise
            p = graph.number_of_nodes()
            kinds["connected" if p == 0 or nx.is_connected(graph) else "not connected"] += 1
            kinds["removed vertices"] += p < int(text.split()[0])
            kinds["hamiltonian"] += answers["hamiltonian"] is True
            kinds["several trees"] += (answers["numar_apm"] or 0) > 1
            kinds["eulerian"] += answers["eulerian"]
    print(f"answers oracle: {rounds} random graphs agree with networkx and brute force: {kinds}")
    # The seed must give every kind of graph, or the comparison proves little.
    assert all(count >= 10 for count in kinds.values()), kinds


def read_graph_file(path):
    """A graph file as networkx reads it: n, m, then m lines u v cost (positions ignored)."""
    words = open(path).read().split()
    n, m = int(words[0]), int(words[1])
    graph = nx.Graph()
    graph.add_nodes_from(range(1, n + 1))
    for i in range(m):
        u, v, cost = (int(w) for w in words[2 + 3 * i: 5 + 3 * i])
        graph.add_edge(u, v, weight=cost)
    return graph


def check_class_set(fisa):
    """Every variant's answers in barem.json agree with networkx, and the summary table that
    opens barem.html gives each variant's answers in short form, in order."""
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([fisa, "--clasa", "12", "--samanta", "31", os.path.join(folder, "c")],
                             capture_output=True, text=True)
        assert run.returncode == 0, run.stderr
        keys = json.load(open(os.path.join(folder, "c", "barem.json")))
        page = open(os.path.join(folder, "c", "barem.html"), encoding="utf-8").read()
        summary = page[page.index('<section class="rezumat-clasa">'):page.index("</section>")]
        rows = re.findall(r"<tr>((?:<td>[^<]*</td>){9})</tr>", summary)
        assert len(rows) == 12, len(rows)
        for number, (answers, row) in enumerate(zip(keys["variante"], rows), start=1):
            graph = read_graph_file(os.path.join(folder, "c", f"varianta-{number:02d}.in"))
            check(answers, graph)
            cells = [html.unescape(c) for c in re.findall(r"<td>([^<]*)</td>", row)]
            nodes = sorted(graph)
            chosen = [s["muchia"] for s in answers["kruskal"] if s["aleasa"]]
            rejected = [s["muchia"] for s in answers["kruskal"] if not s["aleasa"]]
            expected = [
                f"{number:02d}",
                ", ".join(f"{k}:{graph.degree(k)}" for k in nodes),
                ", ".join(map(str, answers["parcurgere_bf"])),
                ", ".join(map(str, answers["parcurgere_df"])),
                "da" if eulerian(graph) else "nu",
                "da" if hamiltonian(graph) else "nu",
                f"{answers['cost_apm']}: " + " ".join(f"[{u},{v}]" for u, v in chosen),
                " ".join(f"[{u},{v}]" for u, v in rejected) or "niciuna",
                " ".join(str(answers["tati"][str(k)]) for k in nodes),
            ]
            assert cells == expected, (number, cells, expected)
    print("answers oracle: a class set of 12 agrees with networkx, and its summary with its answers")


if __name__ == "__main__":
    main()
    check_class_set(os.path.abspath(sys.argv[1]))
