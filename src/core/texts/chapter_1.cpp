/*
 * Holds the texts of chapter 1, which tekstia reaches under the category "kappale1". A row is a
 * number and five strings, in the order English, Finnish, Swedish, German, French. The number is
 * the key, so changing it breaks whoever asks for the text, while moving a row does not.
 */
#include "core/texts/tables.hpp"

namespace ronkoland {
namespace {

// Rows 7 and 8 are two halves of one sentence, and each language breaks it at its own place, so
// translate them together: the Swedish "Vem säger att vi" needs "inte kan flyga?".
constexpr auto kRows = std::to_array<TextRow>({
    // The taxi service gets its first call. No scene shows 5.
    {1, {"Elephant Taxi!", "Norsutaksi!", "Elefanttaxi!", "Elefantentaxi!", "Éléphant-Taxi !"}},
    {2,
     {"Plenty of trunk room!", "Kärsäpaikka vapaana!", "Snabeln är ledig!", "Rüssel ist frei!",
      "La trompe est libre !"}},
    {3,
     {"Taxi! Take me home!", "Haloo! Kyyti kotiin!", "Taxi! Flyg mig hem!", "Taxi! Ich will heim!",
      "Taxi ! À la maison !"}},
    {4,
     {"Hold on to your banana!", "Pidä banaanistasi kiinni!", "Håll hårt i bananen!", "Halt deine Banane fest!",
      "Accroche-toi à ta banane !"}},
    {5, {"", "", "", "Bin schon unterwegs!", "J’arrive tout de suite !"}},
    // The hero learns to fly.
    {6,
     {"Once there was an elephant with a lofty dream...", "Olipa kerran norsu, jolla oli lennokas haave...",
      "Det var en gång en elefant som siktade högt.", "Ein kleiner Elefant wollte einst hoch hinaus...",
      "Il était une fois un éléphant tête en l’air..."}},
    {7, {"Who says elephants", "Kuka väittää, ettei", "Vem säger att vi", "Elefanten können", "Qui a dit qu’on"}},
    {8, {"can’t fly?", "norsu osaa lentää?", "inte kan flyga?", "nicht fliegen? Pah!", "ne sait pas voler ?"}},
    {9,
     {"Watch my tail, then you try!", "Katso mallia hännästäni!", "Gör som min svans gör!", "Pass auf, so geht das!",
      "Regarde, et fais comme moi !"}},
    {10,
     {"Spin, little tail, spin!", "Pyöri, häntä, pyöri!", "Snurra, lilla svans!", "Dreh dich, Schwänzchen!",
      "Tourne, petite queue !"}},
    // The title of the instruction page on eating.
    {11, {"Snack time!", "Välipalan aika!", "Dags för mellis!", "Zeit zum Naschen!", "C’est l’heure du goûter !"}},
});

} // namespace

// kRows has static storage, so the rows outlive every caller of this.
TextTable chapter1Texts() { return kRows; }

} // namespace ronkoland
