#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace platform {

/// The base of everything that a Handle can point to. For the main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool exists() const { return generations[_slot] == _generation; }

protected:
    Tracked();
    ~Tracked() { expire(); }

    /// From now on every handle to this reads as empty, though the memory may stay for a while.
    void expire();

private:
    template <class>
    friend class Handle;

    /// A slot's number goes up when its tenant expires, which is how handles find out.
    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    std::uint32_t _slot;
    std::uint32_t _generation;
};

[[noreturn]] void failOnEmptyHandle();

/// A weak reference that knows when its target is gone. As cheap to copy as a pointer.
///
/// Test it before use wherever time may have passed: `if (hero) hero->...`. Reaching through an empty
/// handle ends the program rather than touching freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : _target(&target), _slot(target._slot), _generation(target._generation) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Handle(const Handle<Derived>& other) {
        if (other) {
            *this = Handle(*other);
        }
    }

    explicit operator bool() const { return _target != nullptr && Tracked::generations[_slot] == _generation; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) {
            failOnEmptyHandle();
        }
        return *_target;
    }

    /// The target, or null.
    T* get() const { return *this ? _target : nullptr; }

    /// The same target as the derived type, or an empty handle if it is not one.
    template <class Derived>
    Handle<Derived> as() const {
        auto* derived = dynamic_cast<Derived*>(get());
        return derived != nullptr ? Handle<Derived>(*derived) : Handle<Derived>();
    }

    /// Removes the target from its world. Does nothing if it is already gone.
    void remove() const {
        if (*this) {
            _target->remove();
        }
    }

    /// Stops the timer or tween. Does nothing if it is already over.
    void cancel() const {
        if (*this) {
            _target->cancel();
        }
    }

    /// All empty handles are equal.
    template <class Other>
    bool operator==(const Handle<Other>& other) const {
        return get() == other.get();
    }

private:
    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

} // namespace platform
