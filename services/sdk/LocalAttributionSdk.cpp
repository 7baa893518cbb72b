/*
 * Writes attribution calls to a JSON lines file and answers a start with conversion data from the
 * settings. InitSDK stores the listener, StartSDK queues the delayed answer, and the listener is
 * looked up only when that answer is due. Events and ad revenue are written straight away and do
 * not depend on a start.
 */
#include "services/sdk/LocalAttributionSdk.h"

#include "engine/core/Debug.h"
#include "services/sdk/JsonLinesFile.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/ServicesSettings.h"

namespace sdk {

void LocalAttributionSdk::InitSDK(const std::string& devKey, const std::string& appId, ConversionListener listener) {
    ThrowIfScripted("Attribution.InitSDK");
    _devKey = devKey;
    _appId = appId;
    _listener = std::move(listener);
    // Only the app id goes into the line; the developer key must stay out of the file.
    JsonLinesFile::Append(FileName, {{"type", "init"}, {"appId", appId}});
}

void LocalAttributionSdk::StartSDK() {
    ThrowIfScripted("Attribution.StartSDK");
    // A repeated start writes no second line and queues no second answer.
    if (_started) return;
    _started = true;
    JsonLinesFile::Append(FileName, {{"type", "start"}});
    auto& a = ServicesSettings::Current().attribution;
    // The answer is copied here, so a settings change during the delay does not alter it.
    std::string data = a.conversionData;
    bool fails = a.conversionFails;
    // The lambda holds a bare this, which is why the lifeline's watch is passed along with it.
    MainThreadQueue::Get().PostDelayed(a.conversionDelaySeconds, _life.Watch(), [this, data, fails] {
        if (fails) {
            // Either callback may be unset, and calling an empty std::function would throw, hence
            // the test before each call.
            if (_listener.onConversionDataFail) _listener.onConversionDataFail("conversion data unavailable");
        } else if (_listener.onConversionDataSuccess) {
            _listener.onConversionDataSuccess(data);
        }
    });
}

void LocalAttributionSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    ThrowIfScripted("Attribution.SendEvent");
    JsonLinesFile::Append(FileName, {{"type", "event"}, {"name", name}, {"values", values}});
}

void LocalAttributionSdk::LogAdRevenue(const AdRevenueData& data, const std::map<std::string, std::string>& extra) {
    ThrowIfScripted("Attribution.LogAdRevenue");
    // The mediation network is written as text: GoogleAdMob by its own name, any other value as
    // ApplovinMax.
    JsonLinesFile::Append(FileName, {{"type", "ad_revenue"},
                                     {"monetizationNetwork", data.monetizationNetwork},
                                     {"mediationNetwork", data.mediationNetwork == MediationNetwork::GoogleAdMob
                                                              ? "GoogleAdMob"
                                                              : "ApplovinMax"},
                                     {"currency", data.currency},
                                     {"revenue", data.revenue},
                                     {"extra", extra}});
}

std::string LocalAttributionSdk::GetAppsFlyerId() const {
    ThrowIfScripted("Attribution.GetAppsFlyerId");
    // Read from the settings on each call, so it works before InitSDK and follows later changes.
    return ServicesSettings::Current().attribution.deviceId;
}

void LocalAttributionSdk::AFLog(const std::string& tag, const std::string& text) {
    // Goes to the engine log only, not to the attribution file.
    engine::Debug::Log("AppsFlyer " + tag + ": " + text);
}

}  // namespace sdk
