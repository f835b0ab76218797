/*
 * Holds the menu texts in five languages and lends them out as a view. The labels that take a
 * value, such as 10 to 13, carry the colon and the space themselves in every language, so a value
 * can be joined on directly: "Level: " and 3 give "Level: 3". Dropping the space in one
 * translation would run the two together there. Texts that are alike everywhere, such as 0 and 9,
 * are still written out five times.
 */
#include "core/texts/tables.hpp"

namespace ronkoland {
namespace {

/// Menus, cards, dialogs and instruction pages. A label that ends in ": " is followed by a value.
constexpr auto kRows = std::to_array<TextRow>({
    {0, {"Ronkoland", "Ronkoland", "Ronkoland", "Ronkoland", "Ronkoland"}},
    {1, {"Choose Gender", "Valitse hahmo", "Välj kön", "Auswählen", "Choisir le sexe"}},
    {2, {"Hi there!", "Se on moro!", "Tjenare!", "Guten Tag!", "Bonjour!"}},
    {3,
     {"EPISODES (1 player)", "EPISODIT (1 pelaaja)", "EPISODER (1 spelare)", "KAPITEL (1 spieler)",
      "ÉPISODE (1 joueur)"}},
    {4,
     {"SPECIAL EPISODES (1 player)", "SPESIAALIT (1 pelaaja)", "EXTRA EPISODER (1 spelare)",
      "SPEZIELLE KAPITEL (1 spieler)", "ÉPISODE SPÉCIAL (1 joueur)"}},
    {5,
     {"CHALLENGE (2 players)", "HAASTEPELI (2 pelaajaa)", "UTMANING (2 spelare)", "HERAUSFORDERUNG (2 spieler)",
      "JEU DÉFI (2 joueur)"}},
    {6,
     {"CO-OPERATION (2 players)", "TIIMIPELI (2 pelaajaa)", "SAMARBETE (2 spelare)", "ZUSAMMENARBEIT (2 spieler)",
      "LA COOPÉRATION (2 joueur)"}},
    {7,
     {"SPECIAL EPISODES (2 players)", "SPESIAALIT (2 pelaajaa)", "EXTRA EPISODER (2 spelare)",
      "SPEZIELLE KAPITEL (2 spieler)", "ÉPISODE SPÉCIAL (2 joueur)"}},
    {8, {"For Points", "Pisteistä", "För poäng", "Für Punkte", "Pour les Score"}},
    {9, {"Death Match!", "Death Match!", "Death Match!", "Death Match!", "Death Match!"}},
    {10, {"Level: ", "Taso: ", "Plan: ", "Level: ", "Niveau: "}},
    {11, {"Time: ", "Aika: ", "Tid: ", "Zeit: ", "Temps: "}},
    {12, {"High Score: ", "Ennätys: ", "Rekord: ", "High Score: ", "Score Éleve: "}},
    {13, {"Points: ", "Pisteet: ", "Poäng: ", "Punkte: ", "Score: "}},
    {14, {"WINS", "VOITOT", "VINSTER", "SIEGEN", "VICTOIRES"}},
    {15, {"COMPLETED: ", "SUORITETTU: ", "AVSLUTAD: ", "VOLLENDET: ", "TERMINÉ: "}},
    {16, {"SETTINGS", "ASETUKSET", "INSTÄLLNINGAR", "EINSTELLUNGEN", "PARAMÉTRES"}},
    {17, {"DEVICE INFO", "LAITETIEDOT", "ENHET INFO", "GERÄT", "APPAREIL"}},
    {18, {"Screen Size: ", "Näytön koko: ", "Storlek: ", "Bildschirm: ", "Définition: "}},
    {19, {"Game Version: ", "Peliversio: ", "Spelversion: ", "Version: ", "Version: "}},
    {20, {"Back to Menu", "Takaisin", "Tillbaka", "Zurück", "Reculer"}},
    {21, {"Select Player(s)", "Valitse Pelaaja(t)", "Välj spelare", "Wählen Spieler", "Choisir les joueurs"}},
});

} // namespace

// Here the numbers start at 0, so number and index agree as long as new rows go at the end: text
// 20 is kRows[20]. The view stays valid for the whole run, as kRows is static.
TextTable menuTexts() { return kRows; }

} // namespace ronkoland
