#pragma once
// Art of realistic sizes for the title screen, which ships none: one PNG for
// every image name the title loads, a full-screen background and sprites of
// about 60 to 420 pixels, each a soft shape with a gradient and a little
// grain (opaque where the real art is, clear around the shape), so a frame
// costs what it would with the game's own pictures.

#include <filesystem>
#include <string>

namespace bench {

// Writes the pictures into folder (made if missing); false if one could not
// be written. An engine must be current (its PNG saver writes them).
bool writeTitleArt(const std::string& folder);

// A fresh temporary folder with the title art in its "art" folder, written
// under an engine of its own; removed, with whatever else was put in it,
// when the object goes.
class TitleArtFolder {
public:
    TitleArtFolder();
    TitleArtFolder(const TitleArtFolder&) = delete;
    TitleArtFolder& operator=(const TitleArtFolder&) = delete;
    ~TitleArtFolder();

    // False when the folder or a picture could not be written.
    bool ok() const { return ok_; }
    const std::filesystem::path& root() const { return root_; }
    std::string art() const { return (root_ / "art").string(); }

private:
    std::filesystem::path root_;
    bool ok_ = false;
};

}  // namespace bench
