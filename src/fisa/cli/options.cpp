/*
 * Reads a command's words after the program's name against its option table into a CommandWords
 * record. readCommandWords walks argv once: a word that isOptionWord accepts is looked up with
 * optionRow and handed to takeOption, which may take the next word as its value, and any other
 * word goes to takeOperand. Every refusal reports its usage error before false comes back, so the
 * caller only picks the exit status.
 */
#include "fisa/cli/options.h"

#include <cstring>

#include "fisa/cli/arguments.h"

// Exact, case-sensitive match; when two rows share a word, the first wins.
int optionRow(const OptionRow* rows, int rowCount, const char* word)
{
    for (int r = 0; r < rowCount; r++) {
        if (std::strcmp(rows[r].word, word) == 0)
            return r;
    }
    return -1;
}

namespace {

// The option of row r, at argv[i], with its value; i moves past the value.
bool takeOption(int argc, char** argv, int& i, const OptionRow& row, void* context,
                CommandWords& words, int r)
{
    words.given[r] = true;
    if (row.value == numberValue)
        return takeNumberOption(argc, argv, i, row.low, row.high, words.number[r]);
    if (row.value == wordValue) {
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (row.readWord != nullptr && !row.readWord(value, context))
            return false;
        words.word[r] = value;
        // Moves past the value so the loop does not read it again as an operand; a flag takes no
        // word.
        i++;
    }
    return true;
}

bool takeOperand(const char* word, const OperandRule& rule, CommandWords& words)
{
    // An empty word is refused before the count is checked, so it gets emptyText even when the
    // operands are already full.
    if (word[0] == '\0') {
        usageError("%s", rule.emptyText);
        return false;
    }
    if (words.operandCount == rule.most) {
        usageError(rule.extraText, word);
        return false;
    }
    words.operands[words.operandCount++] = word;
    return true;
}

} // namespace

bool readCommandWords(int argc, char** argv, const char* command, const OptionRow* rows,
                      int rowCount, const OperandRule& operands, void* context,
                      CommandWords& words)
{
    // Every option not given reads as false, 0 or nullptr, which the commands take as their
    // defaults.
    std::memset(&words, 0, sizeof words);
    for (int i = 1; i < argc; i++) {
        const char* word = argv[i];
        if (!isOptionWord(word)) {
            if (!takeOperand(word, operands, words))
                return false;
            continue;
        }
        int r = optionRow(rows, rowCount, word);
        if (r < 0) {
            if (command != nullptr)
                usageError("optiunea %s nu este cunoscuta pentru %s", word, command);
            else
                usageError("optiunea %s nu este cunoscuta aici", word);
            return false;
        }
        if (words.given[r]) {
            usageError("optiunea %s apare de doua ori", word);
            return false;
        }
        if (!takeOption(argc, argv, i, rows[r], context, words, r))
            return false;
    }
    return true;
}
