#pragma once
// Fonts for labels: system fonts found by family name through fontconfig,
// and TrueType files from the assets, opened once through FreeType.
//
// A family that is not installed falls back to kFallbackFamily (logged once
// per family), so text measures the same wherever that font is installed.
// A font file that is missing or unreadable falls back the same way.

#include <map>
#include <memory>
#include <string>

#include "engine/base/Engine.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace engine {

constexpr const char* kFallbackFamily = "DejaVu Sans";

class FontLibrary : public Service {
public:
    static FontLibrary& getInstance() { return Engine::current().service<FontLibrary>(); }

    FontLibrary();
    ~FontLibrary() override;

    // Path of the installed font for a family and weight; the fallback's when
    // the family is not installed; empty when not even that is.
    std::string resolveSystemFont(const std::string& family, bool bold);
    // The face of a font file (full path); null if it cannot be opened.
    FT_Face face(const std::string& path);
    // The face for a system family, or for an asset font file when isFile.
    // Never null while the fallback font is installed.
    FT_Face faceFor(const std::string& nameOrFile, bool isFile, bool bold);

private:
    struct FaceDeleter {
        void operator()(FT_Face f) const;
    };
    FT_Library library_ = nullptr;
    std::map<std::string, std::string> resolved_;  // "family|bold" -> path
    std::map<std::string, std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>> faces_;
};

}  // namespace engine
