#pragma once
#include <memory>

#include "engine/async/CancellationToken.h"
#include "framework/Manager/Singleton.h"

// A cancellation source for awaitable tasks, renewed each time the object is enabled
// and cancelled when it is disabled.
class GlobalTaskController : public Singleton<GlobalTaskController> {
public:
    ENGINE_TYPE_NAME("GlobalTaskController")
    const std::shared_ptr<engine::CancellationTokenSource>& Cts() const { return _cts; }

protected:
    void OnEnable() override { _cts = std::make_shared<engine::CancellationTokenSource>(); }
    void OnDisable() override {
        if (_cts) {
            _cts->Cancel();
            _cts.reset();
        }
    }

private:
    std::shared_ptr<engine::CancellationTokenSource> _cts;
};
