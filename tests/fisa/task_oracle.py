"""grafuri-fisa --verifica against an independent oracle: networkx, and a brute force over
orderings for Hamilton cycles. Seeded random graphs (connected or not, with removed vertices,
some above the 20 vertices up to which Hamilton cycles are searched) are saved as grafuri
saves them; a task asks every key with an operator taken in turn from all six (yes/no keys:
= and !=) and a value near the graph's own. Every printed line, and the exit code, must be
what the oracle expects, and over the run every key and operator must have been both met and
not met.

Usage: task_oracle.py GRAFURI_FISA WORK_FOLDER
"""
import itertools
import os
import random
import shutil
import subprocess
import sys

import networkx as nx

MAX_HAMILTON = 20
SEEDS = 160
NUMERIC_OPS = ["=", "!=", "<", "<=", ">", ">="]
YES_NO_OPS = ["=", "!="]
COMPARE = {
    "=": lambda a, b: a == b,
    "!=": lambda a, b: a != b,
    "<": lambda a, b: a < b,
    "<=": lambda a, b: a <= b,
    ">": lambda a, b: a > b,
    ">=": lambda a, b: a >= b,
}
YES_NO_KEYS = {"conex", "eulerian", "hamiltonian", "arbore", "padure", "muchie",
               "numerotare_continua"}
ARGUMENT_KEYS = ["grad", "muchie", "distanta", "varfuri_grad", "componenta", "cicluri"]


def random_graph(rng, seed):
    """Vertex numbers 1..n, some removed, edges among the present ones."""
    if seed % 10 == 9:  # more than MAX_HAMILTON present vertices, however many are removed
        n = rng.randint(MAX_HAMILTON + 1, MAX_HAMILTON + 6)
        most_removed = n - MAX_HAMILTON - 1
    else:  # few enough for the brute force over orderings
        n = rng.randint(0, 9)
        most_removed = n - 1
    removed = set()
    if most_removed > 0 and rng.random() < 0.4:
        removed = set(rng.sample(range(1, n + 1), rng.randint(1, most_removed)))
    present = [k for k in range(1, n + 1) if k not in removed]
    density = rng.choice([0.15, 0.35, 0.6, 0.9])
    graph = nx.Graph()
    graph.add_nodes_from(present)
    for u, v in itertools.combinations(present, 2):
        if rng.random() < density:
            graph.add_edge(u, v, weight=rng.randint(1, 20))
    return n, graph


def saved_text(n, graph, rng):
    """The file as grafuri saves it: counts, edges, then one line per present vertex. A graph
    without removed vertices is sometimes written as an initial file (no vertex lines)."""
    lines = [str(n), str(graph.number_of_edges())]
    for u, v, data in sorted((min(u, v), max(u, v), d) for u, v, d in graph.edges(data=True)):
        lines.append(f"{u} {v} {data['weight']}")
    if graph.number_of_nodes() < n or rng.random() < 0.5:
        for k in sorted(graph.nodes):
            lines.append(f"{k} {rng.randint(0, 755)} {rng.randint(0, 650)}")
    return "\n".join(lines) + "\n"


def has_hamilton_cycle(graph):
    nodes = sorted(graph.nodes)
    assert len(nodes) <= 10, "orderings of more vertices take too long"
    if len(nodes) < 3:
        return False
    first, rest = nodes[0], nodes[1:]
    for order in itertools.permutations(rest):
        cycle = (first,) + order + (first,)
        if all(graph.has_edge(a, b) for a, b in zip(cycle, cycle[1:])):
            return True
    return False


def cycles_of_length(graph, k):
    """The elementary cycles of k vertices, by brute force: each set of k vertices, each
    ordering of it from its smallest vertex, both directions counted once."""
    found = 0
    for chosen in itertools.combinations(sorted(graph.nodes), k):
        first, rest = chosen[0], chosen[1:]
        for order in itertools.permutations(rest):
            if order[0] > order[-1]:
                continue  # the same cycle the other way round
            cycle = (first,) + order + (first,)
            found += all(graph.has_edge(a, b) for a, b in zip(cycle, cycle[1:]))
    return found


def oracle_values(graph):
    """Each key's value: an int, a bool, or a text when the graph has none."""
    p = graph.number_of_nodes()
    degrees = [d for _, d in graph.degree()]
    components = nx.number_connected_components(graph) if p > 0 else 0
    connected = components <= 1
    with_edges = graph.subgraph([k for k, d in graph.degree() if d > 0])
    values = {
        "varfuri": p,
        "muchii": graph.number_of_edges(),
        "componente": components,
        "conex": connected,
        "izolate": sum(1 for d in degrees if d == 0),
        "terminale": sum(1 for d in degrees if d == 1),
        "grad_maxim": max(degrees, default=0),
        "grad_minim": min(degrees, default=0),
        "varfuri_grad_impar": sum(1 for d in degrees if d % 2 == 1),
        "varfuri_grad_par": sum(1 for d in degrees if d % 2 == 0),
        "eulerian": graph.number_of_edges() > 0 and nx.is_eulerian(with_edges),
        "arbore": p > 0 and nx.is_tree(graph),
        "padure": p == 0 or nx.is_forest(graph),
        "triunghiuri": sum(nx.triangles(graph).values()) // 3,
        "cost_total": int(graph.size(weight="weight")),
    }
    if p > MAX_HAMILTON:
        values["hamiltonian"] = f"nu se calculeaza peste {MAX_HAMILTON} de varfuri"
    else:
        values["hamiltonian"] = has_hamilton_cycle(graph)
    if connected:
        values["cost_apm"] = int(nx.minimum_spanning_tree(graph).size(weight="weight"))
    else:
        values["cost_apm"] = "graful nu este conex"
    values["numerotare_continua"] = set(graph.nodes) == set(range(1, p + 1))
    return values


