/*
 * Holds the texts of chapter 4 for the category "kappale4", one numbered row for each line of text
 * and one column for each language. All five columns are filled, so the fallback to English never
 * comes into play for these rows.
 */
#include "core/texts/tables.hpp"

namespace ronkoland {
namespace {

// Rows 4 and 5 are one promise, with "we" and with "I". The pairs 7 and 8, 9 and 10, 11 and 12, 13
// and 14, and 15 and 16 are split sentences whose second half depends on the grammar of the first:
// the French 15 ends in "et tout", which makes no sense without "tombe vers le haut !" in 16.
constexpr auto kRows = std::to_array<TextRow>({
    // The ninja monkeys.
    {1, {"Hooray, a parcel!", "Jee, paketti!", "Hurra, ett paket!", "Hurra, ein Paket!", "Youpi, un colis !"}},
    {2,
     {"Were you followed?", "Eihän kukaan seurannut?", "Följde någon efter?", "Ist dir jemand gefolgt?",
      "Personne derrière toi ?"}},
    {3,
     {"Eek! Ninja monkeys!", "Iik! Ninja-apinoita!", "Hjälp! Ninja-apor!", "Iih! Ninja-Affen!",
      "Aaah ! Les singes ninjas !"}},
    {4,
     {"Fear not! We will protect you!", "Ei hätää! Me suojelemme teitä!", "Lugn! Vi ska skydda er!",
      "Keine Angst, wir schützen euch!", "Du calme, on vous protège !"}},
    {5,
     {"Fear not! I will protect you!", "Ei hätää! Minä suojelen teitä!", "Lugn! Jag ska skydda er!",
      "Keine Angst, ich schütze euch!", "Du calme, je vous protège !"}},
    // The dynamite.
    {6, {"Psst! Bad news!", "Pst! Katso tuonne!", "Psst! Titta där!", "Pst! Schau mal!", "Psst ! Regarde !"}},
    {7, {"The monkeys found", "Apinat löysivät", "Aporna har hittat", "Die Affen haben", "Les singes ont"}},
    {8, {"the dynamite!", "dynamiitin!", "dynamiten!", "das Dynamit!", "la dynamite !"}},
    // The gift.
    {9, {"No more", "Se siitä", "Nu är det slut", "Schluss mit dem", "Fini,"}},
    {10, {"monkey business!", "apinoinnista!", "på apkonsterna!", "Affentheater!", "les singeries !"}},
    {11, {"Thank you! We have", "Kiitos! Meillä on", "Tack! Vi har en", "Danke! Wir haben", "Merci ! Voici"}},
    {12, {"a gift for you.", "sinulle lahja.", "present till dig.", "etwas für dich.", "un cadeau pour toi."}},
    {13, {"This magic ball", "Tämä taikapallo", "Den här kulan", "Diese Zauberkugel", "Cette boule magique"}},
    {14,
     {"bosses gravity about.", "määrää painovoimaa.", "styr tyngdkraften.", "lenkt die Schwerkraft.",
      "commande la gravité."}},
    {15, {"Give it a turn,", "Käännä sitä, niin", "Vrid på den, så", "Dreh sie um, und", "Retourne-la, et tout"}},
    {16,
     {"and things fall up!", "kaikki putoaa ylös!", "faller allt uppåt!", "alles fällt nach oben!",
      "tombe vers le haut !"}},
    {17, {"How uplifting!", "Ylentävää!", "Så upplyftande!", "Wie erhebend!", "Renversant !"}},
});

} // namespace

TextTable chapter4Texts() { return kRows; }

} // namespace ronkoland
