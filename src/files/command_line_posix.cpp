/*
 * Returns argv unchanged and leaves argc alone: POSIX words are used as they are.
 */
#include "files/command_line.h"

char** utf8Arguments(int&, char** argv)
{
    return argv;
}
