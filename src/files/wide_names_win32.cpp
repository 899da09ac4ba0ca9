/*
 * Both conversions pass -1 as the input length, so the terminator is converted and counted. A
 * result of zero means the conversion failed.
 */
#include "files/wide_names.h"

#include <windows.h>

bool widenName(const char* utf8, wchar_t* out, int size)
{
    int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, out, size);
    return units > 0;
}

bool narrowName(const wchar_t* wide, char* out, int size)
{
    int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, out, size, nullptr, nullptr);
    return bytes > 0;
}
