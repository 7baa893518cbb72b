#pragma once
#include <exception>
#include <string>
#include <type_traits>

#include "engine/core/Debug.h"

namespace sdk {

// Runs a call into an outside SDK; an exception is logged as an error and
// swallowed, so no service call throws to its caller.
template <class F>
void SafeCall(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string(what) + " failed: " + ex.what());
    } catch (...) {
        engine::Debug::LogError(std::string(what) + " failed");
    }
}

// The same for a call with a result: fallback when it threw.
template <class R, class F>
R SafeCallOr(const char* what, R fallback, F&& f) {
    try {
        return f();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string(what) + " failed: " + ex.what());
    } catch (...) {
        engine::Debug::LogError(std::string(what) + " failed");
    }
    return fallback;
}

// Stand-ins call this first: throws when the settings script the call to throw.
void ThrowIfScripted(const char* call);

}  // namespace sdk
