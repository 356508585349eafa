#pragma once
// File utilities: where assets are looked up and where the game may write.
//
// Asset names are taken exactly as given: case-sensitive, spaces kept
// ("selection .mp3" and "Selection.mp3" are two files), even on a file system
// that ignores case. An absolute path is used as it stands. The shared
// instance belongs to the current engine; destroyInstance() drops it and the
// next getInstance() makes a new one with the same folders, so nothing may
// keep the old pointer.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct FileSettings {
    // Folders searched in order for asset names. Default: "assets" beside the binary.
    std::vector<std::string> assetFolders;
    // Folder the game writes into (created on demand). Default: a per-user data
    // folder ($XDG_DATA_HOME/kitchen, else ~/.local/share/kitchen).
    std::string writableFolder;
};

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // Folders for this engine; applies to the current and every later instance.
    // Empty fields keep their defaults.
    static void configure(const FileSettings& settings);
    static FileSettings settings();
    // The folders used when nothing is configured.
    static FileSettings defaultSettings();

    // Full path of an asset name (or the path itself if absolute and present);
    // empty when no such file exists. Found names are cached.
    std::string fullPathForFilename(const std::string& name);
    bool isFileExist(const std::string& nameOrPath);
    // Always ends with a separator, so file names can be appended directly.
    std::string getWritablePath() const;
    // Forgets cached name lookups (a file moved or written since is then found).
    void purgeCachedEntries();
    const std::vector<std::string>& getSearchPaths() const;

    // Reads a whole file by asset name or path; false if it cannot be read.
    bool readFile(const std::string& nameOrPath, std::vector<std::uint8_t>& out);
    bool readText(const std::string& nameOrPath, std::string& out);
    // Writes through a temporary file in the same folder, fsync and rename, so
    // that a failure never leaves a truncated target. Returns success.
    // beforeRename (tests only) runs once the temporary file is complete; if it
    // returns false the write stops there, as a crash would: the target is
    // untouched and the temporary file ("<path>.tmp-XXXXXX") stays behind.
    // Temporary files that earlier, interrupted writes of the same path left
    // are removed first.
    static bool writeFileAtomically(const std::string& path, const void* data, std::size_t size,
                                    const std::function<bool()>& beforeRename = {});
    // Removes the temporary files that interrupted atomic writes left in
    // folder (not below it): names "<name>.tmp-XXXXXX", six letters or
    // digits after the dash; with target given, only those of that file
    // name. Safe only while no atomic write into folder is under way (the
    // game writes on its own thread). Returns how many were removed.
    static std::size_t removeStaleTemporaries(const std::string& folder, const std::string& target = {});
    // Told the path (as given) of every file writeFileAtomically puts in
    // place while the current engine lives, on the writing thread: so the
    // headless driver learns what was written without looking at the disk.
    // One observer per engine; an empty function removes it.
    static void setWriteObserver(std::function<void(const std::string& path)> observer);
    // Whether writeFileAtomically waits for the data and the rename to reach
    // the disk (fsync) before it returns; on by default, per engine. Off only
    // for folders thrown away at exit (the headless driver's temporary one),
    // where the wait buys nothing: the write stays atomic either way.
    static void setDurableWrites(bool durable);
    static bool durableWrites();

    explicit FileUtils(const FileSettings& settings);

private:
    std::string search(const std::string& name) const;

    FileSettings settings_;
    std::unordered_map<std::string, std::string> lookups_;
};

}  // namespace engine
