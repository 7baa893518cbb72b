#pragma once
#include <functional>

// Something shown and hidden with a call-back run when the change has finished.
class IShowHide {
public:
    virtual ~IShowHide() = default;
    virtual void Show(std::function<void()> callBack = {}) = 0;
    virtual void Hide(std::function<void()> callBack = {}) = 0;
};
