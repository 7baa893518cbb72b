#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "framework/Manager/Singleton.h"
#include "framework/UI/PanelBase.h"

// The panel registry of a scene. It registers the active panels under it once,
// when created, keyed by the full dotted name of each panel's exact type: a
// subclass is found under its own name only.
class UIController : public Singleton<UIController> {
public:
    ENGINE_TYPE_NAME("UIController")

    void Init();

    template <class T>
    void Show(std::function<void()> callBack = {}) {
        if (PanelBase* p = Find(T::StaticTypeName())) {
            p->Show(std::move(callBack));
            return;
        }
        engine::Debug::LogWarning(std::string(T::StaticTypeName()) + " not register");
    }
    template <class T>
    void Hide(std::function<void()> callBack = {}) {
        if (PanelBase* p = Find(T::StaticTypeName())) {
            p->Hide(std::move(callBack));
            return;
        }
        engine::Debug::LogWarning(std::string(T::StaticTypeName()) + "not register");
    }
    template <class T>
    T* Get() const {
        return dynamic_cast<T*>(Find(T::StaticTypeName()));
    }

protected:
    void OnCreate() override;

private:
    PanelBase* Find(const std::string& key) const;

    std::vector<engine::Ref<PanelBase>> _panelBases;
    std::map<std::string, engine::Ref<PanelBase>> _mapper;
};
