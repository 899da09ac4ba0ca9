// The words of a command line, read alike for every command: each command lists its options
// in a table, a row per option with the value that follows it, and one reader takes the words
// after the program's name: options anywhere, each at most once, a value in the next word, the
// other words the command's operands (files or folders).
#pragma once

// What follows an option's word.
enum OptionValue {
    noValue,     // a flag
    numberValue, // a whole number within the row's bounds
    wordValue    // a word, read by the row's reader
};

struct OptionRow {
    const char* word;   // "--start"
    OptionValue value;
    long long low;      // a number's bounds
    long long high;
    // A word's reader: takes the value (nullptr when the option ends the line), keeping what
    // it reads in the command's context; false after it reported the usage error. nullptr
    // takes any word as it is.
    bool (*readWord)(const char* value, void* context);
};

const int mostCommandOptions = 16;
const int mostOperands = 2;

// What a command line gave: per row of the table, whether the option stands, its number or
// its word; then the operands in their order.
struct CommandWords {
    bool given[mostCommandOptions];
    long long number[mostCommandOptions];
    const char* word[mostCommandOptions];
    int operandCount;
    const char* operands[mostOperands];
};

// How a command takes its operands: how many at most, and what it says of an empty one and of
// one too many (a format with one %s, the word).
struct OperandRule {
    int most;
    const char* emptyText;
    const char* extraText;
};

// Reads argv[1 .. argc - 1] by the table. False, after the usage error was reported, for an
// option the table does not have ("optiunea X nu este cunoscuta pentru COMMAND", or "... aici"
// for the default command, whose flag is nullptr), one given twice ("optiunea X apare de doua
// ori"), a bad value, an empty operand or one too many.
bool readCommandWords(int argc, char** argv, const char* command, const OptionRow* rows,
                      int rowCount, const OperandRule& operands, void* context,
                      CommandWords& words);

// The row of the option word in the table, or -1.
int optionRow(const OptionRow* rows, int rowCount, const char* word);
