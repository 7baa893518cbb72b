#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// The consent and privacy-options form SDK.
struct FormError {
    int code = 0;
    std::string message;
};
using FormCallback = std::function<void(std::optional<FormError>)>;

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::vector<std::string> testDeviceHashedIds;  // debug settings; debug geography left disabled
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
const char* ConsentStatusName(ConsentStatus s);

class IConsentSdk {
public:
    virtual ~IConsentSdk() = default;
    virtual void Update(const ConsentRequestParameters& parameters, FormCallback done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
    virtual void LoadAndShowConsentFormIfRequired(FormCallback done) = 0;
    virtual void ShowPrivacyOptionsForm(FormCallback done) = 0;
    virtual void Reset() = 0;
};

}  // namespace sdk
