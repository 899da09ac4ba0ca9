#include "fisa/output/json_writer.h"

#include "fisa/output/html_writer.h"

namespace {

// The comma before every value but the first of its container; nothing between a key and its
// value. Members of the outermost object start on lines of their own.
void beforeValue(JsonWriter& json)
{
    if (json.afterKey) {
        json.afterKey = false;
        return;
    }
    if (json.depth == 0)
        return;
    // Deeper containers than the writer keeps track of share the deepest flag: the answers
    // never nest that far, and nothing is written past the array.
    int level = json.depth <= maxJsonDepth ? json.depth - 1 : maxJsonDepth - 1;
    if (json.hasItems[level])
        std::fputc(',', json.file);
    json.hasItems[level] = true;
}

void open(JsonWriter& json, char bracket)
{
    beforeValue(json);
    std::fputc(bracket, json.file);
    if (json.depth < maxJsonDepth)
        json.hasItems[json.depth] = false;
    json.depth++;
}

void close(JsonWriter& json, char bracket)
{
    json.depth--;
    if (json.depth == 0)
        std::fputc('\n', json.file);
    std::fputc(bracket, json.file);
    if (json.depth == 0)
        std::fputc('\n', json.file);
}

// A string in quotes; inPage writes '<' as \u003c too, so that no string can end the
// <script> element of a page that holds the JSON.
void writeQuoted(std::FILE* file, const char* text, bool inPage)
{
    std::fputc('"', file);
    const unsigned char* p = (const unsigned char*)text;
    while (*p != 0) {
        int length = *p >= 0x80 ? utf8SequenceLength(p) : 1;
        if (*p == '<' && inPage)
            std::fputs("\\u003c", file);
        else if (*p == '"' || *p == '\\')
            std::fprintf(file, "\\%c", *p);
        else if (*p < 0x20 || *p == 0x7F)
            std::fprintf(file, "\\u%04x", *p);
        else if (length == 0)
            std::fputc('?', file);
        else
            std::fwrite(p, 1, length, file);
        p += length == 0 ? 1 : length;
    }
    std::fputc('"', file);
}

} // namespace

void jsonStart(JsonWriter& json, std::FILE* file)
{
    json.file = file;
    json.inPage = false;
    json.depth = 0;
    json.afterKey = false;
}

void jsonStartInPage(JsonWriter& json, std::FILE* file)
{
    jsonStart(json, file);
    json.inPage = true;
}

void jsonBeginObject(JsonWriter& json)
{
    open(json, '{');
}

void jsonEndObject(JsonWriter& json)
{
    close(json, '}');
}

void jsonBeginArray(JsonWriter& json)
{
    open(json, '[');
}

void jsonEndArray(JsonWriter& json)
{
    close(json, ']');
}

void jsonKey(JsonWriter& json, const char* key)
{
    beforeValue(json);
    if (json.depth == 1)
        std::fputc('\n', json.file);
    writeQuoted(json.file, key, json.inPage);
    std::fputc(':', json.file);
    json.afterKey = true;
}

void jsonIntKey(JsonWriter& json, int key)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", key);
    jsonKey(json, text);
}

void jsonInt(JsonWriter& json, int value)
{
    beforeValue(json);
    std::fprintf(json.file, "%d", value);
}

void jsonLong(JsonWriter& json, long long value)
{
    beforeValue(json);
    std::fprintf(json.file, "%lld", value);
}

void jsonBool(JsonWriter& json, bool value)
{
    beforeValue(json);
    std::fputs(value ? "true" : "false", json.file);
}

void jsonNull(JsonWriter& json)
{
    beforeValue(json);
    std::fputs("null", json.file);
}

void jsonString(JsonWriter& json, const char* text)
{
    beforeValue(json);
    writeQuoted(json.file, text, json.inPage);
}

void jsonIntArray(JsonWriter& json, const int* values, int count)
{
    jsonBeginArray(json);
    for (int i = 0; i < count; i++)
        jsonInt(json, values[i]);
    jsonEndArray(json);
}
