/*
 * Draws the haptic glow, the toast and the permission dialog through a callback registered with
 * the renderer, and turns taps on the dialog into answers. DeviceSystem calls Attach at the start
 * of a frame and HandleInput before updates, while the renderer calls Draw. Input and drawing each
 * build the dialog layout anew, from the screen size and the target size, so taps match the drawn
 * buttons when those sizes agree.
 */
#include "engine/device/DeviceOverlay.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/PermissionSystem.h"
#include "engine/input/InputState.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
constexpr const char* kFamily = "DejaVuSans";

Vector2 ScreenSize() { return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())); }

PermissionSystem* Permissions() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindSystem<PermissionSystem>() : nullptr;
}

float MeasureMessage(const std::string& s) {
    Font* f = Font::Get(kFamily, 48);
    // Without a font the width is estimated at 24 per byte, so "Hello" counts as 120.
    return f ? static_cast<float>(f->MeasureWidth(s)) : static_cast<float>(s.size()) * 24.0f;
}

// A line of text with its left edge (or centre) at x and its middle at y.
void DrawText(const std::string& text, int size, Vector2 at, bool centred, Color color) {
    // Sizes from 50 up use the bold face, which here means the button labels.
    Font* f = Font::Get(size >= 50 ? "DejaVuSans-Bold" : kFamily, size);
    if (!f || text.empty()) return;
    auto tex = f->RenderText(text);
    if (!tex) return;
    float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    float x = centred ? at.x - w * 0.5f : at.x;
    Graphics2D::DrawTexture(*tex, Rect(x, at.y - h * 0.5f, w, h), Rect(0, 0, 1, 1), color);
}
}  // namespace

DeviceOverlay::~DeviceOverlay() {
    // The registered callback captures this object, so it has to leave the renderer before the
    // object dies. An id of 0 means it was not registered.
    if (_overlay)
        if (RenderSystem* rs = RenderSystem::Find()) rs->RemoveOverlay(_overlay);
}

void DeviceOverlay::Attach() {
    if (_overlay) return;
    if (RenderSystem* rs = RenderSystem::Find()) _overlay = rs->AddOverlay(kOrder, [this] { Draw(); });
}

void DeviceOverlay::HandleInput() {
    PermissionSystem* ps = Permissions();
    if (!ps || !ps->prompt().isOpen()) {
        // Forgetting the press while no dialog is open keeps it from counting towards the next
        // one.
        _pressed = SystemDialogLayout::Hit::None;
        return;
    }
    SystemDialogLayout layout = SystemDialogLayout::For(ScreenSize());
    for (const Touch& t : Engine::Current().input().rawTouches()) {
        // Only finger 0 can answer; other touches are ignored.
        if (t.fingerId != 0) continue;
        auto hit = layout.HitTest(t.position);
        if (t.phase == TouchPhase::Began) _pressed = hit;
        if (t.phase == TouchPhase::Ended) {
            // A button answers when the finger goes down and up on it.
            if (hit != SystemDialogLayout::Hit::None && hit == _pressed) ps->Answer(hit == SystemDialogLayout::Hit::Allow);
            // Reset even when nothing was answered: going down on Allow and up on Deny leaves the
            // dialog open and needs a new press.
            _pressed = SystemDialogLayout::Hit::None;
        }
    }
}

