#include "fisa/cli/problems.h"

#include <cstdio>

const char programName[] = "grafuri-fisa";

void reportProblem(const char* name, const char* text)
{
    std::fprintf(stderr, "%s: %s: %s\n", programName, name, text);
}
