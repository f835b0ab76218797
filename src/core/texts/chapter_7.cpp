/*
 * Serves the chapter's lines from a constant table with five translations a row, where a line is
 * found by its number and the language's place.
 */
#include "core/texts/tables.hpp"

namespace ronkoland {
namespace {

/// The story of chapter 7: the storm, and the morning after it.
constexpr auto kRows = std::to_array<TextRow>({
    {1,
     {"What a cute little cloud!", "Onpa söpö pikku pilvi!", "Vilket gulligt litet moln!",
      "Was für ein süßes Wölkchen!", "Oh, le joli petit nuage !"}},
    {2, {"It’s a STORM!", "Se on MYRSKY!", "Det blir STORM!", "Ein STURM!", "Une TEMPÊTE !"}},
    {3,
     {"Rain, rain and more rain...", "Sataa, sataa, ropisee...", "Regn, regn och mera regn...",
      "Regen, nichts als Regen...", "Il pleut, il mouille..."}},
    {4,
     {"Try flying with a soggy tail!", "Lennä nyt märällä hännällä!", "Försök flyga med blöt svans!",
      "Flieg mal mit nassem Propeller!", "Dur de voler, l’hélice trempée !"}},
    {5,
     {"What a fine morning!", "Onpa ihana aamu!", "Vilken härlig morgon!", "Was für ein schöner Morgen!",
      "Quelle belle matinée !"}},
    {6,
     {"Adventure, here I come!", "Kohti uusia seikkailuja!", "Mot nya äventyr!", "Auf zu neuen Abenteuern!",
      "En route pour l’aventure !"}},
});

} // namespace

// No copy is made: the view looks straight at the six static rows. A language's place is its index
// in `inLanguage`, so text 5 in German is kRows[4].inLanguage[3], "Was für ein schöner Morgen!".
TextTable chapter7Texts() { return kRows; }

} // namespace ronkoland
