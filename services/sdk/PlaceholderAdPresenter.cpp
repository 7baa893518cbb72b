/*
 * Keeps the one full-screen ad and moves it from countdown to closable to closed, calling
 * onCountdownEnd and then onClosed on the way. BeforeUpdate drives this each frame; CloseCurrent
 * ends it, either from there or from the close button.
 */
#include "services/sdk/PlaceholderAdPresenter.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace sdk {

float PlaceholderAdPresenter::FullScreen::Remaining() const {
    // In unscaled time: shown at 10.0 for 5 s, at 12.5 there are 2.5 s left.
    double left = shownAt + seconds - engine::Time::unscaledTimeAsDouble();
    return static_cast<float>(std::max(0.0, left));
}

PlaceholderAdPresenter& PlaceholderAdPresenter::Get() {
    return engine::Engine::Current().GetSystem<PlaceholderAdPresenter>();
}

bool PlaceholderAdPresenter::ShowFullScreen(FullScreen ad) {
    if (_current) return false;
    ad.shownAt = engine::Time::unscaledTimeAsDouble();
    ad.countdownDone = false;
    _current = std::move(ad);
    return true;
}

bool PlaceholderAdPresenter::CloseCurrent(bool force) {
    if (!_current) return false;
    if (!_current->countdownDone && !force) return false;
    // The call-back is taken out and the ad cleared first, so onClosed can show the next ad at
    // once.
    auto closed = std::move(_current->onClosed);
    _current.reset();
    if (closed) closed();
    return true;
}

void PlaceholderAdPresenter::BeforeUpdate() {
    if (!_current) return;
    if (!_current->countdownDone && _current->Remaining() <= 0.0f) {
        // Set before the call-back, so it runs once even if it throws.
        _current->countdownDone = true;
        // A copy, because the call-back may close the ad and so destroy the stored function.
        auto end = _current->onCountdownEnd;
        try {
            if (end) end();
        } catch (const std::exception& ex) {
            engine::Debug::LogError(std::string("Ad countdown call-back failed: ") + ex.what());
        }
    }
    // Checked again, as the call-back may have closed the ad.
    if (_current && _current->countdownDone && _current->autoClose) {
        try {
            CloseCurrent();
        } catch (const std::exception& ex) {
            engine::Debug::LogError(std::string("Ad close call-back failed: ") + ex.what());
        }
    }
}

void PlaceholderAdPresenter::SetBox(const std::string& id, Box box) { _boxes[id] = std::move(box); }

void PlaceholderAdPresenter::HideBox(const std::string& id) {
    auto it = _boxes.find(id);
    if (it != _boxes.end()) it->second.visible = false;
}

}  // namespace sdk
