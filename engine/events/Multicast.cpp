/*
 * Makes distinct handler keys: an atomic counter supplies the number, even across threads, and a
 * private static's address as owner keeps them apart from keys of real objects.
 */
#include "engine/events/Multicast.h"

#include <atomic>

namespace engine {

HandlerKey HandlerKey::Unique() {
    static std::atomic<uint64_t> next{1};
    HandlerKey k;
    uint64_t id = next++;
    std::memcpy(k.member.data(), &id, sizeof(id));
    static const char kUniqueOwner = 0;
    k.owner = &kUniqueOwner;
    return k;
}

}  // namespace engine
