// A small JSON writer: values written one after another into nested arrays and objects, the
// commas and the escaping of strings taken care of. The output is one line per top-level
// member, so a person can read it too.
#pragma once

#include <cstdio>

const int maxJsonDepth = 16;

struct JsonWriter {
    std::FILE* file;
    int depth;                     // open arrays and objects
    bool hasItems[maxJsonDepth];   // whether the container at each depth holds a value yet
    bool afterKey;                 // a key was written; its value comes next
    bool inPage;                   // the JSON stands inside a page's <script> element
};

void jsonStart(JsonWriter& json, std::FILE* file);
// The same for JSON written inside an HTML page's <script> element: every '<' of a string is
// written \u003c, which reads back the same.
void jsonStartInPage(JsonWriter& json, std::FILE* file);

void jsonBeginObject(JsonWriter& json);
void jsonEndObject(JsonWriter& json);
void jsonBeginArray(JsonWriter& json);
void jsonEndArray(JsonWriter& json);

// The key of the next member of the open object.
void jsonKey(JsonWriter& json, const char* key);
// A key that is a number, as JSON objects keyed by vertex need ("12").
void jsonIntKey(JsonWriter& json, int key);

void jsonInt(JsonWriter& json, int value);
// An array of the numbers values[0 .. count - 1].
void jsonIntArray(JsonWriter& json, const int* values, int count);
void jsonLong(JsonWriter& json, long long value);
void jsonBool(JsonWriter& json, bool value);
void jsonNull(JsonWriter& json);
// A string: ", \ and control characters escaped; bytes that are not valid UTF-8 become '?'.
void jsonString(JsonWriter& json, const char* text);
