#!/usr/bin/python3
"""The answers of `grafuri-fisa --json` on descriptions typed as the exam writes graphs
("orientat N" with arcs, "arbore N" with a father vector or with edges and "radacina K"),
against an independent oracle: networkx for directed graphs, brute force for trees and for the
fewest arcs that make a small graph strongly connected. Seeded random descriptions in many
separator styles, then malformed descriptions that must be refused. Many of the descriptions,
and undirected ones typed the same way, are also checked with `--verifica` against a task of
conditions on keys of every kind; then task lines the reader must refuse.

Usage: typed_oracle.py GRAFURI_FISA [ROUNDS]
"""
import itertools
import json
import operator
import os
import random
import re
import subprocess
import sys
import tempfile

import networkx as nx

DIRECTED_KEYS = ["tip", "varfuri", "arce", "grad_interior", "grad_exterior", "liste_succesori",
                 "liste_predecesori", "matrice_adiacenta", "start", "parcurgere_bf",
                 "parcurgere_df", "de_la", "la", "drum", "matricea_drumurilor", "tare_conex",
                 "componente_tare_conexe", "arce_pentru_tare_conex", "circuit", "circuit_maxim"]
TREE_KEYS = ["tip", "varfuri", "tati", "radacina", "frunze", "fii", "matrice_adiacenta", "nivel",
             "inaltime", "niveluri", "lant_maxim", "varf", "ascendenti", "descendenti", "frati",
             "radacina_noua", "tati_radacina_noua"]
LONGEST_CIRCUIT_LIMIT = 20  # larger strongly connected components get no longest circuit


class Mismatch(Exception):
    pass


def expect(key, got, wanted):
    if got != wanted:
        raise Mismatch(f'"{key}": got {json.dumps(got)}, expected {json.dumps(wanted)}')


# ---------------------------------------------------------------- typing a description

def group(rng, numbers):
    """Numbers typed as a bracketed group, in one of the ways a pupil writes it."""
    sep = rng.choice([",", ", ", " , ", " ", ";"])
    inner = sep.join(map(str, numbers))
    if rng.random() < 0.2:
        inner = f" {inner} "
    left, right = rng.choice(["()", "[]"])
    return left + inner + right


def bare(rng, numbers):
    """Numbers alone on a line, without brackets."""
    text = rng.choice([" ", "  ", ", ", ",", ";", "\t"]).join(map(str, numbers))
    return rng.choice(["", " "]) + text + rng.choice(["", " ", "\t"])


def type_pairs(rng, items):
    """Lines holding the arcs or edges: some alone on a line, some as several bracketed groups
    joined by separators; comment and blank lines in between."""
    lines = []
    i = 0
    while i < len(items):
        if rng.random() < 0.4:
            lines.append(bare(rng, items[i]))
            i += 1
        else:
            take = rng.randint(1, 4)
            joiner = rng.choice([" ", ",", ", ", ";", "; ", ""])
            lines.append(joiner.join(group(rng, it) for it in items[i:i + take]))
            i += take
        if rng.random() < 0.08:
            lines.append(rng.choice(["", "# arcele de mai jos", "#1 2 3"]))
    return lines


def finish(rng, header, lines):
    if rng.random() < 0.1:
        header = [rng.choice(["# subiectul II", ""])] + header
    ending = "\r\n" if rng.random() < 0.1 else "\n"
    return ending.join(header + lines) + ending


# ---------------------------------------------------------------- directed graphs

