/*
 * Forwards messages to the engine's debug log by level.
 */
#pragma once
#include <string>

#include "engine/core/Debug.h"

// Logging shortcuts.
struct Log {
    // A false condition only logs an error: unlike the standard assert, it does not stop the
    // program.
    static void Assert(bool condition, const std::string& message) {
        if (!condition) engine::Debug::LogError(message);
    }
    static void Error(const std::string& message) { engine::Debug::LogError(message); }
    static void Info(const std::string& message) { engine::Debug::Log(message); }
    static void Warning(const std::string& message) { engine::Debug::LogWarning(message); }
};
