/*
 * Finds assets by name in the configured folders, reads whole files and replaces files atomically.
 * Settings, the shared FileUtils and the write options live in a service of the current engine, so
 * each engine has its own. Reads go through fullPathForFilename(), which remembers names it has
 * found until the cache is purged. Writes bypass that search: they fill a temporary file beside
 * the target and rename it over the target, so readers see either the old contents or the new.
 */
#include "engine/storage/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// The configured folders and the shared instance of one engine.
class FileService : public Service {
public:
    // Kept as given, without defaults filled in; settings() completes it on each call.
    std::optional<FileSettings> configured;
    std::unique_ptr<FileUtils> instance;
    std::function<void(const std::string&)> writeObserver;
    bool durable = true;
};

FileService& service() { return Engine::current().service<FileService>(); }

// Fills the gaps with defaults. The default writable folder is never empty, which front() and
// back() below rely on. With a working folder of /opt/game, "save" becomes "/opt/game/save/".
// Completing a completed value changes nothing, so it may run twice.
FileSettings completed(FileSettings s) {
    const FileSettings d = FileUtils::defaultSettings();
    if (s.assetFolders.empty()) s.assetFolders = d.assetFolders;
    if (s.writableFolder.empty()) s.writableFolder = d.writableFolder;
    // Paths are told from asset names by their leading '/': a relative
    // folder would have its own files looked up among the assets.
    if (s.writableFolder.front() != '/') {
        std::error_code ec;
        const fs::path absolute = fs::absolute(s.writableFolder, ec);
        if (!ec) s.writableFolder = absolute.lexically_normal().string();
    }
    if (s.writableFolder.back() != '/') s.writableFolder += '/';
    return s;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// True when every component of name appears in its folder spelled exactly so,
// which a case-folding file system would not guarantee by itself.
bool spelledExactly(const std::string& folder, const std::string& name) {
    // If the file on disk is "hero.png", a case-folding system would also open "Hero.png";
    // comparing with the listed names rejects it. The folder's own spelling is not checked, and a
    // folder that cannot be listed counts as no match.
    fs::path dir(folder);
    for (const auto& part : fs::path(name)) {
        const std::string want = part.string();
        if (want.empty() || want == ".") continue;
        // Directory iteration never lists "..", so it has to be accepted without a search.
        if (want == "..") {
            dir /= part;
            continue;
        }
        std::error_code ec;
        bool found = false;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().filename().string() == want) {
                found = true;
                break;
            }
        }
        if (!found) return false;
        dir /= part;
    }
    return true;
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        // write() may take only part of the data, so the loop moves on by what was accepted; a
        // signal before anything was written just means trying again.
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    FileService& s = service();
    if (!s.instance) s.instance = std::make_unique<FileUtils>(settings());
    return s.instance.get();
}

void FileUtils::destroyInstance() { service().instance.reset(); }

void FileUtils::configure(const FileSettings& settings) {
    FileService& s = service();
    s.configured = settings;
    // An instance already handed out is updated in place, so pointers to it stay valid. Its
    // remembered paths may point into the old folders and are dropped.
    if (s.instance) {
        s.instance->settings_ = completed(settings);
        s.instance->purgeCachedEntries();
    }
}

FileSettings FileUtils::settings() {
    const FileService& s = service();
    return completed(s.configured.value_or(FileSettings{}));
}

FileSettings FileUtils::defaultSettings() {
    FileSettings d;
    std::error_code ec;
    // The assets folder sits beside the executable, whatever the working folder: /opt/game/bin/app
    // gives /opt/game/bin/assets.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    d.assetFolders.push_back(ec ? std::string("assets") : (exe.parent_path() / "assets").string());
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative value is passed over and the next choice is tried.
    if (xdg != nullptr && xdg[0] == '/')
        d.writableFolder = std::string(xdg) + "/kitchen/";
    else if (home != nullptr && home[0] == '/')
        d.writableFolder = std::string(home) + "/.local/share/kitchen/";
    else
        d.writableFolder = (fs::temp_directory_path(ec) / "kitchen").string() + "/";
    return d;
}

FileUtils::FileUtils(const FileSettings& settings) : settings_(completed(settings)) {}

