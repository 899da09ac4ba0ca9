// What a run leaves half made when it is asked to stop (Ctrl+C, a closed terminal or console,
// a request to end it) is removed before the process ends: the names it made and has not yet
// let go, the last first, a folder only while it is empty. A temporary file of the safe
// writer, the files and folders of an output folder not yet complete. In the handler only the
// system's remove calls run, on names kept ready in fixed memory.
#pragma once

// Registers a name (UTF-8) this run made: a file, or a folder. Returns its place, for
// letting it go; -1 when there is no room left (then it stays if the process stops, as
// everything did before: an ordinary failure still removes it).
int removeOnStop(const char* name, bool folder);

// The place the next name registered will take: what keepFrom(it) lets go is the names a
// piece of work registers after it.
int nextStopPlace();

// Lets the names from place on go: they stay when the process stops. -1 lets none go.
void keepFrom(int place);

// Between these two a request to stop waits: a file that takes its name there is registered
// before the cleanup can run, so none is left that a stop should have removed.
void holdStop();
void releaseStop();
