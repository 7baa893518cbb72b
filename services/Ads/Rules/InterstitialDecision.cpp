/*
 * The first matching check decides the outcome, so a capped request reports Capped even when ads
 * are removed.
 */
#include "services/Ads/Rules/InterstitialDecision.h"

InterstitialOutcome InterstitialDecision::Decide(const InterstitialInputs& in) {
    if (!in.switchOn) return InterstitialOutcome::SwitchOff;
    // With a close at 100 and a capping of 30, 129 is capped and 130 passes.
    if (IsCapped(in.now, in.timeCloseAds, in.cappingSeconds, in.ignoreCapping)) return InterstitialOutcome::Capped;
    if (in.removeAds || !in.gateOpen) return InterstitialOutcome::Gated;
    if (in.adOnScreen) return InterstitialOutcome::AlreadyShowing;
    if (in.ready) return InterstitialOutcome::Show;
    return in.backfill ? InterstitialOutcome::Backfill : InterstitialOutcome::NotReady;
}
