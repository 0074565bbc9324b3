/*
 * Finds a glyph for a character by asking a chain of typefaces, and hands measuring, shaping and
 * drawing on to the typeface concerned. `typeface` is the one way to a face: it opens the face on
 * first use and keeps the outcome, even a failure, by the face's number. Bundled faces come from
 * the resources; the others are looked up by file name in an index of the system's font folders,
 * built once on the first such lookup.
 */
#include "engine/draw/Fonts.h"

#include <cstdlib>
#include <utility>

#include "engine/device/Failure.h"
#include "engine/device/Log.h"
#include "engine/device/Resources.h"
#include "engine/device/Strings.h"
#include "engine/draw/Typeface.h"

namespace engine {
namespace {

struct FaceFile {
  std::string_view name;
  bool bundled = false;
};

/// By `Face`. Titles and tiles are read in the same letters as the wheel and the text, so the display face is
/// of their family: one whose O is round, and wider than its nought.
constexpr std::array<FaceFile, faceCount> faceFiles{{
    {"Quicksand-Bold.ttf", true},  {"Quicksand-Bold.ttf", true},    {"DejaVuSans-Bold.ttf", true},
    {"NotoColorEmoji.ttf", true},  {"NotoSans-Bold.ttf"},           {"NotoSansArabic-Bold.ttf"},
    {"NotoSansHebrew-Bold.ttf"},   {"NotoSansArmenian-Bold.ttf"},   {"NotoSansGeorgian-Bold.ttf"},
    {"NotoSansEthiopic-Bold.ttf"}, {"NotoSansDevanagari-Bold.ttf"}, {"NotoSansBengali-Bold.ttf"},
    {"NotoSansGurmukhi-Bold.ttf"}, {"NotoSansGujarati-Bold.ttf"},   {"NotoSansTamil-Bold.ttf"},
    {"NotoSansTelugu-Bold.ttf"},   {"NotoSansKannada-Bold.ttf"},    {"NotoSansMalayalam-Bold.ttf"},
    {"NotoSansSinhala-Bold.ttf"},  {"NotoSansThai-Bold.ttf"},       {"NotoSansLao-Bold.ttf"},
    {"NotoSansMyanmar-Bold.ttf"},  {"NotoSansKhmer-Bold.ttf"},      {"NotoSansCJK-Bold.ttc"},
}};

// Both ends belong to the range. The table's ranges do not overlap, so the order of the search
// does not affect the result.
struct ScriptRange {
  char32_t first;
  char32_t last;
  Face face;
};

/// The blocks of the scripts that the game's faces lack, and the face that draws each.
constexpr ScriptRange scriptRanges[] = {
    {0x0530, 0x058F, Face::Armenian},   {0x0590, 0x05FF, Face::Hebrew},    {0x0600, 0x08FF, Face::Arabic},
    {0x0900, 0x097F, Face::Devanagari}, {0x0980, 0x09FF, Face::Bengali},   {0x0A00, 0x0A7F, Face::Gurmukhi},
    {0x0A80, 0x0AFF, Face::Gujarati},   {0x0B80, 0x0BFF, Face::Tamil},     {0x0C00, 0x0C7F, Face::Telugu},
    {0x0C80, 0x0CFF, Face::Kannada},    {0x0D00, 0x0D7F, Face::Malayalam}, {0x0D80, 0x0DFF, Face::Sinhala},
    {0x0E00, 0x0E7F, Face::Thai},       {0x0E80, 0x0EFF, Face::Lao},       {0x1000, 0x109F, Face::Myanmar},
    {0x10A0, 0x10FF, Face::Georgian},   {0x1100, 0x11FF, Face::Cjk},       {0x1200, 0x139F, Face::Ethiopic},
    {0x1780, 0x17FF, Face::Khmer},      {0x2E80, 0x9FFF, Face::Cjk},       {0xA8E0, 0xA8FF, Face::Devanagari},
    {0xA960, 0xA97F, Face::Cjk},        {0xAC00, 0xD7FF, Face::Cjk},       {0xF900, 0xFAFF, Face::Cjk},
    {0xFB1D, 0xFB4F, Face::Hebrew},     {0xFB50, 0xFDFF, Face::Arabic},    {0xFE30, 0xFE4F, Face::Cjk},
    {0xFE70, 0xFEFF, Face::Arabic},     {0xFF00, 0xFFEF, Face::Cjk},       {0x20000, 0x3FFFF, Face::Cjk},
};

// Characters from here on are asked of the emoji face first, even without `asEmoji`. The
// ideographs from 0x20000 are among them, and reach the CJK face only after that.
constexpr char32_t firstPictograph = 0x1F000;
constexpr char32_t ideographicSpace = 0x3000;
constexpr char32_t emSpace = 0x2003;
constexpr char32_t replacementMark = 0xFFFD;

std::optional<Face> scriptFaceOf(char32_t character) {
  for (const ScriptRange& range : scriptRanges)
    if (character >= range.first && character <= range.last) return range.face;
  return std::nullopt;
}

/// Where the system keeps fonts: the user's folders first, then those of the data folders.
std::vector<std::filesystem::path> fontFolders() {
  std::vector<std::filesystem::path> folders;
  const char* home = std::getenv("HOME");
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) folders.emplace_back(data);
  else if (home) folders.push_back(std::filesystem::path{home} / ".local/share");
  const char* shared = std::getenv("XDG_DATA_DIRS");
  // Empty pieces, as between two colons, are dropped: with `fonts` added they would become a path
  // relative to the working directory.
  for (const std::string& folder : split(shared && *shared ? shared : "/usr/local/share:/usr/share", ':'))
    if (!folder.empty()) folders.emplace_back(folder);
  for (std::filesystem::path& folder : folders) folder /= "fonts";
  // Added after the loop, since this folder takes no `fonts` below it. With `HOME` set, the list
  // already has a user's folder at its head to insert behind.
  if (home) folders.insert(folders.begin() + 1, std::filesystem::path{home} / ".fonts");
  return folders;
}

}  // namespace

