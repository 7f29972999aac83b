#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/UI/GlyphAtlas.h"

namespace Engine::UI {

// A glyph rasterised into an atlas at one pixel size.
struct GlyphImage {
    // Box in atlas pixels relative to the pen on the baseline, y up.
    int left = 0, bottom = 0, width = 0, height = 0;
    // Cell in the atlas (row 0 at the top).
    int atlasX = 0, atlasY = 0;
    bool visible = false;
};

// A TrueType font. Sizes are em sizes in the caller's units; metrics scale linearly, so layout does
// not depend on the pixel size used to draw. Glyphs are rasterised on first use into one atlas per
// pixel-size bucket.
class Font {
public:
    // DejaVu Sans from the system font folder, loaded once.
    static std::shared_ptr<Font> Default();
    // Logs an error and returns a font that lays out with plain metrics and draws nothing when the
    // file cannot be read.
    static std::shared_ptr<Font> FromFile(const std::string& path);

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool IsValid() const;
    float Ascent(float size) const;   // above the baseline, positive
    float Descent(float size) const;  // below the baseline, negative
    float LineGap(float size) const;
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;

    // The smallest pixel-size bucket at least `pixelSize` (the largest bucket beyond it).
    static int BucketFor(float pixelSize);
    const GlyphImage& Glyph(char32_t codepoint, int bucket);
    const GlyphAtlas& Atlas(int bucket);

private:
    struct Impl;
    struct Bucket;
    Bucket& GetBucket(int bucket);
    int GlyphIndex(char32_t codepoint) const;

    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine::UI
