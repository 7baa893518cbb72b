/*
 * Stores a material's named properties in one map per type and keeps the process-wide table of
 * shader routines. A material holds just the name of its shader; routine() looks that name up on
 * each call, so registering or removing a routine affects existing materials at once. The texture
 * scale and offset share one vector property, which their setters read, change in part and write
 * back.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

namespace {
// Built on first use, so a routine can be registered even from another file's static initialiser.
std::unordered_map<std::string, ShaderRoutine>& Shaders() {
    static std::unordered_map<std::string, ShaderRoutine> shaders;
    return shaders;
}
}  // namespace

Material::Material(std::string shaderName) : shader(std::move(shaderName)) { set_name("Material"); }

std::shared_ptr<Material> Material::Create(const std::string& shaderName) {
    return std::make_shared<Material>(shaderName);
}

// The property maps are copied, so later changes to either material do not reach the other, but
// the textures themselves stay shared.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(shader);
    m->set_name(name());
    m->_floats = _floats;
    m->_colors = _colors;
    m->_vectors = _vectors;
    m->_textures = _textures;
    return m;
}

// Looks among the floats alone: a colour or vector stored under the same name still gives the
// fallback. The other getters work likewise.
float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? fallback : it->second;
}

Vector4 Material::GetVector(const std::string& name, Vector4 fallback) const {
    auto it = _vectors.find(name);
    return it == _vectors.end() ? fallback : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

// Tests for the key and not its value, so a texture set to null still counts as present.
bool Material::HasProperty(const std::string& name) const {
    return _floats.count(name) || _colors.count(name) || _vectors.count(name) || _textures.count(name);
}

namespace {
const char* const kMainTexST = "_MainTex_ST";
const Vector4 kNoTiling(1, 1, 0, 0);
}  // namespace

Vector2 Material::mainTextureScale() const {
    Vector4 st = GetVector(kMainTexST, kNoTiling);
    return {st.x, st.y};
}

// Starts from the stored vector so that the offset survives; without one, the offset is zero.
void Material::set_mainTextureScale(Vector2 scale) {
    Vector4 st = GetVector(kMainTexST, kNoTiling);
    SetVector(kMainTexST, Vector4(scale.x, scale.y, st.z, st.w));
}

Vector2 Material::mainTextureOffset() const {
    Vector4 st = GetVector(kMainTexST, kNoTiling);
    return {st.z, st.w};
}

void Material::set_mainTextureOffset(Vector2 offset) {
    Vector4 st = GetVector(kMainTexST, kNoTiling);
    SetVector(kMainTexST, Vector4(st.x, st.y, offset.x, offset.y));
}

// Swaps the halves: a stored (2, 3, 0.5, 0) becomes offset (0.5, 0) and size (2, 3).
Rect Material::mainTextureTiles() const {
    Vector4 st = GetVector(kMainTexST, kNoTiling);
    return {st.z, st.w, st.x, st.y};
}

// An empty routine removes the entry, so whatever FindShader returns can be called.
void Material::RegisterShader(const std::string& name, ShaderRoutine routine) {
    if (routine)
        Shaders()[name] = std::move(routine);
    else
        Shaders().erase(name);
}

void Material::UnregisterShader(const std::string& name) { Shaders().erase(name); }

// The pointer leads into the table. It survives the adding of other shaders, but not the removal
// of this one, so it should not be kept.
const ShaderRoutine* Material::FindShader(const std::string& name) {
    if (Shaders().empty()) return nullptr;
    auto it = Shaders().find(name);
    return it == Shaders().end() ? nullptr : &it->second;
}

}  // namespace engine
