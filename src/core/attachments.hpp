#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace ronkoland {

/// At most one value of each type, made when first asked for. It lets a file keep a struct of its
/// own on an object, a level or the game, and have it end with them.
class Attachments {
public:
    template <class T>
    T& get() {
        if (T* found = find<T>()) {
            return *found;
        }
        const auto made = std::make_shared<T>();
        _values.push_back({typeid(T), made});
        return *made;
    }

    template <class T>
    T* find() const {
        for (const Entry& entry : _values) {
            if (entry.type == typeid(T)) {
                return static_cast<T*>(entry.value.get());
            }
        }
        return nullptr;
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> value;
    };

    std::vector<Entry> _values;
};

} // namespace ronkoland
