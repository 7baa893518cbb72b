#pragma once
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Cycles its label through a list of texts, one every _timeInterval seconds of real time.
class TextAnimation : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("TextAnimation")
    std::vector<std::string> _contents;
    float _timeInterval = 0.5f;

protected:
    void Awake() override { _tmp.Reset(GetComponent<engine::Text>()); }
    void OnEnable() override { StartCoroutine(IE_Loop()); }

private:
    engine::Routine IE_Loop();
    engine::Ref<engine::Text> _tmp;
    size_t _id = 0;
};
