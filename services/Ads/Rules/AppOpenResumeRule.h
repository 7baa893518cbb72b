#pragma once
#include <optional>

#include "engine/persist/DateTime.h"

// When a return to the app brings the app-open ad: not while the resume routine
// runs, only in game, only with the in-game switch (and no remove-ads, and no
// full-screen flow or permission prompt), only past the app-open capping since
// the last app-open close and only after a pause of at least the remote time.
struct AppOpenResumeRule {
    bool isShowingLoadingBackToGame = false;
    bool isInGame = false;
    bool canShowInGame = false;
    std::optional<engine::DateTime> timeCloseAOA;  // never closed: no capping
    long long openAdCappingSeconds = 0;
    std::optional<engine::DateTime> timeStartPause;  // never paused: no pause to measure
    long long pauseSeconds = 0;

    static bool IsEnoughCapping(const std::optional<engine::DateTime>& timeCloseAOA, engine::DateTime now,
                                long long cappingSeconds) {
        return !timeCloseAOA || (now - *timeCloseAOA).TotalSeconds() >= static_cast<double>(cappingSeconds);
    }
    bool ShouldShow(engine::DateTime now) const {
        if (isShowingLoadingBackToGame || !isInGame || !canShowInGame) return false;
        if (!IsEnoughCapping(timeCloseAOA, now, openAdCappingSeconds)) return false;
        return timeStartPause && (now - *timeStartPause).TotalSeconds() >= static_cast<double>(pauseSeconds);
    }
};
