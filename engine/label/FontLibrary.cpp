/*
 * Finds and opens the font faces that labels are drawn with. faceFor() is the way in: it turns a
 * family or an asset name into a path, and face() opens that path through FreeType. Both steps
 * keep their results in maps, so a repeated request costs a lookup. The faces belong to this
 * object, and callers borrow them.
 */
#include "engine/label/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few bytes while parsing its configuration; not ours to mend.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace engine {

namespace {

// The installed file for a family, and whether fontconfig found that very family.
std::string match(const std::string& family, bool bold, bool& exact) {
    // fontconfig answers with the nearest font it has, so a returned path does not prove that the
    // family is installed. exact tells the two cases apart by comparing family names without
    // regard to case.
    exact = false;
    std::string path;
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return path;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions have to run before FcFontMatch: they apply the configuration's rules and
    // fill in the properties left unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    if (found != nullptr) {
        FcChar8* file = nullptr;
        // The string belongs to found, so it is copied into path before the pattern is destroyed.
        if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
        FcChar8* name = nullptr;
        // A font can carry several family names; any one of them counts as a match.
        for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            if (strcasecmp(reinterpret_cast<char*>(name), family.c_str()) == 0) exact = true;
        }
        FcPatternDestroy(found);
    }
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace

void FontLibrary::FaceDeleter::operator()(FT_Face f) const { FT_Done_Face(f); }

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        logPrint(LogPriority::Error, "label", "FreeType could not start");
    }
}

FontLibrary::~FontLibrary() {
    // The faces must be closed while the library still exists. Left to the member's own
    // destruction, they would be closed after FT_Done_FreeType had already freed them.
    faces_.clear();
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

std::string FontLibrary::resolveSystemFont(const std::string& family, bool bold) {
    const std::string key = family + (bold ? "|bold" : "|regular");
    if (auto it = resolved_.find(key); it != resolved_.end()) return it->second;
    bool exact = false;
    std::string path = match(family, bold, exact);
    // The fallback replaces the nearest match only when it is itself installed; otherwise the
    // nearest match stays, and the message names its path. The result is stored under the
    // requested family, so the search is not repeated.
    if (!exact && family != kFallbackFamily) {
        bool fallbackExact = false;
        std::string fallback = match(kFallbackFamily, bold, fallbackExact);
        if (fallbackExact) path = fallback;
        logOnce("font " + family, LogPriority::Info, "label",
                "font \"" + family + "\" is not installed; using \"" + (fallbackExact ? kFallbackFamily : path) + "\"");
    }
    resolved_[key] = path;
    return path;
}

FT_Face FontLibrary::face(const std::string& path) {
    if (library_ == nullptr || path.empty()) return nullptr;
    if (auto it = faces_.find(path); it != faces_.end()) return it->second.get();
    FT_Face f = nullptr;
    // A file can open and still be refused, as a bitmap-only font is; f is then set and has to be
    // closed. Failures are not stored, so a later call tries the file again.
    if (FT_New_Face(library_, path.c_str(), 0, &f) != 0 || !FT_IS_SCALABLE(f)) {
        if (f != nullptr) FT_Done_Face(f);
        logOnce("font file " + path, LogPriority::Error, "label", "cannot open font \"" + path + "\"");
        return nullptr;
    }
    FT_Select_Charmap(f, FT_ENCODING_UNICODE);
    // The map takes ownership. No entry is removed before the destructor, so the returned pointer
    // stays valid as long as this library does.
    faces_[path].reset(f);
    return f;
}

FT_Face FontLibrary::faceFor(const std::string& nameOrFile, bool isFile, bool bold) {
    if (isFile) {
        const std::string full = FileUtils::getInstance()->fullPathForFilename(nameOrFile);
        if (FT_Face f = full.empty() ? nullptr : face(full)) return f;
        logOnce("font asset " + nameOrFile, LogPriority::Warn, "label",
                "font file \"" + nameOrFile + "\" not usable; using \"" + kFallbackFamily + "\"");
        return face(resolveSystemFont(kFallbackFamily, bold));
    }
    return face(resolveSystemFont(nameOrFile, bold));
}

}  // namespace engine
