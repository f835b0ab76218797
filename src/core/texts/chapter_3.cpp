/*
 * Holds the texts of chapter 3 for the category "kappale3": a number, then English, Finnish,
 * Swedish, German and French.
 */
#include "core/texts/tables.hpp"

namespace ronkoland {
namespace {

// Rows 3 and 4 differ only in "our" and "my", and 5 and 6 in "we" and "I", so a change to one
// belongs in its twin. Rows 8 and 9 form one sentence: "Nur noch ein Berg" goes on with "bis zu
// den Vettern!".
constexpr auto kRows = std::to_array<TextRow>({
    // The panda and the map.
    {1,
     {"Now, where’s the map?", "Missäs se kartta on?", "Var är nu kartan?", "Wo ist die Karte?", "Voyons la carte..."}},
    {2, {"That’s no snack!", "Ei sitä syödä!", "Den är inte mat!", "Das ist kein Futter!", "Pas pour manger !"}},
    {3, {"Our poor map!", "Voi karttaamme!", "Vår fina karta!", "Unsere Karte!", "Notre pauvre carte !"}},
    {4, {"My poor map!", "Voi karttaani!", "Min fina karta!", "Meine arme Karte!", "Ma pauvre carte !"}},
    // The map is whole again.
    {5,
     {"We mended the map!", "Korjasimme kartan!", "Vi har lagat kartan!", "Unsere Karte ist heil!",
      "On a recollé la carte !"}},
    {6,
     {"I mended the map!", "Korjasin kartan!", "Jag har lagat kartan!", "Meine Karte ist heil!",
      "J’ai recollé la carte !"}},
    {7,
     {"It’s hardly chewed.", "Vain vähän kuolaa.", "Bara lite tuggad.", "Kaum angeknabbert.", "À peine mâchouillée."}},
    {8,
     {"The cousins live just", "Serkut asuvat enää", "Kusinerna bor bara", "Nur noch ein Berg", "Plus qu’un sommet"}},
    {9, {"one peak away!", "yhden vuoren päässä!", "ett berg härifrån!", "bis zu den Vettern!", "avant les cousins !"}},
});

} // namespace

TextTable chapter3Texts() { return kRows; }

} // namespace ronkoland
