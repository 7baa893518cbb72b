#include "services/RemoteConfig/RemoteVariableInfo.h"

#include "engine/persist/SaveStore.h"

bool RemoteVariableInfo::KnownType() const {
    int t = static_cast<int>(TypeVariable);
    return t >= 0 && t <= 3;
}

void RemoteVariableInfo::Load() {
    auto& store = engine::SaveStore::Default();
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: ValueBoolean = store.Load<bool>(StoreKey(), DefaultValueBoolean); break;
        case EnumVariable::DoubleValue: ValueDouble = store.Load<double>(StoreKey(), DefaultValueDouble); break;
        case EnumVariable::LongValue: ValueLong = store.Load<long long>(StoreKey(), DefaultValueLong); break;
        case EnumVariable::StringValue: ValueString = store.Load<std::string>(StoreKey(), DefaultValueString); break;
    }
}

void RemoteVariableInfo::Save() const {
    auto& store = engine::SaveStore::Default();
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: store.Save(StoreKey(), ValueBoolean); break;
        case EnumVariable::DoubleValue: store.Save(StoreKey(), ValueDouble); break;
        case EnumVariable::LongValue: store.Save(StoreKey(), ValueLong); break;
        case EnumVariable::StringValue: store.Save(StoreKey(), ValueString); break;
    }
}

RemoteValue RemoteVariableInfo::Get() const {
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: return ValueBoolean;
        case EnumVariable::DoubleValue: return ValueDouble;
        case EnumVariable::LongValue: return ValueLong;
        case EnumVariable::StringValue: return ValueString;
    }
    return std::monostate{};
}

nlohmann::json RemoteVariableInfo::DefaultJson() const {
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: return DefaultValueBoolean;
        case EnumVariable::DoubleValue: return DefaultValueDouble;
        case EnumVariable::LongValue: return DefaultValueLong;
        case EnumVariable::StringValue: return DefaultValueString;
    }
    return nullptr;
}

bool RemoteVariableInfo::Set(const sdk::ConfigValue& value) {
    switch (TypeVariable) {
        case EnumVariable::BooleanValue:
            if (auto v = value.BooleanValue()) {
                ValueBoolean = *v;
                return true;
            }
            return false;
        case EnumVariable::DoubleValue:
            if (auto v = value.DoubleValue()) {
                ValueDouble = *v;
                return true;
            }
            return false;
        case EnumVariable::LongValue:
            if (auto v = value.LongValue()) {
                ValueLong = *v;
                return true;
            }
            return false;
        case EnumVariable::StringValue: ValueString = value.StringValue(); return true;
    }
    return false;
}

void from_json(const nlohmann::json& j, RemoteVariableInfo& r) {
    r.Name = j.value("Name", std::string());
    r.TypeVariable = static_cast<EnumVariable>(j.value("TypeVariable", 0));
    r.DefaultValueBoolean = j.value("DefaultValueBoolean", false);
    r.DefaultValueDouble = j.value("DefaultValueDouble", 0.0);
    r.DefaultValueLong = j.value("DefaultValueLong", 0LL);
    r.DefaultValueString = j.value("DefaultValueString", std::string());
    r.ValueBoolean = r.DefaultValueBoolean;
    r.ValueDouble = r.DefaultValueDouble;
    r.ValueLong = r.DefaultValueLong;
    r.ValueString = r.DefaultValueString;
}
