"""Every message the guide quotes is one the programs give.

    messages.py GUIDE SRC FISA_EXE

The guide's tables of messages (a column headed "Mesajul"): each message, numbers taken as
any number, must be a text of the sources (string literals joined as C++ joins them); one
ending in " ..." is how grafuri-fisa started alone begins (its usage). The
messages of reading a graph file are also given by the program for a file made to break
each rule, and the examples the guide's reasons name (a comma, a letter) give the message of
their row. Exit code 1, naming each message that is not so.
"""
import os
import re
import subprocess
import sys
import tempfile

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
JOINED = re.compile(r'"(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*')

# A file that breaks each reading rule, and the guide's own examples: the message they give.
READING = [
    ("100\n0\n", "Numarul de varfuri lipseste sau nu este intre 0 si 99!"),
    ("3\n4\n", "Numarul de muchii lipseste sau este incorect!"),
    ("3\n2\n1 2 5\n", "Fisierul contine mai putine muchii decat anunta!"),
    ("3\n2\na 2 5\n2 3 4\n", "Fisierul contine mai putine muchii decat anunta!"),  # a letter
    ("3\n1\n1 4 5\n", "O muchie are un varf care nu exista!"),
    ("3\n2\n1,2 5\n2 3 4\n", "O muchie are un varf care nu exista!"),  # a comma
    ("3\n1\n2 2 5\n", "O muchie uneste un varf cu el insusi!"),
    ("3\n2\n1 2 5\n2 1 4\n", "O muchie apare de doua ori in fisier!"),
    ("3\n1\n1 2 0\n", "Costul unei muchii trebuie sa fie intre 1 si 100000!"),
    ("3\n1\n1 2 5\n4 10 10\n", "Fisierul contine un varf care nu exista!"),
    ("3\n1\n1 2 5\n1 10 10\n1 20 20\n", "Un varf apare de doua ori in fisier!"),
    ("3\n1\n1 2 5\n1 10\n", "Pozitia unui varf este incompleta!"),
    ("3\n1\n1 2 5\n1 800 10\n", "Pozitia unui varf este in afara zonei de desenare!"),
    ("3\n1\n1 2 5\n1 10 10\n3 20 20\n", "O muchie are un varf a carui pozitie lipseste!"),
]


def source_texts(src):
    texts = []
    for folder, _, files in os.walk(src):
        for name in files:
            if name.endswith((".cpp", ".h")):
                code = open(os.path.join(folder, name), encoding="utf-8").read()
                for joined in JOINED.finditer(code):
                    texts.append("".join(LITERAL.findall(joined.group(0))))
    return texts


def guide_messages(guide):
    """The messages of the guide's tables: the cells under "Mesajul", "a / b" as two."""
    messages, column = [], None
    for line in open(guide, encoding="utf-8"):
        if not line.startswith("|"):
            column = None
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if "Mesajul" in cells:
            column = cells.index("Mesajul")
        elif column is not None and not set(cells[0]) <= set("-: "):
            messages.extend(m.strip() for m in cells[column].split(" / "))
    return messages


def known(message, texts):
    """A text of the sources holds the message, a number in it standing for any number."""
    pattern = re.compile(re.sub(r"\\\d+|\d+", "(?:[0-9]+|%d)", re.escape(message)))
    return any(pattern.search(text) for text in texts)


def main():
    guide, src, fisa = sys.argv[1:4]
    texts = source_texts(src)
    messages = guide_messages(guide)
    # A message the guide ends with " ..." is the start of what grafuri-fisa says when started
    # without a graph file (its usage); the others are texts of the sources.
    alone = subprocess.run([fisa], capture_output=True, text=True)
    wrong = [m for m in messages
             if not (alone.stdout + alone.stderr).startswith(m[:-4]) if m.endswith(" ...")]
    wrong += [m for m in messages if not m.endswith(" ...") and not known(m, texts)]
    with tempfile.TemporaryDirectory() as folder:
        name = os.path.join(folder, "graf.in")
        for content, message in READING:
            with open(name, "w") as f:
                f.write(content)
            run = subprocess.run([fisa, "--json", name], capture_output=True, text=True)
            said = run.stderr.strip()
            if message not in messages:
                wrong.append(f"{message}: not in the guide's table")
            if run.returncode != 1 or not said.endswith(": " + message):
                wrong.append(f"{content!r} gives {said!r}, not {message!r}")
    for problem in wrong:
        print("guide message:", problem)
    print(f"guide messages: {len(messages)} quoted, {len(READING)} files read, "
          f"{len(wrong)} wrong")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
