#pragma once
#include <functional>
#include <memory>

#include "engine/events/Multicast.h"

namespace engine {

// Progress of an asynchronous scene load or unload. A load's progress stops at
// 0.9 while allowSceneActivation is false; once allowed it completes the next frame.
class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;
    Multicast<AsyncOperation*> completed;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