def random_digraph(rng):
    """A directed graph (networkx, costs in "cost") of every size and density; a few larger ones
    are built around a long circuit or as blocks joined one way, so the circuits stay countable."""
    shape = rng.random()
    if shape < 0.88:
        n = rng.choice([1, 2, 3, 4, 4] + list(range(5, 13)) * 2)
        density = rng.choice([0.05, 0.15, 0.3, 0.5] + ([0.8] if n <= 10 else []))
        arcs = [(u, v) for u in range(1, n + 1) for v in range(1, n + 1)
                if u != v and rng.random() < density]
    elif shape < 0.94:
        n = rng.randint(21, 25)
        ring = rng.sample(range(1, n + 1), rng.choice([20, 21, n]))
        arcs = set(zip(ring, ring[1:] + ring[:1]))
        for _ in range(3):  # a few chords keep the elementary circuits few
            u, v = rng.sample(ring, 2)
            arcs.add((u, v))
        for _ in range(rng.randint(0, 6)):
            u, v = rng.sample(range(1, n + 1), 2)
            if u not in ring or v not in ring:
                arcs.add((u, v))
    else:
        n = rng.randint(13, 25)
        order = rng.sample(range(1, n + 1), n)
        blocks, k = [], 0
        while k < n:
            size = rng.randint(1, 6)
            blocks.append(order[k:k + size])
            k += size
        arcs = set()
        for b in blocks:
            arcs |= {(u, v) for u in b for v in b if u != v and rng.random() < 0.5}
        for _ in range(n):  # only from an earlier block to a later one: no circuit across blocks
            i, j = sorted(rng.sample(range(len(blocks)), 2)) if len(blocks) > 1 else (0, 0)
            if i != j:
                arcs.add((rng.choice(blocks[i]), rng.choice(blocks[j])))
    graph = nx.DiGraph()
    graph.add_nodes_from(range(1, n + 1))
    top = rng.choice([0, 0, 9, 100000])  # 0: no costs
    for u, v in sorted(arcs):
        graph.add_edge(u, v, cost=rng.choice([1, top, rng.randint(1, top)]) if top else None)
    return graph


def type_digraph(rng, graph):
    arcs = list(graph.edges(data="cost"))
    rng.shuffle(arcs)
    items = [(u, v) if c is None else (u, v, c) for u, v, c in arcs]
    return finish(rng, [f"orientat {len(graph)}"], type_pairs(rng, items))


def longest_circuit(graph):
    """Arcs of the longest elementary circuit, by extending every elementary path from each
    vertex of a component through larger vertices only; None past the component limit."""
    best = 0
    for comp in nx.strongly_connected_components(graph):
        if len(comp) > LONGEST_CIRCUIT_LIMIT:
            return None
        nodes = sorted(comp)
        index = {v: i for i, v in enumerate(nodes)}
        succ = [sum(1 << index[w] for w in graph.successors(v) if w in comp) for v in nodes]
        for s in range(len(nodes)):
            if len(nodes) - s <= best:
                break
            allowed = ((1 << len(nodes)) - 1) & ~((1 << s) - 1)
            layer = {1 << s: 1 << s}  # visited set -> possible last vertices
            while layer:
                following = {}
                for mask, ends in layer.items():
                    while ends:
                        end = ends & -ends
                        ends ^= end
                        out = succ[end.bit_length() - 1]
                        if out >> s & 1:
                            best = max(best, bin(mask).count("1"))
                        free = out & allowed & ~mask
                        while free:
                            w = free & -free
                            free ^= w
                            following[mask | w] = following.get(mask | w, 0) | w
                layer = following
    return best


def strongly_connected_by_adding(graph):
    """The fewest arcs to add, found by trying every set of missing arcs, smallest sets first."""
    missing = [(u, v) for u in graph for v in graph if u != v and not graph.has_edge(u, v)]
    for k in range(len(missing) + 1):
        for extra in itertools.combinations(missing, k):
            trial = nx.DiGraph(graph)
            trial.add_edges_from(extra)
            if nx.is_strongly_connected(trial):
                return k
    raise AssertionError("a complete directed graph is strongly connected")


def condensation_formula(graph):
    dag = nx.condensation(graph)
    if len(dag) == 1:
        return 0
    sources = sum(1 for c in dag if dag.in_degree(c) == 0)
    sinks = sum(1 for c in dag if dag.out_degree(c) == 0)
    return max(sources, sinks)


def check_walk(key, walk, graph, first, last):
    """walk is an elementary path from first to last along arcs (first == last: a circuit)."""
    if not isinstance(walk, list) or len(walk) < 2 or walk[0] != first or walk[-1] != last:
        raise Mismatch(f'"{key}": {walk} does not go from {first} to {last}')
    inner = walk[:-1] if first == last else walk
    if len(set(inner)) != len(inner):
        raise Mismatch(f'"{key}": {walk} repeats a vertex')
    for u, v in zip(walk, walk[1:]):
        if not graph.has_edge(u, v):
            raise Mismatch(f'"{key}": {walk} uses [{u},{v}], which is no arc')


