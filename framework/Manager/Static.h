/*
 * Holds mutable flags with one copy for the whole process, so a value written in one scene is
 * still there in the next.
 */
#pragma once

// Process-wide flags.
struct Static {
    static inline bool IsColdStartup = false;
    static inline bool IsUseNewLoading = false;
    static inline bool IsInGame = false;
    static inline bool IsAutoWebcam = true;
};
