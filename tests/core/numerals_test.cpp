// Counts with their nouns, as Romanian writes them, over 0 .. 200 and past it.
#include <gtest/gtest.h>

#include <string>

#include "text/numerals.h"

TEST(Numerals, EveryCountFrom0To200AgreesWithItsNoun)
{
    // The third field picks the forms "nicio" and "o" for zero and one, as edge shows, instead of
    // "niciun" and "un".
    const Noun node = {"nod", "noduri", false}, edge = {"muchie", "muchii", true};
    for (int n = 0; n <= 200; n++) {
        SCOPED_TRACE(n);
        char text[64];
        std::string expectedNode, expectedEdge;
        if (n == 0) {
            expectedNode = "niciun nod";
            expectedEdge = "nicio muchie";
        } else if (n == 1) {
            expectedNode = "un nod";
            expectedEdge = "o muchie";
        } else {
            // "de" from 20 on, except after 101 .. 119 (and 1 .. 19 of every hundred above)
            bool de = n >= 20 && !(n > 100 && n % 100 >= 1 && n % 100 <= 19);
            // For example 100 and 120 take "de", while 101 and 119 do not.
            std::string count = std::to_string(n) + (de ? " de " : " ");
            expectedNode = count + "noduri";
            expectedEdge = count + "muchii";
        }
        // countWords fills text and returns it, so the result compares as a string.
        EXPECT_EQ(countWords(text, sizeof text, n, node), expectedNode);
        EXPECT_EQ(countWords(text, sizeof text, n, edge), expectedEdge);
    }
    char text[64];
    EXPECT_STREQ(countWords(text, sizeof text, 1000, vertexNoun), "1000 de vârfuri");
    EXPECT_STREQ(countWords(text, sizeof text, 1019, vertexNoun), "1019 vârfuri");
    // A count past the int range, passed as a long long.
    EXPECT_STREQ(countWords(text, sizeof text, 33522128640LL, componentNoun),
                 "33522128640 de componente conexe");
    // A buffer of 8 bytes keeps seven bytes of text and the terminator.
    EXPECT_STREQ(countWords(text, 8, 25, vertexNoun), "25 de v"); // cut, never past the end
}

TEST(Numerals, ACountAsTheSubjectOfItsVerb)
{
    // For zero the singular verb follows "nu"; one takes the singular, larger counts the plural.
    EXPECT_STREQ(countedSubject(0, nodeNoun, "este izolat", "sunt izolate"),
                 "niciun nod nu este izolat");
    EXPECT_STREQ(countedSubject(1, nodeNoun, "este izolat", "sunt izolate"), "un nod este izolat");
    EXPECT_STREQ(countedSubject(3, nodeNoun, "este izolat", "sunt izolate"),
                 "3 noduri sunt izolate");
    EXPECT_STREQ(countedSubject(20, edgeNoun, "rămâne", "rămân"), "20 de muchii rămân");
    // eight at once in one call stay apart
    const char* texts[8];
    // Each of eight calls keeps its own text, so all eight pointers still read their counts after
    // the loop.
    for (int i = 0; i < 8; i++)
        texts[i] = counted(i, arcNoun);
    EXPECT_STREQ(texts[0], "niciun arc");
    EXPECT_STREQ(texts[1], "un arc");
    EXPECT_STREQ(texts[7], "7 arce");
}
