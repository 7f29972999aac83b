/*
 * Loads a font file with stb_truetype, measures text from it and rasterises glyphs on demand.
 * Metrics are kept in font units and scaled by size / unitsPerEm on each call, while bitmaps are
 * made at a few fixed bucket sizes, each with its own atlas and glyph map. BucketFor gives the
 * bucket number that Glyph and Atlas take. A font that failed to load still answers measuring
 * calls with fallback proportions.
 */
#include "Engine/UI/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <ios>

#include "Engine/Core/Log.h"

namespace Engine::UI {

namespace {

// Must stay ascending: BucketFor returns the first entry that is large enough.
constexpr int BUCKETS[] = {16, 24, 32, 48, 64, 96, 128};

// Used when the font file is missing, so text still takes room.
constexpr float FALLBACK_ASCENT = 0.8f, FALLBACK_DESCENT = -0.2f, FALLBACK_ADVANCE = 0.55f;

}  // namespace

struct Font::Bucket {
    std::unique_ptr<GlyphAtlas> atlas = std::make_unique<GlyphAtlas>();
    std::unordered_map<char32_t, GlyphImage> glyphs;
};

struct Font::Impl {
    // `info` keeps a pointer into these bytes, so they must stay in place for as long as it is
    // used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool valid = false;
    int ascent = 0, descent = 0, lineGap = 0;
    float unitsPerEm = 1.0f;  // 1 / scale for an em of one unit
    // Mutable so that the const measuring methods can fill these caches.
    mutable std::unordered_map<char32_t, int> glyphIndex;
    mutable std::unordered_map<char32_t, int> advance;
    std::unordered_map<int, Bucket> buckets;
    std::vector<unsigned char> scratch;
};

Font::Font() : _impl(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    static const std::shared_ptr<Font> font = FromFile(std::string(LB_FONT_DIR) + "/DejaVuSans.ttf");
    return font;
}

std::shared_ptr<Font> Font::FromFile(const std::string& path) {
    auto font = std::make_shared<Font>();
    Impl& impl = *font->_impl;
    // Opened at the end so that tellg gives the file size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (in) {
        const std::streamsize size = in.tellg();
        in.seekg(0);
        impl.data.resize(size > 0 ? static_cast<size_t>(size) : 0u);
        if (!in.read(reinterpret_cast<char*>(impl.data.data()), size)) impl.data.clear();
    }
    const int offset = impl.data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl.data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl.info, impl.data.data(), offset)) {
        Log::Error("[UI] Cannot load font: {}", path);
        impl.data.clear();
        // Failure yields a font whose IsValid() is false, not a null pointer.
        return font;
    }
    impl.valid = true;
    stbtt_GetFontVMetrics(&impl.info, &impl.ascent, &impl.descent, &impl.lineGap);
    impl.unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&impl.info, 1.0f);
    return font;
}

bool Font::IsValid() const { return _impl->valid; }

float Font::Ascent(float size) const {
    return _impl->valid ? _impl->ascent * size / _impl->unitsPerEm : FALLBACK_ASCENT * size;
}

float Font::Descent(float size) const {
    return _impl->valid ? _impl->descent * size / _impl->unitsPerEm : FALLBACK_DESCENT * size;
}

float Font::LineGap(float size) const { return _impl->valid ? _impl->lineGap * size / _impl->unitsPerEm : 0.0f; }

int Font::GlyphIndex(char32_t codepoint) const {
    auto it = _impl->glyphIndex.find(codepoint);
    if (it != _impl->glyphIndex.end()) return it->second;
    const int index = stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint));
    _impl->glyphIndex.emplace(codepoint, index);
    return index;
}

float Font::Advance(char32_t codepoint, float size) const {
    if (!_impl->valid) return FALLBACK_ADVANCE * size;
    auto it = _impl->advance.find(codepoint);
    if (it == _impl->advance.end()) {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&_impl->info, GlyphIndex(codepoint), &advance, &bearing);
        // Cached in font units, so one entry serves every size: an advance of 1024 with 2048 units
        // per em at size 32 gives 16.
        it = _impl->advance.emplace(codepoint, advance).first;
    }
    return it->second * size / _impl->unitsPerEm;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    if (!_impl->valid) return 0.0f;
    const int kern = stbtt_GetGlyphKernAdvance(&_impl->info, GlyphIndex(left), GlyphIndex(right));
    return kern * size / _impl->unitsPerEm;
}

// Rounds up, so 40 gives 48 and the bitmap has at least the pixels asked for; above 128 the
// largest bucket is the limit.
int Font::BucketFor(float pixelSize) {
    for (int b : BUCKETS)
        if (static_cast<float>(b) >= pixelSize) return b;
    return BUCKETS[std::size(BUCKETS) - 1];
}

Font::Bucket& Font::GetBucket(int bucket) { return _impl->buckets[bucket]; }

const GlyphAtlas& Font::Atlas(int bucket) { return *GetBucket(bucket).atlas; }

const GlyphImage& Font::Glyph(char32_t codepoint, int bucket) {
    Bucket& b = GetBucket(bucket);
    auto it = b.glyphs.find(codepoint);
    if (it != b.glyphs.end()) return it->second;
    GlyphImage image;
    if (_impl->valid) {
        const float scale = static_cast<float>(bucket) / _impl->unitsPerEm;
        const int index = GlyphIndex(codepoint);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&_impl->info, index, scale, scale, &x0, &y0, &x1, &y1);
        // Rows count downwards, so y0 -20 and y1 4 give a height of 24 and a stored bottom of -4,
        // below the baseline.
        const int w = x1 - x0, h = y1 - y0;
        int ax = 0, ay = 0;
        // Glyphs with an empty box, such as a space, take no atlas room.
        if (w > 0 && h > 0 && b.atlas->Allocate(w, h, ax, ay)) {
            _impl->scratch.assign(static_cast<size_t>(w) * h, 0);
            stbtt_MakeGlyphBitmap(&_impl->info, _impl->scratch.data(), w, h, w, scale, scale, index);
            b.atlas->Blit(ax, ay, w, h, _impl->scratch.data());
            // stb boxes are y down from the baseline.
            image = {x0, -y1, w, h, ax, ay, true};
        }
    }
    // The image is stored even when nothing was drawn, because the font is invalid, the box empty
    // or the atlas full, so the glyph is not tried again. The returned reference survives later
    // inserts, since unordered_map does not move its elements.
    return b.glyphs.emplace(codepoint, image).first->second;
}

}  // namespace Engine::UI
