/*
 * Holds the episode's lines in five languages and lends them out as a view. Rows 8 to 11 form one
 * running sentence, and the cuts needn't fall alike in two languages: English has its verb in 10,
 * "and Santa leaves", while German keeps it for 11, "will gleich los!". They therefore have to
 * follow one another, and a changed translation has to fit the rows beside it. 16 and 17 differ by
 * the listeners, one in 16 and several in 17.
 */
#include "core/texts/tables.hpp"

namespace ronkoland {
namespace {

/// The story of episode 102: the missing presents. 6 answers two different pleas.
constexpr auto kRows = std::to_array<TextRow>({
    {1, {"Saving Christmas", "Joulu pelastetaan", "Rädda julen", "Rettet Weihnachten", "Il faut sauver Noël"}},
    {2,
     {"Phew, I’m melting...", "Huh, mikä helle...", "Puh, jag smälter...", "Puh, ich schmelze...",
      "Pfiou, je fonds..."}},
    {3,
     {"Hello? North Pole here!", "Korvatunturilta päivää!", "Hallå? Nordpolen här!", "Hallo? Hier Nordpol!",
      "Allô ? Ici le pôle Nord !"}},
    {4,
     {"We’re snowed under!", "Olemme ihan pulassa!", "Här är det julkaos!", "Hier herrscht Chaos!",
      "On est débordés !"}},
    {5,
     {"Can you lend a trunk?", "Lainaatko kärsääsi?", "Får vi låna en snabel?", "Hast du ’nen Rüssel frei?",
      "Un coup de trompe ?"}},
    {6, {"On my way!", "Heti paikalla!", "Jag flyger!", "Bin dabei!", "J’y vole !"}},
    {7,
     {"Brrr! What’s wrong?", "Hrrr! Mikä hätänä?", "Brrr! Vad har hänt?", "Brrr! Was ist los?", "Brrr ! Un souci ?"}},
    {8,
     {"The presents are lost", "Lahjat ovat hukassa", "Julklapparna är borta,", "Die Geschenke sind weg,",
      "Les cadeaux sont perdus"}},
    {9,
     {"all over the snow...", "pitkin hankia...", "utspridda i snön...", "irgendwo im Schnee...", "un peu partout..."}},
    {10, {"and Santa leaves", "ja pukki lähtee", "och tomten ska åka", "und der Weihnachtsmann", "et le père Noël"}},
    {11, {"any minute now!", "ihan kohta!", "vilken minut som helst!", "will gleich los!", "part bientôt !"}},
    {12,
     {"That’s all the presents!", "Siinä on kaikki lahjat!", "Där är alla klappar!", "Alle Geschenke sind da!",
      "Voilà tous les cadeaux !"}},
    {13,
     {"I can’t pull that alone!", "En jaksa vetää yksin!", "Den drar jag inte själv!", "Allein zieh ich das nie!",
      "C’est trop lourd pour moi !"}},
    {14,
     {"Fetch my workmates?", "Haetko työkaverini?", "Hämtar du kollegorna?", "Holst du die Kollegen?",
      "Ramène mes collègues !"}},
    {15, {"Ready for take-off!", "Kaikki valmista!", "Klart för start!", "Alles startklar!", "Parés au décollage !"}},
    {16,
     {"Ho ho! One for you!", "Hou hou! Tämä sinulle!", "Ho ho! En till dig!", "Ho ho! Für dich!",
      "Ho ho ! Pour toi !"}},
    {17,
     {"Ho ho! One each!", "Hou hou! Nämä teille!", "Ho ho! Varsin till er!", "Ho ho! Für euch!",
      "Ho ho ! Un chacun !"}},
});

} // namespace

// Returns a view of 17 rows that the caller doesn't own and needn't free. The rows lie in the
// order of their numbers, but these start at 1, so text 1 sits at index 0.
TextTable episode102Texts() { return kRows; }

} // namespace ronkoland
