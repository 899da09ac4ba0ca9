#!/usr/bin/python3
"""grafuri-fisa --grila against an independent oracle.

Every item of every test is solved again here: by enumerating every graph on up to 6 vertices
(every directed graph on up to 4) or every split of the vertices into components for the
counting questions whose parameters are small enough, by networkx and by trying every path,
cycle or set of edges for the graph, directed graph and tree questions, and by formulas worked
out from the mathematics for the large counting instances. Then:
  - exactly one of the four distinct options is the right answer (the true statement, the
    father vector of a tree), and it is the "corect" letter;
  - every wrong option is what a student making the named error ("erori") would answer (a
    false statement of the kind the error names, with a reason that speaks of it); an error
    name this file does not know is a failure;
  - the parameters in barem.json are the ones the text shows (and the ones fixed on the command
    line);
  - no letter is right more than twice in a test of 5 items, each letter is right at least 20
    times in a class of 30 such tests;
  - the tests of a class have the same kinds at the same positions, no item repeated;
  - teste.gift, read by a small GIFT reader, holds the same questions, options and feedback as
    barem.json, in the same order, the right option marked "=";
  - the same seed gives byte-identical files, another seed other files;
  - wrong command lines exit 2 and write nothing; a folder that is not empty exits 1;
  - every run ends within RUN_SECONDS (a class takes milliseconds).

Usage: exam_oracle.py [GRAFURI_FISA [WORK_FOLDER]]
"""
import collections
import functools
import itertools
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import networkx as nx

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_PROGRAM = os.path.join(HERE, "..", "..", "build", "native", "src", "grafuri-fisa")
OUTPUT_FILES = ["elevi.html", "barem.html", "barem.json", "teste.gift"]
LETTERS = "abcd"
LIST_KINDS = {"secventa_grade", "parcurgere_bf", "parcurgere_df", "lant_sau_ciclu",
              "lant_sau_ciclu[ciclu=1]"}
VECTOR_KINDS = {"vector_tati_valid", "descendenti[arbori=1]", "vector_tati_proprietate",
                "arbore_din_matrice"}  # father vectors, "(3,0,1)"
STATEMENT_KINDS = {"afirmatie_adevarata", "matrice_simetrica"}  # the options are sentences about the graph
PAIR_KINDS = {"vector_tati_necunoscute"}  # the options are values of x and y, "x = 3, y = 5"
NOT_COUNTED = LIST_KINDS | VECTOR_KINDS | STATEMENT_KINDS | PAIR_KINDS
SUPERSCRIPT = "⁰¹²³⁴⁵⁶⁷⁸⁹"

# Every graph on this many vertices or fewer is enumerated; above it the formulas answer.
MAX_UNDIRECTED = 6
MAX_DIRECTED = 4
MAX_HAMILTON = 8
# a class of 30 tests takes milliseconds: a run this long is stuck
RUN_SECONDS = 20


class Mismatch(Exception):
    pass


def fail(message):
    raise Mismatch(message)


# ---------------------------------------------------------------- enumeration of small graphs

Census = collections.namedtuple(
    "Census", "graphs most_components most_isolated most_edges_with forest_edges "
              "fewest_connected_edges tree_edges degree_sequences fewest_eulerian_with "
              "most_touched_with")


@functools.lru_cache(maxsize=None)
def undirected_census(n):
    """Walks every graph on vertices 0..n-1 and keeps what the counting questions ask."""
    possible = list(itertools.combinations(range(n), 2))
    most_components = {}
    most_isolated = {}
    most_edges_with = {}
    forest_edges = collections.defaultdict(set)
    fewest_connected = None
    tree_edges = set()
    degree_sequences = collections.defaultdict(set)
    fewest_eulerian_with = {}
    most_touched_with = {}
    graphs = 0
    for mask in range(1 << len(possible)):
        graphs += 1
        parent = list(range(n))

        def root(x):
            while parent[x] != x:
                parent[x] = parent[parent[x]]
                x = parent[x]
            return x

        degree = [0] * n
        components = n
        acyclic = True
        m = 0
        for i, (u, v) in enumerate(possible):
            if mask >> i & 1:
                m += 1
                degree[u] += 1
                degree[v] += 1
                ru, rv = root(u), root(v)
                if ru == rv:
                    acyclic = False
                else:
                    parent[ru] = rv
                    components -= 1
        isolated = degree.count(0)
        most_components[m] = max(most_components.get(m, 0), components)
        most_isolated[m] = max(most_isolated.get(m, 0), isolated)
        most_edges_with[components] = max(most_edges_with.get(components, 0), m)
        if acyclic:
            forest_edges[components].add(m)
        if components == 1:
            fewest_connected = m if fewest_connected is None else min(fewest_connected, m)
            if acyclic:
                tree_edges.add(m)
        degree_sequences[tuple(sorted(degree, reverse=True))].add(m)
        if components == 1 and m and all(d % 2 == 0 for d in degree):
            for d in set(degree):
                fewest_eulerian_with[d] = min(fewest_eulerian_with.get(d, m), m)
        even = sum(1 for d in degree if d and d % 2 == 0)
        most_touched_with[m, even] = max(most_touched_with.get((m, even), 0), n - isolated)
    return Census(graphs, most_components, most_isolated, most_edges_with, dict(forest_edges),
                  fewest_connected, tree_edges, dict(degree_sequences), fewest_eulerian_with,
                  most_touched_with)


@functools.lru_cache(maxsize=None)
def directed_census(n):
    """Every directed graph on vertices 0..n-1 (no loops): the most isolated vertices for each
    number of arcs, and the most arcs of a graph without circuits."""
    arcs = list(itertools.permutations(range(n), 2))
    most_isolated = {}
    most_acyclic = 0
    for mask in range(1 << len(arcs)):
        chosen = [arcs[i] for i in range(len(arcs)) if mask >> i & 1]
        touched = {x for arc in chosen for x in arc}
        m = len(chosen)
        most_isolated[m] = max(most_isolated.get(m, 0), n - len(touched))
        if m > most_acyclic and nx.is_directed_acyclic_graph(nx.DiGraph(chosen)):
            most_acyclic = m
    return most_isolated, most_acyclic


@functools.lru_cache(maxsize=None)
def hamilton_cycles_of_complete(n):
    """Distinct Hamilton cycles (as edge sets) of the complete graph on n vertices."""
    cycles = set()
    for order in itertools.permutations(range(1, n)):
        tour = (0,) + order
        cycles.add(frozenset(frozenset((tour[i], tour[(i + 1) % n])) for i in range(n)))
    return len(cycles)


def subsets_count(size, nonempty=False):
    return sum(1 for choice in itertools.product((0, 1), repeat=size)
               if any(choice) or not nonempty)


def least_vertices_for(m, capacity):
    """Fewest vertices k whose complete (undirected or directed) graph holds m edges."""
    k = 0
    while capacity(k) < m:
        k += 1
    return k


def pairs(k):
    return k * (k - 1) // 2


def ordered_pairs(k):
    return k * (k - 1)


# ---------------------------------------------------------------- solving each kind

def need(condition, message):
    if not condition:
        fail(message)


def counted_param(p, name, low, high=None):
    value = p.get(name)
    need(isinstance(value, int) and value >= low and (high is None or value <= high),
         f"parameter {name}={value!r} out of the sensible range")
    return value


def solve_complete_edges(p):
    n = counted_param(p, "n", 1)
    right = sum(1 for _ in itertools.combinations(range(n), 2)) if n <= 200 else pairs(n)
    return {"right": right, "n": n}


def solve_graph_count(p):
    n = counted_param(p, "n", 1)
    total = undirected_census(n).graphs if n <= MAX_UNDIRECTED else 2 ** pairs(n)
    need(total & (total - 1) == 0, "graph count is not a power of 2")
    # options are powers of 2: the answer and every error are compared as exponents
    return {"right": total.bit_length() - 1, "n": n}


def solve_partial_graphs(p):
    m = counted_param(p, "m", 0)
    return {"right": subsets_count(m) if m <= 12 else 2 ** m, "m": m}


def solve_subgraphs(p):
    n = counted_param(p, "n", 1)
    return {"right": subsets_count(n, nonempty=True) if n <= 12 else 2 ** n - 1, "n": n}


def solve_most_components(p):
    n = counted_param(p, "n", 1)
    m = counted_param(p, "m", 0, pairs(n))
    k = least_vertices_for(m, pairs)
    if n <= MAX_UNDIRECTED:
        right = undirected_census(n).most_components[m]
    else:
        right = n if m == 0 else n - k + 1
    return {"right": right, "n": n, "m": m, "k": k}


def solve_most_isolated(p):
    n = counted_param(p, "n", 1)
    directed = counted_param(p, "orientat", 0, 1) == 1
    m = counted_param(p, "m", 0, ordered_pairs(n) if directed else pairs(n))
    k_undirected = least_vertices_for(m, pairs)
    k_directed = least_vertices_for(m, ordered_pairs)
    if directed and n <= MAX_DIRECTED:
        right = directed_census(n)[0][m]
    elif not directed and n <= MAX_UNDIRECTED:
        right = undirected_census(n).most_isolated[m]
    else:
        right = n - (k_directed if directed else k_undirected)
    return {"right": right, "n": n, "m": m, "directed": directed,
            "k_undirected": k_undirected, "k_directed": k_directed}


def solve_fewest_connected(p):
    n = counted_param(p, "n", 2)
    right = undirected_census(n).fewest_connected_edges if n <= MAX_UNDIRECTED else n - 1
    return {"right": right, "n": n}


def even_split_edges(n, c):
    """Edges of c complete components whose sizes differ by at most one."""
    q, r = divmod(n, c)
    return r * pairs(q + 1) + (c - r) * pairs(q)


def solve_most_edges_components(p):
    n = counted_param(p, "n", 1)
    c = counted_param(p, "c", 1, n)
    right = undirected_census(n).most_edges_with[c] if n <= MAX_UNDIRECTED else pairs(n - c + 1)
    return {"right": right, "n": n, "c": c}


def solve_forest_edges(p):
    n = counted_param(p, "n", 1)
    c = counted_param(p, "c", 1, n)
    if n <= MAX_UNDIRECTED:
        counts = undirected_census(n).forest_edges[c]
        need(len(counts) == 1, f"forests with {n} vertices and {c} trees differ in edges")
        right = next(iter(counts))
    else:
        right = n - c
    return {"right": right, "n": n, "c": c}


def tree_edge_count(n):
    if n > MAX_UNDIRECTED:
        return n - 1
    counts = undirected_census(n).tree_edges
    need(len(counts) == 1, f"trees on {n} vertices differ in edges")
    return next(iter(counts))


def solve_edges_to_remove(p):
    n = counted_param(p, "n", 1)
    m = counted_param(p, "m", n - 1, pairs(n))
    return {"right": m - tree_edge_count(n), "n": n, "m": m}


def solve_tree_edges(p):
    n = counted_param(p, "n", 1)
    return {"right": tree_edge_count(n), "n": n}


def solve_tree_vertices(p):
    m = counted_param(p, "m", 0)
    return {"right": next(n for n in itertools.count(1) if tree_edge_count(n) == m), "m": m}


def graphical(sequence):
    n = len(sequence)
    if any(d < 0 for d in sequence):
        return False
    if n <= MAX_UNDIRECTED:
        return tuple(sorted(sequence, reverse=True)) in undirected_census(n).degree_sequences
    return nx.is_graphical(list(sequence), method="eg")


def solve_degree_sequence(p):
    n = counted_param(p, "n", 1)
    return {"right": None, "wanted": "the graphical sequence", "n": n,
            "accept": lambda opt: len(opt) == n and graphical(opt)}


def solve_edges_from_degrees(p):
    grades = p.get("grade")
    need(isinstance(grades, list) and grades and all(isinstance(d, int) for d in grades),
         "parameter grade is not a list of degrees")
    need(graphical(grades), f"degrees {grades} belong to no graph")
    if len(grades) <= MAX_UNDIRECTED:
        counts = undirected_census(len(grades)).degree_sequences[
            tuple(sorted(grades, reverse=True))]
        need(len(counts) == 1, "graphs with the same degrees differ in edges")
        right = next(iter(counts))
    else:
        right = sum(grades) // 2
    return {"right": right, "grades": grades}


def solve_triangles(p):
    n = counted_param(p, "n", 3)
    if n <= 60:
        right = sum(nx.triangles(nx.complete_graph(n)).values()) // 3
    else:
        right = n * (n - 1) * (n - 2) // 6
    return {"right": right, "n": n}


def solve_hamilton(p):
    n = counted_param(p, "n", 3)
    right = hamilton_cycles_of_complete(n) if n <= MAX_HAMILTON else math.factorial(n - 1) // 2
    return {"right": right, "n": n}


def solve_acyclic_arcs(p):
    n = counted_param(p, "n", 1)
    right = directed_census(n)[1] if n <= MAX_DIRECTED else pairs(n)
    return {"right": right, "n": n}


def partitions(n, parts, smallest=1, largest=None):
    """The ways to write n as a sum of exactly `parts` terms of at least `smallest`, largest
    first."""
    largest = n if largest is None else largest
    if parts == 0:
        if n == 0:
            yield ()
        return
    for first in range(min(n - smallest * (parts - 1), largest), smallest - 1, -1):
        for rest in partitions(n - first, parts - 1, smallest, first):
            yield (first,) + rest


def solve_removed_from_complete(p):
    """The most edges removed (the fewest with minim=1, every component of two vertices or
    more) so that c complete components remain."""
    n = counted_param(p, "n", 2)
    c = counted_param(p, "c", 1, n)
    fewest = counted_param(p, "minim", 0, 1) == 1 if "minim" in p else False
    smallest = 2 if fewest else 1
    need(n >= smallest * c, f"{c} components of {smallest} vertices or more need more vertices")
    if n <= 40:
        kept = (max if fewest else min)(sum(pairs(size) for size in split)
                                       for split in partitions(n, c, smallest))
    elif fewest:
        kept = pairs(n - 2 * (c - 1)) + c - 1  # one large component, the others of two
    else:
        kept = even_split_edges(n, c)
    return {"right": pairs(n) - kept, "n": n, "c": c, "kept": kept}


