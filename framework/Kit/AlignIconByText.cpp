#include "framework/Kit/AlignIconByText.h"

namespace {
// Characters, not bytes: a UTF-8 continuation byte starts no character.
size_t CharacterCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void AlignIconByText::SetText(const std::string& text) {
    if (_tmp) _tmp->text = text;
    if (engine::Transform* icon = _icon.get()) {
        engine::Vector3 p = icon->localPosition();
        p.x = _offsetStart + _spaceOneText * static_cast<float>(CharacterCount(text));
        icon->set_localPosition(p);
    }
}