def depth_first(graph, start):
    """Recursive depth-first order along arcs, successors taken in increasing order."""
    order = []

    def visit(v):
        order.append(v)
        for w in sorted(graph.successors(v)):
            if w not in order:
                visit(w)

    visit(start)
    return order


def check_digraph(answers, graph, start, ends):
    nodes = sorted(graph)
    n = len(nodes)
    expect("keys", list(answers), DIRECTED_KEYS)
    expect("tip", answers["tip"], "orientat")
    expect("varfuri", answers["varfuri"], nodes)
    expect("arce", answers["arce"],
           sorted([u, v] if c is None else [u, v, c] for u, v, c in graph.edges(data="cost")))
    expect("grad_interior", answers["grad_interior"], {str(v): graph.in_degree(v) for v in nodes})
    expect("grad_exterior", answers["grad_exterior"], {str(v): graph.out_degree(v) for v in nodes})
    expect("liste_succesori", answers["liste_succesori"],
           {str(v): sorted(graph.successors(v)) for v in nodes})
    expect("liste_predecesori", answers["liste_predecesori"],
           {str(v): sorted(graph.predecessors(v)) for v in nodes})
    expect("matrice_adiacenta", answers["matrice_adiacenta"],
           [[int(graph.has_edge(u, v)) for v in nodes] for u in nodes])
    start = start or 1
    expect("start", answers["start"], start)
    bfs = [start] + [v for _, v in nx.bfs_edges(graph, start, sort_neighbors=sorted)]
    expect("parcurgere_bf", answers["parcurgere_bf"], bfs)
    expect("parcurgere_df", answers["parcurgere_df"], depth_first(graph, start))
    if ends:
        source, target = ends
    elif n == 1:
        source, target = start, None
    else:
        source = start
        target = bfs[-1] if len(bfs) > 1 else max(v for v in nodes if v != start)
    expect("de_la", answers["de_la"], source)
    expect("la", answers["la"], target)
    path = answers["drum"]
    if target is not None and nx.has_path(graph, source, target):
        check_walk("drum", path, graph, source, target)
    else:
        expect("drum", path, None)
    # A path of length >= 1 from u to v: v is a successor of u or is reached from one.
    reach = {u: set().union(*[{w} | nx.descendants(graph, w) for w in graph.successors(u)])
             for u in nodes}
    expect("matricea_drumurilor", answers["matricea_drumurilor"],
           [[int(v in reach[u]) for v in nodes] for u in nodes])
    expect("tare_conex", answers["tare_conex"], nx.is_strongly_connected(graph))
    expect("componente_tare_conexe", answers["componente_tare_conexe"],
           sorted(sorted(c) for c in nx.strongly_connected_components(graph)))
    fewest = condensation_formula(graph)
    if n <= 4:
        expect("arce_pentru_tare_conex (brute force)", strongly_connected_by_adding(graph), fewest)
    expect("arce_pentru_tare_conex", answers["arce_pentru_tare_conex"], fewest)
    circuit = answers["circuit"]
    if nx.is_directed_acyclic_graph(graph):
        expect("circuit", circuit, None)
    else:
        first = min(circuit) if isinstance(circuit, list) and circuit else None
        check_walk("circuit", circuit, graph, first, first)
    expect("circuit_maxim", answers["circuit_maxim"], longest_circuit(graph))


def digraph_options(rng, graph):
    """Sometimes a start vertex, sometimes the two ends of the path question."""
    n = len(graph)
    start = rng.randint(1, n) if rng.random() < 0.3 else None
    ends = tuple(rng.sample(range(1, n + 1), 2)) if n >= 2 and rng.random() < 0.3 else None
    words = (["--start", str(start)] if start else []) + \
            (["--de-la", str(ends[0]), "--la", str(ends[1])] if ends else [])
    return words, start, ends


# ---------------------------------------------------------------- trees

