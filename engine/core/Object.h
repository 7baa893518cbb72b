#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared liveness record of one object; handles (Ref) hold it and see the
// object turn null the moment it is destroyed.
struct ObjectLife {
    class Object* object = nullptr;
};

// Base of everything the engine owns by identity: game objects, components
// and data assets. Carries a name, a unique id and the liveness record.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    void set_name(std::string n) { _name = std::move(n); }
    uint64_t GetInstanceID() const { return _id; }
    bool IsAlive() const { return _life->object != nullptr; }
    const std::shared_ptr<ObjectLife>& life() const { return _life; }

    // Full dotted type name of the concrete class (overridden by ENGINE_TYPE_NAME).
    virtual const char* TypeName() const;

protected:
    // Marks the object dead for every handle; called by the owner before deletion.
    void KillLife() { _life->object = nullptr; }
    friend class GameObject;
    friend class Scene;
    friend class DestroyQueue;

private:
    std::string _name;
    uint64_t _id;
    std::shared_ptr<ObjectLife> _life;
};

// Declares the full dotted type name of a class ("MiniGames.Locker.PanelX").
#define ENGINE_TYPE_NAME(n)                                          \
    static constexpr const char* StaticTypeName() { return n; }      \
    const char* TypeName() const override { return StaticTypeName(); }

}  // namespace engine
