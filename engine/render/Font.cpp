/*
 * Opens TrueType faces through SDL_ttf and turns strings into textures. Font::Get starts the
 * library on first use, finds the file and keeps one Font per family and size in a process-wide
 * map that owns it, so callers must not delete the pointer. RenderText and RenderColor share
 * Render, which looks in a per-font cache first and otherwise draws with SDL_ttf, converts the
 * surface and evicts the least recently used texts.
 */
#include "engine/render/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>

#include "engine/core/Debug.h"

namespace engine {

namespace {
bool EnsureTtf() {
    // The static initialiser runs once, so a failed start is remembered too and each later Get
    // returns null without retrying.
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Debug::LogErrorF("Font: SDL_ttf could not start: {}", TTF_GetError());
        return false;
    }();
    return ok;
}

std::map<std::pair<std::string, int>, std::unique_ptr<Font>>& Faces() {
    // Holding fonts by unique_ptr keeps their addresses fixed as the map grows, so pointers handed
    // out by Get stay valid.
    static std::map<std::pair<std::string, int>, std::unique_ptr<Font>> faces;
    return faces;
}

// Copies an SDL surface into a bottom-up RGBA texture; white=true keeps only the alpha.
std::shared_ptr<Texture2D> FromSurface(SDL_Surface* s, bool white) {
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA8888, 0);
    if (!conv) return nullptr;
    auto tex = Texture2D::Create(conv->w, conv->h);
    uint32_t* dst = tex->data();
    for (int y = 0; y < conv->h; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad them beyond width times four.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) +
                                                                static_cast<size_t>(y) * conv->pitch);
        // Flips the picture: in a surface 20 rows high, row 0 goes to row 19.
        uint32_t* out = dst + static_cast<size_t>(conv->h - 1 - y) * conv->w;
        // Alpha is the low byte in this format, so 0x12345680 becomes 0xFFFFFF80 when white is
        // set.
        for (int x = 0; x < conv->w; ++x) out[x] = white ? (0xFFFFFF00u | (row[x] & 0xFFu)) : row[x];
    }
    SDL_FreeSurface(conv);
    tex->Apply();
    return tex;
}
}  // namespace

std::string Font::FindFile(const std::string& family) {
    static const char* dirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto",
                                 "/usr/share/fonts/truetype", "/usr/share/fonts/TTF", "/usr/share/fonts"};
    for (const char* d : dirs) {
        std::filesystem::path p = std::filesystem::path(d) / (family + ".ttf");
        std::error_code ec;
        // The error_code overload makes an unreadable folder count as a miss instead of throwing.
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    return {};
}

Font* Font::Get(const std::string& family, int pixelSize) {
    if (!EnsureTtf()) return nullptr;
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_pair(family, pixelSize);
    auto& faces = Faces();
    if (auto it = faces.find(key); it != faces.end()) return it->second.get();
    std::string path = FindFile(family);
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        // The name check ends the recursion: when DejaVuSans itself cannot be opened, the code
        // falls to the error and null below.
        if (family != "DejaVuSans") {
            Debug::LogWarningF("Font: no font '{}' at {} px; using DejaVuSans", family, pixelSize);
            Font* fallback = Get("DejaVuSans", pixelSize);
            return fallback;
        }
        Debug::LogErrorF("Font: cannot open DejaVuSans: {}", TTF_GetError());
        return nullptr;
    }
    auto font = std::make_unique<Font>(f, family, pixelSize);
    Font* raw = font.get();
    faces.emplace(key, std::move(font));
    return raw;
}

Font::Font(TTF_Font* font, std::string family, int size) : _font(font), _family(std::move(family)), _size(size) {}

Font::~Font() {
    // The map is destroyed at process exit, possibly after SDL_ttf has shut down, when closing a
    // face is no longer allowed.
    if (_font && TTF_WasInit()) TTF_CloseFont(_font);
}

int Font::Ascent() const { return TTF_FontAscent(_font); }
int Font::Descent() const { return TTF_FontDescent(_font); }
int Font::LineHeight() const { return TTF_FontLineSkip(_font); }

int Font::MeasureWidth(const std::string& utf8) const {
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(_font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::shared_ptr<Texture2D> Font::RenderText(const std::string& utf8) { return Render(utf8, true); }
std::shared_ptr<Texture2D> Font::RenderColor(const std::string& utf8) { return Render(utf8, false); }

std::shared_ptr<Texture2D> Font::Render(const std::string& utf8, bool white) {
    // The prefix keeps the white and coloured versions of the same text as separate entries.
    std::string key = (white ? "w:" : "c:") + utf8;
    if (auto it = _cache.find(key); it != _cache.end()) {
        // Splicing moves the node to the front without invalidating iterators, so those stored in
        // _cache remain usable.
        _lru.splice(_lru.begin(), _lru, it->second);
        return it->second->second;
    }
    std::shared_ptr<Texture2D> tex;
    if (utf8.empty()) {
        tex = Texture2D::Create(1, std::max(1, LineHeight()));
    } else {
        SDL_Surface* s = TTF_RenderUTF8_Blended(_font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) {
            Debug::LogWarningF("Font: cannot render text: {}", TTF_GetError());
            tex = Texture2D::Create(1, std::max(1, LineHeight()));
        } else {
            tex = FromSurface(s, white);
            SDL_FreeSurface(s);
        }
    }
    // A failed conversion is not cached, so the next request tries again.
    if (!tex) return nullptr;
    tex->set_name("Text");
    _lru.emplace_front(key, tex);
    _cache[key] = _lru.begin();
    while (_lru.size() > kCacheLimit) {
        // The index entry goes first because its key is read from the node that pop_back destroys.
        // Callers still holding the evicted texture keep it alive through their shared_ptr.
        _cache.erase(_lru.back().first);
        _lru.pop_back();
    }
    return tex;
}

}  // namespace engine
