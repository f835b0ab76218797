/*
 * Lends each tracked object a numbered slot and reuses it after expiry, so handles can detect a
 * lost target without reading its memory.
 */
#include "platform/handle.hpp"

#include "platform/log.hpp"

namespace platform {

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(0);
    }
    _slot = freeSlots.back();
    _generation = generations[_slot];
    freeSlots.pop_back();
}

void Tracked::expire() {
    // The destructor expires too, and a slot freed twice would get two tenants.
    if (exists()) {
        ++generations[_slot];
        freeSlots.push_back(_slot);
    }
}

void failOnEmptyHandle() { fatal("reached through an empty handle"); }

} // namespace platform
