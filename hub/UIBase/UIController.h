/*
 * Lets callers show, hide or fetch a panel by its C++ type. Init fills the map during creation,
 * and the templates turn the type into its static name for Find. Calls for an unregistered type
 * only log a warning, and their callBack is never run.
 */
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Debug.h"
#include "framework/Manager/Singleton.h"
#include "hub/UIBase/PanelBase.h"

namespace hubui {

// The panel registry of a scene: panels by their exact type name.
class UIController : public Singleton<UIController> {
public:
    ENGINE_TYPE_NAME("UIController")

    void Init();

    template <class T>
    void Show(std::function<void()> callBack = {}) {
        if (auto* p = Find(T::StaticTypeName())) {
            p->Show(std::move(callBack));
            return;
        }
        engine::Debug::LogWarning(std::string(T::StaticTypeName()) + " not register");
    }
    template <class T>
    void Hide(std::function<void()> callBack = {}) {
        if (auto* p = Find(T::StaticTypeName())) {
            p->Hide(std::move(callBack));
            return;
        }
        engine::Debug::LogWarning(std::string(T::StaticTypeName()) + "not register");
    }
    template <class T>
    T* Get() {
        // The cast relies on the key being the panel's own type name; null passes through, so
        // callers must check.
        return static_cast<T*>(Find(T::StaticTypeName()));
    }

protected:
    void OnCreate() override {
        // The base class sets up the singleton before panels are registered.
        Singleton::OnCreate();
        Init();
    }

private:
    PanelBase* Find(const std::string& key) const;
    std::map<std::string, engine::Ref<PanelBase>> _mapper;
};

}  // namespace hubui
