#pragma once
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace engine {

// Runs one call into game code (a life-cycle hook, a contact call-back); an
// exception is logged with the object's type and the call's name, and the
// frame goes on.
template <class F>
void GuardedCall(const Object* target, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        Debug::LogError(fmt::format("Exception in {}.{}: {}", target->TypeName(), what, ex.what()));
    } catch (...) {
        Debug::LogError(fmt::format("Exception in {}.{}", target->TypeName(), what));
    }
}

}  // namespace engine
