/*
 * Holds the texts of chapter 2 for the category "kappale2", with the languages in the order
 * English, Finnish, Swedish, German, French. A lookup compares the row's number and then takes one
 * column: number 8 in German gives "Ich bringe Post,". The numbers follow no strict story order,
 * since the welcome jumps from 9 to 31, so a new text can take the next free number without
 * disturbing the others.
 */
#include "core/texts/tables.hpp"

namespace ronkoland {
namespace {

// Many sentences run over two rows, such as 14 and 15, 16 and 17, 21 and 22, 29 and 30, or 31 and
// 32. The break falls where each language allows it, so a row can't be reworded alone: the German
// 31, "Vorsicht, die Statuen", is finished by "sind verzaubert!" in 32. Rows 7 and 8 say the same
// thing with "we" and with "I", and so do 10 and 11. Row 9 has to fit after both 7 and 8 in every
// language.
constexpr auto kRows = std::to_array<TextRow>({
    // A pile of mail, and the address on it.
    {1, {"What a lot of mail!", "Onpa postia!", "Så mycket post!", "So viel Post!", "Que de colis !"}},
    {2, {"Who is it all for?", "Kenelle nämä ovat?", "Vem ska ha allt?", "Für wen ist die?", "Mais pour qui ?"}},
    {3, {"To the Temple", "Norsutemppeli", "Till templet", "An den Tempel", "Au vieux temple"}},
    {4, {"Deep in the Jungle", "Viidakon perukka", "Längst in i djungeln", "Tief im Urwald", "Au fond de la jungle"}},
    // The secret cave.
    {5,
     {"Ooh, a secret cave!", "Oho, salainen luola!", "Åh, en hemlig grotta!", "Oh, eine Geheimhöhle!",
      "Oh, une grotte secrète !"}},
    // The calves' welcome, which goes on with 31, 32, 29 and 30.
    {6, {"Welcome!", "Tervetuloa!", "Välkommen hit!", "Willkommen!", "Bienvenue !"}},
    {7,
     {"We bring your mail,", "Tuomme postia", "Vi kommer med post,", "Wir bringen Post,", "Nous avons du courrier,"}},
    {8, {"I bring your mail,", "Tuon postia", "Jag kommer med post,", "Ich bringe Post,", "J’ai du courrier,"}},
    {9,
     {"fresh from the trunk!", "suoraan kärsästä!", "direkt från snabeln!", "frisch vom Rüssel!",
      "livré par trompe !"}},
    // The cave-in. The winter's last scene borrows 12.
    {10,
     {"Our work here is done!", "Urakkamme on ohi!", "Nu är vi färdiga här!", "Wir sind hier fertig!",
      "Nous avons tout livré !"}},
    {11,
     {"My work here is done!", "Urakkani on ohi!", "Nu är jag färdig här!", "Ich bin hier fertig!",
      "J’ai tout livré !"}},
    {12, {"Thank you!", "Kiitos!", "Tusen tack!", "Vielen Dank!", "Merci !"}},
    {13, {"Uh-oh. Rocks.", "Voi kiven kivi!", "Oj, vilket ras!", "Rums! Alles zu!", "Patatras !"}},
    {14, {"This calls for", "Nyt tarvitaan", "Här behövs det", "Da hilft nur noch", "Il va falloir"}},
    {15, {"dynamite!", "dynamiittia!", "dynamit!", "Dynamit!", "de la dynamite !"}},
    // The missing little ones.
    {16, {"The dynamite", "Dynamiitti", "Dynamiten", "Das Dynamit", "La dynamite"}},
    {17, {"is all set!", "on paikallaan!", "är på plats!", "liegt bereit!", "est en place !"}},
    {18,
     {"The timer is ticking.", "Kello tikittää jo.", "Klockan tickar.", "Die Uhr tickt schon.",
      "Tic-tac, c’est parti."}},
    {19, {"Fold your ears!", "Korvat rullalle!", "Vik ihop öronen!", "Ohren einklappen!", "Pliez vos oreilles !"}},
    {20, {"HELP!", "APUA!", "HJÄLP!", "HILFE!", "À L’AIDE !"}},
    {21, {"My little ones", "Pienokaiseni", "Mina småttingar", "Meine Kleinen", "Mes petits"}},
    {22, {"are missing!", "ovat kadonneet!", "är borta!", "sind weg!", "ont disparu !"}},
    // One more parcel.
    {23,
     {"One more tiny favour?", "Vielä yksi pikku palvelus?", "En liten tjänst till?", "Noch eine winzige Bitte?",
      "Un dernier petit service ?"}},
    {24,
     {"Take this to our cousins!", "Vie tämä serkuillemme!", "Ge det här till kusinerna!", "Bring das unseren Vettern!",
      "Porte ça à nos cousins !"}},
    {25,
     {"It’s only in China.", "Ihan tuonne Kiinaan.", "De bor bara i Kina.", "Nur kurz nach China.",
      "Juste là, en Chine."}},
    {26, {"CHINA?!", "KIINAAN?!", "I KINA?!", "CHINA?!", "EN CHINE ?!"}},
    {27,
     {"Rest your tail. Take the plane!", "Säästä häntää, mene koneella!", "Vila svansen och ta flyget!",
      "Nimm doch das Flugzeug!", "Tu peux prendre l’avion !"}},
    {28, {"Window seat!", "Ikkunapaikka!", "Fönsterplats!", "Fensterplatz!", "Côté hublot !"}},
    // The warning of the statues.
    {29,
     {"Fly too close, and", "Jos lennät liian liki,", "Flyger man för nära", "Wer zu nah fliegt,",
      "Si on s’approche,"}},
    {30, {"they get pushy!", "ne alkavat töniä!", "så knuffas de!", "wird weggeschubst!", "elles bousculent !"}},
    {31, {"Mind the statues.", "Varo patsaita.", "Akta statyerna.", "Vorsicht, die Statuen", "Gare aux statues,"}},
    {32, {"They are magic!", "Niissä on taikaa!", "De är förtrollade!", "sind verzaubert!", "elles sont magiques !"}},
});

} // namespace

// The one name that other files can use from here. The table itself is in the unnamed namespace,
// which is why each chapter can call its own kRows without a clash at link time.
TextTable chapter2Texts() { return kRows; }

} // namespace ronkoland
