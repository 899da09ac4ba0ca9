/*
 * Writes into a sibling file named target plus ".salvare~", flushes it to disk and closes it, and
 * only then lets replaceFile put it in target's place. Any failure removes the temporary file.
 */
#include "graph/file_replace.h"

#include <cstring>

bool writeFileSafely(const char* target, bool (*writeText)(std::FILE* file, const void* context),
                     const void* context)
{
    size_t length = std::strlen(target);
    if (length == 0 || length > (size_t)maxTargetNameLength)
        return false;
    char temp[maxTargetNameLength + 16];
    std::snprintf(temp, sizeof temp, "%s.salvare~", target);

    // Text mode: on Windows every line ends in CR LF.
    std::FILE* file = std::fopen(temp, "w");
    if (file == nullptr)
        return false;
    bool written = writeText(file, context) && std::fflush(file) == 0 && flushToDisk(file);
    // The file is closed even after a failed write, and a failed close fails the save.
    written = std::fclose(file) == 0 && written;
    if (written && replaceFile(temp, target))
        return true;
    std::remove(temp);
    return false;
}
