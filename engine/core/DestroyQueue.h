#pragma once
#include "engine/core/Object.h"
#include <memory>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Component;
class Scene;

// Objects whose destruction was requested; destroyed at the end of the frame
// (or when their delay has passed), children with their parents.
class DestroyQueue {
public:
    void Request(Object* obj, double atTime);
    // Destroys what is due; repeats while OnDestroy requests more.
    void Flush(double now);
    // Destroys an object tree or a component at once.
    static void DestroyNow(Object* obj);
    static void DestroyGameObjectTree(GameObject* go);
    static void DestroyComponent(Component* c);
    // Tears down a scene's objects (scene unload).
    static void DestroySceneObjects(Scene* s);
    bool Empty() const { return _items.empty(); }

private:
    struct Item {
        Object* obj;
        double at;
        std::shared_ptr<ObjectLife> life;
    };
    std::vector<Item> _items;
};

}  // namespace engine
