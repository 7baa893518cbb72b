#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

// Sets a label and places an icon after it by the text's length in characters.
class AlignIconByText : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("AlignIconByText")
    engine::Ref<engine::Text> _tmp;
    engine::Ref<engine::Transform> _icon;
    float _offsetStart = 0.0f;
    float _spaceOneText = 0.0f;

    void SetText(const std::string& text);
    void Test() { SetText(_tmp ? _tmp->text : std::string()); }
};
