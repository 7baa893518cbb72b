/*
 * Creates the coloured meshes and number pictures of the runner's world as child objects placed in
 * the parent's local space. Box goes through Mesh with a cube; NumberBadge goes through
 * BadgeSprite, which paints a new texture, and Picture, which scales it to the wanted height. No
 * badge is kept for reuse here, so every call paints its 192 by 192 pixels again.
 */
#include "games/voice/SoundChallenge/Shapes.h"

#include <string>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace MiniGames::SoundChallenge {

GameObject* Shapes::Mesh(Transform* parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh, Vector3 pos,
                         Vector3 scale, Color color, int order) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(pos);
    go->transform()->set_localScale(scale);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    go->AddComponent<MeshRenderer>([color, order](MeshRenderer& r) {
        // Each object gets a material of its own, so setting this colour doesn't touch another
        // mesh.
        r.material = Material::Create();
        r.material->set_color(color);
        r.sortingOrder = order;
    });
    return go;
}

GameObject* Shapes::Box(Transform* parent, const std::string& name, Vector3 pos, Vector3 size, Color color, int order) {
    return Mesh(parent, name, engine::Mesh::Cube(), pos, size, color, order);
}

GameObject* Shapes::Picture(Transform* parent, const std::string& name, const std::shared_ptr<Sprite>& sprite, Vector3 pos,
                            float height, Color tint) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(pos);
    // The sprite's height in world units: 192 pixels at 100 per unit are 1.92, so a height of 0.96
    // gives scale 0.5. Without a usable sprite 1 stands in.
    float pixels = sprite && sprite->rect.height > 0 ? sprite->rect.height / sprite->pixelsPerUnit : 1.0f;
    go->transform()->set_localScale(Vector3(height / pixels));
    go->AddComponent<SpriteRenderer>([&](SpriteRenderer& r) {
        r.sprite = sprite;
        r.color = tint;
    });
    return go;
}

std::shared_ptr<Sprite> Shapes::BadgeSprite(int number, Color disc, Color digit) {
    constexpr int kSize = 192;
    auto circle = SpriteFactory::Circle(kSize, Color::white());
    auto text = SpriteFactory::Text(std::to_string(number), 150, Color::white(), true);
    const Texture2D* c = circle->texture.get();
    const Texture2D* g = text->texture.get();
    auto out = Texture2D::Create(kSize, kSize);
    // Centres the digits: a glyph picture 90 wide starts at x = 51. One larger than the disc gets
    // a negative offset and is cropped at the edges.
    int gx = (kSize - g->width()) / 2, gy = (kSize - g->height()) / 2;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float a = c->GetPixel(x, y).a;
            bool inGlyph = x >= gx && y >= gy && x < gx + g->width() && y < gy + g->height();
            float t = inGlyph ? g->GetPixel(x - gx, y - gy).a : 0.0f;
            // The glyph's alpha blends from disc to digit colour, 0.5 being halfway, while the
            // circle's alpha alone shapes the badge.
            out->SetPixel(x, y, Color(disc.r + (digit.r - disc.r) * t, disc.g + (digit.g - disc.g) * t,
                                      disc.b + (digit.b - disc.b) * t, a));
        }
    out->Apply();
    return Sprite::Create(out);
}

GameObject* Shapes::NumberBadge(Transform* parent, const std::string& name, int number, Vector3 pos, float size,
                                Color disc, Color digit) {
    return Picture(parent, name, BadgeSprite(number, disc, digit), pos, size);
}

Color Shapes::NumberColor(int number) {
    static const char* const kColors[] = {"#FF4D6D", "#3A86FF", "#06D6A0", "#FFB703", "#8338EC",
                                          "#F72585", "#00A896", "#FB8500", "#4361EE"};
    int i = (number - 1) % 9;
    // C++ keeps the sign of a remainder: number 0 gives -1, which becomes 8, the last colour.
    // Number 10 gives 0 and repeats the first.
    if (i < 0) i += 9;
    return Color::FromHex(kColors[i]);
}

}  // namespace MiniGames::SoundChallenge
