#pragma once
// Notices files written into a folder between two looks: new files and
// files whose size, time or inode changed. The driver looks after every
// frame and every input, so a file is reported in the frame that wrote it.
// Temporary files written and renamed within one look never show.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

class FolderWatch {
public:
    FolderWatch() = default;
    explicit FolderWatch(std::filesystem::path folder);

    // Names (relative to the folder, '/'-separated, sorted) written since the last look.
    std::vector<std::string> changes();
    const std::filesystem::path& folder() const { return folder_; }

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::int64_t mtime = 0;
        std::uint64_t inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::map<std::string, Stamp> scan() const;

    std::filesystem::path folder_;
    std::map<std::string, Stamp> seen_;
};

}  // namespace engine
