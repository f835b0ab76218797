#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// Named values that are kept between runs in one file of `key=value~` entries.
///
/// Only keys that have a default or came from the file are saved. A key or a value must not hold
/// '~', ':' or '='; an entry with a ':' is a pair of a nested table, which is kept but never read.
class Store {
public:
    using Value = std::variant<bool, double, std::string>;

    struct Range {
        double least;
        double most;
    };

    struct Default {
        std::string key;
        Value value;
        /// The whole numbers that the key may hold. A file's value outside them, or of another kind
        /// than the default's, is passed over.
        std::optional<Range> range;
    };

    explicit Store(std::string path) : _path(std::move(path)) {}

    /// Sets each key to its default, and marks it to be saved.
    void registerDefaults(const std::vector<Default>& defaults);

    /// Merges the file's good entries over what is here. False when there was no file to read.
    bool load();
    /// Replaces the file in one step. On failure keeps the old one, says why on stderr and gives false.
    bool save();

    /// Text that reads as a number is given as that number.
    std::optional<Value> read(std::string_view key) const;
    /// A missing value, or one of another kind, reads as 0, false or "".
    int readInt(std::string_view key) const;
    bool readBool(std::string_view key) const;
    /// Any value, as the file would hold it.
    std::string readText(std::string_view key) const;

    /// The texts "true" and "false" are stored as booleans.
    void write(const std::string& key, Value value);
    void write(const std::string& key, int number) { write(key, Value(static_cast<double>(number))); }

private:
    struct Rule {
        std::size_t kind;
        std::optional<Range> range;
    };

    void loadEntry(std::string_view entry);
    bool isAcceptable(const std::string& key, const Value& value) const;

    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
    std::map<std::string, Value> _saved;
    std::map<std::string, std::map<std::string, Value>> _nested;
    std::map<std::string, Rule> _rules;
    bool _fileIsUnreadable = false;
};

Store& store();

} // namespace platform
