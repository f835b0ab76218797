/*
 * Keeps named values in memory and moves them to and from one text file. _values answers reads,
 * while save() writes _saved and _nested, so a key can be known in memory and yet not reach the
 * file. registerDefaults() belongs before load(): it fills _rules, which load() checks entries
 * against, and run later it would overwrite what was loaded.
 */
#include "platform/store.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/files.hpp"
#include "platform/log.hpp"

namespace platform {
namespace {

using Value = Store::Value;

/// A decimal number, or a hexadecimal one after "0x", with a sign and blanks around it if it likes.
std::optional<double> toNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // For blank text both searches give npos: min() keeps the first within the text, and npos + 1
    // wraps to 0 in the second. That leaves empty text, which from_chars refuses.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    text.remove_prefix(hexadecimal ? 2 : 0);

    double number = 0;
    const char* end = text.data() + text.size();
    // from_chars wants hexadecimal digits without their prefix, which is why it was cut off above.
    const auto format = hexadecimal ? std::chars_format::hex : std::chars_format::general;
    const auto [stop, error] = std::from_chars(text.data(), end, number, format);
    // from_chars takes a '-' of its own, so a second sign, as in "--5", has to be refused here.
    // Trailing characters ("12ab"), overflow ("1e999"), "inf" and "nan" are refused too.
    if (error != std::errc() || stop != end || text.starts_with('-') || !std::isfinite(number)) {
        return std::nullopt;
    }
    return sign * number;
}

std::string toText(const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) {
        // Fourteen significant digits hide rounding noise: 0.1 + 0.2 is written as 0.3, and 16.0
        // as 16.
        return fmt::format("{:.14g}", *number);
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    return std::get<std::string>(value);
}

Value withBooleansRead(Value value) {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr && (*text == "true" || *text == "false") ? Value(*text == "true") : value;
}

Value withNumbersRead(Value value) {
    const auto* text = std::get_if<std::string>(&value);
    const std::optional<double> number = text != nullptr ? toNumber(*text) : std::nullopt;
    return number ? Value(*number) : value;
}

/// "0x10" and "16" are the same key.
std::string toKey(std::string_view text) { return toText(withNumbersRead(std::string(text))); }

/// Takes the text up to the separator, and the separator, off the front of `rest`.
std::string_view takePiece(std::string_view& rest, char separator) {
    const std::string_view piece = rest.substr(0, rest.find(separator));
    // With no separator left, the piece is the whole rest and min() stops the cut at its end. An
    // empty piece still uses up its separator, so the loop in load() always moves on.
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    return piece;
}

} // namespace

void Store::registerDefaults(const std::vector<Default>& defaults) {
    for (const auto& [key, value, range] : defaults) {
        _saved[key] = value;
        // The kind is taken after numbers are read, because loaded values are compared in that
        // form: a default text "5" expects a number.
        _rules[key] = {withNumbersRead(value).index(), range};
        write(key, value);
    }
}

bool Store::load() {
    std::string content;
    const std::error_code error = readFile(_path, content);
    if (error == std::errc::no_such_file_or_directory) {
        logLine("No data to load yet.");
        return false;
    }
    // Any error but a missing file blocks save() until a later load succeeds, so that a file that
    // could not be read is not replaced.
    _fileIsUnreadable = bool{error};
    if (error) {
        logError("cannot read {}: {}", _path, error.message());
        return false;
    }
    for (std::string_view rest = content; !rest.empty();) {
        loadEntry(takePiece(rest, '~'));
    }
    return true;
}

void Store::loadEntry(std::string_view entry) {
    std::optional<std::string> table;
    // "shop:3=1" gives table "shop", key "3" and value 1. Nested pairs are not checked against the
    // rules.
    if (entry.find(':') != std::string_view::npos) {
        table = toKey(takePiece(entry, ':'));
        entry = takePiece(entry, ':');
    }
    const std::string key = toKey(takePiece(entry, '='));
    const std::string text(takePiece(entry, '='));
    if (key.empty() || text.empty()) {
        return;
    }
    const Value value = withNumbersRead(withBooleansRead(text));
    if (table) {
        _nested[*table][key] = value;
    } else if (isAcceptable(key, value)) {
        // Set directly rather than through write(), which would not add a key without a default to
        // _saved; this way it survives the next save.
        _saved[key] = value;
        _values[key] = value;
    }
}

bool Store::isAcceptable(const std::string& key, const Value& value) const {
    const auto found = _rules.find(key);
    if (found == _rules.end()) {
        return true;
    }
    const auto& [kind, range] = found->second;
    const auto* number = std::get_if<double>(&value);
    if (number != nullptr && range) {
        // With a range of 0 to 3, 2 passes, but 2.5 and 4 do not.
        return *number >= range->least && *number <= range->most && *number == std::floor(*number);
    }
    return value.index() == kind;
}

bool Store::save() {
    if (_fileIsUnreadable) {
        logError("not saving over {}, which could not be read", _path);
        return false;
    }
    std::string content;
    for (const auto& [key, value] : _saved) {
        content += fmt::format("{}={}~", key, toText(value));
    }
    for (const auto& [table, pairs] : _nested) {
        for (const auto& [key, value] : pairs) {
            content += fmt::format("{}:{}={}~", table, key, toText(value));
        }
    }
    const std::error_code error = replaceFile(_path, content);
    if (error) {
        logError("cannot save {}: {}", _path, error.message());
    }
    return !error;
}

std::optional<Value> Store::read(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? std::optional(withNumbersRead(found->second)) : std::nullopt;
}

int Store::readInt(std::string_view key) const {
    constexpr double kLargest = std::numeric_limits<int>::max();
    const Value value = read(key).value_or(0.0);
    const auto* number = std::get_if<double>(&value);
    // Clamped first, because converting a double beyond the range of int is undefined. The
    // fraction is cut off: 2.9 gives 2.
    return number != nullptr ? static_cast<int>(std::clamp(*number, -kLargest, kLargest)) : 0;
}

bool Store::readBool(std::string_view key) const { return read(key) == Value(true); }

std::string Store::readText(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? toText(found->second) : "";
}

// While the saved value is false, writing the number 5 changes _values alone: reads give 5, but
// the file keeps false until a boolean or a text is written.
void Store::write(const std::string& key, Value value) {
    value = withBooleansRead(std::move(value));
    const auto saved = _saved.find(key);
    // A number never reaches the file in place of a false.
    if (saved != _saved.end() &&
        !(std::holds_alternative<double>(value) && (read(key) == Value(false) || saved->second == Value(false)))) {
        saved->second = value;
    }
    _values[key] = std::move(value);
}

} // namespace platform
