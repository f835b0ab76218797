#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ronkoland {

/// Every kind of object there is. docs/glossary.md translates them.
// clang-format off
inline constexpr auto kObjectNames = std::to_array<std::string_view>({
    "",
    // The hero, the goal and the ground
    "norsu", "karsa", "karsamuut", "maali", "maa", "kivipaasi", "reunus", "ankkuri",
    // Scenery
    "puu", "palmujuuri", "palmu", "kuusirunko", "kuusenoksa", "taustapala", "taustapuska", "hauta", "puska",
    "ohjekyltti", "lentsikka", "paviljonki", "paviljonkikerrokset", "olkikatto", "kiinalyhty", "kiinasilta",
    "bambu", "bambutuki", "hylkyrunko", "hylkymasto", "puksprooti", "paatti",
    // Creatures and their parts
    "seepra", "seeprareisi", "seeprajalka", "poro", "pororeisi", "porojalka", "apina", "ninjaapina", "apinahanta",
    "ninjaapinahanta", "pnorsu1", "pnorsu2", "pnorsu1karsa", "pnorsu2karsa", "pnorsu3karsa", "panda", "lepakko",
    "hamy", "taustaseitti", "kaarmepaa", "pkaarme", "kaarmekroppa", "seivastetty kaarme", "kroko", "krokokroppa",
    "kala", "kalasuu", "aisti", "sensori", "pois", "katsekontakti",
    // Blades, explosives, water and light
    "piikit", "kirves", "kirveentera", "keihas", "keihaspaa", "sirkkeli", "moposaha", "nuija", "dynamiitti",
    "rajaytin", "rajaytinnappi", "vesi", "jaata1", "jaata2", "vesiputous", "alkulampi", "soihtu", "tuli", "lyhty",
    "taskulamppu", "valomaski", "pimeys",
    // Machines
    "voodoonukke-norsu", "voodoonukke-pnorsu", "voodoonukke-apina", "voodoonukke-kroko", "gravipallo",
    "liukuhihna1", "liukuhihna2", "liukuhihnaratas", "liukuhihnaratas2", "liukuhihnasensori", "vipu",
    "vipulaatikko", "piuha", "piuhaalku", "luukku", "luukkusarana", "luukkukahva", "lukko", "norsupatsas1",
    "norsupatsas2", "hohto", "ratas", "kiikkulauta", "kiikkukolmio",
    // Things to carry and to eat
    "kongi", "konginpidike", "luu", "tykki", "tykinpyora", "polkky", "pata", "tynnyri", "sakki", "laatikko",
    "lahja", "paketti", "paakallo", "muna", "bansku", "omena", "ananas", "kartanpala", "kultaraha", "kookos",
    "lumipallo", "kivi",
    // The developer tools
    "perusrunko",
    // Made by the rules, or named by a level
    "pala", "lihapala", "veriemitteri", "Veripisara", "ulkona", "levelfail", "nuoli", "temppi", "lipunmyyja", "fisu",
});
// clang-format on

/// An object's kind. It is written as text, `object->myName == "norsu"`, but a word that is not in
/// the list above does not compile, and comparing two costs no more than comparing numbers.
class Name {
public:
    /// No name: such a body is no game object to the rules that look at names.
    constexpr Name() = default;
    consteval Name(const char* word) : _index(indexOf(word)) {}
    /// For a name put together at run time.
    static Name from(std::string_view word);

    constexpr std::string_view text() const { return kObjectNames[_index]; }
    constexpr explicit operator bool() const { return _index != 0; }
    constexpr bool operator==(const Name&) const = default;

private:
    [[noreturn]] static void thereIsNoSuchName(std::string_view word);

    static constexpr std::size_t indexOf(std::string_view word) {
        for (std::size_t index = 0; index < kObjectNames.size(); ++index) {
            if (kObjectNames[index] == word) {
                return index;
            }
        }
        thereIsNoSuchName(word);
    }

    std::size_t _index = 0;
};

} // namespace ronkoland
