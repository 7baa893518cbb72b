#pragma once
#include <array>
#include <optional>
#include <string>

// The remote keys; a key is looked up by the member's name, which is also its
// name on the service.
enum class EnumRemoteVariable {
    open_ad_on_off = 0,
    inter_ad_on_off_user_organic = 1,
    inter_ad_on_off_user_paid = 2,
    mrec_ad_on_off = 3,
    banner_ad_on_off = 4,
    native_ad_on_off = 5,
    offline_play_on_off = 6,
    inter_ad_capping_time_user_organic = 7,
    inter_ad_capping_time_user_paid = 8,
    open_ad_capping_time = 9,
    time_pause_to_show_AOA = 10,
    time_refresh_banner = 11,
    OPEN_AD_UNIT_ID = 12,
    NATIVE_AD_UNIT_ID = 13,
    MAX_MREC_AD_UNIT_ID = 14,
    time_auto_close_collap_banner = 15,
    INTER_IMAGE_AD_UNIT_ID = 16,
    BANNER_AD_UNIT_ID_COLLAPSIBLE = 17,
    collapsible_ad_on_off = 18,
    inter_image_ad_on_off = 19,
    time_refresh_native_ads = 20,
    open_ad_ingame_on_off = 21,
    banner_native_on_off = 22,
    banner_native_refresh_time = 23,
    banner_native_size = 24,
    banner_native_time_capping = 25,
    time_auto_close_normal_banner = 26,
    BANNER_NATIVE_AD_UNIT_ID = 27,
    level_show_rate = 28,
    mrec_banner_on_off = 29,
    time_refresh_mrec_banner = 30,
    time_auto_close_mrec_banner = 31,
    rating_filter_on_off = 32,
    mrec_ad_loading_on_off_user_organic = 33,
    mrec_ad_loading_on_off_user_paid = 34,
    inter_ad_loading_on_off_user_organic = 35,
    inter_ad_loading_on_off_user_paid = 36,
    list_level_index = 37,
    mrec_banner_on_off_user_organic = 38,
    mrec_banner_on_off_user_paid = 39,
    Is_Auto_Use_Web_Cam = 40,
};

constexpr int RemoteVariableCount = 41;

// The member's name ("open_ad_on_off"); empty for a value outside the enum.
std::string RemoteVariableName(EnumRemoteVariable key);
std::optional<EnumRemoteVariable> ParseRemoteVariable(const std::string& name);
