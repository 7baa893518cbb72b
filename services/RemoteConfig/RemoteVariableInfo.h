#pragma once
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "services/sdk/IRemoteConfigSdk.h"

enum class EnumVariable { BooleanValue = 0, DoubleValue = 1, LongValue = 2, StringValue = 3 };

// A remote value as readers receive it: a bool, a double, a long or the text;
// nothing for a record of an unknown type.
using RemoteValue = std::variant<std::monostate, bool, double, long long, std::string>;

// One remote key: its name, type, default and current value.
struct RemoteVariableInfo {
    std::string Name;
    EnumVariable TypeVariable = EnumVariable::BooleanValue;
    bool DefaultValueBoolean = false;
    double DefaultValueDouble = 0;
    long long DefaultValueLong = 0;
    std::string DefaultValueString;
    bool ValueBoolean = false;
    double ValueDouble = 0;
    long long ValueLong = 0;
    std::string ValueString;

    std::string StoreKey() const { return "RemoteVariable_" + Name; }
    bool KnownType() const;
    // The value field from the save store, the default as fallback.
    void Load();
    // The value field into the save store.
    void Save() const;
    RemoteValue Get() const;
    // The default, as the service's defaults take it.
    nlohmann::json DefaultJson() const;
    // The value field from a fetched value. A value that is not of the record's
    // type keeps the previous value and returns false.
    bool Set(const sdk::ConfigValue& value);
};

void from_json(const nlohmann::json& j, RemoteVariableInfo& r);
