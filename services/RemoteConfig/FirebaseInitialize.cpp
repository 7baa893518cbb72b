#include "services/RemoteConfig/FirebaseInitialize.h"

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "services/sdk/MainThreadQueue.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/SdkHost.h"

void FirebaseInitialize::Start() {
    engine::Ref<FirebaseInitialize> self(this);
    sdk::SafeCall("Firebase dependency check", [&] {
        sdk::SdkHost::Get().RemoteConfig().CheckAndFixDependencies([self](sdk::DependencyStatus status) {
            // Continued on the main thread.
            sdk::MainThreadQueue::Get().Post([self, status] {
                if (!self) return;
                if (status != sdk::DependencyStatus::Available) {
                    engine::Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                                            sdk::DependencyStatusName(status));
                    return;
                }
                engine::Debug::Log("Firebase is ready!");
                OnInitDone.Raise();
            });
        });
    });
}
