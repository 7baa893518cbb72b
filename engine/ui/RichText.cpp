/*
 * Splits label markup into styled runs in one pass from left to right. Plain characters gather in
 * a pending buffer; an accepted tag flushes them under the current style before changing it, and a
 * stack brings the earlier style back on closing. Strip reuses the parser, so both agree on what
 * counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine {

namespace {

enum class Tag { Color, Bold, Size };

struct Open {
    Tag tag;
    TextRun style;  // the style before the tag opened
};

std::optional<Color> ParseHexColor(const std::string& v) {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v[0] != '#') return std::nullopt;
    // Checks every digit first, so FromHex receives only well-formed values.
    for (size_t i = 1; i < v.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return std::nullopt;
    return Color::FromHex(v);
}

std::optional<int> ParseSize(const std::string& v) {
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole value must be a number from 1 to 1000: 12px stops before the end and is refused,
    // as is a number too large for int.
    if (ec != std::errc() || p != v.data() + v.size() || n <= 0 || n > 1000) return std::nullopt;
    return n;
}

}  // namespace

std::vector<TextRun> RichText::Parse(const std::string& text, const TextRun& base) {
    std::vector<TextRun> runs;
    TextRun style = base;
    style.text.clear();
    std::vector<Open> stack;
    std::string pending;

    auto flush = [&] {
        if (pending.empty()) return;
        // Joins text whose style did not really change, such as the two sides of an empty bold
        // pair.
        if (!runs.empty() && runs.back().SameStyle(style)) {
            runs.back().text += pending;
        } else {
            TextRun r = style;
            r.text = pending;
            runs.push_back(r);
        }
        pending.clear();
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        size_t close = text.find('>', i + 1);
        // Without a closing bracket no further tag can be complete, so the rest is plain text.
        if (close == std::string::npos) {
            pending += text.substr(i);
            break;
        }
        std::string body = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (!body.empty() && body[0] == '/') {
            std::string name = body.substr(1);
            std::optional<Tag> t;
            if (name == "color") t = Tag::Color;
            if (name == "b") t = Tag::Bold;
            if (name == "size") t = Tag::Size;
            if (t && !stack.empty() && stack.back().tag == *t) {
                // The pending text still belongs to the style being closed, so it must be flushed
                // before the restore.
                flush();
                style = stack.back().style;
                stack.pop_back();
                handled = true;
            }
        } else if (body == "b") {
            flush();
            stack.push_back({Tag::Bold, style});
            style.bold = true;
            handled = true;
        } else if (body.rfind("color=", 0) == 0) {
            if (auto c = ParseHexColor(body.substr(6))) {
                flush();
                stack.push_back({Tag::Color, style});
                style.color = *c;
                handled = true;
            }
        } else if (body.rfind("size=", 0) == 0) {
            if (auto n = ParseSize(body.substr(5))) {
                flush();
                stack.push_back({Tag::Size, style});
                style.size = *n;
                handled = true;
            }
        }
        if (handled) {
            i = close + 1;
        } else {
            // Only the bracket becomes text and scanning resumes right behind it, so a valid tag
            // that starts inside the refused body is still recognised.
            pending += '<';
            ++i;
        }
    }
    flush();
    return runs;
}

std::string RichText::Strip(const std::string& text) {
    std::string out;
    for (auto& r : Parse(text, TextRun{})) out += r.text;
    return out;
}

}  // namespace engine
