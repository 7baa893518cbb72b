/*
 * Keeps one switch and one field of the player record in step, with _type choosing the field. At
 * start the record sets _isOn; on a tap _isOn flips first and is then passed to the drawing, the
 * record and the channel. UpdateUI is the hook through which derived switches draw the state.
 */
#include "framework/Settings/ToggleSoundHaptic.h"

#include "engine/async/Awaitables.h"
#include "framework/Audio/SoundManager.h"
#include "framework/Manager/DataManager.h"

void ToggleSoundHaptic::Start() { StartCoroutine(IE_WaitForData()); }

engine::Routine ToggleSoundHaptic::IE_WaitForData() {
    co_await engine::WaitUntil([] { return DataManager::I() != nullptr; });
    Setup();
}

void ToggleSoundHaptic::Setup() {
    auto* dm = DataManager::I();
    if (!dm) return;
    const SaveData& data = dm->SaveData();
    switch (_type) {
        // Only a volume of exactly 1 counts as on: a stored 0.5 shows as off, and the next tap
        // writes 1.
        case TypeToogle::ToggleMusic: _isOn = data.MusicVolume == 1.0f; break;
        case TypeToogle::ToggleSound: _isOn = data.SoundVolume == 1.0f; break;
        case TypeToogle::ToggleMasterSound: _isOn = data.MasterVolume == 1.0f; break;
        case TypeToogle::ToggleHapic: _isOn = data.IsHaptic; break;
        case TypeToogle::ToggleFlash: _isOn = data.IsFlash; break;
    }
    UpdateUI();
}

void ToggleSoundHaptic::Select_OnClick() {
    _isOn = !_isOn;
    UpdateUI();
    if (auto* dm = DataManager::I()) {
        SaveData& data = dm->SaveData();
        float volume = _isOn ? 1.0f : 0.0f;
        switch (_type) {
            case TypeToogle::ToggleMusic: data.MusicVolume = volume; break;
            case TypeToogle::ToggleSound: data.SoundVolume = volume; break;
            case TypeToogle::ToggleMasterSound: data.MasterVolume = volume; break;
            case TypeToogle::ToggleHapic: data.IsHaptic = _isOn; break;
            case TypeToogle::ToggleFlash: data.IsFlash = _isOn; break;
        }
    }
    // Raised even when there is no data manager, and the haptic and flash switches also send their
    // state as 1 or 0.
    if (_event) _event->RaiseEvent(_isOn ? 1.0f : 0.0f);
    if (auto* sm = SoundManager::I()) sm->PlaySFX(TypeSound::SFX_Click);
}
