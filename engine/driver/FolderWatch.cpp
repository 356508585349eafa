#include "engine/driver/FolderWatch.h"

#include <sys/stat.h>

namespace engine {

namespace fs = std::filesystem;

FolderWatch::FolderWatch(fs::path folder) : folder_(std::move(folder)) { seen_ = scan(); }

std::map<std::string, FolderWatch::Stamp> FolderWatch::scan() const {
    std::map<std::string, Stamp> out;
    std::error_code ec;
    if (folder_.empty() || !fs::is_directory(folder_, ec)) return out;
    fs::recursive_directory_iterator it(folder_, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code fe;
        if (!it->is_regular_file(fe)) continue;
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0) continue;
        Stamp s;
        s.size = static_cast<std::uintmax_t>(st.st_size);
        s.mtime = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
        s.inode = static_cast<std::uint64_t>(st.st_ino);
        out[fs::relative(it->path(), folder_, fe).generic_string()] = s;
    }
    return out;
}

std::vector<std::string> FolderWatch::changes() {
    std::map<std::string, Stamp> now = scan();
    std::vector<std::string> out;
    for (const auto& [name, stamp] : now) {
        auto it = seen_.find(name);
        if (it == seen_.end() || !(it->second == stamp)) out.push_back(name);
    }
    seen_ = std::move(now);
    return out;
}

}  // namespace engine