def random_tree(rng):
    """Father of every vertex (root: 0), in a shape that is random, a path or a star."""
    n = rng.choice([1, 2, 3] + list(range(4, 16)) * 2)
    labels = rng.sample(range(1, n + 1), n)
    shape = rng.choice(["random", "random", "path", "star", "bushy"])
    father = {labels[0]: 0}
    for i in range(1, n):
        if shape == "path":
            j = i - 1
        elif shape == "star":
            j = 0
        elif shape == "bushy":
            j = rng.randint(max(0, i - 3), i - 1)
        else:
            j = rng.randint(0, i - 1)
        father[labels[i]] = labels[j]
    return father


def type_tree(rng, father):
    n = len(father)
    header = [f"arbore {n}"]
    if rng.random() < 0.5:  # the father vector, over one to three lines
        values = [str(father[v]) for v in range(1, n + 1)]
        cuts = sorted(rng.sample(range(1, n), min(n - 1, rng.randint(0, 2)))) if n > 1 else []
        lines = []
        for a, b in zip([0] + cuts, cuts + [n]):
            lines.append(rng.choice([" ", ",", ", ", ";", "  "]).join(values[a:b]))
            if rng.random() < 0.1:
                lines.append("# tatii")
        return finish(rng, header, lines)
    root = next(v for v in father if father[v] == 0)
    edges = [(v, f) if rng.random() < 0.5 else (f, v) for v, f in father.items() if f]
    rng.shuffle(edges)
    lines = type_pairs(rng, edges)
    lines.insert(rng.choice([0, len(lines)]), f"radacina {root}")
    return finish(rng, header, lines)


def rooted(father, n):
    """Sons, levels and the chain of ascendants of a tree given by its fathers."""
    sons = {v: sorted(u for u in range(1, n + 1) if father[u] == v) for v in range(1, n + 1)}
    root = next(v for v in range(1, n + 1) if father[v] == 0)
    level = {root: 0}
    queue = [root]
    for v in queue:
        for s in sons[v]:
            level[s] = level[v] + 1
            queue.append(s)

    def ascendants(v):
        chain = []
        while father[v]:
            v = father[v]
            chain.append(v)
        return chain

    return root, sons, level, ascendants


def check_tree(answers, father, vertex, new_root):
    n = len(father)
    nodes = list(range(1, n + 1))
    root, sons, level, ascendants = rooted(father, n)
    expect("keys", list(answers), TREE_KEYS)
    expect("tip", answers["tip"], "arbore")
    expect("varfuri", answers["varfuri"], nodes)
    expect("tati", answers["tati"], {str(v): father[v] for v in nodes})
    expect("radacina", answers["radacina"], root)
    leaves = [v for v in nodes if not sons[v]]
    expect("frunze", answers["frunze"], leaves)
    expect("fii", answers["fii"], {str(v): sons[v] for v in nodes})
    expect("matrice_adiacenta", answers["matrice_adiacenta"],
           [[int(father[u] == v or father[v] == u) for v in nodes] for u in nodes])
    expect("nivel", answers["nivel"], {str(v): level[v] for v in nodes})
    height = max(level.values())
    expect("inaltime", answers["inaltime"], height)
    expect("niveluri", answers["niveluri"],
           [[v for v in nodes if level[v] == k] for k in range(height + 1)])
    chains = [list(reversed(ascendants(v))) + [v] for v in nodes if level[v] == height]
    expect("lant_maxim", answers["lant_maxim"], min(chains))
    inner = [v for v in nodes if v != root and sons[v]]
    vertex = vertex or (inner[0] if inner else leaves[0])
    expect("varf", answers["varf"], vertex)
    expect("ascendenti", answers["ascendenti"], ascendants(vertex))
    expect("descendenti", answers["descendenti"],
           sorted(v for v in nodes if vertex in ascendants(v)))
    expect("frati", answers["frati"],
           [s for s in sons[father[vertex]] if s != vertex] if father[vertex] else [])
    new_root = new_root or min(chains)[-1]
    expect("radacina_noua", answers["radacina_noua"], new_root)
    # Rerooted: walk the tree as an undirected graph from the new root.
    near = {v: [u for u in nodes if father[u] == v or father[v] == u] for v in nodes}
    new_father = {new_root: 0}
    queue = [new_root]
    for v in queue:
        for u in near[v]:
            if u not in new_father:
                new_father[u] = v
                queue.append(u)
    expect("tati_radacina_noua", answers["tati_radacina_noua"],
           {str(v): new_father[v] for v in nodes})


