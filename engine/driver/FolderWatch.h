#pragma once
// The files written into one folder between two looks, as the engine's
// writes report them (FileUtils::setWriteObserver): the driver hands every
// reported path to wrote() and looks after every frame and every input, so a
// file is logged in the frame that wrote it. Nothing is read from the disk
// per look; a file the engine did not write (or whose write failed) never
// shows, nor does the temporary file an atomic write renames into place.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace engine {

class FolderWatch {
public:
    FolderWatch() = default;
    // The folder must exist (it is resolved once, links and all).
    explicit FolderWatch(const std::filesystem::path& folder);

    // A file was written at path (absolute, or relative to the current
    // folder); kept when it lies inside the folder.
    void wrote(const std::string& path);
    // Names (relative to the folder, '/'-separated, sorted, each once)
    // written since the last look.
    std::vector<std::string> changes();
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::set<std::string> pending_;
};

}  // namespace engine
