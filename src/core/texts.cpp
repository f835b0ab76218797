/*
 * Finds a text by category name and row number, and picks the column of the language in the
 * settings. An empty column falls back to the English one, and an unknown category or number gives
 * an empty string.
 */
#include "core/texts.hpp"

#include "core/texts/tables.hpp"

namespace ronkoland {
namespace {

struct Category {
    std::string_view name;
    TextTable (*table)();
};

constexpr auto kCategories = std::to_array<Category>({
    {"valikot", menuTexts},
    {"ohjekyltit", signTexts},
    {"kappale1", chapter1Texts},
    {"kappale2", chapter2Texts},
    {"kappale3", chapter3Texts},
    {"kappale4", chapter4Texts},
    {"kappale5", chapter5Texts},
    {"kappale6", chapter6Texts},
    {"kappale7", chapter7Texts},
    {"kappale101", episode101Texts},
    {"kappale102", episode102Texts},
});

// Keep this order in step with the Language values and with the columns of the text tables, since
// column() indexes both.
constexpr std::array<std::string_view, 5> kLanguageNames{"english", "finnish", "svenska", "german", "french"};

constexpr std::size_t column(Language language) { return static_cast<std::size_t>(language); }

} // namespace

std::string tekstia(std::string_view category, int n) {
    for (const auto& [name, table] : kCategories) {
        // Other categories loop over an empty table. In "kappale1", number 5 is filled in German
        // but stays empty in Finnish, because its English is empty too.
        for (const TextRow& row : name == category ? table() : TextTable()) {
            if (row.number == n) {
                const std::string_view text = row.inLanguage[column(settings.kieli)];
                return std::string(text.empty() ? row.inLanguage[column(Language::English)] : text);
            }
        }
    }
    return {};
}

std::string_view languageName(Language language) { return kLanguageNames[column(language)]; }

NodeHandle gameText(NodeHandle parent, std::string text, Vec2 centre, double size, Color color) {
    return newText(parent, std::move(text), centre, settings.pelifontti, size, color);
}

} // namespace ronkoland
