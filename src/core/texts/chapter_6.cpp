/*
 * Keeps the story's lines in a table built at compile time, each row a number and five texts in
 * TextRow's order, and hands out a read-only view of it.
 */
#include "core/texts/tables.hpp"

namespace ronkoland {
namespace {

/// The story of chapter 6: the captain's sunken gold. The winter episode borrows 2.
constexpr auto kRows = std::to_array<TextRow>({
    {1,
     {"My ship has sunk!", "Voi ei, laivani upposi!", "Min skuta har sjunkit!", "Mein Schiff ist gesunken!",
      "Mon navire a coulé !"}},
    {2, {"Don’t panic!", "Ei hätää!", "Ingen panik!", "Keine Panik!", "Du calme !"}},
    {3,
     {"Will you dive for my gold?", "Sukeltaisitko kultani ylös?", "Kan du dyka efter mitt guld?",
      "Tauchst du nach meinem Gold?", "Tu peux repêcher mon or ?"}},
    {4,
     {"Your gold, freshly washed!", "Tässä kulta, vasta pestynä!", "Ditt guld, nytvättat!",
      "Dein Gold, frisch gewaschen!", "Votre or, lavé de frais !"}},
    {5, {"Thank you, sailor!", "Kiitos, matruusi!", "Tack, matros!", "Danke, Matrose!", "Merci, moussaillon !"}},
    {6,
     {"I’ll repay the favour...", "Teen vastapalveluksen...", "Jag ska återgälda det här...",
      "Dafür hast du was gut...", "Je te revaudrai ça..."}},
    {7,
     {"in some later episode!", "jossain toisessa episodissa!", "i ett senare avsnitt!", "in einem späteren Kapitel!",
      "dans un prochain épisode !"}},
});

} // namespace

// The span only points into kRows, which lives as long as the program, so callers may keep it.
// Numbers start at 1 and so run one ahead of the index: text 2 is kRows[1].
TextTable chapter6Texts() { return kRows; }

} // namespace ronkoland
