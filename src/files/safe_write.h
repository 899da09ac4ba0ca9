// Writing a whole file without ever leaving it half written: the text goes to a new temporary
// file beside the target, which is flushed to the disk and then takes the target's place in
// one step. Serves the saved graphs of "Salvare" and the pages of grafuri-fisa alike.
#pragma once

#include <cstdio>

// The longest target name writeFileSafely accepts, in bytes of UTF-8.
const int maxTargetNameLength = 4096;

// Why a file was not written. Any failure leaves a previous target exactly as it was and no
// temporary file behind.
enum WriteProblem {
    writeOk,
    writeFailed,   // an empty or too long name, no such folder, a read-only target, a full
                   // disk, writeText failing: the file could not be written
    writeNotAFile, // the name exists and is no regular file (nor a link to one): a folder, a
                   // device, a link to nothing
    writeNameTaken, // writeNewFileSafely only: something has the name already
};

// Writes the file named target (UTF-8): writeText(file, context) writes the text into the
// temporary file, opened in text mode (on Windows every line then ends in CR LF), and returns
// false when it could not. The temporary file is created beside the target under a new name
// of its own, never through a link; two writers of one target leave one of their two files
// whole. A target that is a link to a regular file stays a link: the file it names is
// replaced. On POSIX an existing target keeps its permission bits. True when written;
// problem, when given, receives the reason (writeOk when written).
bool writeFileSafely(const char* target, bool (*writeText)(std::FILE* file, const void* context),
                     const void* context, WriteProblem* problem = nullptr);

// The same for a file that must be new: the written file takes the name only if nothing has
// it at that moment (in one step with the check), so of two writers of one name exactly one
// succeeds and the other gets writeNameTaken, a previous file never replaced.
bool writeNewFileSafely(const char* target,
                        bool (*writeText)(std::FILE* file, const void* context),
                        const void* context, WriteProblem* problem = nullptr);

// The name of a candidate temporary file beside target: target's folder followed by
// ".grafuri-" and number in eight hexadecimal digits, then ".tmp". False when it does not fit
// into size bytes.
bool temporaryNameBeside(const char* target, unsigned number, char* temp, size_t size);

// A number for the next candidate temporary name, different in every process and every call.
unsigned nextTemporaryNumber(unsigned processId);

// How many new temporary names are tried when each one is taken already.
const int temporaryTries = 100;

// Whether a name is one of the temporary files above, which an interrupted writer may have
// left (a power cut, a killed process).
bool isTemporaryName(const char* name);

// The system's own part of both writers (safe_write_posix.cpp, safe_write_win32.cpp): the
// whole write, from the checks of the target to the file taking its name; mayReplace tells
// whether an existing target may be replaced. While the temporary file exists, an interrupt
// (Ctrl+C, the terminal closed, a request to stop) removes it before the process ends.
WriteProblem writeAndPlace(const char* target,
                           bool (*writeText)(std::FILE* file, const void* context),
                           const void* context, bool mayReplace);
