/*
 * Compares the device and inode numbers that stat reports for both names.
 */
#include "files/same_file.h"

#include <sys/stat.h>

bool isSameFile(const char* a, const char* b)
{
    struct stat infoA, infoB;
    if (stat(a, &infoA) != 0 || stat(b, &infoB) != 0)
        return false;
    return infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
}
