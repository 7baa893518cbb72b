#include "services/RegisterContent.h"

#include "engine/assets/Prefab.h"
#include "engine/core/RuntimeInitialize.h"
#include "services/NoInternet/PanelNoInternetTemplate.h"
#include "services/Rate/RatePopupTemplate.h"
#include "services/Startup/Bootstrapper3rd.h"
#include "services/Startup/ServicesTemplate.h"

namespace services {

void RegisterContent() {
    engine::Prefabs::Register(Bootstrapper3rd::TemplateName, &ServicesTemplate::Build);
    engine::Prefabs::Register(Orvane::Rate::RatePopupTemplate::TemplateName, &Orvane::Rate::RatePopupTemplate::Build);
    engine::Prefabs::Register(PanelNoInternetTemplate::TemplateName, &PanelNoInternetTemplate::Build);
    engine::RuntimeInitialize::BeforeSceneLoad("Bootstrapper3rd", &Bootstrapper3rd::Execute);
}

}  // namespace services
