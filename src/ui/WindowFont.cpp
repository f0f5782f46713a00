// The window font: the system sans face (found through fontconfig) at 11 pixels, rendered
// anti-aliased by SDL2_ttf and blended onto our own bitmaps. The only toolkit file that touches SDL.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/Error.h"
#include "ui/Text.h"
#include "ui/Win1250.h"

namespace bp::ui {

namespace {

// An 11-pixel em gives the 8-pixel capitals of a classic desktop window font.
constexpr int kPixelSize = 11;
// Captions, list rows and status texts of one screen fit many times over.
constexpr std::size_t kCacheLimit = 512;

struct FontFile {
    std::string path;
    bool isBold = false;  // the face itself is bold, no synthetic emboldening needed
};

// Loading fontconfig's configuration reads every font cache of the system, so both faces are
// looked up in one loaded configuration.
struct FcConfigCloser {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using FcConfigHandle = std::unique_ptr<FcConfig, FcConfigCloser>;

FcConfigHandle LoadFontConfig() {
    FcConfigHandle config(FcInitLoadConfigAndFonts());
    if (!config)
        throw Error("Cannot load the fontconfig configuration");
    return config;
}

FontFile FindSansFont(FcConfig* config, bool bold) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // The window's labels are sized for a narrow 11-pixel face; a semi-condensed sans (where the system
    // has one) keeps the longer Polish captions inside them.
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_SEMICONDENSED);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FontFile found;
    if (match != nullptr) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
            found.path = reinterpret_cast<const char*>(file);
        }
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        found.isBold = weight >= FC_WEIGHT_DEMIBOLD;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    if (found.path.empty()) {
        throw Error(std::string("No sans-serif font found through fontconfig") + (bold ? " (bold)" : "") +
                    "; install a TrueType font such as fonts-dejavu-core");
    }
    return found;
}

struct TtfCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using TtfHandle = std::unique_ptr<TTF_Font, TtfCloser>;

TtfHandle OpenFace(FcConfig* config, bool bold) {
    const FontFile file = FindSansFont(config, bold);
    TtfHandle face(TTF_OpenFont(file.path.c_str(), kPixelSize));
    if (!face)
        throw Error("Cannot open the font " + file.path + ": " + TTF_GetError());
    if (bold && !file.isBold)
        TTF_SetFontStyle(face.get(), TTF_STYLE_BOLD);
    return face;
}

// Coverage of one rendered string, 0..255 per pixel; the colour is applied when blending, so one
// entry serves every colour the text is drawn in.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

class TtfWindowFont final : public Font {
  public:
    TtfWindowFont() {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            throw Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
        }
        const FcConfigHandle config = LoadFontConfig();
        regular_ = OpenFace(config.get(), false);
        bold_ = OpenFace(config.get(), true);
    }
    ~TtfWindowFont() override {
        regular_.reset();
        bold_.reset();
        TTF_Quit();
    }
    TtfWindowFont(const TtfWindowFont&) = delete;
    TtfWindowFont& operator=(const TtfWindowFont&) = delete;

    Size Measure(std::string_view cp1250, bool bold) override {
        if (cp1250.empty())
            return {0, LineHeight(bold)};
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(Face(bold), Cp1250ToUtf8(cp1250).c_str(), &w, &h) != 0) {
            throw Error(std::string("Cannot measure text: ") + TTF_GetError());
        }
        // Every text box is one line high, whatever the glyphs' own extents, so texts of one font line
        // up the same way.
        return {w, LineHeight(bold)};
    }

    int LineHeight(bool bold) override { return TTF_FontHeight(Face(bold)); }

    void Draw(Bitmap& target, int x, int y, std::string_view cp1250, Color c, bool bold,
              const Rect& clip) override {
        if (cp1250.empty())
            return;
        const Rect box = clip.Intersect(target.Bounds());
        if (box.Empty())
            return;
        const Mask& mask = Rendered(cp1250, bold);
        const Rect visible = Rect{x, y, mask.width, mask.height}.Intersect(box);
        for (int ty = visible.top; ty < visible.Bottom(); ++ty) {
            const std::uint8_t* a = &mask.alpha[static_cast<std::size_t>(ty - y) * mask.width];
            std::uint8_t* out = target.Row(ty);
            for (int tx = visible.left; tx < visible.Right(); ++tx) {
                const unsigned coverage = a[tx - x];
                if (coverage == 0)
                    continue;
                std::uint8_t* p = out + tx * 3;
                p[0] = Blend(p[0], c.r, coverage);
                p[1] = Blend(p[1], c.g, coverage);
                p[2] = Blend(p[2], c.b, coverage);
            }
        }
    }

  private:
    static std::uint8_t Blend(std::uint8_t under, std::uint8_t over, unsigned coverage) {
        return static_cast<std::uint8_t>((over * coverage + under * (255 - coverage) + 127) / 255);
    }

    TTF_Font* Face(bool bold) const { return bold ? bold_.get() : regular_.get(); }

    const Mask& Rendered(std::string_view cp1250, bool bold) {
        std::string key(cp1250);
        key += bold ? '\1' : '\0';
        if (const auto it = index_.find(key); it != index_.end()) {
            lru_.splice(lru_.begin(), lru_, it->second);
            return it->second->second;
        }
        Mask mask = Render(cp1250, bold);
        if (lru_.size() >= kCacheLimit) {
            index_.erase(lru_.back().first);
            lru_.pop_back();
        }
        lru_.emplace_front(key, std::move(mask));
        index_.emplace(std::move(key), lru_.begin());
        return lru_.front().second;
    }

    Mask Render(std::string_view cp1250, bool bold) {
        const SDL_Color white{255, 255, 255, 255};
        const std::string utf8 = Cp1250ToUtf8(cp1250);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(Face(bold), utf8.c_str(), white);
        if (surface == nullptr) {
            // SDL_ttf refuses text of zero width; that simply draws nothing.
            int w = 0;
            if (TTF_SizeUTF8(Face(bold), utf8.c_str(), &w, nullptr) == 0 && w == 0)
                return {};
            throw Error(std::string("Cannot render text: ") + TTF_GetError());
        }
        Mask mask;
        mask.width = surface->w;
        mask.height = surface->h;
        mask.alpha.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
        SDL_LockSurface(surface);
        const SDL_PixelFormat* format = surface->format;
        for (int row = 0; row < surface->h; ++row) {
            const auto* pixels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                                 row * surface->pitch);
            for (int col = 0; col < surface->w; ++col) {
                mask.alpha[static_cast<std::size_t>(row * surface->w + col)] =
                    static_cast<std::uint8_t>((pixels[col] & format->Amask) >> format->Ashift);
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
        return mask;
    }

    TtfHandle regular_;
    TtfHandle bold_;
    using Entry = std::pair<std::string, Mask>;
    std::list<Entry> lru_;
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace

Font& Font::Window() {
    // Created on first use; a failed attempt throws and the next call tries again.
    static std::unique_ptr<Font> font;
    if (!font)
        font = std::make_unique<TtfWindowFont>();
    return *font;
}

}  // namespace bp::ui
