/*
 * Finds the installed fonts with fontconfig, chooses one for each character and draws glyphs with
 * FreeType. `Find` settles a character's font and index once and remembers it; `Rasterize` loads
 * that outline again, shapes it for the look, sizes the bitmap, then fills and strokes it. They
 * share one `Library`, built on first use. A face has a single glyph slot, so each load replaces
 * the outline before it. The shared state has no lock, so calls must not overlap.
 */
#include "platform/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/data/utf8.h"
#include "platform/text/kerning_table.h"

namespace platform::fonts {
namespace {

// Sideways shift for each unit of height: a point 10 pixels above the baseline moves 2 pixels to
// the right.
constexpr float kItalicSlant = 0.2f;

struct Choice {
  const char* pattern;
  const char* package;
  // Added to every stem, so that the fonts look equally chunky side by side.
  float growth;
  // Asked first for Cyrillic: Comfortaa draws some of those letters as Latin ones (its д as g, its т as m).
  bool isForCyrillic = false;
};

constexpr Choice kChoices[] = {
    {"Comfortaa:style=Bold", "fonts-comfortaa", 0.02f},
    {"MotoyaLMaru", "fonts-motoya-l-maruberi", 0.035f},
    {"NanumSquareRound:style=Bold", "fonts-nanum", 0.025f, true},
    {"NanumGothic:style=Bold", "fonts-nanum", 0.02f},
};

struct Font {
  std::string file;
  float growth = 0;
  bool isForCyrillic = false;
  FT_Face face = nullptr;
  KerningTable kerning;
};

// Empty when the font is not installed.
std::string Locate(FcConfig* config, const char* name) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
  // `FcFontList` returns real matches only; `FcFontMatch` would offer the nearest substitute, and
  // a missing font would go unnoticed.
  FcFontSet* found = FcFontList(config, pattern, wanted);
  FcChar8* file = nullptr;
  if (found && found->nfont > 0) FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
  // The string belongs to the font set, so it is copied before that is destroyed.
  std::string path = file ? reinterpret_cast<const char*>(file) : "";
  if (found) FcFontSetDestroy(found);
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return path;
}

std::vector<Font> LocateFonts() {
  std::vector<Font> fonts;
  FcConfig* config = FcInitLoadConfigAndFonts();
  for (const Choice& choice : kChoices) {
    Font font;
    font.file = Locate(config, choice.pattern);
    font.growth = choice.growth;
    font.isForCyrillic = choice.isForCyrillic;
    // A missing font takes no place in the list, so `Glyph::font` counts the fonts found, not the
    // entries of `kChoices`.
    if (font.file.empty()) {
      log::Warning(std::string("a font is missing: install ") + choice.package);
    } else {
      fonts.push_back(std::move(font));
    }
  }
  FcConfigDestroy(config);
  if (fonts.empty()) throw StartupError(std::string("no font was found: install ") + kChoices[0].package);
  return fonts;
}

KerningTable ReadKerning(FT_Face face) {
  FT_ULong size = 0;
  // Without a buffer the call reports just the length. A font with no GPOS table gets an empty
  // `KerningTable`, which adjusts nothing.
  if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &size)) return {};
  std::vector<std::uint8_t> table(size);
  FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &size);
  return KerningTable(std::move(table));
}

// `fonts` is filled before the constructor's body runs, so a lack of fonts throws before FreeType
// has started. The list does not grow afterwards, which keeps the references from `Open` valid.
struct Library {
  Library() {
    if (FT_Init_FreeType(&freeType) || FT_Stroker_New(freeType, &stroker)) throw StartupError("FreeType did not start");
  }
  ~Library() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(freeType);
  }

  Font& Open(std::size_t index) {
    Font& font = fonts[index];
    if (font.face) return font;
    if (FT_New_Face(freeType, font.file.c_str(), 0, &font.face)) {
      throw StartupError("cannot read " + font.file + ": install the font again");
    }
    font.kerning = ReadKerning(font.face);
    return font;
  }

  std::vector<Font> fonts = LocateFonts();
  FT_Library freeType = nullptr;
  FT_Stroker stroker = nullptr;
  std::unordered_map<char32_t, Glyph> glyphs;
  GlyphBitmap bitmap;
};

