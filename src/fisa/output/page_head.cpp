#include "fisa/output/page_head.h"

#include "fisa/output/html_writer.h"

namespace {

// A4 portrait with margins a school printer keeps; black text in one column of at most
// 180 mm, on screen as on paper.
const char printStyle[] =
    "@page{size:A4 portrait;margin:15mm}\n"
    "body{font-family:sans-serif;font-size:11pt;line-height:1.4;max-width:180mm;"
    "margin:0 auto;color:#000}\n";

} // namespace

void writePageHead(std::FILE* file, const char* title, const char* name, const char* pageRules)
{
    writeHtml(file, "<!DOCTYPE html>\n<html lang=\"ro\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<title>%s%s</title>\n<style>\n",
              title, name);
    writeHtmlStyle(file, printStyle);
    writeHtmlStyle(file, pageRules);
    writeHtml(file, "</style>\n</head>\n<body>\n");
}

void writePageEnd(std::FILE* file)
{
    writeHtml(file, "</body>\n</html>\n");
}
