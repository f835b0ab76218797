#include "core/texts/tables.hpp"

namespace ronkoland {
namespace {

/// Signs in the levels. 4 and 5, and 8 and 9, are the two lines of one sign; a blank second line is left out.
constexpr auto kRows = std::to_array<TextRow>({
    {1, {"Fly Here", "Lennä tänne", "Flyga hit", "Hier fliegen", "Voler ici"}},
    {2, {"Take home", "Vie kotiin", "Ta mig hem", "Abholen", "Ramasser"}},
    {3, {"Tickets", "Liput", "Biljetter", "Tickets", "Billets"}},
    {4, {"Fortune", "Ennustaja", "Spågubbe", "Wahrsagerin", "Divination"}},
    {5, {"Teller", " ", " ", " ", " "}},
    {6, {"Check-In", "Check-In", "Check-In", "Check-In", "Check-In"}},
    {7, {"Tip", "Vinkki", "Tips", "Spitze", "Pointe"}},
    {8, {"Don´t fly", "Älä lennä", "Inte flyga", "Gehen nicht", "Ne sortent"}},
    {9, {"out!", "ulos!", "utsida!", "aus!", "pas!"}},
});

} // namespace

TextTable signTexts() { return kRows; }

} // namespace ronkoland