def tree_options(rng, father):
    n = len(father)
    vertex = rng.randint(1, n) if rng.random() < 0.35 else None
    new_root = rng.randint(1, n) if rng.random() < 0.35 else None
    words = (["--varf", str(vertex)] if vertex else []) + \
            (["--radacina", str(new_root)] if new_root else [])
    return words, vertex, new_root


# ---------------------------------------------------------------- undirected graphs

def tree_as_undirected(father):
    """The tree as the undirected graph of its father-son edges."""
    graph = nx.Graph()
    graph.add_nodes_from(father)
    graph.add_edges_from((v, f) for v, f in father.items() if f)
    return graph


def random_undirected(rng):
    """An undirected graph of 1 to 12 vertices; now and then a tree, which has no root here."""
    if rng.random() < 0.25:
        father = random_tree(rng)
        graph = tree_as_undirected(father)
    else:
        n = rng.randint(1, 12)
        density = rng.choice([0.1, 0.2, 0.35, 0.7])
        graph = nx.Graph()
        graph.add_nodes_from(range(1, n + 1))
        graph.add_edges_from((u, v) for u, v in itertools.combinations(range(1, n + 1), 2)
                             if rng.random() < density)
    return graph


def type_undirected(rng, graph):
    top = rng.choice([0, 0, 50])  # 0: no costs
    items = [(u, v) if rng.random() < 0.5 else (v, u) for u, v in graph.edges]
    rng.shuffle(items)
    items = [it + (rng.randint(1, top),) if top else it for it in items]
    return finish(rng, [f"neorientat {len(graph)}"], type_pairs(rng, items))


# ---------------------------------------------------------------- conditions of a task

# The keys a task asks, by the kind of graph they are about, each with what follows the key:
# nothing, a vertex, a level, or two vertices.
TASK_KEYS = {
    "tree": {"radacina": "", "frunze": "", "inaltime": "", "fii": "vertex", "nivel": "vertex",
             "noduri_pe_nivel": "level"},
    "directed": {"arce": "", "grad_interior": "vertex", "grad_exterior": "vertex",
                 "tare_conex": "", "componente_tare_conexe": "", "circuite": ""},
    "undirected": {"varfuri": "", "muchii": "", "componente": "", "conex": "", "arbore": "",
                   "grad": "vertex", "muchie": "two", "distanta": "two"},
}
YES_NO_KEYS = {"tare_conex", "circuite", "conex", "arbore", "muchie"}
COMPARE = {"=": operator.eq, "!=": operator.ne, "<": operator.lt, "<=": operator.le,
           ">": operator.gt, ">=": operator.ge}
# What a key prints on a graph of another kind (never met).
NOT_ROOTED = "graful nu este un arbore cu radacina"
NOT_DIRECTED = "graful nu este orientat"
IS_DIRECTED = "graful este orientat"


def tree_answers(father):
    """From the father vector alone: sons are the vertices naming K as father, a level is the
    number of steps up to the root."""
    def level(v):
        return 0 if father[v] == 0 else 1 + level(father[v])

    def sons(k):
        return sum(1 for v in father if father[v] == k)

    levels = [level(v) for v in father]
    return {
        "radacina": lambda: next(v for v in father if father[v] == 0),
        "frunze": lambda: sum(1 for v in father if sons(v) == 0),
        "inaltime": lambda: max(levels),
        "fii": sons,
        "nivel": level,
        "noduri_pe_nivel": levels.count,
    }


def directed_answers(graph):
    return {
        "arce": graph.number_of_edges,
        "grad_interior": graph.in_degree,
        "grad_exterior": graph.out_degree,
        "tare_conex": lambda: nx.is_strongly_connected(graph),
        "componente_tare_conexe": lambda: nx.number_strongly_connected_components(graph),
        "circuite": lambda: not nx.is_directed_acyclic_graph(graph),
    }


