#pragma once
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Audio/AudioCueSO.h"
#include "framework/Events/VoidEventChannelSO.h"
#include "games/puzzle/Locker/CodeLock.h"
#include "games/puzzle/Locker/LockerObj.h"
#include "hub/Core/LevelController.h"

namespace MiniGames::Locker {

// The code lock's scene side: the falling, rolling code label, the slots and the
// lock picture follow the CodeLock rules; a right code opens the lock and chains
// to the next code through the level-complete popup, a wrong one loses.
class CustomLevelController : public LevelController {
public:
    ENGINE_TYPE_NAME("MiniGames.Locker.CustomLevelController")

    // The view of one digit slot: the empty mark and the digit typed.
    struct InputCode {
        engine::Ref<engine::GameObject> Line;
        engine::Ref<engine::Text> Text;
    };

    engine::Ref<LockerObj> _locker;
    engine::Ref<engine::Text> _txtCode;
    std::vector<InputCode> _inputCodes;
    engine::Ref<VoidEventChannelSO> _onGameComplete;
    engine::Ref<AudioCueSO> _sfxRandomCode, _sfxInputCode, _sfxOpen, _sfxWrong;
    engine::Ref<engine::RectTransform> _codeRoot;  // what falls: the code card (the label itself when unset)
    float _fallHeight = 500.0f;  // canvas pixels the code starts above its place (5 units)
    float _fallSeconds = 2.0f;
    float _tickSeconds = 0.048f;

    // A digit button.
    void EntryKey(int val);
    // The next code (the level-complete popup's continue).
    void NextLevel();

    const CodeLock& Rules() const { return _rules; }

    void OnGameStart() override {}
    void OnGameWin() override;
    void OnGameLose() override;
    void OnGameQuit() override {}

protected:
    void Start() override;

private:
    void RandomCode();
    void ShowSlots();
    engine::Routine IE_RandomCode();
    engine::Routine IE_GameWin();
    engine::Routine IE_GameLose();

    CodeLock _rules{3};
    engine::Vector3 _originPosRandomCode;
    engine::Vector2 _codePlace{0, 0};
    bool _placeTaken = false;
    engine::TweenPtr _fall;
};

}  // namespace MiniGames::Locker
