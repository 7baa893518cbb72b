/*
 * Builds a whole course from simple shapes under one root: ground tiles first, then walls, finish
 * and scenery. The course runs along z, x goes across it with 0 in the middle, and the ground
 * surface lies at y 0. Walls and finish each get a root at their own z, so their parts are placed
 * relative to their front face. What the runner can meet is marked by the tags from Player:
 * obstacle on the doors, checkpoint and win point on invisible trigger zones.
 */
#include "games/voice/SoundChallenge/CourseBuilder.h"

#include <string>

#include "engine/core/Core.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteFactory.h"
#include "games/voice/SoundChallenge/Player.h"
#include "games/voice/SoundChallenge/Shapes.h"
#include "games/voice/SoundChallenge/Wall.h"

using namespace engine;

namespace MiniGames::SoundChallenge {

namespace {
constexpr int kGroundOrder = -1;  // the ground is drawn before everything that stands on it

// A tagged trigger box with nothing to see; pos is its centre, so a zone 2 high is placed at y 1
// to stand on the ground.
GameObject* Zone(Transform* parent, const char* name, const char* tag, Vector3 pos, Vector3 size) {
    auto* go = GameObject::Create(name, parent);
    go->set_tag(tag);
    go->transform()->set_localPosition(pos);
    go->AddComponent<BoxCollider>([size](BoxCollider& b) {
        b.set_size(size);
        b.set_isTrigger(true);
    });
    return go;
}

// The face of the wall is at local z 0 and its thickness extends away from the runner, which is
// why the solid parts are centred at t * 0.5. The checkpoint covers -depth to 0, right up to the
// face.
void BuildWall(Transform* parent, const WallData& data, float depth, int index) {
    const float w = CourseBuilder::TrackWidth, t = CourseBuilder::WallThickness, h = CourseBuilder::WallHeight;
    Color color = Shapes::NumberColor(data.number);
    auto* root = GameObject::Create("Wall" + std::to_string(index + 1), parent);
    root->transform()->set_localPosition(Vector3(0, 0, data.z));
    // Posts and lintel stay; the door between them folds into the ground when it opens.
    Color frame = Color::FromHex("#2B2D42");
    // The centre lies 0.25 outside the track edge and the post is 0.5 wide, so its inner side
    // meets the edge and the door keeps the full width w.
    Shapes::Box(root->transform(), "PostLeft", Vector3(-w * 0.5f - 0.25f, h * 0.5f + 0.2f, t * 0.5f),
                Vector3(0.5f, h + 0.4f, t + 0.2f), frame);
    Shapes::Box(root->transform(), "PostRight", Vector3(w * 0.5f + 0.25f, h * 0.5f + 0.2f, t * 0.5f),
                Vector3(0.5f, h + 0.4f, t + 0.2f), frame);
    // Spans h + 0.1 to h + 0.6, which leaves a gap of 0.1 above the door; the extra 1.0 of width
    // covers both posts.
    Shapes::Box(root->transform(), "Lintel", Vector3(0, h + 0.35f, t * 0.5f), Vector3(w + 1.0f, 0.5f, t + 0.2f), frame);

    // The hinge sits at ground level on the face. Block, band and number hang from it, so they
    // turn together around the foot of the door.
    auto* hinge = GameObject::Create("Door", root->transform());
    auto* door = Shapes::Box(hinge->transform(), "Block", Vector3(0, h * 0.5f, t * 0.5f), Vector3(w, h, t), color);
    // The block carries the obstacle tag; posts, lintel and band are not given it here.
    door->set_tag(Player::TagObstacle);
    door->AddComponent<MeshCollider>();
    // Reaches 0.03 in front of the face, so it is not hidden in the block; the number at -0.05
    // stands in front of both.
    Shapes::Box(hinge->transform(), "Band", Vector3(0, 0.25f, -0.01f), Vector3(w, 0.5f, 0.04f), Color(color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1.0f));
    Shapes::NumberBadge(hinge->transform(), "Number", data.number, Vector3(0, h * 0.55f, -0.05f), 2.1f,
                        Color::white(), color);

    root->AddComponent<Wall>([&](Wall& wall) {
        wall.number = data.number;
        // Wall gets the hinge and not the block, so that moving the door takes its band and number
        // along.
        wall._door.Reset(hinge->transform());
    });
    // The zone before the face where the runner's number freezes.
    Zone(root->transform(), "Checkpoint", Player::TagCheckpoint, Vector3(0, 1.0f, -depth * 0.5f), Vector3(w, 2.0f, depth));
}

// Ten columns of w * 0.1 fill the track from edge to edge, and two rows of 0.5 cover z 0 to 1.
void BuildFinish(Transform* parent, float z) {
    const float w = CourseBuilder::TrackWidth;
    auto* root = GameObject::Create("Finish", parent);
    root->transform()->set_localPosition(Vector3(0, 0, z));
    // A chequered line across the track.
    for (int i = 0; i < 10; ++i)
        for (int row = 0; row < 2; ++row)
            Shapes::Box(root->transform(), "Chequer", Vector3(-w * 0.5f + w * 0.05f + w * 0.1f * i, 0.01f, 0.25f + 0.5f * row),
                        Vector3(w * 0.1f, 0.02f, 0.5f), (i + row) % 2 ? Color::FromHex("#1D1D2C") : Color::white());
    Color gold = Color::FromHex("#FFB703");
    Shapes::Box(root->transform(), "PostLeft", Vector3(-w * 0.5f - 0.4f, 2.2f, 0.5f), Vector3(0.4f, 4.4f, 0.4f), gold);
    Shapes::Box(root->transform(), "PostRight", Vector3(w * 0.5f + 0.4f, 2.2f, 0.5f), Vector3(0.4f, 4.4f, 0.4f), gold);
    Shapes::Box(root->transform(), "Banner", Vector3(0, 4.2f, 0.5f), Vector3(w + 1.2f, 1.0f, 0.3f), Color::FromHex("#06D6A0"));
    // The front of the banner is at 0.5 - 0.15 = 0.35, so the label at 0.32 lies just before it.
    Shapes::Picture(root->transform(), "Label", SpriteFactory::Text("FINISH", 96, Color::white(), true),
                    Vector3(0, 4.2f, 0.32f), 0.75f);
    // Covers z 0.5 to 1.5, so the win comes half a unit past the start of the chequered line.
    Zone(root->transform(), "WinPoint", Player::TagWinPoint, Vector3(0, 1.0f, 1.0f), Vector3(w, 2.0f, 1.0f));
}

// Low trees and stones beside the track, in a fixed pattern.
void BuildScenery(Transform* parent, float length) {
    auto* root = GameObject::Create("Scenery", parent);
    const Color leaves[] = {Color::FromHex("#06D6A0"), Color::FromHex("#2EC4B6"), Color::FromHex("#80ED99")};
    int k = 0;
    for (float z = -4; z < length; z += 6.0f, ++k)
        for (int side = -1; side <= 1; side += 2) {
            // The distance from the track edge cycles through 2.2, 2.8 and 3.4, which breaks up
            // the row.
            float x = side * (CourseBuilder::TrackWidth * 0.5f + 2.2f + (k % 3) * 0.6f);
            // The right side is shifted by 3, half the step of 6, so the two sides alternate.
            float zz = z + (side > 0 ? 3.0f : 0.0f);
            // One place in four is a stone: k = 3, 7 and so on at the left, k = 2, 6 and so on at
            // the right.
            if ((k + (side > 0 ? 1 : 0)) % 4 == 3) {
                Shapes::Mesh(root->transform(), "Stone", Mesh::Sphere(8, 6), Vector3(x, 0.3f, zz), Vector3(1.2f, 0.7f, 1.0f),
                             Color::FromHex("#ADB5BD"));
                continue;
            }
            Shapes::Mesh(root->transform(), "Trunk", Mesh::Cylinder(6), Vector3(x, 0.5f, zz), Vector3(0.3f, 0.5f, 0.3f),
                         Color::FromHex("#8D5524"));
            Shapes::Mesh(root->transform(), "Crown", Mesh::Sphere(8, 6), Vector3(x, 1.6f, zz), Vector3(1.6f),
                         leaves[k % 3]);
        }
}
}  // namespace

void CourseBuilder::Build(GameObject& root, const CourseData& course) {
    Transform* t = root.transform();
    // The ground runs on past the finish, so the track does not end at the line.
    float length = course.finishZ + 20.0f;
    // The grass, the track and its kerbs, in tiles: small faces sort well from
    // near to far and the stripes show the speed.
    constexpr float kTile = 4.0f;
    int tile = 0;
    // Starts 12 units, or three tiles, behind the origin. A finish at 100 gives a length of 120
    // and 33 tiles.
    for (float z = -12.0f; z < length; z += kTile, ++tile) {
        float mid = z + kTile * 0.5f;
        // Grass on both sides, not under the track: faces that overlap would fight in the depth sort.
        for (int side = -1; side <= 1; side += 2)
            Shapes::Box(t, "Grass", Vector3(side * (TrackWidth * 0.5f + 0.3f + 10.0f), -0.1f, mid),
                        Vector3(20.0f, 0.2f, kTile), tile % 2 ? Color::FromHex("#95D5B2") : Color::FromHex("#8AD1A8"),
                        kGroundOrder);
        // The top of the track is at y 0, level with the grass. The kerb fills the 0.3 between the
        // two, so the three meet without overlapping from above.
        Shapes::Box(t, "Track", Vector3(0, -0.05f, mid), Vector3(TrackWidth, 0.1f, kTile),
                    tile % 2 ? Color::FromHex("#FFD6A5") : Color::FromHex("#FFCB8E"), kGroundOrder);
        // The side is added to the tile number, so left and right kerbs show opposite colours on
        // the same tile.
        for (int side = -1; side <= 1; side += 2)
            Shapes::Box(t, "Kerb", Vector3(side * (TrackWidth * 0.5f + 0.15f), 0.05f, mid), Vector3(0.3f, 0.2f, kTile),
                        (tile + (side > 0 ? 1 : 0)) % 2 ? Color::white() : Color::FromHex("#FF4D6D"), kGroundOrder);
    }
    for (size_t i = 0; i < course.walls.size(); ++i) BuildWall(t, course.walls[i], course.checkpointDepth, static_cast<int>(i));
    BuildFinish(t, course.finishZ);
    // Scenery stops 10 units before the ground does, so it stays on the grass.
    BuildScenery(t, length - 10.0f);
}

}  // namespace MiniGames::SoundChallenge
