#!/usr/bin/python3
"""The layers of the sources, read from their #include lines, drawn and checked.

    layers.py SRC_FOLDER          prints the drawing; exit code 1 when a rule is broken

The drawing lists every folder of src/ with the folders its files include from; the files of
a core folder that speak to Win32 (they or their header include <windows.h>: the painting of
the canvas, the files' Windows forms) count as a part of their own, "FOLDER (Win32)". The
rules: the core (text, graph, algorithms, lessons, canvas, files) includes neither the window
(ui) nor grafuri-fisa (fisa/...); the words and numbers of text include no other folder; the
graph algorithms include no teaching content (lessons) and the
graph includes no algorithm; in grafuri-fisa the writers (fisa/output) include no command and
no command-line code; a command's folder includes no other command's, except that class sets
are made of sheets and the practice page of exam tests; the command-line layer includes the commands only in its table
(commands.cpp).
"""
import os
import re
import sys

CORE = {"text", "graph", "algorithms", "lessons", "files", "canvas"}
COMMANDS = {"fisa/sheets", "fisa/class_sets", "fisa/tasks", "fisa/exam_items", "fisa/practice"}
ALLOWED_BETWEEN_COMMANDS = {("fisa/class_sets", "fisa/sheets"), ("fisa/practice", "fisa/exam_items")}
BELOW = {"text": {"graph", "algorithms", "lessons", "files", "canvas"},
         "graph": {"algorithms", "lessons", "canvas"}, "algorithms": {"lessons"}}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


WINDOWS = re.compile(r'^\s*#\s*include\s+<windows\.h>', re.M)
SRC = "."


def speaks_win32(path):
    """Whether the file or the header of the same name includes <windows.h>."""
    stem = os.path.splitext(path)[0]
    for candidate in (path, stem + ".h"):
        full = os.path.join(SRC, candidate)
        if os.path.exists(full):
            with open(full, encoding="utf-8") as f:
                if WINDOWS.search(f.read()):
                    return True
    return False


def folder_of(path):
    """The layer a file of src/ belongs to: its folder, fisa/X for grafuri-fisa's, and the
    Win32 part of a core folder apart."""
    parts = path.split("/")
    if parts[0] in ("fisa", "lessons") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    if parts[0] in CORE and speaks_win32(path):
        return parts[0] + " (Win32)"
    return parts[0]


def top(folder):
    """The folder of src/ a layer lies in: "lessons" for "lessons/exam_items", "canvas" for
    "canvas (Win32)"."""
    return folder.split(" ")[0].split("/")[0]


def broken_rule(source_folder, target_folder, source_file):
    if source_folder == target_folder:
        return None
    if top(source_folder) in CORE and (target_folder == "ui" or target_folder.startswith("fisa")):
        return "the core includes " + target_folder
    if top(target_folder) in BELOW.get(top(source_folder), ()):
        return source_folder + " includes " + target_folder + ", a layer above it"
    if source_folder == "fisa/output" and target_folder.startswith("fisa/"):
        return "a writer includes " + target_folder
    if source_folder in COMMANDS and target_folder in COMMANDS and \
            (source_folder, target_folder) not in ALLOWED_BETWEEN_COMMANDS:
        return "one command includes another's folder, " + target_folder
    if source_folder == "fisa/cli" and target_folder in COMMANDS and \
            not source_file.endswith("/commands.cpp"):
        return "the command-line layer includes a command outside its table"
    return None


def main(src):
    global SRC
    SRC = src
    edges = {}
    problems = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/")
            source_folder = folder_of(path)
            with open(os.path.join(root, name), encoding="utf-8") as f:
                for target in INCLUDE.findall(f.read()):
                    if not os.path.exists(os.path.join(src, target)):
                        continue  # a generated header, or one of another project
                    target_folder = folder_of(target)
                    if target_folder != source_folder:
                        edges.setdefault(source_folder, set()).add(target_folder)
                    problem = broken_rule(source_folder, target_folder, path)
                    if problem:
                        problems.append("%s: %s (%s)" % (path, problem, target))
    folders = sorted({folder_of(os.path.relpath(os.path.join(r, f), src).replace(os.sep, "/"))
                      for r, _, fs in os.walk(src) for f in fs if f.endswith((".cpp", ".h"))})
    width = max(len(f) for f in folders)
    for folder in folders:
        uses = ", ".join(sorted(edges.get(folder, ())))
        print("%-*s  -> %s" % (width, folder, uses or "(nothing of this project)"))
    for problem in problems:
        print("layers: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
