// The answers of the answer key as one JSON object, for checking tools and for the tests.
#pragma once

#include "algorithms/chapter_answers.h"
#include "fisa/json_writer.h"

// Writes the object for the graph in memory, whose answers are given. Runs Kruskal's and
// Prim's algorithms (it rebuilds the edge list).
void writeAnswersJson(JsonWriter& json, const ChapterAnswers& answers);