def solve_fewest_eulerian(p):
    n = counted_param(p, "n", 3)
    degree = counted_param(p, "grad", 2, n - 1)
    need(degree % 2 == 0, f"grad={degree}: an Eulerian graph has only even degrees")
    if n <= MAX_UNDIRECTED:
        right = undirected_census(n).fewest_eulerian_with[degree]
    else:
        # connected with even degrees: every other vertex has degree 2 at least, so
        # 2m >= grad + 2(n - 1); grad/2 cycles meeting only in the vertex, each through two
        # or more of the other n - 1 vertices, reach it
        right = degree // 2 + n - 1
    return {"right": right, "n": n, "degree": degree}


def solve_most_vertices_by_parity(p):
    """The most vertices of a graph with m edges, exactly k of even non-zero degree and z
    isolated, every other one of odd degree."""
    m, k, z = counted_param(p, "m", 1), counted_param(p, "k", 0), counted_param(p, "z", 0)
    if 2 * m <= MAX_UNDIRECTED:  # m edges touch 2m vertices at most: all of them enumerated
        touched = undirected_census(MAX_UNDIRECTED).most_touched_with.get((m, k))
        need(touched is not None, f"no graph with {m} edges has {k} vertices of even degree")
        right = z + touched
    else:
        # the degrees add up to 2m, at least 2 for an even vertex and 1 for an odd one: 2m - 2k
        # odd vertices at most; they are reached by pairs of odd vertices joined by an edge,
        # one pair joined instead through a path over the k even vertices (a cycle of them
        # when k = m and no odd vertex is left)
        need(k <= m, f"{k} vertices of even degree need more than {m} edges")
        right = z + k + 2 * m - 2 * k
    return {"right": right, "m": m, "k": k, "z": z}


def read_graph(p, directed):
    n = counted_param(p, "n", 1)
    key = "arce" if directed else "graf"
    edges = p.get(key)
    need(isinstance(edges, list), f"parameter {key} missing")
    seen = set()
    for edge in edges:
        need(isinstance(edge, list) and len(edge) == 2 and edge[0] != edge[1]
             and all(isinstance(x, int) and 1 <= x <= n for x in edge),
             f"bad edge {edge!r} in a graph with {n} vertices")
        name = tuple(edge) if directed else frozenset(edge)
        need(name not in seen, f"edge {edge!r} given twice")
        seen.add(name)
    if p.get("divizori") == 1:
        divisor_rule = {(i, j) if directed else frozenset((i, j))
                        for i in range(1, n + 1) for j in range(2 * i, n + 1, i)}
        need(seen == divisor_rule, f"{key} are not those of the divisor rule")
    graph = nx.DiGraph() if directed else nx.Graph()
    graph.add_nodes_from(range(1, n + 1))
    graph.add_edges_from(map(tuple, edges))
    return graph


def answered(facts, right):
    """A kind whose answer is one of the facts gathered about its graph or tree."""
    def solve(p):
        ctx = facts(p)
        try:
            ctx["right"] = right(ctx)
        except KeyError as missing:
            fail(f"the item lacks what its question needs: {missing}")
        return ctx
    return solve


def undirected_facts(p):
    g = read_graph(p, False)
    n = g.number_of_nodes()
    degrees = dict(g.degree())
    count = collections.Counter(degrees.values())
    facts = {"n": n, "m": g.number_of_edges(), "degree": degrees, "graph": g,
             "components": nx.number_connected_components(g),
             "isolated": count[0], "leaves": count[1], "degree_two": count[2],
             "odd": sum(1 for d in degrees.values() if d % 2),
             "triangles": sum(1 for a, b, c in itertools.combinations(g, 3)
                              if g.has_edge(a, b) and g.has_edge(b, c) and g.has_edge(a, c))}
    need(facts["triangles"] == sum(nx.triangles(g).values()) // 3,
         "networkx and this file count other triangles")
    if "nod" in p:
        facts["node"] = counted_param(p, "nod", 1, n)
    if "start" in p:
        facts.update(traversals(g, counted_param(p, "start", 1, n)))
    if "x" in p or "y" in p:
        x, y = counted_param(p, "x", 1, n), counted_param(p, "y", 1, n)
        need(x != y and nx.has_path(g, x, y), f"no chain to ask for between {x} and {y}")
        facts.update(x=x, y=y, chain=nx.shortest_path_length(g, x, y),
                     df_chain=dfs_chain(adjacency(g), x, y))
    if "k" in p:
        facts["k"] = counted_param(p, "k", 2, n)
    if "impare" in p:  # the count of odd vertices the item fixes
        need(facts["odd"] == p["impare"], f"{facts['odd']} odd vertices, not {p['impare']}")
    return facts


def connected_graph(facts):
    need(facts["components"] == 1, "the question needs a connected graph")
    return facts["graph"]


def fewest_edges_to_eulerian(facts):
    """Each new edge flips the parity of its two ends, and a shortest list of new edges never
    holds one twice (the two would cancel): the fewest edges are the fewest steps, each over a
    missing edge, from no odd vertex to the odd vertices of the graph."""
    g = connected_graph(facts)
    bit = {v: 1 << i for i, v in enumerate(sorted(g))}
    target = sum(bit[v] for v in g if g.degree(v) % 2)
    steps = [bit[u] | bit[v] for u, v in itertools.combinations(sorted(g), 2)
             if not g.has_edge(u, v)]
    distance, queue = {0: 0}, collections.deque([0])
    while queue:
        state = queue.popleft()
        for step in steps:
            if state ^ step not in distance:
                distance[state ^ step] = distance[state] + 1
                queue.append(state ^ step)
    need(target in distance, "no set of new edges makes the graph Eulerian")
    return distance[target]


def count_components(vertices, edges):
    parent = {v: v for v in vertices}

    def root(x):
        while parent[x] != x:
            x = parent[x]
        return x

    components = len(parent)
    for u, v in edges:
        ru, rv = root(u), root(v)
        if ru != rv:
            parent[ru] = rv
            components -= 1
    return components


def fewest_removed_for_components(facts):
    """Tries every set of edges, by size, until the edges left have k components."""
    g = connected_graph(facts)
    edges = list(g.edges())
    for size in range(len(edges) + 1):
        for kept in itertools.combinations(edges, len(edges) - size):
            if count_components(g, kept) == facts["k"]:
                return size
    fail(f"no partial graph has {facts['k']} components")


def isolated_ignored_eulerian(g):
    """A cycle through every edge once; whether vertices without edges are allowed must not
    matter, or the statement would depend on the textbook."""
    core = g.subgraph([v for v in g if g.degree(v)])
    closed_walk = core.number_of_edges() > 0 and nx.is_eulerian(core)
    need(closed_walk == nx.is_eulerian(g),
         "the edges make a cycle through each of them once, but a vertex has no edge: whether "
         "the graph is Eulerian depends on the textbook")
    return closed_walk


def hamiltonian(g):
    """A cycle through every vertex once, searched from the smallest vertex."""
    nodes = sorted(g)
    if len(nodes) < 3:
        return False

    def extend(path, seen):
        if len(path) == len(nodes):
            return g.has_edge(path[-1], path[0])
        return any(extend(path + [w], seen | {w}) for w in g[path[-1]] if w not in seen)

    return extend([nodes[0]], {nodes[0]})


def vertex_of(g, v):
    need(v in g, f"a statement about vertex {v}, which the graph has not")
    return v


STATEMENTS = [  # (sentence, the error that names it when false, its truth)
    (r"Graful este conex\.", "conexitate", nx.is_connected),
    (r"Graful nu este conex\.", "conexitate", lambda g: not nx.is_connected(g)),
    (r"Graful este eulerian\.", "eulerian", isolated_ignored_eulerian),
    (r"Graful este hamiltonian\.", "hamiltonian", hamiltonian),
    (r"Nodul (\d+) are gradul (\d+)\.", "grad",
     lambda g, v, d: g.degree(vertex_of(g, v)) == d),
    (r"În matricea de adiacență, elementul de pe linia (\d+) și coloana (\d+) este ([01])\.",
     "matrice", lambda g, i, j, a: int(g.has_edge(vertex_of(g, i), vertex_of(g, j))) == a),
    (r"Graful are exact (\d+) noduri terminale\.", "terminale",
     lambda g, k: sum(1 for v in g if g.degree(v) == 1) == k),
]


def statement(g, text):
    """The error named by a false statement, and whether the statement holds."""
    for pattern, topic, holds in STATEMENTS:
        match = re.fullmatch(pattern, text)
        if match:
            return topic, holds(g, *map(int, match.groups()))
    fail(f"statement {text!r} is not known to this oracle")


def solve_statements(p):
    facts = undirected_facts(p)
    facts.update(right=None, wanted="the true statement",
                 accept=lambda text: statement(facts["graph"], text)[1])
    return facts


def adjacency(g, descending=False):
    return {v: sorted(g[v], reverse=descending) for v in g}


def bfs_order(adj, start):
    order, seen, queue = [start], {start}, collections.deque([start])
    while queue:
        v = queue.popleft()
        for w in adj[v]:
            if w not in seen:
                seen.add(w)
                order.append(w)
                queue.append(w)
    return tuple(order)


def dfs_chain(adj, x, y):
    """Edges from x to y along the tree of the depth-first walk from x."""
    father = {x: x}

    def visit(v):
        for w in adj[v]:
            if w not in father:
                father[w] = v
                visit(w)

    visit(x)
    length = 0
    while y != x:
        y, length = father[y], length + 1
    return length


def dfs_order(adj, start):
    order, seen = [], set()

    def visit(v):
        seen.add(v)
        order.append(v)
        for w in adj[v]:
            if w not in seen:
                visit(w)

    visit(start)
    return tuple(order)


def stack_order(adj, start):
    """The stack walk that marks every neighbour visited as soon as it is pushed."""
    order, seen, stack = [], {start}, [start]
    while stack:
        v = stack.pop()
        order.append(v)
        for w in reversed(adj[v]):
            if w not in seen:
                seen.add(w)
                stack.append(w)
    return tuple(order)


def sorted_levels(g, start):
    depth = nx.single_source_shortest_path_length(g, start)
    return tuple(sorted(depth, key=lambda v: (depth[v], v)))


def traversals(g, start):
    # the right orders come from networkx: neighbours in increasing order
    bf = (start,) + tuple(v for _, v in nx.bfs_edges(g, start, sort_neighbors=sorted))
    ordered = nx.Graph()  # adjacency kept in increasing order for the depth-first walk
    ordered.add_nodes_from(sorted(g))
    for u in sorted(g):
        ordered.add_edges_from((u, w) for w in sorted(g[u]) if w > u)
    df = tuple(nx.dfs_preorder_nodes(ordered, start))
    ascending, descending = adjacency(g), adjacency(g, descending=True)
    need(bf == bfs_order(ascending, start) and df == dfs_order(ascending, start),
         "networkx walks and the walks of this file disagree")
    return {"bf": bf, "df": df,
            "bf_descending": bfs_order(descending, start),
            "df_descending": dfs_order(descending, start),
            "bf_sorted_levels": sorted_levels(g, start),
            "df_stack": stack_order(ascending, start)}


