// The answers of the answer key as one JSON object, for checking tools and for the tests.
#pragma once

#include "algorithms/directed_answers.h"
#include "algorithms/graph_answers.h"
#include "algorithms/tree_answers.h"
#include "fisa/output/json_writer.h"

// Writes the object of the answers about one graph; its Hamilton answer must have been asked.
void writeAnswersJson(JsonWriter& json, const GraphAnswers& answers);

// The objects of the answers about a directed graph and about a rooted tree.
void writeDirectedJson(JsonWriter& json, const DirectedAnswers& answers);
void writeTreeJson(JsonWriter& json, const TreeAnswers& answers);
