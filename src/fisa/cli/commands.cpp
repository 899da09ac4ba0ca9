/*
 * Holds the table of commands and dispatches on it. writeUsage prints every usage line, then each
 * command's limits. runCommand looks for table flags among all the words, settles on one command,
 * and passes it the whole argv.
 */
#include "fisa/cli/commands.h"

#include <cstring>

#include "fisa/class_sets/class_set_command.h"
#include "fisa/exam_items/exam_tests.h"
#include "fisa/practice/practice_command.h"
#include "fisa/cli/arguments.h"
#include "fisa/sheets/sheets_command.h"
#include "fisa/tasks/task_command.h"

namespace {

// The default command first; a command's flag may stand anywhere among the words.
const FisaCommand commands[] = {
    {nullptr,
     "[--barem | --elev] [--start K] [--prim-varf P] [--sectiuni L] [--de-la X --la Y] "
     "[--varf V] [--radacina R] [--desen D] GRAF [FISA.html]",
     sheetOptions, &sheetOptionCount, writeSheetLimits, runSheets},
    {"--json", "--json [--start K] [--prim-varf P] [--de-la X --la Y] [--varf V] [--radacina R] GRAF",
     sheetOptions, &sheetOptionCount, nullptr, runJson},
    {"--clasa",
     "--clasa N [--tip T] [--varfuri A-B] [--muchii M] [--samanta S] [--prim-varf P] "
     "[--sectiuni L] [--desen D] FOLDER",
     classSetOptions, &classSetOptionCount, writeClassSetLimits, runClassSet},
    {"--verifica", "--verifica SARCINA GRAF|FOLDER", taskOptions, &taskOptionCount, nullptr,
     runTaskCheck},
    {"--grila",
     "--grila [--itemi K1,K2,...] [--clasa N] [--samanta S] [--puncte P] [--oficiu O] [--timp T] "
     "FOLDER",
     examOptions,
     &examOptionCount, writeExamLimits, runExamTests},
    {"--antrenament", "--antrenament [--itemi K1,K2,...] [--teste N] [--samanta S] PAGINA.html",
     practiceOptions, &practiceOptionCount, writePracticeLimits, runPractice},
};

const int commandCount = (int)(sizeof commands / sizeof commands[0]);

} // namespace

void writeUsage(std::FILE* out)
{
    // "Utilizare:" heads the first line; the others are padded to the same width so the usage
    // lines align.
    for (int i = 0; i < commandCount; i++)
        std::fprintf(out, "%s grafuri-fisa %s\n", i == 0 ? "Utilizare:" : "          ",
                     commands[i].synopsis);
    // The limits come after all the usage lines, and only from commands that have them.
    for (const FisaCommand& command : commands) {
        if (command.writeLimits != nullptr)
            command.writeLimits(out);
    }
}

namespace {

// Whether the command takes the word as an option.
bool takesOption(const FisaCommand& command, const char* word)
{
    // optionRow gives a row's index, or a negative number when the table lacks the word.
    return optionRow(command.options, *command.optionCount, word) >= 0;
}

} // namespace

int runCommand(int argc, char** argv)
{
    // No words at all: the usage alone, with no reason line.
    if (argc < 2) {
        writeUsage(stderr);
        return 2;
    }
    // The first row (the sheets) stays chosen when no flag is found.
    const FisaCommand* chosen = &commands[0];
    for (int i = 1; i < argc; i++) {
        for (const FisaCommand& command : commands) {
            if (command.flag == nullptr || std::strcmp(argv[i], command.flag) != 0 ||
                chosen == &command)
                continue;
            // The new flag is an option of the command already chosen. So with "--grila ...
            // --clasa 5" and "--clasa 5 ... --grila" alike, --grila ends up chosen, provided its
            // table holds --clasa: the order of the flags does not matter.
            if (chosen->flag != nullptr && takesOption(*chosen, command.flag))
                continue; // an option of the command chosen
            // Neither command takes the other's flag.
            if (chosen->flag != nullptr && !takesOption(command, chosen->flag))
                return usageError("%s si %s sunt comenzi diferite; alegeti una", chosen->flag,
                                  command.flag);
            chosen = &command;
        }
    }
    // The chosen command gets every word, its own flag included, which its reader finds among its
    // options.
    return chosen->run(argc, argv);
}