def undirected_answers(graph):
    def distance(u, v):
        if nx.has_path(graph, u, v):
            return nx.shortest_path_length(graph, u, v)
        return f"nu exista lant intre {u} si {v}"

    return {
        "varfuri": graph.number_of_nodes,
        "muchii": graph.number_of_edges,
        "componente": lambda: nx.number_connected_components(graph),
        "conex": lambda: nx.is_connected(graph),
        "arbore": lambda: nx.is_tree(graph),
        "grad": graph.degree,
        "muchie": graph.has_edge,
        "distanta": distance,
    }


def shown(value):
    if isinstance(value, bool):
        return "da" if value else "nu"
    return str(value)


def make_task(rng, n, answers, seen):
    """A few conditions on the keys of each kind the graph answers, one on a key of each other
    kind; a random operator and a value near the true one, so that both outcomes occur. answers
    holds, for each kind, its keys' answers or the text printed for all its keys. Returns the
    task's lines, the lines --verifica must print and how many conditions are met."""
    def vertex():
        if rng.random() < 0.8:
            return rng.randint(1, n)
        return rng.choice([n + 1, rng.randint(n + 1, 99), 99])

    follows = {"": lambda: [], "vertex": lambda: [vertex()],
               "level": lambda: [rng.choice([rng.randint(0, 4), rng.randint(0, 4),
                                             rng.randint(0, 98), 98])],
               "two": lambda: rng.sample(range(1, n + 2), 2)}
    task, printed, met = [], [], 0
    for kind, keys in TASK_KEYS.items():
        for key in rng.sample(sorted(keys), 1 if isinstance(answers[kind], str) else 4):
            numbers = follows[keys[key]]()
            missing = [k for k in numbers if k > n and keys[key] != "level"]
            if isinstance(answers[kind], str):
                value = answers[kind]
            elif missing:
                value = f"varful {missing[0]} nu exista"
            else:
                value = answers[kind][key](*numbers)
            if key in YES_NO_KEYS:
                op, asked = rng.choice(["=", "!="]), rng.random() < 0.5
            else:
                op = rng.choice(list(COMPARE))
                asked = value + rng.choice([-1, 0, 0, 1]) if isinstance(value, int) \
                    else rng.randint(0, 5)
            outcome = "neindeplinita" if isinstance(value, str) or not COMPARE[op](value, asked) \
                else "indeplinita"
            condition = " ".join([key] + [str(k) for k in numbers] + [op, shown(asked)])
            task.append(condition)
            printed.append(f"{condition}: {shown(value)}, {outcome}")
            met += outcome == "indeplinita"
            seen.add((key, outcome))
            if isinstance(value, str):
                seen.add((key, re.sub(r"\d+", "K", value)))
    printed.append(f"Conditii indeplinite: {met} din {len(task)}")
    return task, printed, met


def wanted_in_tasks():
    """Every key met and not met, printing what it prints on the other kinds of graph and, when
    it takes vertices, on a vertex the graph has not."""
    other = {"tree": NOT_ROOTED, "directed": NOT_DIRECTED, "undirected": IS_DIRECTED}
    wanted = {("distanta", "nu exista lant intre K si K")}
    for kind, keys in TASK_KEYS.items():
        for key, follow in keys.items():
            wanted |= {(key, "indeplinita"), (key, "neindeplinita"), (key, other[kind])}
            if follow in ("vertex", "two"):
                wanted.add((key, "varful K nu exista"))
    return wanted


def check_task(fisa, folder, text, graph_file, rng, n, answers, seen):
    task, printed, met = make_task(rng, n, answers, seen)
    task_file = os.path.join(folder, "sarcina.txt")
    with open(task_file, "w") as f:
        f.write("\n".join(task) + "\n")
    run = subprocess.run([fisa, "--verifica", task_file, graph_file], capture_output=True,
                         text=True)
    got = run.stdout.splitlines()
    wanted_exit = 0 if met == len(task) else 1
    why = [f"exit code {run.returncode}, expected {wanted_exit}"] \
        if run.returncode != wanted_exit else []
    why += [f"printed {a!r}, expected {b!r}" for a, b in
            itertools.zip_longest(got, printed, fillvalue="(nothing)") if a != b]
    if run.stderr:
        why.append("a message on stderr")
    if why:
        fail(text + "the task:\n" + "\n".join(task), run, "; ".join(why))