Fonts::Fonts(const Resources& resources) : resources_(resources) {}

Fonts::~Fonts() = default;

std::vector<std::filesystem::path> Fonts::systemFonts(std::string_view fileName) {
  if (!systemFonts_) {
    systemFonts_.emplace();
    for (const std::filesystem::path& folder : fontFolders()) {
      // With an error code, a missing or unreadable folder does not throw: it ends the walk of
      // that folder alone, and the files already found stay listed.
      std::error_code failure;
      for (std::filesystem::recursive_directory_iterator entry{folder, failure}, end;
           !failure && entry != end; entry.increment(failure))
        if (entry->is_regular_file(failure))
          (*systemFonts_)[entry->path().filename().string()].push_back(*entry);
    }
  }
  const auto found = systemFonts_->find(fileName);
  return found == systemFonts_->end() ? std::vector<std::filesystem::path>{} : found->second;
}

std::unique_ptr<Typeface> Fonts::systemTypeface(const std::filesystem::path& path) {
  try {
    return std::make_unique<Typeface>(path);
  } catch (const FatalError&) {
    // A download cut short, or another file under a font's name: the system's, not the game's, to mend.
    log::warn("The font {} cannot be read: some names will show marks in its place", path.native());
    return nullptr;
  }
}

Typeface* Fonts::typeface(Face face) {
  const auto slot = static_cast<std::size_t>(face);
  // Marked as opened before the attempt, so a missing face is searched for and logged once, and
  // later calls get null straight away.
  if (std::exchange(opened_[slot], true)) return typefaces_[slot].get();
  const FaceFile& file = faceFiles[slot];
  // An error in opening a bundled file is not caught here and goes to the caller, whereas
  // `systemTypeface` turns it into null.
  if (file.bundled) {
    typefaces_[slot] = std::make_unique<Typeface>(resources_.root() / "fonts" / file.name);
    return typefaces_[slot].get();
  }
  // A spoilt copy in one folder, as the user's, leaves a sound one of the same name in another in use.
  const std::vector<std::filesystem::path> copies = systemFonts(file.name);
  for (auto copy = copies.begin(); copy != copies.end() && !typefaces_[slot]; ++copy)
    typefaces_[slot] = systemTypeface(*copy);
  if (copies.empty())
    log::warn("The font {} is not installed: some names will show marks in its place", file.name);
  return typefaces_[slot].get();
}

// The first face that has the character wins: U+05D0 asked of Body is tried in Body, then in
// Hebrew by its range, then in Fallback, Sans, Cjk and Emoji. A face is opened only when its turn
// comes, so a character that a bundled preferred face has causes no search of the system's
// folders.
Glyph Fonts::glyph(Face preferred, char32_t character, bool asEmoji) {
  if (character == ideographicSpace) character = emSpace;  // As wide, and one that the faces have.
  // Index 0 stands for a character that a font lacks, so it counts as not found, as does a face
  // that is not there.
  const auto from = [this, character](std::optional<Face> face) -> std::optional<Glyph> {
    Typeface* source = face ? typeface(*face) : nullptr;
    const std::uint32_t index = source ? source->indexOf(character) : 0;
    return index != 0 ? std::optional{Glyph{*face, index}} : std::nullopt;
  };
  const std::optional<Face> first =
      asEmoji || character >= firstPictograph ? std::optional{Face::Emoji} : preferred;
  for (const std::optional<Face> face : {first, std::optional{preferred}, scriptFaceOf(character)})
    if (const auto found = from(face)) return *found;
  for (const Face face : {Face::Fallback, Face::Sans, Face::Cjk, Face::Emoji})
    if (const auto found = from(face)) return *found;
  return {Face::Fallback, typeface(Face::Fallback)->indexOf(replacementMark)};
}

// Judged by the glyph alone, so a U+FFFD written in the text itself counts too when the fallback
// face draws it.
bool Fonts::isMissing(Glyph glyph) {
  return glyph.index == 0 ||
         (glyph.face == Face::Fallback && glyph.index == typeface(Face::Fallback)->indexOf(replacementMark));
}

std::optional<Glyph> Fonts::emoji(std::string_view sequence) {
  const std::uint32_t index = typeface(Face::Emoji)->ligatureOf(decodeUtf8(sequence));
  return index != 0 ? std::optional{Glyph{Face::Emoji, index}} : std::nullopt;
}

// The face must be one that opened, as it is for a glyph from `glyph` or `emoji`: a missing system
// face is null here. The same holds for `shape`, `capHeight` and `render`.
float Fonts::advance(Glyph glyph) { return typeface(glyph.face)->advance(glyph.index); }

std::vector<ShapedGlyph> Fonts::shape(Face face, std::u32string_view text, std::size_t start,
                                      std::size_t length, bool rightToLeft) {
  const bool ownFace = face == Face::Body || face == Face::Display;
  return typeface(face)->shape(text, start, length, rightToLeft, !ownFace);
}

float Fonts::capHeight(Face face) { return typeface(face)->capHeight(); }

// An emoji is drawn without an outline, whatever `outlinePixels` is.
GlyphPicture Fonts::render(Glyph glyph, float emPixels, float outlinePixels) {
  Typeface& source = *typeface(glyph.face);
  return glyph.face == Face::Emoji ? source.renderColour(glyph.index, emPixels)
                                   : source.renderOutline(glyph.index, emPixels, outlinePixels);
}

}  // namespace engine
