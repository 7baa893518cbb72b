/*
 * Maps property names to functions that read and write them on a GameObject. The registry is built
 * with its standard entries on first use, and Register appends to it, so the standard ones are
 * tried first. Parse works on the name alone, without an object, while Find picks the binding that
 * fits a given target. Find probes by calling get with a null output, so each get must accept null
 * and answer whether the target has the property.
 */
#include "engine/anim/AnimationBindings.h"

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// The getter answers true for any object, so these bindings fit every target. The components
// string stays at PropertyBinding's default, which Parse searches for the letter after the dot.
PropertyBinding Vec3(const std::string& name, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
    PropertyBinding b;
    b.name = name;
    b.size = 3;
    b.get = [get](GameObject& go, float* out) {
        if (out) {
            Vector3 v = (go.transform()->*get)();
            out[0] = v.x;
            out[1] = v.y;
            out[2] = v.z;
        }
        return true;
    };
    b.set = [set](GameObject& go, const float* v) { (go.transform()->*set)(Vector3(v[0], v[1], v[2])); };
    return b;
}

struct Registry {
    std::map<std::string, std::vector<PropertyBinding>> byName;
    Registry() {
        Add(Vec3("localPosition", &Transform::localPosition, &Transform::set_localPosition));
        Add(Vec3("localEulerAngles", &Transform::localEulerAngles, &Transform::set_localEulerAngles));
        Add(Vec3("localScale", &Transform::localScale, &Transform::set_localScale));
        PropertyBinding active;
        active.name = "active";
        // Size 1 makes Parse give component 0 for plain "active", so a float curve can drive it.
        // With no component letters, a suffix such as "active.x" is turned down.
        active.size = 1;
        active.components = "";
        active.get = [](GameObject& go, float* out) {
            if (out) out[0] = go.activeSelf() ? 1.0f : 0.0f;
            return true;
        };
        // An interpolated value switches the object on only above one half: 0.6 is active, 0.5 is
        // not.
        active.set = [](GameObject& go, const float* v) { go.SetActive(v[0] > 0.5f); };
        Add(active);
        // UI graphics (images, texts) carry a colour.
        PropertyBinding uiColor;
        uiColor.name = "color";
        uiColor.size = 4;
        uiColor.components = "rgba";
        uiColor.get = [](GameObject& go, float* out) {
            Graphic* g = go.GetComponent<Graphic>();
            if (!g) return false;
            if (out) {
                Color c = g->color();
                out[0] = c.r;
                out[1] = c.g;
                out[2] = c.b;
                out[3] = c.a;
            }
            return true;
        };
        uiColor.set = [](GameObject& go, const float* v) {
            if (Graphic* g = go.GetComponent<Graphic>()) g->set_color(Color(v[0], v[1], v[2], v[3]));
        };
        // Registered before the sprite renderer's colour, so an object with both a Graphic and a
        // SpriteRenderer is animated on the Graphic.
        Add(uiColor);
        // Sprite renderers: tint and sprite.
        PropertyBinding srColor = uiColor;
        srColor.get = [](GameObject& go, float* out) {
            SpriteRenderer* r = go.GetComponent<SpriteRenderer>();
            if (!r) return false;
            if (out) {
                out[0] = r->color.r;
                out[1] = r->color.g;
                out[2] = r->color.b;
                out[3] = r->color.a;
            }
            return true;
        };
        srColor.set = [](GameObject& go, const float* v) {
            if (SpriteRenderer* r = go.GetComponent<SpriteRenderer>()) r->color = Color(v[0], v[1], v[2], v[3]);
        };
        Add(srColor);
        Add(SpriteBinding<SpriteRenderer>());
        Add(SpriteBinding<Image>());
    }
    // An object-valued "sprite" property of a component holding a shared Sprite.
    template <class T>
    static PropertyBinding SpriteBinding() {
        PropertyBinding b;
        b.name = "sprite";
        // Size 0 makes Parse answer component -1, which SetCurve refuses and SetObjectCurve
        // accepts.
        b.size = 0;
        b.components = "";
        b.get = [](GameObject& go, float*) { return go.GetComponent<T>() != nullptr; };
        b.setObject = [](GameObject& go, const std::any& v) {
            T* t = go.GetComponent<T>();
            // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
            // key must hold exactly a std::shared_ptr<Sprite>; other types leave the sprite
            // unchanged.
            if (auto* sp = std::any_cast<std::shared_ptr<Sprite>>(&v); t && sp) t->sprite = *sp;
        };
        return b;
    }
    // The name picks the list before push_back moves the binding out. Bindings that share a name
    // must agree in size and component letters, since Parse reads only the first of them.
    void Add(PropertyBinding b) { byName[b.name].push_back(std::move(b)); }
};

// A function-local static is built on the first call, so registering from another file's static
// initialiser works too.
Registry& Reg() {
    static Registry r;
    return r;
}
}  // namespace

void AnimationBindings::Register(PropertyBinding binding) { Reg().Add(std::move(binding)); }

// The result points into the registry's vector. A later Register under the same name may
// reallocate that vector and leave the pointer dangling, so look it up again rather than keep it.
const PropertyBinding* AnimationBindings::Find(const std::string& name, GameObject& target) {
    auto it = Reg().byName.find(name);
    if (it == Reg().byName.end()) return nullptr;
    for (const auto& b : it->second)
        if (b.get && b.get(target, nullptr)) return &b;
    return nullptr;
}

bool AnimationBindings::Parse(const std::string& path, std::string& property, int& component) {
    auto& reg = Reg().byName;
    // The whole path is tried first, so "localPosition" alone succeeds with component -1. The
    // outputs are written only on success.
    if (auto it = reg.find(path); it != reg.end()) {
        property = path;
        component = it->second.front().size == 1 ? 0 : -1;
        return true;
    }
    size_t dot = path.rfind('.');
    // Just one letter may follow the last dot. In "color.a" the dot is at 5 and the size is 7; 'a'
    // is at index 3 of "rgba", giving "color" and 3.
    if (dot == std::string::npos || dot + 2 != path.size()) return false;
    auto it = reg.find(path.substr(0, dot));
    if (it == reg.end()) return false;
    const PropertyBinding& b = it->second.front();
    size_t idx = b.components.find(path[dot + 1]);
    if (idx == std::string::npos || static_cast<int>(idx) >= b.size) return false;
    property = path.substr(0, dot);
    component = static_cast<int>(idx);
    return true;
}

}  // namespace engine