std::vector<std::string> DeviceOverlay::Wrap(const std::string& text, float width, float (*measure)(const std::string&)) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    // Equality is allowed so that a text ending in a space yields one last empty word, for which
    // substr at size() is valid.
    while (at <= text.size()) {
        size_t sp = text.find(' ', at);
        std::string word = text.substr(at, sp == std::string::npos ? std::string::npos : sp - at);
        std::string candidate = line.empty() ? word : line + " " + word;
        // Lines fill greedily. At 24 per character and width 130, "ab cd ef" keeps "ab cd" (120)
        // and moves "ef" down, as all three need 192. A single word wider than the limit gets its
        // own line uncut.
        if (!line.empty() && measure(candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        if (sp == std::string::npos) break;
        at = sp + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void DeviceOverlay::Draw() {
    Engine* e = Engine::TryCurrent();
    if (!e) return;
    const Vector2 screen = Graphics2D::TargetSize();
    // Unscaled time keeps the pulse running when the time scale is 0.
    const double now = e->time().unscaledTime;
    DeviceSystem& dev = e->GetSystem<DeviceSystem>();

    // Haptic pulse: a soft glow along the screen's edges.
    float pulse = dev.haptics().PulseStrength(now);
    if (pulse > 0) {
        Color c(1.0f, 0.85f, 0.4f, 0.55f * pulse);
        // The band is 24 thick at full strength and 17 at half.
        float b = 10.0f + 14.0f * pulse;
        Graphics2D::DrawRect(Rect(0, 0, screen.x, b), c);
        Graphics2D::DrawRect(Rect(0, screen.y - b, screen.x, b), c);
        // The side bars start and stop one band short, so the translucent corners are not painted
        // twice.
        Graphics2D::DrawRect(Rect(0, b, b, screen.y - 2 * b), c);
        Graphics2D::DrawRect(Rect(screen.x - b, b, b, screen.y - 2 * b), c);
    }

    // Toast: a dark pill near the bottom, fading in and out.
    if (const ToastMessage* m = dev.toasts().current()) {
        float shown = dev.toasts().shownFor();
        // The nearer end of the toast's life sets the fade, over 0.2 seconds each way. For a 2
        // second toast, alpha is 0.5 at 0.1 s, 1 at 1 s and 0.25 at 1.95 s.
        float alpha = std::clamp(std::min(shown, m->duration - shown) / 0.2f, 0.0f, 1.0f);
        // The text is measured at size 48 but drawn at 40, so a measured 480 becomes 400 and the
        // pill 496 wide, if the screen allows.
        float textW = MeasureMessage(m->text) * (40.0f / 48.0f);
        float w = std::min(screen.x * 0.9f, textW + 96.0f), h = 104.0f;
        Rect pill(screen.x * 0.5f - w * 0.5f, screen.y * 0.12f, w, h);
        Graphics2D::DrawRect(pill, Color(0.16f, 0.16f, 0.18f, 0.92f * alpha));
        DrawText(m->text, 40, pill.center(), true, Color(1, 1, 1, alpha));
    }

    // Permission dialog of ask mode.
    PermissionSystem* ps = Permissions();
    if (ps && ps->prompt().isOpen()) {
        SystemDialogLayout l = SystemDialogLayout::For(screen);
        Graphics2D::DrawRect(Rect(0, 0, screen.x, screen.y), Color(0, 0, 0, 0.55f));
        Graphics2D::DrawRect(l.card, Color(0.98f, 0.98f, 0.99f, 1));
        auto lines = Wrap(ps->prompt().message(), l.message.width, &MeasureMessage);
        float lineH = 64.0f;
        // y grows upwards, so lines run down from yMax. Two lines in a height of 300 leave 172
        // spare, which puts the first line's middle 86 + 32 = 118 below the top. Text taller than
        // the area starts at its top.
        float y = l.message.yMax() - lineH * 0.5f - std::max(0.0f, (l.message.height - lineH * lines.size()) * 0.5f);
        for (const auto& line : lines) {
            DrawText(line, 48, Vector2(l.message.center().x, y), true, Color(0.12f, 0.12f, 0.14f, 1));
            y -= lineH;
        }
        const Color button(0.91f, 0.93f, 0.99f, 1), label(0.1f, 0.38f, 0.85f, 1);
        Graphics2D::DrawRect(l.allow, button);
        Graphics2D::DrawRect(l.deny, button);
        DrawText("Allow", 50, l.allow.center(), true, label);
        DrawText("Deny", 50, l.deny.center(), true, label);
    }
}

}  // namespace engine
