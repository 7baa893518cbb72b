#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

class Camera;
class Material;
class Renderer;
class Sprite;
class Texture;

// What a shader routine is given to draw one object in place of the built-in drawing.
struct ShaderContext {
    const Material& material;
    Renderer& renderer;
    const Camera& camera;
    Vector2 corners[4];   // screen pixels of the object's rectangle: bottom-left, top-left, top-right, bottom-right
    Rect screenRect;      // the rectangle around them
    Color color;          // the renderer's colour
    const Sprite* sprite; // the sprite being drawn, if any
    std::function<void()> drawDefault;
    // Draws the object as it would be drawn without the routine.
    void DrawDefault() const {
        if (drawDefault) drawDefault();
    }
};

// Draws an object with Graphics2D (screen pixels) during the render phase.
using ShaderRoutine = std::function<void(const ShaderContext&)>;

// How an object is drawn: a shader name and named float, colour, vector and
// texture properties. A shader name with a registered routine draws with that
// routine (a game's liquid bottle, an opening arc, a scrolling texture); other
// names draw the built-in way, using "_Color" and "_MainTex".
class Material : public Asset {
public:
    ENGINE_TYPE_NAME("Material")
    explicit Material(std::string shaderName = "Default");
    static std::shared_ptr<Material> Create(const std::string& shaderName = "Default");
    std::shared_ptr<Material> Clone() const;

    std::string shader;

    Color color() const { return GetColor("_Color", Color::white()); }
    void set_color(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    // The main texture's repeats (scale) and shift (offset), in tiles; kept in
    // "_MainTex_ST" as (scale x, scale y, offset x, offset y).
    Vector2 mainTextureScale() const;
    void set_mainTextureScale(Vector2 scale);
    Vector2 mainTextureOffset() const;
    void set_mainTextureOffset(Vector2 offset);
    // The tiles the main texture shows over an object: Rect(offset, scale).
    Rect mainTextureTiles() const;

    void SetFloat(const std::string& name, float v) { _floats[name] = v; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    void SetColor(const std::string& name, Color c) { _colors[name] = c; }
    Color GetColor(const std::string& name, Color fallback = Color::white()) const;
    void SetVector(const std::string& name, Vector4 v) { _vectors[name] = v; }
    Vector4 GetVector(const std::string& name, Vector4 fallback = Vector4(0)) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { _textures[name] = std::move(t); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    bool HasProperty(const std::string& name) const;

    // Shader routines by name, for every material (process-wide).
    static void RegisterShader(const std::string& name, ShaderRoutine routine);
    static void UnregisterShader(const std::string& name);
    static const ShaderRoutine* FindShader(const std::string& name);
    // This material's routine, null when it draws the built-in way.
    const ShaderRoutine* routine() const { return FindShader(shader); }

private:
    std::unordered_map<std::string, float> _floats;
    std::unordered_map<std::string, Color> _colors;
    std::unordered_map<std::string, Vector4> _vectors;
    std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
};

}  // namespace engine
