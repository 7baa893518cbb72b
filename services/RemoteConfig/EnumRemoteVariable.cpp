#include "services/RemoteConfig/EnumRemoteVariable.h"

namespace {
constexpr std::array<const char*, RemoteVariableCount> kNames = {
    "open_ad_on_off",
    "inter_ad_on_off_user_organic",
    "inter_ad_on_off_user_paid",
    "mrec_ad_on_off",
    "banner_ad_on_off",
    "native_ad_on_off",
    "offline_play_on_off",
    "inter_ad_capping_time_user_organic",
    "inter_ad_capping_time_user_paid",
    "open_ad_capping_time",
    "time_pause_to_show_AOA",
    "time_refresh_banner",
    "OPEN_AD_UNIT_ID",
    "NATIVE_AD_UNIT_ID",
    "MAX_MREC_AD_UNIT_ID",
    "time_auto_close_collap_banner",
    "INTER_IMAGE_AD_UNIT_ID",
    "BANNER_AD_UNIT_ID_COLLAPSIBLE",
    "collapsible_ad_on_off",
    "inter_image_ad_on_off",
    "time_refresh_native_ads",
    "open_ad_ingame_on_off",
    "banner_native_on_off",
    "banner_native_refresh_time",
    "banner_native_size",
    "banner_native_time_capping",
    "time_auto_close_normal_banner",
    "BANNER_NATIVE_AD_UNIT_ID",
    "level_show_rate",
    "mrec_banner_on_off",
    "time_refresh_mrec_banner",
    "time_auto_close_mrec_banner",
    "rating_filter_on_off",
    "mrec_ad_loading_on_off_user_organic",
    "mrec_ad_loading_on_off_user_paid",
    "inter_ad_loading_on_off_user_organic",
    "inter_ad_loading_on_off_user_paid",
    "list_level_index",
    "mrec_banner_on_off_user_organic",
    "mrec_banner_on_off_user_paid",
    "Is_Auto_Use_Web_Cam",
};
}  // namespace

std::string RemoteVariableName(EnumRemoteVariable key) {
    int i = static_cast<int>(key);
    if (i < 0 || i >= RemoteVariableCount) return {};
    return kNames[static_cast<size_t>(i)];
}

std::optional<EnumRemoteVariable> ParseRemoteVariable(const std::string& name) {
    for (int i = 0; i < RemoteVariableCount; ++i)
        if (name == kNames[static_cast<size_t>(i)]) return static_cast<EnumRemoteVariable>(i);
    return std::nullopt;
}
