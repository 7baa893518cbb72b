#pragma once
#include <cstdint>
#include <string>

// A thin layer over the preferences store.
class PrefManager {
public:
    static void SetInt(const std::string& key, int val);
    static int GetInt(const std::string& key, int defVal);
    static void SetFloat(const std::string& key, float val);
    static float GetFloat(const std::string& key, float defVal);
    static void SetString(const std::string& key, const std::string& val);
    static std::string GetString(const std::string& key, const std::string& def);
    // Longs are kept as decimal text; text that does not parse reads as 0.
    static void SetLong(const std::string& key, int64_t val);
    static int64_t GetLong(const std::string& key, int64_t val);
    // Bools are kept as 1 or 0; only 1 reads as true.
    static void SetBool(const std::string& key, bool val);
    static bool GetBool(const std::string& key, bool def);
    static bool HasKey(const std::string& key);
    static void Clear();
};
