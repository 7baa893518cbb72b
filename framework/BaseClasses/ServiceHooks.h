#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// The few services the framework calls. The services layer implements them and
// registers its instances; until one is registered (or once its object is gone)
// the lookup finds nothing and the framework goes on without it.
class IRemoteConfigControl {
public:
    virtual ~IRemoteConfigControl() = default;
    // The remote value of a key (its number in the remote key list); null when missing.
    virtual nlohmann::json GetValue(int key) = 0;
};

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual bool IsCanShowAOA() = 0;
    // Launches so far, this one included.
    virtual int CountOpenGame() = 0;
    virtual void ShowAOA(bool isFirstTime) = 0;
};

class IMrecAdsLoader {
public:
    virtual ~IMrecAdsLoader() = default;
    virtual bool IsShowingMREC() = 0;
    virtual void ShowMREC(bool forced) = 0;
    virtual void HideMREC() = 0;
};

template <class I>
class ServiceSlot {
public:
    void Set(I* impl, engine::Object* owner) {
        _impl = impl;
        _owner.Reset(owner);
    }
    void Clear() { Set(nullptr, nullptr); }
    I* Get() const { return _owner ? _impl : nullptr; }

private:
    I* _impl = nullptr;
    engine::Ref<engine::Object> _owner;
};

struct ServiceHooks {
    static inline ServiceSlot<IRemoteConfigControl> RemoteConfig;
    static inline ServiceSlot<IAdsManager> Ads;
    static inline ServiceSlot<IMrecAdsLoader> Mrec;
};
