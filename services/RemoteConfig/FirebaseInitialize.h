#pragma once
#include "engine/core/Behaviour.h"
#include "engine/events/Multicast.h"

// Runs the analytics SDK's dependency check that gates remote configuration and
// analytics; raises OnInitDone once the dependencies are available.
class FirebaseInitialize : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("FirebaseInitialize")
    static inline engine::Multicast<> OnInitDone;

protected:
    void Start() override;
};