std::string FileUtils::search(const std::string& name) const {
    // Folder order is priority: the first folder holding the name wins.
    for (const auto& folder : settings_.assetFolders) {
        std::string candidate = folder;
        if (!candidate.empty() && candidate.back() != '/') candidate += '/';
        candidate += name;
        // The cheap stat() goes first, so folders are listed only for files that exist.
        if (isRegularFile(candidate) && spelledExactly(folder, name)) return candidate;
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) {
    if (name.empty()) return {};
    // Absolute paths skip the asset folders, the spelling check and the cache.
    if (name.front() == '/') return isRegularFile(name) ? name : std::string();
    if (auto it = lookups_.find(name); it != lookups_.end()) return it->second;
    std::string full = search(name);
    // Only hits are remembered, so a file that appears later is still found. A hit is not checked
    // again until purgeCachedEntries().
    if (!full.empty()) lookups_.emplace(name, full);
    return full;
}

bool FileUtils::isFileExist(const std::string& nameOrPath) { return !fullPathForFilename(nameOrPath).empty(); }

std::string FileUtils::getWritablePath() const {
    std::error_code ec;
    fs::create_directories(settings_.writableFolder, ec);
    return settings_.writableFolder;
}

void FileUtils::purgeCachedEntries() { lookups_.clear(); }

const std::vector<std::string>& FileUtils::getSearchPaths() const { return settings_.assetFolders; }

bool FileUtils::readFile(const std::string& nameOrPath, std::vector<std::uint8_t>& out) {
    out.clear();
    const std::string full = fullPathForFilename(nameOrPath);
    if (full.empty()) return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(full.c_str(), "rb"), &std::fclose);
    if (!f) return false;
    unsigned char buf[65536];
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, f.get());
        out.insert(out.end(), buf, buf + n);
        // A short read means end of file or an error, told apart by ferror() below. A file of
        // exactly 65536 bytes takes a second read, which returns 0.
        if (n < sizeof buf) break;
    }
    if (std::ferror(f.get())) {
        out.clear();
        return false;
    }
    return true;
}

bool FileUtils::readText(const std::string& nameOrPath, std::string& out) {
    std::vector<std::uint8_t> bytes;
    if (!readFile(nameOrPath, bytes)) {
        out.clear();
        return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

namespace {

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempSuffix = 6;  // what mkstemp puts in place of XXXXXX

// For "save.dat.tmp-a1B2c3" the tail is 5 + 6 = 11 characters, so the mark must start at 19 - 11 =
// 8, the length of "save.dat". An empty target accepts the temporary of any file.
bool isTemporaryOf(const std::string& name, const std::string& target) {
    const std::size_t tail = kTempMark.size() + kTempSuffix;
    if (name.size() <= tail) return false;
    const std::size_t mark = name.size() - tail;
    if (name.compare(mark, kTempMark.size(), kTempMark) != 0) return false;
    for (std::size_t i = name.size() - kTempSuffix; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return target.empty() || (mark == target.size() && name.compare(0, mark, target) == 0);
}

}  // namespace

std::size_t FileUtils::removeStaleTemporaries(const std::string& folder, const std::string& target) {
    std::error_code ec;
    std::size_t removed = 0;
    // A bare filename has an empty parent path, which stands for the current folder.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (!isTemporaryOf(name, target) || !it->is_regular_file(typeError)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0)
        logPrint(LogPriority::Info, "files", "removed %zu temporary file(s) of interrupted saves in \"%s\"", removed,
                 folder.c_str());
    return removed;
}

bool FileUtils::writeFileAtomically(const std::string& path, const void* data, std::size_t size,
                                    const std::function<bool()>& beforeRename) {
    if (path.empty()) return false;
    {
        const fs::path target(path);
        // Clears what earlier interrupted saves of this file left. It must come before mkstemp(),
        // or it would delete this save's own temporary; for the same reason two saves of one path
        // must not overlap.
        removeStaleTemporaries(target.parent_path().string(), target.filename().string());
    }
    // existing() is used instead of service() so that a write creates nothing; without an engine,
    // writes are durable.
    FileService* const files = Engine::hasCurrent() ? Engine::current().existing<FileService>() : nullptr;
    const bool durable = files == nullptr || files->durable;
    // Same folder as the target, because rename() cannot cross file systems.
    std::string tmp = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        logPrint(LogPriority::Error, "files", "cannot create a temporary file for \"%s\": %s", path.c_str(),
                 std::strerror(errno));
        return false;
    }
    // mkstemp() creates the file readable by its owner only, hence the chmod. The data is synced
    // before the rename; otherwise a power loss could leave the new name on incomplete contents.
    bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, data, size) && (!durable || ::fsync(fd) == 0);
    // Saved at once, since close() may overwrite errno.
    const int err = errno;
    // close() stands first so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        logPrint(LogPriority::Error, "files", "cannot write \"%s\": %s", tmp.c_str(), std::strerror(err));
        ::unlink(tmp.c_str());
        return false;
    }
    if (beforeRename && !beforeRename()) return false;
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        logPrint(LogPriority::Error, "files", "cannot replace \"%s\": %s", path.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (durable) {
        // The rename itself is durable only once the folder is synced.
        std::string folder = fs::path(path).parent_path().string();
        if (folder.empty()) folder = ".";
        const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    // A write outside any engine tells nobody, and makes no engine to tell.
    if (files != nullptr && files->writeObserver) files->writeObserver(path);
    return true;
}

void FileUtils::setDurableWrites(bool durable) { service().durable = durable; }

bool FileUtils::durableWrites() {
    // Reads the flag the same way as writeFileAtomically(), so both agree when there is no engine.
    FileService* const files = Engine::hasCurrent() ? Engine::current().existing<FileService>() : nullptr;
    return files == nullptr || files->durable;
}

void FileUtils::setWriteObserver(std::function<void(const std::string& path)> observer) {
    service().writeObserver = std::move(observer);
}

}  // namespace engine
