/*
 * Holds the episode's lines in five languages and lends them out as a view. Some rows are parts of
 * one sentence: 6 breaks off and 7 completes it, so the two make sense together and in that order.
 * Others are variants or answers: 2 speaks for several and 3 for one, and 16 replies to the offer
 * in 14, which is why its German says no more than that they are too slippery for it. Such rows
 * have to be changed as a set, in all five languages.
 */
#include "core/texts/tables.hpp"

namespace ronkoland {
namespace {

/// The story of episode 101: the zombies. 5 to 7 are the captions of the radio news.
constexpr auto kRows = std::to_array<TextRow>({
    {1, {"Zombies? Eek!", "Zombeja? Iik!", "Zombier? Hu!", "Zombies? Igitt!", "Des zombies ?!"}},
    {2,
     {"We have to help!", "Meidän on autettava!", "Vi måste hjälpa till!", "Wir müssen helfen!", "À nous de jouer !"}},
    {3, {"I have to help!", "Minun on autettava!", "Jag måste hjälpa till!", "Ich muss helfen!", "À moi de jouer !"}},
    {4,
     {"Where’s my chainsaw?", "Missäs moottorisaha?", "Var är motorsågen?", "Wo ist die Kettensäge?",
      "Et ma tronçonneuse ?"}},
    {5,
     {"Here is an urgent news flash!", "Ylimääräinen uutislähetys!", "Här kommer en extra nyhetssändning!",
      "Achtung, eine Eilmeldung!", "Flash spécial !"}},
    {6,
     {"A new zombie virus", "Uusi zombivirus", "Ett nytt zombievirus", "Ein neues Zombievirus",
      "Un nouveau virus zombie"}},
    {7,
     {"is spreading through the jungle!", "leviää viidakossa!", "sprider sig i djungeln!",
      "breitet sich im Dschungel aus!", "se répand dans la jungle !"}},
    {8,
     {"I know you’re all dead tired.", "Tiedän, olette kuolemanväsyneitä.", "Jag vet att ni är dödströtta.",
      "Ich weiß, ihr seid todmüde.", "Vous êtes morts de fatigue."}},
    {9,
     {"Sorry. Just tired, I mean.", "Anteeksi. Siis vain väsyneitä.", "Förlåt. Bara trötta, menar jag.",
      "Pardon. Nur müde, meine ich.", "Pardon. Juste fatigués."}},
    {10,
     {"Hold on a little longer!", "Jaksetaan vielä vähän!", "Håll ut en stund till!", "Haltet noch ein wenig durch!",
      "Tenez bon encore un peu !"}},
    {11,
     {"What are you two doing?", "Mitä te kaksi puuhaatte?", "Vad gör ni två här?", "Was macht ihr zwei da?",
      "Vous faites quoi, là ?"}},
    {12, {"Mud bath!", "Mutakylpy!", "Lerbad!", "Schlammbad!", "Bain de boue !"}},
    {13,
     {"Shh! Did you hear that?", "Hys! Kuulitteko tuon?", "Sch! Hörde ni det där?", "Pst! Hört ihr das?",
      "Chut ! Vous entendez ?"}},
    {14,
     {"Zombies! I’ll carry you!", "Zombeja! Kannan teidät!", "Zombier! Jag bär er!", "Zombies! Ich trag euch!",
      "Zombies ! Je vous porte !"}},
    {15, {"Uh-oh...", "Hupsis...", "Hoppsan...", "Oh-oh...", "Oups..."}},
    {16,
     {"We’re too slippery to carry!", "Olemme liian liukkaita!", "Vi är för hala att bära!",
      "Dafür sind wir zu glitschig!", "On glisse beaucoup trop !"}},
    {17,
     {"But our skin is so soft!", "Mutta iho on ihanan pehmeä!", "Men känn så lena vi är!",
      "Aber die Haut ist schön zart!", "Mais on a la peau douce !"}},
    {18, {"Here they come!", "Nyt ne tulevat!", "Nu kommer de!", "Da kommen sie!", "Les voilà !"}},
    {19, {"Cover your ears!", "Korvat kiinni!", "Håll för öronen!", "Ohren zuhalten!", "Gare aux oreilles !"}},
    {20, {"Hooray!", "Hurraa!", "Hurra!", "Hurra!", "Hourra !"}},
});

} // namespace

// The array converts to a span of const TextRow, a pointer and a length of 20, without copying.
// kRows is a constant at namespace scope, so the pointer stays valid for the whole run; a table
// local to the function would be gone on return. A new row changes the length by itself, since
// to_array counts the rows.
TextTable episode101Texts() { return kRows; }

} // namespace ronkoland