def missing_vertex(graph, *vertices):
    for k in vertices:
        if not graph.has_node(k):
            return f"varful {k} nu exista"
    return None


def argument_values(graph, n, rng):
    """The keys that take numbers, each asked about vertices drawn from 1 .. n + 1 (so now and
    then one the graph does not have) and degrees from 0 to 5."""
    values = {}
    for _ in range(2):
        k = rng.randint(1, n + 1)
        values[f"grad {k}"] = missing_vertex(graph, k) or graph.degree[k]
        values[f"componenta {k}"] = missing_vertex(graph, k) or len(
            nx.node_connected_component(graph, k))
        u, v = rng.sample(range(1, n + 2), 2) if n >= 1 else (1, 2)
        if f"muchie {v} {u}" not in values:  # the same condition, which a task refuses twice
            values[f"muchie {u} {v}"] = missing_vertex(graph, u, v) or graph.has_edge(u, v)
        u, v = rng.sample(range(1, n + 2), 2) if n >= 1 else (1, 2)
        if f"distanta {v} {u}" in values:
            continue
        if missing_vertex(graph, u, v):
            values[f"distanta {u} {v}"] = missing_vertex(graph, u, v)
        elif nx.has_path(graph, u, v):
            values[f"distanta {u} {v}"] = nx.shortest_path_length(graph, u, v)
        else:
            values[f"distanta {u} {v}"] = f"nu exista lant intre {u} si {v}"
    d = rng.randint(0, 5)
    values[f"varfuri_grad {d}"] = sum(1 for _, degree in graph.degree() if degree == d)
    k = rng.randint(3, 6)
    if graph.number_of_nodes() > MAX_HAMILTON:
        values[f"cicluri {k}"] = f"nu se calculeaza peste {MAX_HAMILTON} de varfuri"
    else:
        values[f"cicluri {k}"] = cycles_of_length(graph, k)
    return values


def shown(value):
    if isinstance(value, bool):
        return "da" if value else "nu"
    return str(value)


class Coverage:
    def __init__(self):
        self.seen = set()

    def add(self, key, op, outcome):
        self.seen.add((key.split(" ")[0], op, outcome))

    def missing(self, keys):
        gaps = []
        for key in sorted({key.split(" ")[0] for key in keys}):
            ops = YES_NO_OPS if key in YES_NO_KEYS else NUMERIC_OPS
            for op in ops:
                for outcome in ("indeplinita", "neindeplinita"):
                    if (key, op, outcome) not in self.seen:
                        gaps.append(f"{key} {op} {outcome}")
        return gaps


def make_condition(key, op, value, rng):
    """The condition's text and its expected result line."""
    yes_no = key.split(" ")[0] in YES_NO_KEYS
    if isinstance(value, str):  # no value: never met (refused for hamiltonian and cicluri)
        asked = rng.choice(["da", "nu"]) if yes_no else str(rng.randint(0, 30))
        outcome = "refuzata" if key.split(" ")[0] in ("hamiltonian", "cicluri") else "neindeplinita"
    elif isinstance(value, bool):
        asked_bool = rng.random() < 0.5
        asked = "da" if asked_bool else "nu"
        outcome = "indeplinita" if COMPARE[op](value, asked_bool) else "neindeplinita"
    else:
        asked_int = value + rng.choice([-1, 0, 0, 1])
        asked = str(asked_int)
        outcome = "indeplinita" if COMPARE[op](value, asked_int) else "neindeplinita"
    condition = f"{key} {op} {asked}"
    return condition, f"{condition}: {shown(value)}, {outcome}", outcome


def main():
    program, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    coverage = Coverage()
    keys = None
    failures = 0
    for seed in range(SEEDS):
        rng = random.Random(seed)
        n, graph = random_graph(rng, seed)
        values = oracle_values(graph)
        values.update(argument_values(graph, n, rng))
        keys = list(oracle_values(graph)) + ARGUMENT_KEYS
        graph_file = os.path.join(work, f"graf{seed}.in")
        with open(graph_file, "w") as f:
            f.write(saved_text(n, graph, rng))

        task, expected, met = [], [], 0
        for i, key in enumerate(values):
            ops = YES_NO_OPS if key.split(" ")[0] in YES_NO_KEYS else NUMERIC_OPS
            op = ops[(seed + i) % len(ops)]
            condition, line, outcome = make_condition(key, op, values[key], rng)
            task.append(condition)
            expected.append(line)
            coverage.add(key, op, outcome)
            met += outcome == "indeplinita"
        expected.append(f"Conditii indeplinite: {met} din {len(task)}")
        task_file = os.path.join(work, f"sarcina{seed}.txt")
        with open(task_file, "w") as f:
            f.write("\n".join(task) + "\n")

        run = subprocess.run([program, "--verifica", task_file, graph_file],
                             capture_output=True, text=True)
        want_exit = 0 if met == len(task) else 1
        got = run.stdout.splitlines()
        if run.returncode != want_exit or got != expected or run.stderr:
            failures += 1
            print(f"seed {seed} ({graph_file}): exit {run.returncode}, expected {want_exit}")
            for a, b in itertools.zip_longest(got, expected, fillvalue="(none)"):
                if a != b:
                    print(f"  printed:  {a}\n  expected: {b}")
            if run.stderr:
                print("  stderr: " + run.stderr)

    gaps = coverage.missing(keys)
    if gaps:
        print("never seen: " + ", ".join(gaps))
    print(f"{SEEDS} graphs, {failures} with differences")
    return 1 if failures or gaps else 0


if __name__ == "__main__":
    sys.exit(main())
