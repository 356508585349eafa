/*
 * Collects written paths that resolve to somewhere inside one folder as a sorted set of relative
 * names, which each look hands out and empties.
 */
#include "engine/driver/FolderWatch.h"

namespace engine {

namespace fs = std::filesystem;

FolderWatch::FolderWatch(const fs::path& folder) {
    std::error_code ec;
    if (!folder.empty()) folder_ = fs::weakly_canonical(fs::absolute(folder, ec), ec);
}

void FolderWatch::wrote(const std::string& path) {
    if (folder_.empty() || path.empty()) return;
    std::error_code ec;
    // Resolved as the folder was, so a link on the way names the same file.
    const fs::path full = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return;
    const fs::path inside = full.lexically_relative(folder_);
    // The comparison is textual: with folder /a/b, /a/b/c/d gives c/d and stays, while /a/x gives
    // ../x and is dropped.
    if (inside.empty() || *inside.begin() == "..") return;
    const std::string name = inside.generic_string();
    if (name == ".") return;
    pending_.insert(name);
}

std::vector<std::string> FolderWatch::changes() {
    std::vector<std::string> out(pending_.begin(), pending_.end());
    pending_.clear();
    return out;
}

}  // namespace engine
