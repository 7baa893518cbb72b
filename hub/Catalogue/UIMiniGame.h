/*
 * Holds the scene references, callbacks and cached favourite state of a cell. Init must run before
 * the getters mean anything.
 */
#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Manager/MiniGameSO.h"

// One catalogue cell: thumbnail, upper-case name, "new"/"hot" badges and the
// heart of a favourite (a tap on it removes the favourite).
class UIMiniGame : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("UIMiniGame")
    engine::Ref<engine::Button> _favorButton;
    engine::Ref<engine::Image> _thumbnailImage;
    engine::Ref<engine::Text> _gameNameText;
    engine::Ref<engine::GameObject> _lockedObj, _newObj, _hotObj;
    engine::Ref<engine::Button> _button;

    // Gets the cell's config, which is null if Init was given null.
    std::function<void(MiniGameSO*)> onSelected;
    // Called after a favourite is removed, once the cell's own state is up to date.
    std::function<void()> onFavoriteChanged;

    void Init(MiniGameSO* config);
    MiniGameSO* Config() const { return _config.get(); }
    int Index() const { return _index; }
    bool IsFavorited() const { return _isFavorited; }
    int64_t TimeMarkFavorite() const { return _timeMarkFavorite; }

    void OnSelectClicked();
    void OnFavorClicked();

protected:
    void Start() override;

private:
    engine::Ref<MiniGameSO> _config;
    // Copied from the config, as an input to the catalogue's sorting.
    int _index = 0;
    bool _isFavorited = false;
    // Time mark of the favourite, or -1 when there is none.
    int64_t _timeMarkFavorite = -1;
};
