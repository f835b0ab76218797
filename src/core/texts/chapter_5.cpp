/*
 * Holds the texts of chapter 5 for the category "kappale5", with the columns in the order English,
 * Finnish, Swedish, German, French. The numbers skip 15, which does no harm because a row is found
 * by comparing its number: 16 is the fifteenth row and is still found as 16. Asking for 15 gives
 * an empty string in every language. Rows 7 and 8 say the same with "we" and with "I", so they
 * change together.
 */
#include "core/texts/tables.hpp"

namespace ronkoland {
namespace {

/// The story of chapter 5: the snake bite and the herbalist's potion.
constexpr auto kRows = std::to_array<TextRow>({
    {1,
     {"Psst! Something’s hissing...", "Kuuletko? Jokin sihisee...", "Hör du? Något väser...",
      "Hörst du? Da zischt was...", "Chut ! Ça siffle..."}},
    {2,
     {"Just my banana, silly!", "Banaanini vain, hassu!", "Det är bara min banan!", "Ach, nur meine Banane!",
      "C’est ma banane, voyons !"}},
    {3, {"DOCTOR!", "LÄÄKÄRI!", "DOKTORN!", "EIN ARZT!", "DOCTEUR !"}},
    {4,
     {"Hang on, I’ll fly you!", "Kestä, lähdetään lentoon!", "Håll ut, nu flyger vi!", "Halt durch, wir fliegen!",
      "Tiens bon, on décolle !"}},
    {5, {"A snake bit him!", "Käärme puraisi!", "En orm bet honom!", "Ein Schlangenbiss!", "Un serpent l’a mordu !"}},
    {6,
     {"I’d brew a cure, but my jars are empty.", "Keittäisin rohdon, mutta aineet loppuivat.",
      "Jag kan koka medicin, men skafferiet är tomt.", "Für den Heiltrank fehlen mir die Zutaten.",
      "Il faut une potion, mais mes pots sont vides."}},
    {7,
     {"We’ll do the shopping!", "Me käymme kaupassa!", "Vi sticker och handlar!", "Wir gehen einkaufen!",
      "On va faire les courses !"}},
    {8,
     {"I’ll do the shopping!", "Minä käyn kaupassa!", "Jag sticker och handlar!", "Ich gehe einkaufen!",
      "Je vais faire les courses !"}},
    {9,
     {"My new crystal ball", "Uudesta kristallipallosta", "Min nya kristallkula", "Meine neue Kristallkugel",
      "Ma boule de cristal"}},
    {10, {"may come in handy!", "voi olla nyt iloa!", "kan komma till nytta!", "kommt wie gerufen!", "tombe à pic !"}},
    {11,
     {"Into the pot with it!", "Kaikki pataan vaan!", "Ner i grytan med allt!", "Ab in den Topf damit!",
      "Hop, dans la marmite !"}},
    {12,
     {"Mmm! Smells like old socks.", "Mmm! Tuoksuu vanhalta sukalta.", "Mmm! Doftar gammal strumpa.",
      "Mmm! Duftet nach alten Socken.", "Mmm ! Ça sent la chaussette."}},
    {13,
     {"Just a few things more...", "Vielä pari juttua puuttuu...", "Bara några saker till...",
      "Nur ein paar Dinge fehlen noch...", "Encore deux ou trois choses..."}},
    {14,
     {"That doll looks like me!", "Tuo nukkehan olen minä!", "Dockan ser ut som jag!", "Die Puppe sieht aus wie ich!",
      "Cette poupée, c’est moi !"}},
    {16, {"It’s ready!", "Valmista tuli!", "Nu är den klar!", "Fertig!", "C’est prêt !"}},
    {17,
     {"Tastes awful. Perfect!", "Maistuu kamalalta. Hyvä!", "Smakar pyton. Perfekt!", "Schmeckt scheußlich. Prima!",
      "C’est infect. Parfait !"}},
    {18,
     {"I’m cured! Thank you!", "Olen terve! Kiitos!", "Jag är frisk! Tack!", "Ich bin gesund! Danke!",
      "Je suis guéri ! Merci !"}},
    {19,
     {"What was in that soup?", "Mitä siinä sopassa oli?", "Vad var det i soppan?", "Was war denn in der Suppe?",
      "C’était quoi, cette soupe ?"}},
    {20, {"Better not ask!", "Älä edes kysy!", "Fråga inte!", "Frag lieber nicht!", "Secret du chef !"}},
});

} // namespace

// Gives the whole table, and tekstia does the choosing of row and language. Rows 9 and 10 are
// meant to be read as one sentence, so an edit has to keep them fitting in each language: the
// Finnish "Uudesta kristallipallosta" takes its ending from the verb in "voi olla nyt iloa!".
TextTable chapter5Texts() { return kRows; }

} // namespace ronkoland
