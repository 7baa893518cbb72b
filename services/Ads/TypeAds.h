#pragma once

// The mediation formats to set up once the SDK is ready (flags).
enum class TypeAds : int { None = 0, Banner = 1, Inters = 2, Rewarded = 4, Mrec = 8, AOA = 16 };
inline TypeAds operator|(TypeAds a, TypeAds b) { return static_cast<TypeAds>(static_cast<int>(a) | static_cast<int>(b)); }
inline bool HasFlag(TypeAds set, TypeAds f) { return (static_cast<int>(set) & static_cast<int>(f)) != 0; }
