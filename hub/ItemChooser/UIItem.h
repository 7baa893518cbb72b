#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/BaseLib/GameBehaviour.h"

namespace MiniGames {

// One cell of a chooser: its button, its icon and the badge of a locked cell.
class UIItem : public MyLib::GameBehaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.UIItem")
    engine::Ref<engine::Button> _chooseBtn;
    engine::Ref<engine::Image> _iconImg;
    engine::Ref<engine::GameObject> _adsIcon;
    bool _hadLocked = false;

    bool HadLocked() const { return _hadLocked; }
    void set_HadLocked(bool locked) { _hadLocked = locked; }
};

}  // namespace MiniGames
