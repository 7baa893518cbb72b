/*
 * Shows a toast by opening the panel, popping the text in and scheduling its own hide. A new
 * message during an old one restarts both the animation and the wait.
 */
#include "hub/Panels/PanelMessage.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void PanelMessage::ShowMessage(const std::string& msg, engine::Color color) {
    Show();
    if (!_messageText) return;
    _messageText->text = msg;
    _messageText->set_color(color);
    _messageText->gameObject()->SetActive(true);
    // The show animation: a pop-in, then the hide when it ends (a pending one is replaced).
    auto* t = _messageText->transform();
    // A scale tween left from the previous message would fight the reset to 0.6 below.
    engine::Tweens::Kill(t);
    t->set_localScale(engine::Vector3(0.6f));
    engine::Tweens::Scale(t, engine::Vector3(1.0f), 0.2f)->SetEase(engine::Ease::OutBack)->SetUpdate(true);
    // With 1.5 seconds to show, a second message one second after the first closes at 2.5 seconds,
    // not 1.5.
    if (_pending) _pending->Kill();
    _pending = engine::Tweens::DelayedCall(_showSeconds, [this] { OnHide(); });
    _pending->SetLink(this);
}

void PanelMessage::OnHide() {
    if (_messageText) _messageText->gameObject()->SetActive(false);
    Hide();
}