# Task lines the reader refuses, each after a good first line "fii 3 = 1".
REFUSED_CONDITIONS = [
    "noduri_pe_nivel = 3",     # the level is missing
    "noduri_pe_nivel 99 = 0",  # levels go from 0 to 98
    "fii 0 = 1",               # vertices go from 1 to 99
    "nivel 100 = 1",
    "grad_interior = 1",
    "radacina 3 = 1",          # radacina takes no vertex
    "inaltime = nu",           # a number is asked
    "tare_conex = 3",          # da or nu is asked
    "circuite >= nu",          # yes/no keys compare only with = and !=
    "fii 3 = 1",               # the same condition twice
]


def check_refused_conditions(fisa, folder, graph_file):
    task_file = os.path.join(folder, "sarcina.txt")
    for line in REFUSED_CONDITIONS:
        with open(task_file, "w") as f:
            f.write(f"fii 3 = 1\n{line}\n")
        run = subprocess.run([fisa, "--verifica", task_file, graph_file], capture_output=True,
                             text=True)
        if run.returncode != 2 or run.stdout or "linia 2" not in run.stderr:
            fail(f"(any tree)\nthe task:\nfii 3 = 1\n{line}\n", run,
                 "the task's second line is not refused with exit code 2 and a message naming "
                 "linia 2")


# ---------------------------------------------------------------- refused descriptions

# (description, whether the message names the line)
MALFORMED = [
    ("orientat 4\n1 2\n3 3\n", True),                       # a loop
    ("orientat 4\n(1,2) (2,1)\n# again\n[1,2]\n", True),    # the same arc twice
    ("orientat 4\n[1,2,3,4]\n", True),                     # a group of four numbers is no arc
    ("orientat 3\n1 2\n2 4\n", True),                       # a vertex past n
    ("orientat 3\n0 1\n", True),                            # vertex 0
    ("orientat 4\n1 2 7\n2 3\n", True),                     # a cost on only some arcs
    ("orientat 4\n[1,2,3] [2,3]\n", True),
    ("orientat 3\n1 2 0\n", True),                          # a cost out of range
    ("orientat 3\n1 2 100001\n", True),
    ("orientat 3\n(1,2\n", True),                           # an unclosed bracket
    ("arbore 5\n0 1 1 0 2\n", True),                        # two roots
    ("arbore 4\n0 3 4 2\n", True),                          # a cycle through 2, 3, 4
    ("arbore 3\n2 3 1\n", False),                           # no root
    ("arbore 5\n0 1 1 2\n", False),                         # too few values
    ("arbore 3\n0 1 4\n", True),                            # a father past n
    ("arbore 4\n1 2\n3 4\n1 3\n2 3\nradacina 1\n", False),  # too many edges
    ("arbore 4\n1 2\n2 3\n3 1\nradacina 1\n", None),        # edges with a cycle, 4 left alone
    ("arbore 3\n1 2\n2 3\nradacina 4\n", True),             # a root past n
    ("arbore 3\n1 2\n2 1\nradacina 1\n", True),             # an edge twice, either way round
    ("arbore 3\n1 2 5\n2 3 5\nradacina 1\n", None),         # a tree's edges have no costs
    ("orientat 5\n1 2 3 4 5\n", True),                      # numbers that pair up neither way
]


def check_malformed(fisa, name):
    for text, names_line in MALFORMED:
        with open(name, "w") as f:
            f.write(text)
        run = subprocess.run([fisa, "--json", name], capture_output=True, text=True)
        problems = []
        if run.returncode != 2:
            problems.append(f"exit code {run.returncode}, expected 2")
        if run.stdout:
            problems.append("something was written to stdout")
        if not run.stderr.strip():
            problems.append("no message")
        if names_line and "linia" not in run.stderr:
            problems.append('the message does not name the line ("linia")')
        if problems:
            fail(text, run, "; ".join(problems))


