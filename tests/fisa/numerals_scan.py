#!/usr/bin/python3
"""Every count the program writes agrees with its noun, as Romanian writes it.

    numerals_scan.py GRAFURI_FISA WORK_FOLDER

Runs grafuri-fisa over the example graphs and descriptions, class sets of every kind, tests of
every kind of exam item (with small fixed parameters, where counts of 0 and 1 appear), task
reports and wrong command lines, then reads every text it wrote (pages without their tags,
JSON, GIFT, the console) for a count that disagrees with its noun: "0 noduri" or "1 muchii"
(Romanian writes "niciun nod", "o muchie"), or a count of 20 or more without "de" ("25
noduri" for "25 de noduri"; 101 to 119 take none, "101 noduri").
"""
import glob
import html
import os
import re
import shutil
import subprocess
import sys

NOUNS = ("noduri|vârfuri|varfuri|muchii|arce|componente|arbori|fii|frați|frati|frunze|"
         "descendenți|ascendenți|niveluri|cicluri|lanțuri|drumuri|circuite|variante|teste|"
         "itemi|valori|numere|octeți|octeti|pași|ori|grafuri|subgrafuri|condiții|conditii")
# a 0 or a 1 before a plural: not a digit of a longer number, a label, a power or the end of a
# formula ("n - 1 muchii")
SINGULAR = re.compile(rf"(?<![\w.,\[(/^=·-])(?<![-+=·/] )[01] ({NOUNS})\b")
# 20 or more, not ending in 01 to 19, straight before a plural
WITHOUT_DE = re.compile(rf"(?<![\w.,\[(/^=·-])(?<![-+=·/] )(\d*(?:[2-9]\d|00)) ({NOUNS})\b")
KINDS_WITH_SMALL_COUNTS = [
    "muchii_padure[n=1]", "muchii_padure[n=2]", "muchii_padure[n=25;c=1]",
    "muchii_maxim_componente[n=2]", "muchii_maxim_componente[n=30;c=1]",
    "componente_maxim[n=1]", "componente_maxim[n=2]", "componente_maxim[n=40;m=1]",
    "izolate_maxim[n=3;m=1;orientat=1]", "izolate_maxim[n=120;m=20]",
    "muchii_de_eliminat_arbore[n=1]", "muchii_de_eliminat_arbore[n=2]",
    "muchii_de_eliminat_arbore[n=21;m=20]", "noduri_muchii_arbore[m=1]",
    "noduri_muchii_arbore[m=0]", "noduri_muchii_arbore[n=101]", "noduri_muchii_arbore[n=120]",
    "muchii_graf_complet[n=1]", "muchii_graf_complet[n=20]", "muchii_minim_conex[n=2]",
    "muchii_minim_conex[n=100]", "grafuri_partiale[m=1]", "grafuri_partiale[m=0]",
    "grafuri_partiale[m=20]", "subgrafuri[n=1]", "subgrafuri[n=20]",
    "noduri_maxim_paritate[m=1;k=0;z=0]", "noduri_maxim_paritate[m=2;k=1;z=1]",
    "noduri_maxim_paritate[m=30;k=20;z=25]", "muchii_eliminate_complet[n=2;c=1]",
    "muchii_eliminate_complet[minim=1;n=4;c=1]", "muchii_eliminate_complet[n=40;c=20]",
    "muchii_minim_eulerian[n=3]", "muchii_minim_eulerian[n=21;grad=20]",
    "triunghiuri_complet[n=20]", "arce_maxim_fara_circuite[n=1]",
    "arce_maxim_fara_circuite[n=20]", "cicluri_hamiltoniene_complet[n=3]",
    "lant_in_arbore[jumatate=1;x=20]", "vector_tati_valid[n=20]",
    "grad_interior[divizori=1;nod=8]",
    "grade_arbore[n=9;k=1;grad=3]", "grade_arbore[n=45;k=20;grad=3]",
    "noduri_maxim_grad[m=1;k=1]", "noduri_maxim_grad[m=20;k=2]", "noduri_minim[m=1]",
    "noduri_minim[m=20]", "muchii_bipartit_complet[p=1;q=1]", "muchii_bipartit_complet[p=20;q=1]",
    "graf_regulat[n=2;k=1]", "graf_regulat[n=21;k=2]", "noduri_minim_nivel[k=2;h=1;n=2]",
    "noduri_minim_nivel[k=2;h=4;n=21]", "vector_tati_proprietate[k=1]",
    "valori_matrice_neorientat[n=2]", "lanturi_intre_frunze[tati=0.1]",
    "matrice_simetrica[n=3]", "matrice_simetrica[n=7]", "arce_pentru_componente[n=2;arce=1-2]",
    "arce_pentru_componente[n=3;arce=1-2.2-3.3-1]", "interior_la_exterior_maxim[n=2;arce=1-2]",
    "cicluri_dupa_adaugare[n=3;graf=1-2;x=2;y=3]", "numar_cicluri_elementare[n=3;graf=1-2.2-3.1-3]",
]