Library& library() {
  static Library instance;
  return instance;
}

bool IsBlank(char32_t character) {
  return character == U' ' || character == 0xA0 || character == 0x3000 || (character >= 0x2000 && character <= 0x200B);
}

// Leaves the glyph's outline in the face's slot, in font units.
Glyph Load(std::size_t fontIndex, unsigned index) {
  const Font& font = library().Open(fontIndex);
  if (FT_Load_Glyph(font.face, index, FT_LOAD_NO_SCALE)) return {};
  // An advance of 600 in a font of 1000 units to the em is 0.6; a growth of 0.02 makes it 0.62,
  // since the thickened shape is wider.
  const float advance = static_cast<float>(font.face->glyph->advance.x) / font.face->units_per_EM;
  return {static_cast<std::uint16_t>(fontIndex), static_cast<std::uint16_t>(index), advance + font.growth};
}

bool IsCyrillic(char32_t character) {
  return (character >= 0x400 && character <= 0x52F) || (character >= 0x1C80 && character <= 0x1C8F) ||
         (character >= 0x2DE0 && character <= 0x2DFF) || (character >= 0xA640 && character <= 0xA69F);
}

// Empty when the font has no shape for it.
std::optional<Glyph> Try(std::size_t font, char32_t character) {
  FT_Face face = library().Open(font).face;
  const unsigned index = FT_Get_Char_Index(face, character);
  if (index == 0) return {};
  // Some fonts list rare syllables but leave them empty.
  const Glyph glyph = Load(font, index);
  // Relies on `Load` having just filled this face's slot. Blanks may be without points; any other
  // empty shape passes the character on to the next font.
  if (glyph.isMissing() || (face->glyph->outline.n_points == 0 && !IsBlank(character))) return {};
  return glyph;
}

// When no font has the character, the answer is glyph 0 of the first one, whose `isMissing` is
// true.
Glyph Search(char32_t character) {
  const std::vector<Font>& fonts = library().fonts;
  if (IsCyrillic(character)) {
    for (std::size_t font = 0; font < fonts.size(); ++font) {
      if (!fonts[font].isForCyrillic) continue;
      if (const auto glyph = Try(font, character)) return *glyph;
    }
  }
  for (std::size_t font = 0; font < fonts.size(); ++font) {
    if (const auto glyph = Try(font, character)) return *glyph;
  }
  return Load(0, 0);
}

// FreeType's 26.6 format: 1.5 pixels become 96. `ToFixed` makes the 16.16 format, where 0.5 is
// 32768.
FT_Pos ToSubpixels(float pixels) { return std::lround(pixels * 64); }
FT_Fixed ToFixed(float value) { return std::lround(value * 0x10000); }

void ApplyLook(FT_Outline& outline, const Font& font, const GlyphLook& look) {
  // Goes from font units straight to 64ths of a pixel: at size 40 and 1000 units to the em the
  // scale is 2.56, so 700 units become 1792, or 28 pixels.
  const float scale = look.size * 64 / font.face->units_per_EM;
  const FT_Matrix matrix{ToFixed(scale), look.isItalic ? ToFixed(scale * kItalicSlant) : 0, 0, ToFixed(scale)};
  FT_Outline_Transform(&outline, &matrix);

  // Emboldening grows up and to the right only.
  const float growth = (font.growth + (look.isBold ? kBoldGrowth : 0)) * look.size;
  FT_Outline_Embolden(&outline, ToSubpixels(growth));
  // Lowering by half the growth keeps the shape centred on its former height. The sideways growth
  // stays, as the advance allows for it.
  FT_Outline_Translate(&outline, ToSubpixels(look.shift), ToSubpixels(-growth / 2));
}

void SizeBitmap(const FT_Outline& outline, float margin, GlyphBitmap& bitmap) {
  FT_BBox box;
  // This box spans the control points, so it may exceed the curve but never cuts it. Edges round
  // outwards: an `xMin` of 90 is 1.41 pixels, a margin of 1 leaves 0.41, and `left` is 0.
  FT_Outline_Get_CBox(&outline, &box);
  const auto below = [&](FT_Pos edge) { return static_cast<int>(std::floor(static_cast<float>(edge) / 64 - margin)); };
  const auto above = [&](FT_Pos edge) { return static_cast<int>(std::ceil(static_cast<float>(edge) / 64 + margin)); };
  bitmap.left = below(box.xMin);
  bitmap.bottom = below(box.yMin);
  bitmap.width = above(box.xMax) - bitmap.left;
  bitmap.height = above(box.yMax) - bitmap.bottom;
  bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0);
}

