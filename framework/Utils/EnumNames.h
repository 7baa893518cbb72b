#pragma once
#include <string_view>
#include <utility>
#include <vector>

// The member names of an enum, for parsing; each enum that offers parsing specialises Get.
template <class T>
struct EnumNames {
    static const std::vector<std::pair<T, std::string_view>>& Get();
};