def run(program, args, folder, out):
    result = subprocess.run([program] + args, cwd=folder, capture_output=True, text=True)
    with open(os.path.join(out, f"console-{len(os.listdir(out))}.txt"), "w") as f:
        f.write(result.stdout + result.stderr)


def make_everything(program, source, work):
    out = os.path.join(work, "console")
    os.makedirs(out)
    graphs = sorted(glob.glob(os.path.join(source, "examples", "*.in")) +
                    glob.glob(os.path.join(source, "examples", "descrieri", "*.txt")))
    for i, graph in enumerate(graphs):
        for mode in ("--barem", "--elev"):
            run(program, [mode, graph, f"pagina-{i}{mode}.html"], work, out)
        run(program, ["--json", graph], work, out)
    for kind in ("neorientat", "orientat", "arbore"):
        for seed in ("1", "2"):
            run(program, ["--clasa", "30", "--tip", kind, "--samanta", seed,
                          f"set-{kind}-{seed}"], work, out)
    for seed in ("1", "2", "3"):
        run(program, ["--grila", "--clasa", "30", "--samanta", seed, f"grila-{seed}"], work, out)
    for i in range(0, len(KINDS_WITH_SMALL_COUNTS), 5):
        run(program, ["--grila", "--itemi", ",".join(KINDS_WITH_SMALL_COUNTS[i:i + 5]),
                      "--samanta", "7", f"mici-{i}"], work, out)
    for task in sorted(glob.glob(os.path.join(source, "examples", "sarcini", "*.txt"))):
        run(program, ["--verifica", task, os.path.join(source, "examples", "zece.in")], work, out)
    for args in (["--clasa", "0", "x"], ["--grila", "--itemi", "numar_grafuri", "--clasa", "30",
                                         "x"], ["--nu-exista"]):
        run(program, args, work, out)


def texts(work):
    for path in glob.glob(os.path.join(work, "**", "*"), recursive=True):
        if os.path.isfile(path) and path.endswith((".html", ".json", ".gift", ".txt")):
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            if path.endswith(".html"):
                text = html.unescape(re.sub(r"<[^>]*>", " ", text))
            yield path, text


def main():
    program, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    make_everything(program, source, work)
    faults, read = [], 0
    for path, text in texts(work):
        read += 1
        for pattern, what in ((SINGULAR, "0 or 1 before a plural"),
                              (WITHOUT_DE, "no \"de\" after 20 or more")):
            for match in pattern.finditer(text):
                start = max(0, match.start() - 50)
                context = " ".join(text[start:match.end() + 20].split())
                faults.append(f"{os.path.relpath(path, work)}: {what}: ...{context}...")
    for fault in sorted(set(faults))[:40]:
        print(fault)
    if faults:
        print(f"numerals_scan: {len(set(faults))} counts disagree with their nouns", file=sys.stderr)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    print(f"numerals_scan: ok, {read} files read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