def fail(text, run, why):
    print(f"typed oracle: MISMATCH: {why}\nthe description:\n{text}")
    print(f"the command: {' '.join(run.args)}\nexit code {run.returncode}\n"
          f"stdout:\n{run.stdout}\nstderr:\n{run.stderr}")
    sys.exit(1)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    fisa = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 360
    rng = random.Random(20261213)
    task_rng = random.Random(20261214)  # its own, so that the descriptions stay those above
    # Situations the random descriptions must reach, or the comparison proves little.
    seen = set()
    seen_in_tasks = set()
    with tempfile.TemporaryDirectory() as folder:
        name = os.path.join(folder, "descriere.txt")
        for round_number in range(rounds):
            if round_number % 5 < 3:
                graph = random_digraph(rng)
                text = type_digraph(rng, graph)
                words, *question = digraph_options(rng, graph)
            else:
                father = random_tree(rng)
                text = type_tree(rng, father)
                words, *question = tree_options(rng, father)
            with open(name, "w", newline="") as f:
                f.write(text)
            run = subprocess.run([fisa, "--json"] + words + [name], capture_output=True, text=True)
            if run.returncode != 0:
                fail(text, run, f"exit code {run.returncode}")
            try:
                answers = json.loads(run.stdout)
                if round_number % 5 < 3:
                    check_digraph(answers, graph, *question)
                    seen |= {"costs" if answers["arce"] and len(answers["arce"][0]) == 3 else "",
                             "no path" if answers["drum"] is None and len(graph) > 1 else "",
                             "acyclic" if answers["circuit"] is None else "",
                             "strongly connected" if answers["tare_conex"] and len(graph) > 2
                             else "", "too large" if answers["circuit_maxim"] is None else "",
                             "largest counted" if any(len(c) == LONGEST_CIRCUIT_LIMIT for c in
                                                      answers["componente_tare_conexe"]) else ""}
                else:
                    check_tree(answers, father, *question)
                    seen |= {"radacina" if "radacina" in text else "father vector"}
            except (Mismatch, ValueError) as error:
                fail(text, run, str(error))
            if round_number % 3 == 0 and round_number % 5 < 3:
                answers = {"tree": NOT_ROOTED, "directed": directed_answers(graph),
                           "undirected": IS_DIRECTED}
                check_task(fisa, folder, text, name, task_rng, len(graph), answers,
                           seen_in_tasks)
            elif round_number % 3 == 0:
                answers = {"tree": tree_answers(father), "directed": NOT_DIRECTED,
                           "undirected": undirected_answers(tree_as_undirected(father))}
                check_task(fisa, folder, text, name, task_rng, len(father), answers,
                           seen_in_tasks)
        for _ in range(rounds // 6):
            graph = random_undirected(task_rng)
            text = type_undirected(task_rng, graph)
            with open(name, "w", newline="") as f:
                f.write(text)
            answers = {"tree": NOT_ROOTED, "directed": NOT_DIRECTED,
                       "undirected": undirected_answers(graph)}
            check_task(fisa, folder, text, name, task_rng, len(graph), answers, seen_in_tasks)
        check_malformed(fisa, name)
        with open(name, "w") as f:
            f.write("arbore 6\n0 1 1 2 2 3\n")
        check_refused_conditions(fisa, folder, name)
    wanted = {"costs", "no path", "acyclic", "strongly connected", "too large",
              "largest counted", "radacina", "father vector"}
    if not wanted <= seen:
        print(f"typed oracle: the seed never gave {sorted(wanted - seen)}; change it")
        sys.exit(1)
    if not wanted_in_tasks() <= seen_in_tasks:
        print(f"typed oracle: the tasks never gave {sorted(wanted_in_tasks() - seen_in_tasks)}; "
              "change the seed")
        sys.exit(1)
    print(f"typed oracle: {rounds} typed descriptions agree with networkx and brute force, "
          f"{len(MALFORMED)} malformed ones are refused; --verifica agrees on the conditions of "
          "every kind")


if __name__ == "__main__":
    main()
