// Exam items with parameters a teacher fixes: a fixed value is taken or refused by its range
// alone, the same for every seed, the other parameters drawn within what it allows, so that no
// item asks the impossible; and an item is known to be fixed whole only when nothing in it was
// drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "lessons/exam_items/exam_items.h"

namespace {

// Draws "kind[a=1;b=2]" with the seed; false with the reason when refused.
bool drawSpec(const std::string& spec, unsigned seed, ExamItem& item, std::string& reason)
{
    size_t bracket = spec.find('[');
    std::string name = spec.substr(0, bracket);
    ItemKind kind;
    if (!findItemKind(name.c_str(), (int)name.size(), kind)) {
        reason = "unknown kind";
        return false;
    }
    FixedParameters fixed = {};
    if (bracket != std::string::npos) {
        std::string inside = spec.substr(bracket + 1, spec.size() - bracket - 2);
        if (!parseFixedParameters(inside.c_str(), (int)inside.size(), fixed)) {
            reason = "malformed";
            return false;
        }
    }
    std::mt19937 random(seed);
    char text[200];
    bool made = drawExamItem(random, kind, (int)(seed % itemOptions), fixed, item, text,
                             sizeof text);
    reason = text;
    return made;
}

} // namespace

TEST(ExamItems, AFixedParameterIsTakenOrRefusedByItsRangeAloneAndNoAnswerIsImpossible)
{
    struct Case {
        const char* spec;
        bool taken;
    };
    const Case cases[] = {
        // components fixed or bounded by a fixed number of vertices, whichever way round
        {"muchii_padure[n=3]", true}, {"muchii_padure[n=1]", true},
        {"muchii_padure[c=50]", true}, {"muchii_padure[n=3;c=4]", false},
        {"muchii_maxim_componente[n=2]", true}, {"muchii_maxim_componente[c=40]", true},
        {"muchii_eliminate_complet[n=2]", true}, {"muchii_eliminate_complet[minim=1;n=3]", true},
        {"muchii_eliminate_complet[minim=1;c=6]", true},
        {"muchii_eliminate_complet[n=4;c=5]", false},
        {"componente_maxim[n=1]", true}, {"componente_maxim[m=300]", true},
        {"izolate_maxim[n=5;m=15]", true}, {"izolate_maxim[n=5;m=15;orientat=0]", false},
        {"izolate_maxim[m=900000;orientat=1]", true},
        {"muchii_de_eliminat_arbore[m=3]", true}, {"muchii_de_eliminat_arbore[n=2]", true},
        {"muchii_de_eliminat_arbore[m=499501]", false},
        {"muchii_minim_eulerian[grad=40]", true}, {"muchii_minim_eulerian[n=3]", true},
        {"muchii_minim_eulerian[grad=3]", false},
        {"noduri_maxim_paritate[k=10]", true}, {"noduri_maxim_paritate[m=1]", true},
        {"noduri_maxim_paritate[m=2;k=2]", false},
        // vertices of drawn trees and graphs: the tree is drawn with as many vertices
        {"lant_in_arbore[y=3]", true}, {"lant_in_arbore[x=3]", true},
        {"lant_in_arbore[x=20;y=19]", true}, {"lant_in_arbore[jumatate=1;x=20]", true},
        {"lant_in_arbore[x=3;y=3]", false}, {"lant_in_arbore[x=21]", false},
        {"frati[nod=8]", true}, {"frati[nod=20]", true}, {"descendenti[nod=15]", true},
        {"frati[nod=21]", false}, {"frati[tati=0.1.1;nod=4]", false},
        {"noduri_pe_nivel[nivel=4]", true}, {"noduri_pe_nivel[nivel=5]", false},
        {"noduri_pe_nivel[tati=0.1.2;nivel=3]", true},
        {"muchii_de_eliminat_componente[k=6]", true},
        {"muchii_de_eliminat_componente[k=7]", false},
        {"lant_minim[x=6]", true}, {"lant_minim[y=1]", true}, {"lant_minim[x=7]", false},
        // graphs given as the papers give them, up to 99 vertices where the answer allows
        {"numar_componente[n=60;graf=1-60.60-20.2-30.4-30]", true},
        {"grad_varf[graf=1-2.2-3;n=3;nod=3]", true}, {"grad_varf[graf=1-2.2-3;n=3;nod=4]", false},
        {"numar_componente[graf=1-1;n=3]", false}, {"numar_componente[graf=1-2.2-1;n=3]", false},
        {"numar_componente[graf=1-5;n=4]", false}, {"numar_componente[graf=1-2.x;n=4]", false},
        {"grad_interior[arce=1-2.2-1.3-1;n=3;nod=1]", true},
        {"lant_in_arbore[jumatate=1;n=50;x=37;y=22]", true},
        {"lant_in_arbore[jumatate=1;n=50;x=51]", false},
        {"muchii_pentru_eulerian[graf=1-2.2-3;n=13]", false},
        {"drum_maxim[divizori=1;n=21]", false}, {"valori_matrice[divizori=1;n=60]", true},
        {"grad_varf[divizori=1;n=60;nod=60]", true}, {"numar_componente[divizori=1]", false},
        {"grad_varf[divizori=0;nod=7]", false}, {"grad_varf[divizori=0;nod=6]", true},
        // the newer kinds: what a fixed value allows drawn around it, else refused
        {"graf_regulat[k=40]", true}, {"graf_regulat[n=7;k=3]", false},
        {"noduri_maxim_grad[k=5]", true}, {"noduri_maxim_grad[m=5;k=3]", false},
        {"grade_arbore[n=6]", true}, {"grade_arbore[n=6;k=2;grad=4]", false},
        {"noduri_minim_nivel[k=10;h=10]", true}, {"noduri_minim_nivel[k=2;h=2;n=8]", false},
        {"vector_tati_proprietate[nod=15]", true}, {"vector_tati_proprietate[n=5;k=4]", false},
        {"muchii_pentru_eulerian[impare=6]", true}, {"muchii_pentru_eulerian[impare=3]", false},
        // numbers read whole
        {"frati[nod=4294967298]", false}, {"frati[nod=3abc]", false}, {"frati[nod=+3]", false},
        {"frati[nod= 3]", false}, {"muchii_graf_complet[n=1e3]", false},
        {"inaltime[tati=6.5.5.2.0.3.3.3]", true}, {"inaltime[tati=0.1.]", false},
        {"inaltime[tati=0.1.-1]", false},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 40; seed++) {
            SCOPED_TRACE(std::string(c.spec) + ", seed " + std::to_string(seed));
            ExamItem item;
            std::string reason;
            bool taken = drawSpec(c.spec, seed, item, reason);
            ASSERT_EQ(taken, c.taken) << reason;
            if (!taken) {
                EXPECT_NE(reason, "");
                continue;
            }
            // A numeric right answer is a count: never negative.
            EXPECT_NE(item.values[item.correct][0], '-') << item.text;
            EXPECT_NE(item.options[item.correct][0], '-') << item.text;
        }
    }
}

TEST(ExamItems, AnItemIsFixedWholeOnlyWhenNothingInItWasDrawn)
{
    struct Case {
        const char* spec;
        bool allFixed;
    };
    const Case cases[] = {
        {"muchii_graf_complet[n=5]", true},
        {"muchii_graf_complet", false},
        {"muchii_eliminate_complet[n=10;c=3]", true}, // minim stays 0: no choice
        {"muchii_eliminate_complet[n=10]", false},
        {"inaltime[tati=6.5.5.2.0.3.3.3]", true},
        {"descendenti[tati=0.1.1;nod=2]", true},
        {"descendenti[tati=0.1.1]", false},
        {"lant_in_arbore[tati=0.1.1;x=2;y=3]", true},
        {"grad_varf[nod=3;forma=1]", false}, // its graph is drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        ExamItem first, second;
        std::string reason;
        ASSERT_TRUE(drawSpec(c.spec, 1, first, reason)) << reason;
        ASSERT_TRUE(drawSpec(c.spec, 2, second, reason)) << reason;
        EXPECT_EQ(first.allFixed, c.allFixed);
        if (c.allFixed) {
            EXPECT_STREQ(first.text, second.text);
        }
    }
}
