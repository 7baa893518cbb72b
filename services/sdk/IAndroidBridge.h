#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

// Calls into Android classes through the engine's bridge. Objects are handles;
// every argument list starts as the game passes it (the activity first where
// the call takes one).
class AndroidJavaObject {
public:
    virtual ~AndroidJavaObject() = default;
    virtual void Call(const std::string& method, const nlohmann::json& args = nlohmann::json::array()) = 0;
    virtual void Dispose() {}
};

struct BridgeCall {
    std::string target;  // class or object
    std::string method;
    nlohmann::json args;
};

class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;
    virtual bool IsAndroid() const = 0;
    // "com.unity3d.player.UnityPlayer".currentActivity
    virtual std::shared_ptr<AndroidJavaObject> CurrentActivity() = 0;
    virtual void CallStatic(const std::string& className, const std::string& method, const nlohmann::json& args) = 0;
    // A new object of a class; events the object sends back arrive as JSON texts.
    virtual std::shared_ptr<AndroidJavaObject> NewObject(const std::string& className,
                                                         std::function<void(const std::string&)> onMessage) = 0;
    // Every call made so far.
    virtual const std::vector<BridgeCall>& Calls() const = 0;
};

}  // namespace sdk
