#pragma once
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture2D.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A TrueType face at one pixel size (SDL_ttf). Faces are opened once per process
// and live for the whole run. Rendered texts are white on transparent (tint them
// when drawing) and cached.
class Font {
public:
    // family: a file name without ".ttf" in the system font folders ("DejaVuSans",
    // "DejaVuSans-Bold", "NotoColorEmoji"). Unknown families fall back to DejaVuSans;
    // null only when no font can be opened at all.
    static Font* Get(const std::string& family, int pixelSize);
    // Path of a family's font file, empty when not installed.
    static std::string FindFile(const std::string& family);

    const std::string& family() const { return _family; }
    int pixelSize() const { return _size; }
    int Ascent() const;
    int Descent() const;      // negative: below the baseline
    int LineHeight() const;
    int MeasureWidth(const std::string& utf8) const;
    // Texture of a line of text (no line breaks); an empty text gives a 1-pixel-wide texture.
    std::shared_ptr<Texture2D> RenderText(const std::string& utf8);
    // Texture of the text as the face's own colours (colour emoji).
    std::shared_ptr<Texture2D> RenderColor(const std::string& utf8);
    TTF_Font* native() const { return _font; }

    Font(TTF_Font* font, std::string family, int size);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    std::shared_ptr<Texture2D> Render(const std::string& utf8, bool white);
    TTF_Font* _font;
    std::string _family;
    int _size;
    // Least recently used texts at the back; bounded.
    std::list<std::pair<std::string, std::shared_ptr<Texture2D>>> _lru;
    std::unordered_map<std::string, decltype(_lru)::iterator> _cache;
    static constexpr size_t kCacheLimit = 512;
};

}  // namespace engine