def tree_facts(p):
    if p.get("jumatate") == 1:
        need("tati" not in p, "a tree given both by the [i/2] rule and by tati")
        fathers = [v // 2 for v in range(1, counted_param(p, "n", 2) + 1)]
    else:
        fathers = p.get("tati")
    need(isinstance(fathers, list) and fathers and all(isinstance(x, int) for x in fathers),
         "parameter tati is not a father vector")
    n = len(fathers)
    need(fathers.count(0) == 1 and all(0 <= x <= n for x in fathers),
         f"tati {fathers} has not exactly one root")
    tree = nx.DiGraph()
    tree.add_nodes_from(range(1, n + 1))
    tree.add_edges_from((f, child) for child, f in enumerate(fathers, 1) if f)
    need(nx.is_arborescence(tree), f"tati {fathers} is not a rooted tree")
    root = fathers.index(0) + 1
    depth = nx.single_source_shortest_path_length(tree, root)
    per_level = collections.Counter(depth.values())
    children = dict(tree.out_degree())
    most = max(children.values())
    undirected = tree.to_undirected()
    distance = dict(nx.all_pairs_shortest_path_length(undirected))
    facts = {"n": n, "fathers": fathers, "root": root, "height": max(depth.values()),
             "per_level": per_level, "most_children": most,
             "with_most": {v for v, c in children.items() if c == most},
             "leaves": sum(1 for c in children.values() if c == 0),
             "inner": sum(1 for c in children.values() if c > 0),
             "most_frequent_father": most_frequent(x for x in fathers if x),
             "level": counted_param(p, "nivel", 0) if "nivel" in p else None,
             "longest_chain": max(max(d.values()) for d in distance.values())}
    if "nod" in p:
        node = counted_param(p, "nod", 1, n)
        father = fathers[node - 1]
        grandfather = fathers[father - 1] if father else 0
        facts.update(node=node, sons=children[node], ancestors=depth[node],
                     brothers=children[father] - 1 if father else 0,
                     uncles=children[grandfather] - 1 if grandfather else 0,
                     below=sum(1 for v in depth if depth[v] > depth[node]),
                     same_level=per_level[depth[node]] - 1,
                     descendants=len(nx.descendants(tree, node)))
    if "x" in p or "y" in p:
        x, y = counted_param(p, "x", 1, n), counted_param(p, "y", 1, n)
        need(x != y, "a chain between a vertex and itself")
        facts.update(x=x, y=y, chain=distance[x][y], via_root=depth[x] + depth[y],
                     level_gap=abs(depth[x] - depth[y]))
    return facts


def climb(vector):
    """Follows the fathers from every vertex: the vertices of the first cycle met, or None."""
    for start in range(1, len(vector) + 1):
        path, v = [], start
        while v and v not in path:
            path.append(v)
            v = vector[v - 1]
        if v:
            return path[path.index(v):]
    return None


def of_a_tree(vector, n):
    if len(vector) != n or not all(0 <= x <= n for x in vector) or vector.count(0) != 1:
        return False
    tree = nx.DiGraph()
    tree.add_nodes_from(range(1, n + 1))
    tree.add_edges_from((f, child) for child, f in enumerate(vector, 1) if f)
    need(nx.is_arborescence(tree) == (climb(vector) is None),
         f"networkx and the climb of this file disagree on {vector}")
    return climb(vector) is None


def solve_father_vector(p):
    n = counted_param(p, "n", 2)
    return {"right": None, "wanted": "the father vector of a tree", "n": n,
            "accept": lambda vector: of_a_tree(vector, n)}


def ascendants_in(vector, node):
    """The vertices met climbing from node to the root."""
    count, v = 0, vector[node - 1]
    while v:
        count, v = count + 1, vector[v - 1]
    return count


def solve_fathers_with_property(p):
    n, node, k = counted_param(p, "n", 2), counted_param(p, "nod", 1), counted_param(p, "k", 0)
    return {"right": None, "wanted": f"a tree where {node} has {k} ascendants", "n": n,
            "node": node, "k": k,
            "accept": lambda vector: of_a_tree(vector, n) and ascendants_in(vector, node) == k}


def hung_from(g, root):
    """The father vector of the tree g hung from root."""
    fathers = dict(nx.bfs_predecessors(g, root))
    return tuple(fathers.get(v, 0) for v in sorted(g))


def solve_tree_from_matrix(p):
    g = read_graph(p, False)
    need(nx.is_tree(g), "the graph given is not a tree")
    root = counted_param(p, "radacina", 1, g.number_of_nodes())
    levels = nx.single_source_shortest_path_length(g, root)
    return {"right": hung_from(g, root), "graph": g, "root": root,
            "smallest": tuple(0 if v == root else min(g[v]) for v in sorted(g)),
            "levels": tuple(levels[v] for v in sorted(g))}


def completed(p, option):
    x, y = option
    return tuple(x if v == p["x"] else y if v == p["y"] else f
                 for v, f in enumerate(p["tati"], 1))


def unknowns_fault(p, option):
    """Why the vector with x and y filled in is not a tree's, or None when it is."""
    vector = completed(p, option)
    if vector.count(0) != 1:
        return "doua_radacini"
    if any(f == v for v, f in enumerate(vector, 1)):
        return "propriul_tata"
    return None if of_a_tree(vector, len(vector)) else "ciclu"


def solve_fathers_with_unknowns(p):
    need(p["x"] != p["y"] and p["tati"][p["x"] - 1] and p["tati"][p["y"] - 1],
         "x and y are not two vertices other than the root")
    need(of_a_tree(list(p["tati"]), len(p["tati"])), "tati is not a tree's")
    return {"right": None, "wanted": "x and y that make a tree", "p": p,
            "accept": lambda option: unknowns_fault(p, option) is None}


def descendants_in(vector, node):
    """The vertices whose climb to the root passes through node."""
    count = 0
    for v in range(1, len(vector) + 1):
        while v:
            v = vector[v - 1]
            count += v == node
    return count


def solve_most_descendants(p):
    """Which of four trees gives the vertex the most descendants: the options are compared
    with each other, so the check puts them into the facts before judging them."""
    node = counted_param(p, "nod", 1)
    facts = {"node": node, "right": None, "wanted": f"the tree giving {node} most descendants"}

    def tree_and_count(vector):
        n = len(vector)
        need(all(len(v) == n for v in facts["options"].values()), "trees of different sizes")
        need(of_a_tree(vector, n), f"option {vector} is not the father vector of a tree")
        return descendants_in(vector, node)

    facts["count"] = tree_and_count
    facts["accept"] = lambda vector: tree_and_count(vector) == max(
        map(tree_and_count, facts["options"].values()))
    return facts


def most_frequent(values):
    counts = collections.Counter(values)
    top = max(counts.values()) if counts else 0
    return {v for v, c in counts.items() if c == top}


def single_most_children(facts):
    need(len(facts["with_most"]) == 1, f"tati {facts['fathers']}: several vertices have the "
                                       "most children, the question has no single answer")
    return next(iter(facts["with_most"]))


def directed_facts(p):
    g = read_graph(p, True)
    n = g.number_of_nodes()
    facts = {"n": n, "m": g.number_of_edges(), "graph": g, "divisors": p.get("divizori") == 1,
             "ones": sum(1 for u in g for v in g if g.has_edge(u, v)),
             "strong": nx.number_strongly_connected_components(g),
             "weak": nx.number_weakly_connected_components(g),
             "with_circuit": sum(1 for c in nx.strongly_connected_components(g) if len(c) > 1),
             "balanced": sum(1 for v in g if g.in_degree(v) == g.out_degree(v)),
             "even_total": sum(1 for v in g if (g.in_degree(v) + g.out_degree(v)) % 2 == 0)}
    if "nod" in p:
        node = counted_param(p, "nod", 1, n)
        facts.update(node=node, into=g.in_degree(node), out=g.out_degree(node),
                     neighbours=len(set(g.successors(node)) | set(g.predecessors(node))))
    return facts


def paths_from(g, start):
    """Every elementary path of a directed graph from start, as vertex lists."""
    stack = [[start]]
    while stack:
        path = stack.pop()
        yield path
        stack.extend(path + [v] for v in g.successors(path[-1]) if v not in path)


def longest_elementary(g):
    """Edges (arcs) of the longest path that never returns to a vertex, trying them all."""
    best = 0

    def extend(v, seen, length):
        nonlocal best
        best = max(best, length)
        for w in g[v]:
            if w not in seen:
                seen.add(w)
                extend(w, seen, length + 1)
                seen.remove(w)

    for v in g:
        extend(v, {v}, 0)
    return best


def solve_bipartite(p):
    n1, n2 = counted_param(p, "p", 1), counted_param(p, "q", 1)
    return {"right": nx.complete_bipartite_graph(n1, n2).number_of_edges(), "p": n1, "q": n2}


def solve_regular(p):
    n, k = counted_param(p, "n", 2), counted_param(p, "k", 1)
    need(k < n and n * k % 2 == 0, f"no graph of {n} vertices all of degree {k}")
    g = nx.random_regular_graph(k, n, seed=1)
    need(all(d == k for _, d in g.degree()), "networkx drew no regular graph")
    return {"right": g.number_of_edges(), "n": n, "k": k}


def solve_fewest_vertices(p):
    m = counted_param(p, "m", 1)
    n = next(n for n in itertools.count(1) if nx.complete_graph(n).number_of_edges() >= m)
    return {"right": n, "m": m}


def solve_most_of_degree(p):
    m, k = counted_param(p, "m", 1), counted_param(p, "k", 1)
    # the largest N whose N vertices of degree k, with vertices of degree 1 for the degree
    # left over, make a graph of m edges (for k = 1 those are all of degree k already)
    best = next(N for N in range(2 * m // k, 0, -1)
                if nx.is_graphical([k] * N + [1] * (2 * m - N * k)))
    return {"right": best, "m": m, "k": k}


def solve_tree_degrees(p):
    n, k, d = counted_param(p, "n", 2), counted_param(p, "k", 1), counted_param(p, "grad", 3)
    # L leaves and the rest of degree 2: the sum of degrees of a tree is 2(n - 1), and a tree
    # with those degrees exists (a caterpillar: every degree at least 1, sum 2(n - 1))
    fits = [L for L in range(0, n - k + 1)
            if d * k + L + 2 * (n - k - L) == 2 * (n - 1)]
    need(len(fits) == 1, f"no single count of leaves for n={n}, k={k}, grad={d}")
    tree = nx.from_prufer_sequence(
        [v for v, times in enumerate([d] * k + [2] * (n - k - fits[0]) + [1] * fits[0])
         for _ in range(times - 1)])
    need(sorted(dict(tree.degree()).values()) ==
         sorted([d] * k + [2] * (n - k - fits[0]) + [1] * fits[0]), "no tree has those degrees")
    return {"right": fits[0], "n": n, "k": k, "grad": d}


def solve_rule_matrix(p):
    n = counted_param(p, "n", 2)
    g = nx.Graph()
    g.add_nodes_from(range(1, n + 1))
    g.add_edges_from((i, j) for i in range(1, n + 1) for j in range(1, n + 1)
                     if i != j and (j % i == 0 or i % j == 0))
    ones = sum(1 for i in g for j in g if g.has_edge(i, j))
    zeros = n * n - ones
    return {"right": zeros if p.get("zerouri") == 1 else ones, "n": n,
            "m": g.number_of_edges(), "ones": ones}


def elementary_cycles(f):
    g = f["graph"]
    need(g.number_of_nodes() <= 20, "cycles are counted on at most 20 vertices")
    by_length = cycles_by_length(g)
    f.update(by_length=by_length, cyclomatic=f["m"] - f["n"] + f["components"])
    return sum(by_length.values())


def cycles_by_length(g):
    """The elementary cycles of an undirected graph by length, each counted once: found with
    each edge taken both ways, every cycle of three vertices or more comes once each way."""
    found = collections.Counter(len(c) for c in nx.simple_cycles(g.to_directed()) if len(c) >= 3)
    need(all(v % 2 == 0 for v in found.values()), "a cycle found in one direction only")
    return collections.Counter({k: v // 2 for k, v in found.items()})


def solve_cycles_after_adding(p):
    g = read_graph(p, False)
    n = g.number_of_nodes()
    need(n <= 20, "cycles are counted on at most 20 vertices")
    x, y = counted_param(p, "x", 1, n), counted_param(p, "y", 1, n)
    need(x != y and not g.has_edge(x, y), f"[{x},{y}] is no new edge")
    before = sum(cycles_by_length(g).values())
    g.add_edge(x, y)
    after = sum(cycles_by_length(g).values())
    return {"right": after, "before": before, "n": n,
            "cyclomatic": g.number_of_edges() - n + nx.number_connected_components(g)}


def walk_kind(g, seq):
    """What a succession of vertices is in the graph: "nu" when two neighbours in it are not
    adjacent, else "ciclu" (an elementary cycle), "lant" (an elementary chain), "inchis_repetat"
    (closed, repeating an edge or a vertex) or "deschis_repetat"."""
    if any(not g.has_edge(a, b) for a, b in zip(seq, seq[1:])):
        return "nu"
    closed = len(seq) > 1 and seq[0] == seq[-1]
    inner = seq[:-1] if closed else seq
    edges = [frozenset(e) for e in zip(seq, seq[1:])]
    elementary = len(set(inner)) == len(inner) and len(set(edges)) == len(edges)
    if closed:
        return "ciclu" if elementary and len(inner) >= 3 else "inchis_repetat"
    return "lant" if elementary else "deschis_repetat"


def solve_chain_or_cycle(p):
    facts = undirected_facts(p)
    wanted = "ciclu" if p.get("ciclu") == 1 else "lant"
    facts.update(right=None, wanted=f"an elementary {wanted}",
                 accept=lambda seq: walk_kind(facts["graph"], seq) == wanted)
    return facts


def chains_between_leaves(f):
    tree = nx.Graph((f["fathers"][v - 1], v) for v in range(1, f["n"] + 1) if f["fathers"][v - 1])
    leaves = [v for v in tree if v != f["root"] and tree.degree(v) == 1]
    need(len(leaves) == f["leaves"], "the leaves of the tree and its sons disagree")
    # one elementary chain between two vertices of a tree: count the chains themselves
    return sum(1 for a, b in itertools.combinations(leaves, 2)
               if len(list(nx.all_simple_paths(tree, a, b))) == 1)


SYMMETRIC_STATEMENTS = [  # (sentence, the error that names it when false, its truth)
    (r"Numărul arcelor grafului este par\.", "impar", lambda g: g.number_of_edges() % 2 == 0),
    (r"Numărul arcelor grafului este impar\.", "impar", lambda g: g.number_of_edges() % 2 == 1),
    (r"Fiecare nod are gradul interior egal cu gradul exterior\.", "grade",
     lambda g: all(g.in_degree(v) == g.out_degree(v) for v in g)),
    (r"Pentru orice arc \(x,y\) al grafului, și \(y,x\) este arc al grafului\.", "perechi",
     lambda g: all(g.has_edge(v, u) for u, v in g.edges())),
    (r"Graful este tare conex\.", "tare_conex", nx.is_strongly_connected),
    (r"Graful nu are niciun circuit\.", "fara_circuite", nx.is_directed_acyclic_graph),
    (r"Graful are cel mult (\d+) (?:de )?arce\.", "arce_ca_muchii",
     lambda g, k: g.number_of_edges() <= k),
    (r"Graful are cel puțin un nod cu gradul exterior 0\.", "un_nod_fara_arce",
     lambda g: any(g.out_degree(v) == 0 for v in g)),
]


def symmetric_digraphs(n):
    """Every directed graph with a symmetric matrix on min(n, 5) vertices, with the others
    isolated, and the one with every arc."""
    small = min(n, 5)
    pairs_of = list(itertools.combinations(range(1, small + 1), 2))
    for chosen in itertools.product((0, 1), repeat=len(pairs_of)):
        g = nx.DiGraph()
        g.add_nodes_from(range(1, n + 1))
        g.add_edges_from(e for e, c in zip(pairs_of, chosen) if c for e in (e, e[::-1]))
        yield g
    yield nx.complete_graph(range(1, n + 1), create_using=nx.DiGraph)


@functools.lru_cache(maxsize=None)
def always(n, text):
    """The error named by a statement about every such graph, and whether it always holds."""
    for pattern, topic, holds in SYMMETRIC_STATEMENTS:
        match = re.fullmatch(pattern, text)
        if match:
            numbers = list(map(int, match.groups()))
            return topic, all(holds(g, *numbers) for g in symmetric_digraphs(n))
    fail(f"statement {text!r} is not known to this oracle")


def solve_symmetric(p):
    n = counted_param(p, "n", 2)
    return {"right": None, "wanted": "the statement true of every such graph", "n": n,
            "accept": lambda text: always(n, text)[1]}


def arcs_to_strongly_connect(f):
    g = f["graph"]
    c = nx.condensation(g)
    sources = sum(1 for v in c if c.in_degree(v) == 0)
    sinks = sum(1 for v in c if c.out_degree(v) == 0)
    right = 0 if len(c) == 1 else max(sources, sinks)
    if g.number_of_nodes() <= 5:  # every set of new arcs, by size
        missing = [(u, v) for u in g for v in g if u != v and not g.has_edge(u, v)]
        def with_arcs(add):
            h = g.copy()
            h.add_edges_from(add)
            return h
        fewest = next(k for k in range(len(missing) + 1)
                      if any(nx.is_strongly_connected(with_arcs(add))
                             for add in itertools.combinations(missing, k)))
        need(fewest == right, f"Eswaran and Tarjan give {right}, the search {fewest}")
    f.update(strong=len(c), sources=sources, sinks=sinks,
             unreached=sum(1 for u in g for v in g if u != v and not nx.has_path(g, u, v)),
             no_arcs=max(sum(1 for v in g if g.in_degree(v) == 0),
                         sum(1 for v in g if g.out_degree(v) == 0)))
    return right


def solve_fewest_on_last_level(p):
    k, h, n = counted_param(p, "k", 2), counted_param(p, "h", 1), counted_param(p, "n", 2)
    # every sequence of level sizes: 1 at the root, then 1 to k times the level above, n in all
    best, sizes = None, [(1, 1)]  # (vertices so far, size of the last level)
    for _ in range(h):
        sizes = {(total + c, c) for total, last in sizes for c in range(1, k * last + 1)
                 if total + c <= n}
    best = min((last for total, last in sizes if total == n), default=None)
    need(best is not None, f"no tree of height {h} with {n} vertices and at most {k} sons")
    return {"right": best, "k": k, "h": h, "n": n}


def out_above_in(f):
    g = f["graph"]
    return sum(1 for v in g if g.out_degree(v) > g.in_degree(v))


def in_of_most_out(f):
    g = f["graph"]
    most = max(d for _, d in g.out_degree())
    top = [v for v in g if g.out_degree(v) == most]
    need(len(top) == 1, f"vertices {top} share the largest out-degree")
    f["top"] = top[0]
    return g.in_degree(top[0])


SOLVERS = {
    "noduri_maxim_grad": solve_most_of_degree,
    "grade_arbore": solve_tree_degrees,
    "valori_matrice_neorientat": solve_rule_matrix,
    "valori_matrice_neorientat[zerouri=1]": solve_rule_matrix,
    "numar_cicluri_elementare": answered(undirected_facts, elementary_cycles),
    "lanturi_intre_frunze": answered(tree_facts, chains_between_leaves),
    "matrice_simetrica": solve_symmetric,
    "noduri_minim_nivel": solve_fewest_on_last_level,
    "arce_pentru_componente": answered(directed_facts, arcs_to_strongly_connect),
    "vector_tati_necunoscute": solve_fathers_with_unknowns,
    "arbore_din_matrice": solve_tree_from_matrix,
    "lant_sau_ciclu": solve_chain_or_cycle,
    "lant_sau_ciclu[ciclu=1]": solve_chain_or_cycle,
    "vector_tati_proprietate": solve_fathers_with_property,
    "cicluri_dupa_adaugare": solve_cycles_after_adding,
    "muchii_bipartit_complet": solve_bipartite,
    "graf_regulat": solve_regular,
    "noduri_minim": solve_fewest_vertices,
    "exterior_mai_mare": answered(directed_facts, out_above_in),
    "interior_la_exterior_maxim": answered(directed_facts, in_of_most_out),
    "muchii_graf_complet": solve_complete_edges,
    "numar_grafuri": solve_graph_count,
    "grafuri_partiale": solve_partial_graphs,
    "subgrafuri": solve_subgraphs,
    "componente_maxim": solve_most_components,
    "izolate_maxim": solve_most_isolated,
    "muchii_minim_conex": solve_fewest_connected,
    "muchii_maxim_componente": solve_most_edges_components,
    "muchii_padure": solve_forest_edges,
    "muchii_de_eliminat_arbore": solve_edges_to_remove,
    "noduri_muchii_arbore": solve_tree_edges,
    "secventa_grade": solve_degree_sequence,
    "muchii_din_grade": solve_edges_from_degrees,
    "triunghiuri_complet": solve_triangles,
    "cicluri_hamiltoniene_complet": solve_hamilton,
    "arce_maxim_fara_circuite": solve_acyclic_arcs,
    "grad_varf": answered(undirected_facts, lambda f: f["degree"][f["node"]]),
    "varfuri_terminale": answered(undirected_facts, lambda f: f["leaves"]),
    "numar_componente": answered(undirected_facts, lambda f: f["components"]),
    "muchii_pentru_conex": answered(undirected_facts, lambda f: f["components"] - 1),
    "parcurgere_bf": answered(undirected_facts, lambda f: f["bf"]),
    "parcurgere_df": answered(undirected_facts, lambda f: f["df"]),
    "frunze": answered(tree_facts, lambda f: f["leaves"]),
    "inaltime": answered(tree_facts, lambda f: f["height"]),
    "radacina": answered(tree_facts, lambda f: f["root"]),
    "varf_cei_mai_multi_fii": answered(tree_facts, single_most_children),
    "noduri_pe_nivel": answered(tree_facts, lambda f: f["per_level"][f["level"]]),
    "grad_interior": answered(directed_facts, lambda f: f["into"]),
    "grad_exterior": answered(directed_facts, lambda f: f["out"]),
    "componente_tare_conexe": answered(directed_facts, lambda f: f["strong"]),
    "valori_matrice": answered(directed_facts, lambda f: f["ones"]),
    "lant_minim": answered(undirected_facts, lambda f: f["chain"]),
    "numar_triunghiuri": answered(undirected_facts, lambda f: f["triangles"]),
    "muchii_pentru_eulerian": answered(undirected_facts, fewest_edges_to_eulerian),
    "muchii_de_eliminat_componente": answered(undirected_facts, fewest_removed_for_components),
    "afirmatie_adevarata": solve_statements,
    "frati": answered(tree_facts, lambda f: f["brothers"]),
    "descendenti": answered(tree_facts, lambda f: f["descendants"]),
    "lant_in_arbore": answered(tree_facts, lambda f: f["chain"]),
    "lant_maxim": answered(tree_facts, lambda f: f["longest_chain"]),
    "vector_tati_valid": solve_father_vector,
    "drum_maxim": answered(directed_facts, lambda f: longest_elementary(f["graph"])),
    "muchii_eliminate_complet": solve_removed_from_complete,
    "muchii_minim_eulerian": solve_fewest_eulerian,
    "noduri_maxim_paritate": solve_most_vertices_by_parity,
    "grad_interior[egale=1]": answered(directed_facts, lambda f: f["balanced"]),
    "grad_exterior[egale=1]": answered(directed_facts, lambda f: f["balanced"]),
    "descendenti[arbori=1]": solve_most_descendants,
    "muchii_eliminate_complet[minim=1]": solve_removed_from_complete,
    "noduri_muchii_arbore[m]": solve_tree_vertices,
}

# a kind asks its other question when one of its parameters says so; that question has a
# solver and errors of its own, under the kind's name and the parameter
OTHER_QUESTIONS = {
    "grad_interior": ("egale=1", lambda p: p.get("egale") == 1),
    "grad_exterior": ("egale=1", lambda p: p.get("egale") == 1),
    "descendenti": ("arbori=1", lambda p: p.get("arbori") == 1),
    "muchii_eliminate_complet": ("minim=1", lambda p: p.get("minim") == 1),
    "noduri_muchii_arbore": ("m", lambda p: "m" in p),
    "valori_matrice_neorientat": ("zerouri=1", lambda p: p.get("zerouri") == 1),
    "lant_sau_ciclu": ("ciclu=1", lambda p: p.get("ciclu") == 1),  # the vertices of a tree with m edges
}


def question(kind, p):
    label, asked = OTHER_QUESTIONS.get(kind, (None, None))
    return f"{kind}[{label}]" if asked and asked(p) else kind


# ---------------------------------------------------------------- what each named error answers

class When:
    """An error given by a condition on the option rather than by one value."""

    def __init__(self, test):
        self.test = test


def next_vertex(v, n):
    return v % n + 1


COUNTING_SLIPS = {
    "unu_in_plus": lambda c: c["right"] + 1,
    "unu_in_minus": lambda c: c["right"] - 1,
    "doi_in_plus": lambda c: c["right"] + 2,
    "doi_in_minus": lambda c: c["right"] - 2,
    "trei_in_plus": lambda c: c["right"] + 3,
    "trei_in_minus": lambda c: c["right"] - 3,
    "patru_in_plus": lambda c: c["right"] + 4,
    "patru_in_minus": lambda c: c["right"] - 4,
}

# What the item's graph allows an option to be: outside, a student rules the option out
# without solving (a vertex the graph has not, no component at all, a degree of n).
PLAUSIBLE = {
    "grad_varf": lambda c: (0, c["n"] - 1),
    "varfuri_terminale": lambda c: (0, c["n"]),
    "numar_componente": lambda c: (1, c["n"]),
    "muchii_pentru_conex": lambda c: (0, c["n"] - 1),
    "lant_minim": lambda c: (1, c["n"] - 1),
    "muchii_de_eliminat_componente": lambda c: (1, c["m"]),
    "frunze": lambda c: (1, c["n"] - 1),
    "inaltime": lambda c: (1, c["n"] - 1),
    "radacina": lambda c: (1, c["n"]),
    "varf_cei_mai_multi_fii": lambda c: (1, c["n"]),
    "noduri_pe_nivel": lambda c: (0, c["n"] - 1),
    "frati": lambda c: (0, c["n"] - 2),
    "descendenti": lambda c: (0, c["n"] - 1),
    "lant_in_arbore": lambda c: (1, c["n"] - 1),
    "lant_maxim": lambda c: (1, c["n"] - 1),
    "grad_interior": lambda c: (0, c["n"] - 1),
    "grad_exterior": lambda c: (0, c["n"] - 1),
    "componente_tare_conexe": lambda c: (1, c["n"]),
    "drum_maxim": lambda c: (1, c["n"] - 1),
    "lanturi_intre_frunze": lambda c: (min(1, c["right"]), pairs(c["n"])),
    "valori_matrice": lambda c: (0, c["n"] * (c["n"] - 1)),
}

ERRORS = {
    "noduri_minim_nivel": {
        "maximul_nivelului": lambda c: c["k"] ** c["h"],
        "fara_radacina": lambda c: c["right"] + 1,
        "impartit_egal": lambda c: -(-c["n"] // (c["h"] + 1)),
        "maximul": lambda c: c["n"] - c["h"],
    },
    "arce_pentru_componente": {
        "componente_minus_unu": lambda c: c["strong"] - 1,
        "cate_unul_pe_componenta": lambda c: c["strong"],
        "surse_si_destinatii": lambda c: c["sources"] + c["sinks"],
        "minimul": lambda c: min(c["sources"], c["sinks"]),
        "nodurile_fara_arce": lambda c: c["no_arcs"],
        "perechi_fara_drum": lambda c: c["unreached"],
    },
    "vector_tati_necunoscute": {
        fault: When(lambda c, o, fault=fault: unknowns_fault(c["p"], o) == fault)
        for fault in ("doua_radacini", "propriul_tata", "ciclu")
    },
    "arbore_din_matrice": {
        "alta_radacina": When(lambda c, o: o.count(0) == 1 and o.index(0) + 1 != c["root"] and
                              o == hung_from(c["graph"], o.index(0) + 1)),
        "cel_mai_mic_vecin": lambda c: c["smallest"],
        "nivelurile": lambda c: c["levels"],
    },
    "lant_sau_ciclu": {
        "muchie_lipsa": When(lambda c, o: walk_kind(c["graph"], o) == "nu"),
        "inchis": When(lambda c, o: walk_kind(c["graph"], o) == "ciclu"),
        "nod_repetat": When(lambda c, o: walk_kind(c["graph"], o) == "deschis_repetat"),
    },
    "lant_sau_ciclu[ciclu=1]": {
        "muchie_lipsa": When(lambda c, o: walk_kind(c["graph"], o) == "nu"),
        "nu_se_inchide": When(lambda c, o: walk_kind(c["graph"], o) == "lant"),
        "muchie_repetata": When(lambda c, o: walk_kind(c["graph"], o) == "inchis_repetat"),
    },
    "vector_tati_proprietate": {
        "numarat_si_el": When(lambda c, o: of_a_tree(o, c["n"]) and
                              ascendants_in(o, c["node"]) == c["k"] - 1),
        "fara_radacina": When(lambda c, o: of_a_tree(o, c["n"]) and
                              ascendants_in(o, c["node"]) == c["k"] + 1),
        "descendentii": When(lambda c, o: of_a_tree(o, c["n"]) and
                             descendants_in(o, c["node"]) == c["k"]),
        "fiii": When(lambda c, o: of_a_tree(o, c["n"]) and o.count(c["node"]) == c["k"]),
    },
    "cicluri_dupa_adaugare": {
        "fara_muchia_noua": lambda c: c["before"],
        "un_singur_ciclu_nou": lambda c: c["before"] + 1,
        "doar_prin_muchia_noua": lambda c: c["right"] - c["before"],
        "numarul_ciclomatic": lambda c: c["cyclomatic"],
        "ambele_sensuri": lambda c: 2 * c["right"],
    },
    "matrice_simetrica": {
        topic: When(lambda c, o, topic=topic: always(c["n"], o) == (topic, False))
        for topic in {topic for _, topic, _ in SYMMETRIC_STATEMENTS}
    },
    "numar_cicluri_elementare": {
        "doar_triunghiuri": lambda c: c["by_length"][3],
        "numarul_ciclomatic": lambda c: c["cyclomatic"],
        "ambele_sensuri": lambda c: 2 * c["right"],
        "din_fiecare_nod": lambda c: sum(k * v for k, v in c["by_length"].items()),
        "doar_cele_mai_lungi": lambda c: c["by_length"][max(c["by_length"])],
    },
    "lanturi_intre_frunze": {
        "ambele_sensuri": lambda c: 2 * c["right"],
        "si_radacina": lambda c: pairs(c["leaves"] + 1),
        "frunzele": lambda c: c["leaves"],
        "muchiile": lambda c: c["n"] - 1,
    },
    "noduri_maxim_grad": {
        "muchii_o_data": lambda c: c["m"] // c["k"],
        "rotunjit_in_sus": lambda c: -(-2 * c["m"] // c["k"]),
        "graful_complet": lambda c: c["k"] + 1,
        "un_nod_pe_muchie": lambda c: c["m"],
        "suma_gradelor": lambda c: 2 * c["m"],
    },
    "grade_arbore": {
        "fara_cele_doua": lambda c: c["right"] - 2,
        "toti_vecinii": lambda c: c["grad"] * c["k"],
        "gradul_doi": lambda c: c["n"] - c["k"] - c["right"],
        "celelalte_noduri": lambda c: c["n"] - c["k"],
        "fiii": lambda c: (c["grad"] - 1) * c["k"],
    },
    "valori_matrice_neorientat": {
        "muchia_o_data": lambda c: c["m"],
        "cu_diagonala": lambda c: c["ones"] + c["n"],
        "zerourile": lambda c: c["n"] ** 2 - c["ones"],
        "graful_complet": lambda c: pairs(c["n"]),
    },
    "valori_matrice_neorientat[zerouri=1]": {
        "muchia_o_data": lambda c: c["n"] ** 2 - c["m"],
        "fara_diagonala": lambda c: c["n"] ** 2 - c["ones"] - c["n"],
        "unurile": lambda c: c["ones"],
        "deasupra_diagonalei": lambda c: pairs(c["n"]) - c["m"],
    },
    "muchii_bipartit_complet": {
        "graful_complet": lambda c: (c["p"] + c["q"]) * (c["p"] + c["q"] - 1) // 2,
        "in_interiorul_multimilor": lambda c: pairs(c["p"]) + pairs(c["q"]),
        "de_doua_ori": lambda c: 2 * c["p"] * c["q"],
        "nodurile": lambda c: c["p"] + c["q"],
    },
    "graf_regulat": {
        "suma_gradelor": lambda c: c["n"] * c["k"],
        "graful_complet": lambda c: pairs(c["n"]),
        "ca_un_arbore": lambda c: c["n"] - 1,
        "adunate": lambda c: c["n"] + c["k"],
    },
    "noduri_minim": {
        "un_arbore": lambda c: c["m"] + 1,
        "muchii_disjuncte": lambda c: 2 * c["m"],
        "muchii_ca_arce": lambda c: least_vertices_for(c["m"], ordered_pairs),
        "un_nod_in_plus": lambda c: c["right"] + 1,
    },
    "exterior_mai_mare": {
        "mai_mare_sau_egal": lambda c: sum(1 for v in c["graph"] if c["graph"].out_degree(v)
                                           >= c["graph"].in_degree(v)),
        "invers": lambda c: sum(1 for v in c["graph"] if c["graph"].out_degree(v)
                                < c["graph"].in_degree(v)),
        "diferite": lambda c: sum(1 for v in c["graph"] if c["graph"].out_degree(v)
                                  != c["graph"].in_degree(v)),
        "fara_arce_care_intra": lambda c: sum(1 for v in c["graph"] if c["graph"].in_degree(v)
                                              == 0 < c["graph"].out_degree(v)),
        "cu_arce_care_ies": lambda c: sum(1 for v in c["graph"] if c["graph"].out_degree(v) > 0),
    },
    "interior_la_exterior_maxim": {
        "gradul_exterior": lambda c: c["graph"].out_degree(c["top"]),
        "gradul_interior_maxim": lambda c: max(d for _, d in c["graph"].in_degree()),
        "nodul": lambda c: c["top"],
        "gradul_total": lambda c: c["graph"].degree(c["top"]),
        # the largest out-degree after the top's
        "al_doilea": lambda c: max(d for v, d in c["graph"].out_degree() if v != c["top"]),
    },
    "muchii_graf_complet": {
        "perechi_ordonate": lambda c: ordered_pairs(c["n"]),
        "muchiile_unui_nod": lambda c: c["n"] - 1,
        "cu_bucle": lambda c: pairs(c["n"] + 1),
    },
    "numar_grafuri": {  # exponents of 2
        "perechi_ordonate": lambda c: ordered_pairs(c["n"]),
        "submultimi_de_noduri": lambda c: c["n"],
        "cu_bucle": lambda c: pairs(c["n"] + 1),
    },
    "grafuri_partiale": {
        "fara_graful_fara_muchii": lambda c: c["right"] - 1,
        "fara_cele_doua": lambda c: c["right"] - 2,
        "cel_mult_doua_muchii": lambda c: 1 + c["m"] + pairs(c["m"]),
    },
    "subgrafuri": {
        "cu_submultimea_vida": lambda c: c["right"] + 1,
        "fara_graful_insusi": lambda c: c["right"] - 1,
        "jumatate": lambda c: (c["right"] + 1) // 2,
    },
    "componente_maxim": {
        "fiecare_muchie_uneste_doua": lambda c: c["n"] - c["m"],
        "uitata_componenta_muchiilor": When(lambda c, o: c["m"] > 0 and o == c["n"] - c["k"]),
        "complet_prea_mic": When(lambda c, o: c["m"] > 0 and o == c["n"] - c["k"] + 2),
    },
    "izolate_maxim": {
        "un_nod_nou_de_muchie": lambda c: c["n"] - c["m"],
        "muchii_disjuncte": lambda c: c["n"] - 2 * c["m"],
        # with no edge there is no tree to picture
        "muchiile_ca_arbore": When(lambda c, o: c["m"] > 0 and o == c["n"] - (c["m"] + 1)),
        "arce_ca_muchii": When(lambda c, o: c["directed"] and o == c["n"] - c["k_undirected"]),
        "muchii_ca_arce": When(lambda c, o: not c["directed"] and o == c["n"] - c["k_directed"]),
    },
    "muchii_minim_conex": {
        "un_ciclu": lambda c: c["n"],
        "fiecare_nod_atins": lambda c: (c["n"] + 1) // 2,
        "graful_complet": lambda c: pairs(c["n"]),
    },
    "muchii_maxim_componente": {
        "componenta_mare_mai_mica": lambda c: pairs(c["n"] - c["c"]),
        "componente_egale": lambda c: even_split_edges(c["n"], c["c"]),
        "numarul_minim": lambda c: c["n"] - c["c"],
    },
    "muchii_padure": {
        "un_arbore": lambda c: c["n"] - 1,
        "o_muchie_in_plus": lambda c: c["n"] - c["c"] + 1,
        "adunate_componentele": lambda c: c["n"] + c["c"],
    },
    "muchii_de_eliminat_arbore": {
        "arborele_cu_n_muchii": lambda c: c["m"] - c["n"],
        "muchiile_arborelui": lambda c: c["n"] - 1,
        "arborele_cu_n_minus_2": lambda c: c["m"] - c["n"] + 2,
    },
    "noduri_muchii_arbore": {
        "ca_un_ciclu": lambda c: c["n"],
        "graful_complet": lambda c: pairs(c["n"]),
        "doua_in_minus": lambda c: c["n"] - 2,
    },
    "secventa_grade": {
        "suma_impara": When(lambda c, o: len(o) == c["n"] and sum(o) % 2 == 1),
        "grad_prea_mare": When(lambda c, o: len(o) == c["n"] and c["n"] in o),
        "nu_se_poate_construi": When(lambda c, o: len(o) == c["n"] and sum(o) % 2 == 0
                                     and max(o) < c["n"] and not graphical(o)),
    },
    "muchii_din_grade": {
        "ca_un_arbore": lambda c: len(c["grades"]) - 1,
        "suma_gradelor": lambda c: sum(c["grades"]),
        "numarul_nodurilor": lambda c: len(c["grades"]),
        "gradul_maxim": lambda c: max(c["grades"]),
    },
    "triunghiuri_complet": {
        "ordonate": lambda c: 6 * c["right"],
        "din_fiecare_nod": lambda c: 3 * c["right"],
        "perechi": lambda c: pairs(c["n"]),
    },
    "cicluri_hamiltoniene_complet": {
        "ambele_sensuri": lambda c: math.factorial(c["n"] - 1),
        "din_fiecare_nod": lambda c: math.factorial(c["n"]),
        "din_fiecare_nod_un_sens": lambda c: math.factorial(c["n"]) // 2,
    },
    "arce_maxim_fara_circuite": {
        "toate_arcele": lambda c: ordered_pairs(c["n"]),
        "un_drum": lambda c: c["n"] - 1,
        "cu_bucle": lambda c: pairs(c["n"] + 1),
    },
    "grad_varf": {
        "gradul_maxim": lambda c: max(c["degree"].values()),
        "nevecinii": lambda c: c["n"] - 1 - c["degree"][c["node"]],
        "alt_nod": lambda c: c["degree"][next_vertex(c["node"], c["n"])],
        "muchii_de_doua_ori": lambda c: 2 * c["right"],
        "numarat_si_nodul": lambda c: c["right"] + 1,
    },
    "varfuri_terminale": {
        "grad_impar": lambda c: c["odd"],
        "izolatele": lambda c: c["isolated"],
        "si_izolatele": lambda c: c["isolated"] + c["leaves"],
        "si_gradul_2": lambda c: c["leaves"] + c["degree_two"],
    },
    "numar_componente": {
        "izolate_si_restul": lambda c: c["isolated"] + 1,
        "izolate_de_doua_ori": lambda c: c["components"] + c["isolated"],
        "muchiile_de_adaugat": lambda c: c["components"] - 1,
        "fara_nodurile_izolate": lambda c: c["components"] - c["isolated"],
        "noduri_minus_muchii": lambda c: c["n"] - c["m"],
    },
    "muchii_pentru_conex": {
        "muchii_pana_la_arbore": lambda c: c["n"] - 1 - c["m"],
        "toate_perechile": lambda c: c["components"] * (c["components"] - 1) // 2,
        "numarul_componentelor": lambda c: c["components"],
        "fara_nodurile_izolate": lambda c: c["components"] - c["isolated"] - 1,
        "doar_nodurile_izolate": lambda c: c["isolated"],
    },
    "parcurgere_bf": {
        "df_in_loc_de_bf": lambda c: c["df"],
        "vecini_descrescator": lambda c: c["bf_descending"],
        "nivel_sortat": lambda c: c["bf_sorted_levels"],
    },
    "parcurgere_df": {
        "bf_in_loc_de_df": lambda c: c["bf"],
        "vecini_descrescator": lambda c: c["df_descending"],
        "df_cu_stiva": lambda c: c["df_stack"],
    },
    "frunze": {
        "ultimul_nivel": lambda c: c["per_level"][c["height"]],
        "nodurile_cu_fii": lambda c: c["inner"],
        "si_radacina": lambda c: c["leaves"] + 1,
        "fara_radacina": lambda c: c["inner"] - 1,
    },
    "inaltime": {
        "frunzele": lambda c: c["leaves"],
        "noduri_in_loc_de_muchii": lambda c: c["height"] + 1,
        "cei_mai_multi_fii": lambda c: c["most_children"],
        "fara_ultimul_nivel": lambda c: c["height"] - 1,
    },
    "radacina": {
        "ultima_valoare": lambda c: c["fathers"][-1],
        "ultimul_nod": lambda c: c["n"],
        "cel_mai_des_tata": lambda c: c["most_frequent_father"],
        "primul_nod": lambda c: 1,
        "tatal_lui_1": lambda c: c["fathers"][0],
    },
    "varf_cei_mai_multi_fii": {
        "tatal_lui": lambda c: c["fathers"][c["right"] - 1] or c["right"],
        "radacina": lambda c: c["root"],
        "numarul_fiilor": lambda c: c["most_children"],
        "alt_nod": lambda c: {v for v in (c["right"] - 1, c["right"] + 1,
                                          next_vertex(c["right"], c["n"]),
                                          (c["right"] - 2) % c["n"] + 1) if 1 <= v <= c["n"]},
    },
    "noduri_pe_nivel": {
        "toate_pana_la_nivel": lambda c: sum(k for level, k in c["per_level"].items()
                                             if level <= c["level"]),
        "sub_nivel": lambda c: sum(k for level, k in c["per_level"].items() if level > c["level"]),
        # the root's level has no level above it to be mistaken for
        "nivelurile_de_la_1": When(lambda c, o: c["level"] > 0
                                   and o == c["per_level"][c["level"] - 1]),
        "pana_la_nivel": lambda c: c["right"] + (c["per_level"][c["level"] - 1]
                                                 if c["level"] else 0),
        "nivelul_urmator": lambda c: c["per_level"][c["level"] + 1],
    },
    "grad_interior": {
        "gradul_maxim": lambda c: max(d for _, d in c["graph"].in_degree()),
        "alt_nod": lambda c: c["graph"].in_degree(next_vertex(c["node"], c["n"])),
        "vecinii": lambda c: c["neighbours"],
        "gradul_exterior": lambda c: c["out"],
        "gradul_total": lambda c: c["into"] + c["out"],
    },
    "grad_exterior": {
        "gradul_maxim": lambda c: max(d for _, d in c["graph"].out_degree()),
        "alt_nod": lambda c: c["graph"].out_degree(next_vertex(c["node"], c["n"])),
        "vecinii": lambda c: c["neighbours"],
        "gradul_interior": lambda c: c["into"],
        "gradul_total": lambda c: c["into"] + c["out"],
    },
    "componente_tare_conexe": {
        "nodurile_pe_circuite": lambda c: sum(len(x) for x in nx.strongly_connected_components(
            c["graph"]) if len(x) > 1),
        "fara_sensul_arcelor": lambda c: c["weak"],
        "fiecare_nod": lambda c: c["n"],
        "doar_componentele_cu_circuit": lambda c: c["with_circuit"],
    },
    "valori_matrice": {
        "ca_la_neorientat": lambda c: 2 * c["m"],
        "zerourile": lambda c: c["n"] * c["n"] - c["ones"],
        "cu_diagonala": lambda c: c["ones"] + c["n"],
    },
    "lant_minim": {
        "diferenta_numerelor": lambda c: abs(c["x"] - c["y"]),
        "cel_mai_departat": lambda c: max(nx.single_source_shortest_path_length(
            c["graph"], c["x"]).values()),
        "noduri_in_loc_de_muchii": lambda c: c["chain"] + 1,
        "prin_toate_nodurile": lambda c: c["n"] - 1,
        "lantul_din_df": lambda c: c["df_chain"],
    },
    "numar_triunghiuri": {
        "lanturi_de_lungime_2": lambda c: sum(d * (d - 1) // 2 for d in c["degree"].values()),
        "din_fiecare_nod": lambda c: 3 * c["right"],
        "ordonate": lambda c: 6 * c["right"],
    },
    "muchii_pentru_eulerian": {
        "ca_la_lant_eulerian": lambda c: c["odd"] // 2 - 1,
        "cate_noduri_impare": lambda c: c["odd"],
        "perechi_de_noduri_impare": lambda c: c["odd"] // 2,
        "deja_eulerian": lambda c: 0,
    },
    "muchii_de_eliminat_componente": {
        "muchii_peste_arbore": lambda c: c["m"] - c["n"] + 1,
        "o_muchie_de_fiecare_componenta": lambda c: c["k"],
        "o_muchie_de_componenta": lambda c: c["k"] - 1,
        "ramane_o_padure": lambda c: c["m"] - (c["n"] - c["k"]),
        # k - 1 vertices cut off, each taken to cost the least degree of the graph
        "noduri_izolate": lambda c: (c["k"] - 1) * min(c["degree"].values()),
    },
    "afirmatie_adevarata": {
        topic: When(lambda c, o, topic=topic: statement(c["graph"], o) == (topic, False))
        for topic in {topic for _, topic, _ in STATEMENTS}
    },
    "frati": {
        "ascendentii": lambda c: c["ancestors"],
        "fratii_tatalui": lambda c: c["uncles"],
        "numarat_si_el": lambda c: c["brothers"] + 1,
        "fiii_in_loc_de_frati": lambda c: c["sons"],
        "toate_nodurile_nivelului": lambda c: c["same_level"],
    },
    "descendenti": {
        "in_afara_subarborelui": lambda c: c["n"] - 1 - c["descendants"],
        "nivelurile_de_sub": lambda c: c["below"],
        "numarat_si_el": lambda c: c["descendants"] + 1,
        "ascendentii": lambda c: c["ancestors"],
        "doar_fiii": lambda c: c["sons"],
    },
    "lant_in_arbore": {
        "inaltimea": lambda c: c["height"],
        "diferenta_numerelor": lambda c: abs(c["x"] - c["y"]),
        "noduri_in_loc_de_muchii": lambda c: c["chain"] + 1,
        "prin_radacina": lambda c: c["via_root"],
        "diferenta_nivelurilor": lambda c: c["level_gap"],
    },
    "lant_maxim": {
        "prin_toate_nodurile": lambda c: c["n"] - 1,
        "noduri_in_loc_de_muchii": lambda c: c["longest_chain"] + 1,
        "doar_din_radacina": lambda c: c["height"],
        "de_doua_ori_inaltimea": lambda c: 2 * c["height"],
    },
    "vector_tati_valid": {
        "doua_radacini": When(lambda c, o: father_values(c, o) and o.count(0) == 2),
        "fara_radacina": When(lambda c, o: father_values(c, o) and o.count(0) == 0),
        # one root, but two vertices are each other's father
        "ciclu": When(lambda c, o: father_values(c, o) and o.count(0) == 1
                      and len(climb(o) or ()) == 2),
    },
    "drum_maxim": {
        "din_nodul_1": lambda c: max(len(path) - 1 for path in paths_from(c["graph"], 1)),
        "cel_mai_lung_circuit": lambda c: max((len(x) for x in nx.simple_cycles(c["graph"])),
                                              default=0),
        "noduri_in_loc_de_arce": lambda c: c["right"] + 1,
        "prin_toate_nodurile": lambda c: c["n"] - 1,
        "fara_sensul_arcelor": lambda c: longest_elementary(c["graph"].to_undirected()),
        # the chain 1, 3, 9, ... of the divisor rule instead of 1, 2, 4, ...
        "puteri_ale_lui_3": When(lambda c, o: c["divisors"]
                                 and o == len([1 for e in range(c["n"]) if 3 ** e <= c["n"]]) - 1),
    },
    "muchii_eliminate_complet": {
        "componente_inegale": lambda c: pairs(c["n"]) - pairs(c["n"] - c["c"] + 1),
        "muchiile_ramase": lambda c: c["kept"],
        "ramane_o_padure": lambda c: pairs(c["n"]) - (c["n"] - c["c"]),
    },
    "noduri_maxim_paritate": {
        "pare_cu_grad_1": lambda c: c["z"] + 2 * c["m"],
        "fara_nodurile_pare": lambda c: c["z"] + 2 * c["m"] - 2 * c["k"],
        "fara_izolate": lambda c: c["right"] - c["z"],
    },
    "grad_interior[egale=1]": {
        "cele_diferite": lambda c: c["n"] - c["balanced"],
        "grad_total_par": lambda c: c["even_total"],
    },
    "descendenti[arbori=1]": {
        "mai_putini_descendenti": When(lambda c, o: c["count"](o) < max(
            map(c["count"], c["options"].values()))),
    },
    "noduri_muchii_arbore[m]": {
        "ca_un_ciclu": lambda c: c["m"],
        "doua_noduri_de_muchie": lambda c: 2 * c["m"],
        # the tree's formula turned the wrong way: edges from vertices, m - 1
        "formula_noduri": lambda c: c["m"] - 1,
    },
    "muchii_eliminate_complet[minim=1]": {
        # components of one vertex allowed after all: one large component, the rest alone
        "componente_de_un_nod": lambda c: pairs(c["n"]) - pairs(c["n"] - c["c"] + 1),
        "muchiile_ramase": lambda c: c["kept"],
        "o_muchie_de_componenta": lambda c: c["c"] - 1,
    },
    "muchii_minim_eulerian": {
        "un_ciclu": lambda c: c["n"],
        "suma_gradelor": lambda c: c["degree"] + 2 * (c["n"] - 1),
        # every neighbour of the vertex given an edge of its own instead of pairing them
        "vecinii_fara_perechi": lambda c: c["degree"] + c["n"] - 1,
    },
}

ERRORS["grad_exterior[egale=1]"] = ERRORS["grad_interior[egale=1]"]


def father_values(ctx, vector):
    return len(vector) == ctx["n"] and all(0 <= x <= ctx["n"] for x in vector)


# what the reason shown for a wrong option must speak of
REASON_WORDS = {
    "afirmatie_adevarata": {"conexitate": "conex", "eulerian": "fiecare muchie",
                            "hamiltonian": "toate nodurile", "grad": "grad",
                            "matrice": "adiacente", "terminale": "terminale"},
}


def error_entry(kind, name):
    if name in ERRORS[kind]:
        return ERRORS[kind][name]
    if kind not in NOT_COUNTED and name in COUNTING_SLIPS:
        return COUNTING_SLIPS[name]
    return None


def error_holds(entry, ctx, option):
    if isinstance(entry, When):
        return entry.test(ctx, option)
    expected = entry(ctx)
    return option in expected if isinstance(expected, set) else option == expected


# ---------------------------------------------------------------- one item

def parse_option(kind, letter, item):
    text = item["variante"][letter]
    values = item.get("valori")
    if kind in LIST_KINDS:
        need(values is None, "a list question carries \"valori\"")
        need(re.fullmatch(r"\d+(, \d+)*", text), f"option {letter} {text!r} is not a list")
        return tuple(int(x) for x in text.split(", "))
    if kind in VECTOR_KINDS:
        need(values is None, "a question on vectors carries \"valori\"")
        need(re.fullmatch(r"\(\d+(,\d+)*\)", text), f"option {letter} {text!r} is not a vector")
        return tuple(int(x) for x in text[1:-1].split(","))
    if kind in STATEMENT_KINDS:
        need(values is None, "a question on statements carries \"valori\"")
        return text
    if kind in PAIR_KINDS:
        need(values is None, "a question on pairs carries \"valori\"")
        match = re.fullmatch(r"x = (\d+), y = (\d+)", text)
        need(match, f"option {letter} {text!r} is not a pair of values")
        return tuple(map(int, match.groups()))
    need(isinstance(values, dict) and set(values) == set(LETTERS), "\"valori\" is not a..d")
    if kind == "numar_grafuri":
        match = re.fullmatch("2([" + SUPERSCRIPT + "]+)", text)
        need(match, f"option {letter} {text!r} is not a power of 2")
        exponent = int("".join(str(SUPERSCRIPT.index(ch)) for ch in match.group(1)))
        need(values[letter] == str(2 ** exponent),
             f"valori {letter} {values[letter]} is not {text} = {2 ** exponent}")
        return exponent
    if kind == "cicluri_hamiltoniene_complet":
        match = re.fullmatch(r"(\d+)!(/2)?", text)
        need(match, f"option {letter} {text!r} is not a factorial")
        value = math.factorial(int(match.group(1))) // (2 if match.group(2) else 1)
        need(values[letter] == str(value), f"valori {letter} {values[letter]} is not {text}")
        return value
    need(re.fullmatch(r"\d+", text), f"option {letter} {text!r} is not a count")
    need(values[letter] == text, f"valori {letter} {values[letter]!r} differs from {text!r}")
    return int(text)


KNOWN_PARAMETERS = {"n", "m", "c", "p", "q", "h", "radacina", "impare", "orientat", "graf", "arce", "tati", "nod",
                    "start", "nivel", "grade", "x", "y", "k", "grad", "z"}
# a parameter of 0 or 1 choosing how the item asks, and the words the text then holds
SWITCHES = {"ciclu": "ciclu elementar", "zerouri": "egale cu 0", "divizori": "divizor",
            "minim": "numărul minim", "egale": "egal cu gradul",
            "arbori": "cei mai mulți descendenți", "jumatate": "[i/2]"}
GRAPH_FORMS = {1: "dat prin matricea de adiacență", 2: "dat prin listele de adiacență"}


def neighbour_lists(p):
    g = read_graph(p, False)
    # a vertex without neighbours has a dash for its list
    return "; ".join(f"{v}: {', '.join(map(str, sorted(g[v]))) or '-'}" for v in sorted(g))


def matrix_in_words(p):
    g = read_graph(p, False)
    rows = (" ".join("1" if g.has_edge(u, v) else "0" for v in sorted(g)) for u in sorted(g))
    return "Matricea de adiacență, linie cu linie: " + "; ".join(rows) + "."


def shown_parameters_in_text(kind, p, text):
    """The text must show the very graph, tree or numbers stored in the parameters."""
    if kind == "vector_tati_necunoscute":
        # the vector with its two unknowns in the places of x and y
        shown = ["x" if v == p["x"] else "y" if v == p["y"] else str(f)
                 for v, f in enumerate(p["tati"], 1)]
        need("(" + ",".join(shown) + ")" in text, "text shows another vector or other unknowns")
        return
    for name, value in p.items():
        need(name in KNOWN_PARAMETERS or name in SWITCHES or name == "forma",
             f"parameter {name!r} is not known to this oracle")
        if name in SWITCHES:
            need(value in (0, 1) and (SWITCHES[name] in text) == (value == 1),
                 f"text and {name}={value} disagree on the question")
        elif name == "forma":
            need(value in (0, 1, 2), f"forma={value!r}")
            need(all((words in text) == (value == form) for form, words in GRAPH_FORMS.items()),
                 f"text and forma={value} disagree on how the graph is given")
        elif name == "arce" and p.get("divizori") == 1:
            continue
        elif name == "impare":
            continue  # a property of the graph shown, checked against it by the solver
        elif name == "graf" and p.get("divizori") == 1:
            need("dacă și numai dacă i ≠ j și unul dintre ele este divizor al celuilalt" in text,
                 "text does not state the divisor rule")
        elif name == "graf" and p.get("forma") == 1:
            continue  # the matrix is printed apart, and in the GIFT text
        elif name == "graf" and p.get("forma") == 2:
            need(neighbour_lists(p) in text, "text shows other adjacency lists")
        elif name == "graf":
            need(", ".join(f"[{u},{v}]" for u, v in value) in text, "text shows another graph")
        elif name == "arce":
            need(", ".join(f"({u},{v})" for u, v in value) in text, "text shows other arcs")
        elif name == "tati":
            need("(" + ",".join(map(str, value)) + ")" in text, "text shows another tati")
        elif name == "grade":
            need(", ".join(map(str, value)) in text, "text shows other degrees")
        elif name == "orientat":
            need(("neorientat" in text) == (value == 0), "text says the wrong graph kind")
        else:
            # a count of 0 or 1 is written in words: "niciun nod", "o muchie"
            words = {0: r"\b(?:[Nn]iciun|[Nn]icio)\b", 1: r"\b(?:un|o)\b"}.get(value)
            need(re.search(rf"(?<![\d]){value}(?![\d])", text) or
                 (words is not None and re.search(words, text)), f"text lacks {name}={value}")


def check_item(item, fixed=None):
    kind = item.get("tip")
    need(kind in SOLVERS, f"unknown kind {kind!r}")
    p = item.get("parametri")
    need(isinstance(p, dict), "no parametri")
    for name, value in (fixed or {}).items():
        need(p.get(name) == value, f"fixed parameter {name}={value} became {p.get(name)!r}")
    need(isinstance(item.get("text"), str) and item["text"], "empty text")
    need(isinstance(item.get("explicatie"), str) and item["explicatie"], "empty explicatie")
    shown_parameters_in_text(kind, p, item["text"])
    kind = question(kind, p)
    need(isinstance(item.get("variante"), dict) and list(item["variante"]) == list(LETTERS),
         "options are not a, b, c, d")
    right_letter = item.get("corect")
    need(right_letter in LETTERS, f"corect={right_letter!r}")
    wrong_letters = [x for x in LETTERS if x != right_letter]
    for key in ("erori", "greseli"):
        need(isinstance(item.get(key), dict) and sorted(item[key]) == wrong_letters,
             f"{key} does not name exactly the wrong letters {wrong_letters}")
    need(all(isinstance(t, str) and t for t in item["greseli"].values()), "empty greseala")

    options = {x: parse_option(kind, x, item) for x in LETTERS}
    need(len(set(options.values())) == 4, f"options not distinct: {item['variante']}")
    ctx = SOLVERS[kind](p)
    ctx["options"] = options
    if kind in PLAUSIBLE and ctx.get("divisors") is not True:
        low, high = PLAUSIBLE[kind](ctx)
        # a graph too small for four such values (a teacher's tree of four vertices) may go
        # beyond them
        room = high - low + 1 >= len(LETTERS)
        for letter, value in options.items() if room else []:
            need(low <= value <= high, f"option {letter}={value} can be ruled out: the graph "
                                       f"allows {low} to {high}; options {item['variante']}")
    accept = ctx.get("accept") or (lambda opt: opt == ctx["right"])
    good = [x for x in LETTERS if accept(options[x])]
    expected = ctx["right"] if ctx["right"] is not None else ctx["wanted"]
    need(len(good) == 1, f"{len(good)} options are right (right answer {expected!r}); "
                         f"options {item['variante']}")
    need(good == [right_letter], f"right answer {expected!r} is option {good[0]}, "
                                 f"but corect={right_letter}; options {item['variante']}, "
                                 f"erori {item['erori']}")
    for letter in wrong_letters:
        name = item["erori"][letter]
        entry = error_entry(kind, name)
        need(entry is not None, f"error name {name!r} is not known to this oracle")
        need(error_holds(entry, ctx, options[letter]),
             f"option {letter}={item['variante'][letter]!r} does not follow from error {name!r} "
             f"({item['greseli'][letter]}); right answer {expected!r}")
        word = REASON_WORDS.get(item["tip"], {}).get(name)
        need(word is None or word in item["greseli"][letter],
             f"the reason {item['greseli'][letter]!r} for option {letter} does not speak of "
             f"{word!r}")


# ---------------------------------------------------------------- running the program

class Runner:
    def __init__(self, program, work):
        self.program = program
        self.work = work
        self.count = 0

    def folder(self, name=None):
        self.count += 1
        return os.path.join(self.work, name or f"run{self.count:03d}")

    def run(self, args, folder):
        try:
            return subprocess.run([self.program, "--grila", *args, folder],
                                  capture_output=True, text=True, timeout=RUN_SECONDS)
        except subprocess.TimeoutExpired:
            fail(f"grafuri-fisa --grila {' '.join(args)}: still running after {RUN_SECONDS} s")

    def generate(self, args, tests, seed=None, folder=None):
        folder = folder or self.folder()
        argv = list(args) + ["--clasa", str(tests)] + (["--samanta", str(seed)] if seed is not None
                                                       else [])
        where = "grafuri-fisa --grila " + " ".join(argv)
        result = self.run(argv, folder)
        if result.returncode != 0:
            fail(f"{where}: exit {result.returncode}: {result.stderr.strip()[:300]}")
        lines = result.stdout.splitlines()
        if (len(lines) != 3 or lines[0] != f"Folder: {folder}" or lines[1] != f"Teste: {tests}"
                or not re.fullmatch(r"Samanta: \d+", lines[2])):
            fail(f"{where}: unexpected output {result.stdout!r}")
        printed_seed = int(lines[2].split()[1])
        if seed is not None and printed_seed != seed:
            fail(f"{where}: printed seed {printed_seed}")
        if sorted(os.listdir(folder)) != sorted(OUTPUT_FILES):
            fail(f"{where}: wrote {sorted(os.listdir(folder))}")
        with open(os.path.join(folder, "barem.json"), encoding="utf-8") as f:
            barem = json.load(f)
        if barem.get("samanta") != printed_seed:
            fail(f"{where}: barem.json samanta {barem.get('samanta')}, printed {printed_seed}")
        variants = barem.get("variante")
        if not isinstance(variants, list) or [v.get("varianta") for v in variants] != list(
                range(1, tests + 1)):
            fail(f"{where}: variants are not numbered 1..{tests}")
        return folder, barem, where, printed_seed


def check_class(runner, args, tests, seed=None, kinds=None, fixed=None):
    """Generates a class and checks every item, the positions of kinds and the GIFT file."""
    folder, barem, where, printed_seed = runner.generate(args, tests, seed)
    variants = barem["variante"]
    layout = [it.get("tip") for it in variants[0]["itemi"]]
    if kinds is not None and layout != kinds:
        fail(f"{where}: kinds {layout}, asked for {kinds}")
    for variant in variants:
        items = variant["itemi"]
        if [it.get("tip") for it in items] != layout:
            fail(f"{where}: test {variant['varianta']} has kinds "
                 f"{[it.get('tip') for it in items]}, test 1 has {layout}")
        for position, item in enumerate(items, 1):
            try:
                check_item(item, fixed[position - 1] if fixed else None)
            except Mismatch as e:
                fail(f"{where}: test {variant['varianta']} item {position} ({item.get('tip')}, "
                     f"parametri {json.dumps(item.get('parametri'))}): {e}")
        if len(items) == 5:
            letters = collections.Counter(it["corect"] for it in items)
            if max(letters.values()) > 2:
                fail(f"{where}: test {variant['varianta']} has right letters "
                     f"{[it['corect'] for it in items]}")
    check_gift(folder, barem, where)
    return folder, barem, where, printed_seed


# ---------------------------------------------------------------- GIFT

GIFT_ESCAPES = set("~=#{}:\\")


def gift_unescape(text, where, forbidden):
    out, i = [], 0
    while i < len(text):
        ch = text[i]
        if ch == "\\":
            if i + 1 >= len(text) or text[i + 1] not in GIFT_ESCAPES:
                fail(f"{where}: bad escape in {text!r}")
            out.append(text[i + 1])
            i += 2
            continue
        if ch in forbidden:
            fail(f"{where}: unescaped {ch!r} in {text!r}")
        out.append(ch)
        i += 1
    return "".join(out)


def split_unescaped(text, mark):
    """Splits at the first mark that is not escaped; None when there is none."""
    i = 0
    while i < len(text):
        if text[i] == "\\":
            i += 2
            continue
        if text.startswith(mark, i):
            return text[:i], text[i + len(mark):]
        i += 1
    return None


def read_gift(path):
    """Questions as (title, text, [(is_right, answer, feedback)])."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    questions, current = [], None
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        where = f"teste.gift line {number}"
        if current is None:
            if not line or line.startswith("//"):
                continue
            if not line.startswith("::") or not line.endswith("{"):
                fail(f"{where}: expected a question, got {line!r}")
            title_rest = split_unescaped(line[2:], "::")
            if title_rest is None:
                fail(f"{where}: the title is not closed")
            title, rest = title_rest
            text = rest[:-1]
            current = (gift_unescape(title, where, "{}"),
                       gift_unescape(text.strip(), where, "{}~="), [])
            continue
        if line == "}":
            questions.append(current)
            current = None
            continue
        if not line or line[0] not in "=~":
            fail(f"{where}: expected an answer or }}, got {line!r}")
        body = line[1:]
        parts = split_unescaped(body, "#")
        answer, feedback = parts if parts else (body, "")
        current[2].append((line[0] == "=", gift_unescape(answer.strip(), where, "{}~=#"),
                           gift_unescape(feedback.strip(), where, "{}~=#")))
    if current is not None:
        fail("teste.gift: the last question is not closed")
    return questions


def check_gift(folder, barem, where):
    questions = read_gift(os.path.join(folder, "teste.gift"))
    items = [(v["varianta"], k, it) for v in barem["variante"]
             for k, it in enumerate(v["itemi"], 1)]
    if len(questions) != len(items):
        fail(f"{where}: teste.gift has {len(questions)} questions, barem.json {len(items)} items")
    for (title, text, answers), (variant, position, item) in zip(questions, items):
        here = f"{where}: teste.gift, test {variant} item {position}"
        if [int(x) for x in re.findall(r"\d+", title)] != [variant, position]:
            fail(f"{here}: title {title!r}")
        # GIFT has no pictures: a matrix printed under the question is given there in words
        wanted = item["text"]
        if item["parametri"].get("forma") == 1:
            wanted += " " + matrix_in_words(item["parametri"])
        if text != wanted:
            fail(f"{here}: text {text!r} differs from barem.json {wanted!r}")
        expected = [(x == item["corect"], item["variante"][x],
                     item["explicatie"] if x == item["corect"] else item["greseli"][x])
                    for x in LETTERS]
        if answers != expected:
            fail(f"{here}: answers {answers} differ from barem.json {expected}")


# ---------------------------------------------------------------- the checks

ALL_KINDS = [kind for kind in SOLVERS if "[" not in kind]
# the other questions and forms a kind asks only when told to
OTHER_FORMS = [kind for kind in SOLVERS if kind.endswith("=1]")] + [
    "lant_in_arbore[jumatate=1]", "grad_exterior[divizori=1;egale=1]",
    "grad_varf[forma=1]", "varfuri_terminale[forma=2]", "parcurgere_bf[forma=1]",
    "parcurgere_df[forma=2]", "afirmatie_adevarata[forma=1]", "lant_minim[forma=2]",
    "muchii_pentru_eulerian[forma=1]", "numar_componente[forma=2]"]
# 256 edges among the vertices 70 to 98 of 99
LARGEST_GIVEN = [list(e) for e in itertools.islice(itertools.combinations(range(70, 99), 2), 256)]


def fixed_instances():
    """Items with fixed small parameters, answered by enumeration."""
    cases = []
    for n in range(1, MAX_UNDIRECTED + 1):
        cases += [("componente_maxim", {"n": n, "m": m}) for m in range(pairs(n) + 1)]
        cases += [("izolate_maxim", {"n": n, "m": m, "orientat": 0}) for m in range(pairs(n) + 1)]
        cases += [("muchii_padure", {"n": n, "c": c}) for c in range(1, n + 1)]
        cases += [("noduri_muchii_arbore", {"n": n}), ("numar_grafuri", {"n": n})]
        if n >= 2:
            cases += [("muchii_maxim_componente", {"n": n, "c": c}) for c in range(1, n + 1)]
            cases += [("muchii_de_eliminat_arbore", {"n": n, "m": m})
                      for m in range(n - 1, pairs(n) + 1)]
            cases += [("muchii_minim_conex", {"n": n})]
            cases += [("muchii_eliminate_complet", {"n": n, "c": c}) for c in range(1, n + 1)]
        if n >= 3:
            cases += [("muchii_minim_eulerian", {"n": n, "grad": d}) for d in range(2, n, 2)]
    for n in range(1, MAX_DIRECTED + 1):
        cases += [("izolate_maxim", {"n": n, "m": m, "orientat": 1})
                  for m in range(ordered_pairs(n) + 1)]
        cases += [("arce_maxim_fara_circuite", {"n": n})]
    cases += [("muchii_graf_complet", {"n": n}) for n in range(1, 9)]
    cases += [("grafuri_partiale", {"m": m}) for m in range(0, 11)]
    cases += [("subgrafuri", {"n": n}) for n in range(1, 11)]
    cases += [("triunghiuri_complet", {"n": n}) for n in range(3, 11)]
    cases += [("cicluri_hamiltoniene_complet", {"n": n}) for n in range(3, MAX_HAMILTON + 1)]
    cases += [("secventa_grade", {"n": n}) for n in (4, 5, 6)]
    cases += [("muchii_din_grade", {"grade": g})
              for g in ([0, 0, 0], [1, 1, 2, 2], [3, 3, 3, 3], [4, 1, 1, 1, 1], [2, 2, 2, 2, 2, 2])]
    trees = [[6, 5, 5, 2, 0, 3, 3, 3], [0, 1, 2, 3], [0, 1, 1, 1], [2, 0]]
    for tati in trees:
        cases += [(kind, {"tati": tati}) for kind in ("frunze", "inaltime", "radacina",
                                                      "lant_maxim")]
        cases += [(kind, {"tati": tati, "nod": v}) for kind in ("frati", "descendenti")
                  for v in range(1, len(tati) + 1)]
        cases += [("lant_in_arbore", {"tati": tati, "x": x, "y": y})
                  for x, y in itertools.permutations(range(1, len(tati) + 1), 2) if x + y < 6]
        depth = tree_facts({"tati": tati})["height"]
        cases += [("noduri_pe_nivel", {"tati": tati, "nivel": level})
                  for level in range(0, depth + 2)]
    cases += [("lanturi_intre_frunze", {"tati": t}) for t in trees]
    cases += [("numar_cicluri_elementare", {"graf": [list(e) for e in g.edges()], "n": n})
              for n, g in ((4, nx.complete_graph(range(1, 5))), (6, nx.complete_graph(range(1, 7))),
                           (5, nx.cycle_graph(range(1, 6))), (3, nx.path_graph(range(1, 4))),
                           (20, nx.cycle_graph(range(1, 21))), (9, nx.wheel_graph(range(1, 10))))]
    cases += [("cicluri_dupa_adaugare", {"graf": graf, "n": n, "x": x, "y": y})
              for graf, n, x, y in (([[1, 2], [2, 3], [3, 4]], 4, 1, 4),
                                    ([[1, 2], [1, 3], [2, 3], [3, 4], [4, 5]], 6, 2, 5),
                                    ([[1, 2], [3, 4]], 5, 2, 3),
                                    ([[1, 2], [1, 3], [1, 4], [2, 3], [2, 4]], 4, 3, 4))]
    cases += [("lant_sau_ciclu", {"ciclu": c, "graf": [[1, 2], [1, 4], [2, 3], [3, 4], [4, 5]],
                                  "n": 5}) for c in (0, 1)]
    cases += [("arbore_din_matrice", {"radacina": r, "graf": [[1, 2], [1, 3], [3, 4], [3, 5]],
                                      "n": 5}) for r in (1, 3, 5)]
    cases += [("arbore_din_matrice", {"radacina": 6})]
    cases += [("vector_tati_necunoscute", {"tati": t}) for t in trees[:2]]
    cases += [("arce_pentru_componente", {"arce": arce, "n": n})
              for arce, n in (([[1, 2], [2, 3], [3, 1]], 3), ([[1, 2], [2, 3], [3, 1]], 5),
                              ([[1, 2], [1, 3], [1, 4]], 4), ([[2, 1]], 2))]
    cases += [("noduri_minim_nivel", {"k": k, "h": h, "n": n})
              for k, h, n in ((2, 1, 2), (2, 1, 3), (2, 3, 4), (3, 2, 13), (2, 4, 20), (4, 2, 7))]
    cases += [("varf_cei_mai_multi_fii", {"tati": t}) for t in ([6, 5, 5, 2, 0, 3, 3, 3],
                                                                [0, 1, 1, 1], [2, 0, 2, 3])]
    cases += [("grad_varf", {"nod": 1}), ("grad_interior", {"nod": 1}),
              ("grad_exterior", {"nod": 2})]
    # the highest vertex a drawn graph always has
    cases += [("grad_varf", {"nod": 6}), ("grad_interior", {"nod": 5}),
              ("grad_exterior", {"nod": 5}), ("grad_interior", {"divizori": 1, "nod": 8})]
    cases += [("muchii_de_eliminat_componente", {"k": k}) for k in range(2, 7)]
    # items of past papers rebuilt from their graphs, given as the papers give them
    cases += [
        ("numar_componente", {"graf": [[1, 60], [2, 30], [4, 30], [20, 60]], "n": 60}),
        ("grad_varf", {"nod": 60, "graf": [[1, 60], [2, 30], [4, 30], [20, 60]], "n": 60}),
        ("muchii_pentru_conex", {"graf": [[1, 2], [3, 4]], "n": 7}),
        ("lant_minim", {"x": 1, "y": 8, "graf": [[1, 2], [1, 4], [2, 3], [3, 8], [4, 5], [5, 8],
                                                  [6, 7]], "n": 8}),
        ("numar_triunghiuri", {"graf": [[1, 2], [1, 3], [1, 4], [2, 3], [3, 4]], "n": 4}),
        ("lant_in_arbore", {"jumatate": 1, "n": 50, "x": 37, "y": 22}),
        ("noduri_pe_nivel", {"tati": [0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8], "nivel": 3}),
        ("grad_exterior", {"nod": 4, "arce": [[1, 2], [2, 3], [3, 1], [4, 1], [4, 2]], "n": 4}),
        ("componente_tare_conexe", {"arce": [[1, 2], [2, 3], [3, 1], [3, 4], [4, 5], [5, 6],
                                             [6, 4]], "n": 6}),
        ("valori_matrice", {"divizori": 1, "n": 30}),
        # the undirected graph of divisors, both ways, as a named rule with its n
        ("numar_componente", {"divizori": 1, "n": 60}),
        ("grad_varf", {"divizori": 1, "n": 60, "nod": 1}),
        ("lant_minim", {"divizori": 1, "n": 30, "x": 7, "y": 11}),
        ("numar_triunghiuri", {"divizori": 1, "n": 20}),
        ("muchii_pentru_eulerian", {"divizori": 1, "n": 7}),
        ("parcurgere_df", {"divizori": 1, "n": 8, "start": 3}),
        # the count of odd vertices fixed, as the papers fix it
        ("muchii_pentru_eulerian", {"impare": 0}), ("muchii_pentru_eulerian", {"impare": 2}),
        ("muchii_pentru_eulerian", {"impare": 6}),
        # the largest graph an item takes, its edges and its lists written whole
        ("numar_componente", {"graf": LARGEST_GIVEN, "n": 99}),
        ("varfuri_terminale", {"forma": 2, "graf": LARGEST_GIVEN, "n": 99}),
        ("drum_maxim", {"arce": [[1, 2], [2, 3], [3, 1], [3, 4], [4, 5]], "n": 5}),
    ]
    # some parameters fixed, the others drawn within what they allow
    cases += [("muchii_padure", {"n": 3}), ("muchii_padure", {"c": 40}),
              ("muchii_maxim_componente", {"n": 2}), ("muchii_maxim_componente", {"c": 9}),
              ("muchii_eliminate_complet", {"n": 2}), ("muchii_eliminate_complet", {"c": 12}),
              ("muchii_eliminate_complet", {"minim": 1, "n": 5}),
              ("componente_maxim", {"m": 300}), ("izolate_maxim", {"n": 5, "m": 15}),
              ("muchii_de_eliminat_arbore", {"m": 3}), ("muchii_minim_eulerian", {"grad": 40}),
              ("noduri_maxim_paritate", {"k": 10}), ("noduri_maxim_paritate", {"m": 2}),
              ("lant_in_arbore", {"y": 3}), ("lant_in_arbore", {"x": 20}),
              ("frati", {"nod": 20}), ("descendenti", {"nod": 12}),
              ("noduri_pe_nivel", {"nivel": 4}), ("lant_minim", {"y": 1})]
    cases += [("noduri_maxim_grad", {"m": m, "k": k}) for k in (1, 2, 3, 4, 7)
              for m in range(k * (k + 1) // 2, k * (k + 1) // 2 + 5)]
    cases += [("grade_arbore", {"n": n, "k": k, "grad": d})
              for n, k, d in ((10, 3, 3), (4, 1, 3), (12, 2, 5), (100000, 7, 9))]
    cases += [("valori_matrice_neorientat", {"n": n, "zerouri": z}) for n in (2, 8, 1000)
              for z in (0, 1)]
    cases += [("vector_tati_valid", {"n": n}) for n in (4, 5, 12, 20)]
    cases += [("matrice_simetrica", {"n": n}) for n in (3, 4, 7, 100)]
    cases += [("vector_tati_proprietate", {"n": n, "nod": v, "k": k})
              for n, v, k in ((5, 1, 1), (6, 6, 4), (20, 3, 2), (9, 9, 1))]
    cases += [("vector_tati_proprietate", {"nod": 15}), ("vector_tati_proprietate", {"k": 4})]
    cases += [("noduri_muchii_arbore", {"m": m}) for m in (0, 1, 2, 5, 100000)]
    cases += [("noduri_maxim_paritate", {"m": m, "k": k, "z": z})
              for m, k, z in ((1, 0, 0), (2, 0, 3), (2, 1, 0), (3, 0, 1), (3, 1, 2), (40, 7, 3),
                              (3, 2, 0), (3, 3, 1), (40, 39, 0))]
    # a start and the ends of a chain fixed: vertices every drawn graph has
    cases += [("parcurgere_bf", {"start": 2}), ("parcurgere_df", {"start": 6}),
              ("lant_minim", {"x": 1, "y": 6})]
    cases += [("muchii_eliminate_complet", {"n": n, "c": c}) for n, c in ((1000, 7), (45, 4))]
    cases += [("muchii_eliminate_complet", {"n": n, "c": c, "minim": 1})
              for n, c in ((4, 2), (7, 3), (8, 4), (12, 5), (1000, 7), (45, 4))]
    cases += [("muchii_minim_eulerian", {"n": n, "grad": d}) for n, d in ((1000, 998), (7, 6))]
    return cases


def item_argument(kind, params):
    def show(value):
        if isinstance(value, list) and value and isinstance(value[0], list):
            return ".".join(f"{u}-{v}" for u, v in value)  # edges or arcs, u-v
        return ".".join(map(str, value)) if isinstance(value, list) else str(value)
    return f"{kind}[{';'.join(f'{k}={show(v)}' for k, v in params.items())}]"


def check_fixed(runner):
    cases = fixed_instances()
    for start in range(0, len(cases), 10):
        chunk = cases[start:start + 10]
        check_class(runner, ["--itemi", ",".join(item_argument(k, p) for k, p in chunk)], 1,
                    seed=start + 1, kinds=[k for k, _ in chunk], fixed=[p for _, p in chunk])


def slip_share(barem):
    """Wrong options over a class that are counting slips, and all wrong options."""
    errors = [name for variant in barem["variante"] for item in variant["itemi"]
              for name in item["erori"].values()]
    return sum(1 for name in errors if name in COUNTING_SLIPS), len(errors)


def check_every_kind(runner):
    slips = wrong = 0
    for number, kind in enumerate(ALL_KINDS):
        tests = 30  # every kind has a different item for every student of a class of 30
        for seed in (number + 11, number * 7919 + 5):
            _, barem, _, _ = check_class(runner, ["--itemi", kind], tests, seed=seed,
                                         kinds=[kind])
            counted = slip_share(barem)
            slips, wrong = slips + counted[0], wrong + counted[1]
    # A counting slip only where no named error is left: at most 1 wrong option in 10.
    print(f"exam_oracle: counting slips {slips} of {wrong} wrong options "
          f"({100 * slips / wrong:.1f} %) over classes of 30 of every kind")
    if slips * 10 > wrong:
        fail(f"counting slips are {slips} of {wrong} wrong options, more than 1 in 10")
        check_class(runner, ["--itemi", kind], 1, seed=number + 1000, kinds=[kind])
    for kind in ("grad_interior", "grad_exterior", "valori_matrice", "drum_maxim"):
        check_class(runner, ["--itemi", f"{kind}[divizori=1]"], 10, seed=31, kinds=[kind])
    # a statement that holds by one textbook and not by another comes with rare graphs
    for seed in range(1, 31, 4):
        check_class(runner, ["--itemi", "afirmatie_adevarata"], 30, seed=seed,
                    kinds=["afirmatie_adevarata"])
    for number, form in enumerate(OTHER_FORMS):
        check_class(runner, ["--itemi", form], 10, seed=number + 41, kinds=[form.split("[")[0]])
    mixed = ALL_KINDS[::5]  # a test holds 10 items at most
    check_class(runner, ["--itemi", ",".join(mixed)], 5, seed=77, kinds=mixed)


def check_default_classes(runner):
    for seed in (1, 2, 3, 2024):
        _, barem, where, _ = check_class(runner, [], 30, seed=seed)
        letters = collections.Counter(it["corect"] for v in barem["variante"]
                                      for it in v["itemi"])
        if any(letters[x] < 20 for x in LETTERS):
            fail(f"{where}: right letters over the class {dict(letters)}")
        seen = {}
        for v in barem["variante"]:
            if len(v["itemi"]) != 5:
                fail(f"{where}: test {v['varianta']} has {len(v['itemi'])} items, not 5")
            for position, it in enumerate(v["itemi"], 1):
                key = (it["text"], it["variante"][it["corect"]])
                if key in seen and seen[key][0] != v["varianta"]:
                    fail(f"{where}: test {v['varianta']} item {position} repeats test "
                         f"{seen[key][0]} item {seen[key][1]}: {it['text']!r}")
                seen[key] = (v["varianta"], position)


def read_outputs(folder):
    out = {}
    for name in OUTPUT_FILES:
        with open(os.path.join(folder, name), "rb") as f:
            out[name] = f.read()
    return out


def check_repeatable(runner):
    for args, tests in (([], 30), (["--itemi", "grad_varf,parcurgere_df,inaltime"], 4)):
        folder, _, where, seed = runner.generate(args, tests, seed=987654321)
        first = read_outputs(folder)
        shutil.rmtree(folder)
        runner.generate(args, tests, seed=987654321, folder=folder)
        again = read_outputs(folder)
        for name in OUTPUT_FILES:
            if first[name] != again[name]:
                fail(f"{where}: {name} differs between two runs with the same seed")
        other, _, _, _ = runner.generate(args, tests, seed=987654322)
        different = read_outputs(other)
        for name in OUTPUT_FILES:
            if different[name] == first[name]:
                fail(f"{where}: {name} is the same for seeds 987654321 and 987654322")
    # without --samanta the printed seed gives the same files again
    folder, _, where, seed = runner.generate([], 3)
    first = read_outputs(folder)
    shutil.rmtree(folder)
    runner.generate([], 3, seed=seed, folder=folder)
    again = read_outputs(folder)
    for name in OUTPUT_FILES:
        if first[name] != again[name]:
            fail(f"{where}: {name} differs when run again with the printed seed {seed}")


BAD_COMMAND_LINES = [
    ["--itemi", "nu_exista"],
    ["--itemi", "grad_varf[n=3]"],
    ["--itemi", "grad_varf[nod=3;nod=4]"],
    ["--itemi", "grad_varf[nod=7]"],
    ["--itemi", "grad_interior[nod=6]"],
    ["--itemi", "grad_exterior[divizori=1;nod=9]"],
    ["--itemi", "muchii_minim_eulerian[n=6;grad=3]"],
    ["--itemi", "muchii_minim_eulerian[n=5;grad=6]"],
    ["--itemi", "muchii_eliminate_complet[n=4;c=5]"],
    ["--itemi", "lant_in_arbore[tati=0.1.1;x=2;y=2]"],
    ["--itemi", "vector_tati_valid[n=3]"],
    ["--itemi", "componente_maxim[n=0;m=0]"],
    ["--itemi", "componente_maxim[n=5;m=11]"],
    ["--itemi", "izolate_maxim[n=5;m=16;orientat=0]"],
    ["--itemi", "muchii_de_eliminat_arbore[n=5;m=3]"],
    ["--itemi", "frunze[tati=2.1]"],
    ["--itemi", "muchii_din_grade[grade=1.1.1]"],
    ["--itemi", "componente_maxim[n=5"],
    ["--itemi", "graf_regulat[n=7;k=3]"],
    ["--itemi", "muchii_pentru_eulerian[impare=3]"],
    ["--itemi", "muchii_pentru_eulerian[impare=8]"],
    ["--itemi", "numar_componente[divizori=1]"],
    ["--itemi", "numar_componente[divizori=1;n=61]"],
    ["--itemi", "grad_varf[divizori=1;n=10;forma=1]"],
    ["--itemi", "noduri_minim_nivel[k=2;h=2;n=8]"],
    ["--itemi", "vector_tati_necunoscute[tati=0.1.1.1]"],
    ["--itemi", "arbore_din_matrice[n=4;graf=1-2.2-3.1-3;radacina=1]"],
    ["--itemi", "lant_sau_ciclu[n=4;graf=1-2.2-3.1-3.3-4]"],
    ["--itemi", "vector_tati_proprietate[n=5;k=4]"],
    ["--itemi", "cicluri_dupa_adaugare[n=3;graf=1-2.2-3;x=1;y=2]"],
    ["--itemi", "matrice_simetrica[n=2]"],
    ["--itemi", "numar_cicluri_elementare[n=21;graf=1-2.2-3.3-1]"],
    ["--itemi", "noduri_maxim_grad[m=5;k=3]"],
    ["--itemi", "grade_arbore[n=6;k=2;grad=4]"],
    ["--itemi", "interior_la_exterior_maxim[n=3;arce=1-2.2-3]"],
    ["--itemi", ",".join(["grad_varf"] * 21)],
    ["--itemi", "muchii_minim_eulerian[n=7]", "--clasa", "30"],
    ["--clasa", "0"],
    ["--clasa", "61"],
    ["--samanta", "abc"],
    ["--nu-exista"],
]


def check_command_lines(runner):
    for args in BAD_COMMAND_LINES:
        folder = runner.folder()
        result = runner.run(args, folder)
        where = "grafuri-fisa --grila " + " ".join(args)
        if result.returncode != 2:
            fail(f"{where}: exit {result.returncode}, expected 2; stderr "
                 f"{result.stderr.strip()[:200]!r}")
        if not result.stderr.strip():
            fail(f"{where}: no message")
        if os.path.exists(folder):
            fail(f"{where}: created {folder}")
    result = subprocess.run([runner.program, "--grila"], capture_output=True, text=True)
    if result.returncode != 2:
        fail(f"grafuri-fisa --grila without a folder: exit {result.returncode}")
    folder = runner.folder()
    os.makedirs(folder)
    with open(os.path.join(folder, "nota.txt"), "w") as f:
        f.write("de pastrat\n")
    result = runner.run(["--samanta", "1"], folder)
    if result.returncode != 1 or os.listdir(folder) != ["nota.txt"]:
        fail(f"a folder that is not empty: exit {result.returncode}, folder now holds "
             f"{os.listdir(folder)}")
    with open(os.path.join(folder, "nota.txt")) as f:
        if f.read() != "de pastrat\n":
            fail("a folder that is not empty: its file was changed")
    empty = runner.folder()
    os.makedirs(empty)
    runner.generate([], 1, seed=5, folder=empty)


def main():
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_PROGRAM)
    if not os.access(program, os.X_OK):
        print(f"exam_oracle: cannot run {program}", file=sys.stderr)
        return 1
    if len(sys.argv) > 2:
        work = os.path.abspath(sys.argv[2])
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
    else:
        work = tempfile.mkdtemp(prefix="exam_oracle.")
    runner = Runner(program, work)
    began = time.monotonic()
    try:
        check_fixed(runner)
        check_every_kind(runner)
        check_default_classes(runner)
        check_repeatable(runner)
        check_command_lines(runner)
    except Mismatch as e:
        print(f"exam_oracle: FAIL: {e}", file=sys.stderr)
        print(f"exam_oracle: the generated files are kept in {work}", file=sys.stderr)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    print(f"exam_oracle: ok, every kind answered and every named error reproduced "
          f"({time.monotonic() - began:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