// Adds to what the bitmap holds.
void Paint(FT_Outline& outline, GlyphBitmap& bitmap) {
  FT_Raster_Params params{};
  // With the direct flag, spans go to the callback, which does no bounds check of its own: the
  // clip box keeps them inside `coverage`.
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  params.clip_box = {bitmap.left, bitmap.bottom, bitmap.left + bitmap.width, bitmap.bottom + bitmap.height};
  params.user = &bitmap;
  params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
    auto& target = *static_cast<GlyphBitmap*>(user);
    // Index of x = 0 in this row. With `left` -2, `bottom` -3 and `width` 10, row -3 gives 2, so x
    // = -2 lands at 0.
    const int row = (y - target.bottom) * target.width - target.left;
    for (const FT_Span* span = spans; span != spans + count; ++span) {
      for (int x = span->x; x < span->x + span->len; ++x) {
        std::uint8_t& pixel = target.coverage[row + x];
        // The stroke overlaps the fill, so sums stop at 255 instead of wrapping: 200 + 100 gives
        // 255.
        pixel = static_cast<std::uint8_t>(std::min(255, pixel + span->coverage));
      }
    }
  };
  FT_Outline_Render(library().freeType, &outline, &params);
}

void PaintStroke(FT_Outline& outline, float radius, GlyphBitmap& bitmap) {
  FT_Stroker stroker = library().stroker;
  FT_Stroker_Set(stroker, ToSubpixels(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_UInt points = 0, contours = 0;
  FT_Outline stroke;
  if (FT_Stroker_ParseOutline(stroker, &outline, false) || FT_Stroker_GetCounts(stroker, &points, &contours) ||
      FT_Outline_New(library().freeType, points, static_cast<FT_Int>(contours), &stroke)) {
    return;
  }
  // `FT_Outline_New` sets the counts to the capacity, and the export appends after them, so they
  // must start from zero.
  stroke.n_points = stroke.n_contours = 0;
  FT_Stroker_Export(stroker, &stroke);
  Paint(stroke, bitmap);
  FT_Outline_Done(library().freeType, &stroke);
}

}  // namespace

Glyph Find(char32_t character) {
  auto& glyphs = library().glyphs;
  const auto known = glyphs.find(character);
  return known != glyphs.end() ? known->second : glyphs.emplace(character, Search(character)).first->second;
}

std::string_view Family(Glyph glyph) { return library().Open(glyph.font).face->family_name; }

// Glyph indices have a meaning only within their font, so a pair from two fonts gets no kerning.
// An adjustment of -50 units in 1000 gives -0.05.
float Kerning(Glyph left, Glyph right) {
  if (left.font != right.font) return 0;
  const Font& font = library().Open(left.font);
  return static_cast<float>(font.kerning.Adjustment(left.index, right.index)) / font.face->units_per_EM;
}

bool CanShow(std::string_view text) {
  return std::ranges::all_of(utf8::Decode(text), [](char32_t code) { return code < U' ' || !Find(code).isMissing(); });
}

const GlyphBitmap& Rasterize(Glyph glyph, const GlyphLook& look) {
  GlyphBitmap& bitmap = library().bitmap;
  const Font& font = library().Open(glyph.font);
  FT_Outline& outline = font.face->glyph->outline;
  // A size of zero tells the caller there is nothing to draw, for a blank or a failed load.
  // `outline` refers to the slot itself, so it shows the glyph loaded next.
  bitmap.width = bitmap.height = 0;
  if (FT_Load_Glyph(font.face, glyph.index, FT_LOAD_NO_SCALE) || outline.n_points == 0) return bitmap;

  ApplyLook(outline, font, look);
  SizeBitmap(outline, look.stroke, bitmap);
  Paint(outline, bitmap);
  if (look.stroke > 0) PaintStroke(outline, look.stroke, bitmap);
  return bitmap;
}

}  // namespace platform::fonts
