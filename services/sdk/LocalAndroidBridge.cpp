/*
 * Plays the Android side of the bridge by logging calls and imitating the effect of a few of them.
 * Static calls, constructions and calls on the returned objects all end in Record, which keeps one
 * list in call order. The returned objects hold a plain pointer back to the bridge, so the bridge
 * must outlive them.
 */
#include "services/sdk/LocalAndroidBridge.h"

#include "engine/core/Debug.h"
#include "services/sdk/LocalNativeOverlay.h"
#include "services/sdk/SafeCall.h"

namespace sdk {

namespace {
// The host activity: "startActivity" is the one call the game makes on it.
class LocalActivity : public AndroidJavaObject {
public:
    explicit LocalActivity(LocalAndroidBridge* bridge) : _bridge(bridge) {}
    void Call(const std::string& method, const nlohmann::json& args) override {
        // Runs before Record, so a call that throws here leaves no entry.
        ThrowIfScripted(("Activity." + method).c_str());
        _bridge->Record("currentActivity", method, args);
    }

private:
    LocalAndroidBridge* _bridge;
};

// Records the calls made on an object of a class the stand-in does not know.
class RecordedObject : public AndroidJavaObject {
public:
    RecordedObject(LocalAndroidBridge* bridge, std::string cls) : _bridge(bridge), _cls(std::move(cls)) {}
    void Call(const std::string& method, const nlohmann::json& args) override { _bridge->Record(_cls, method, args); }

private:
    LocalAndroidBridge* _bridge;
    std::string _cls;
};

// The native overlay, recorded as well.
class RecordedOverlay : public LocalNativeOverlay {
public:
    // Takes the message callback for the base class, which does the overlay's work; this class
    // adds the recording.
    RecordedOverlay(LocalAndroidBridge* bridge, std::function<void(const std::string&)> onMessage)
        : LocalNativeOverlay(std::move(onMessage)), _bridge(bridge) {}
    void Call(const std::string& method, const nlohmann::json& args) override {
        // Recorded first, so the entry stands before anything the overlay does in response.
        _bridge->Record(LocalAndroidBridge::NativeOverlayClass, method, args);
        LocalNativeOverlay::Call(method, args);
    }

private:
    LocalAndroidBridge* _bridge;
};
}  // namespace

void LocalAndroidBridge::Record(const std::string& target, const std::string& method, const nlohmann::json& args) {
    _calls.push_back({target, method, args});
    // Without arguments there is no intent to read, so the call is logged but no activity is
    // noted.
    if (target == "currentActivity" && method == "startActivity" && !args.empty()) {
        auto& intent = args[0];
        // An object such as {"action": "VIEW"} is noted as VIEW, and one without an action as an
        // empty string; anything else is noted as its JSON text, so a plain string keeps its
        // quotes.
        _activities.push_back(intent.is_object() ? intent.value("action", "") : intent.dump());
    }
}

std::shared_ptr<AndroidJavaObject> LocalAndroidBridge::CurrentActivity() {
    ThrowIfScripted("Bridge.CurrentActivity");
    Record("com.unity3d.player.UnityPlayer", "currentActivity", nlohmann::json::array());
    return std::make_shared<LocalActivity>(this);
}

void LocalAndroidBridge::CallStatic(const std::string& className, const std::string& method, const nlohmann::json& args) {
    ThrowIfScripted(("Bridge." + method).c_str());
    Record(className, method, args);
    if (className == FlashlightClass && method == "toggleFlashlight") {
        // Each call flips the state: off, on after the first, off after the second.
        _torchOn = !_torchOn;
    } else if (className == "android.widget.Toast" && method == "makeText") {
        // The text is the second argument, after the context, as in Android's makeText; a call
        // without a string there is recorded but adds no toast.
        if (args.size() > 1 && args[1].is_string()) _toasts.push_back(args[1].get<std::string>());
    }
}

std::shared_ptr<AndroidJavaObject> LocalAndroidBridge::NewObject(const std::string& className,
                                                                 std::function<void(const std::string&)> onMessage) {
    ThrowIfScripted("Bridge.NewObject");
    // "<init>" is the JVM's name for a constructor, which sets constructions apart from method
    // calls in the list.
    Record(className, "<init>", nlohmann::json::array());
    // onMessage is handed to the overlay only; a RecordedObject never calls back. Either way
    // _lastObject shares ownership, so the newest object lives on until the next NewObject
    // replaces it.
    if (className == NativeOverlayClass)
        _lastObject = std::make_shared<RecordedOverlay>(this, std::move(onMessage));
    else
        _lastObject = std::make_shared<RecordedObject>(this, className);
    return _lastObject;
}

}  // namespace sdk
