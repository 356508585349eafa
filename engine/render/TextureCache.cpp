/*
 * Keeps loaded textures in one map by key, and in a second one the placeholders for names that
 * resolve to no file. Loading turns the name into a key, looks for it, and only then reads,
 * decodes and stores. The maps hold the references; the plain pointers handed out carry none, so a
 * caller that keeps a texture past a removal must hold its own.
 */
#include "engine/render/TextureCache.h"

#include <cstdio>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtils.h"

namespace engine {

std::string TextureCache::keyFor(const std::string& nameOrPath) const {
    // A name that is already a key, such as one given to the Image overload, is used as it stands,
    // with no file lookup.
    if (textures_.count(nameOrPath) != 0) return nameOrPath;
    return FileUtils::getInstance()->fullPathForFilename(nameOrPath);
}

Texture2D* TextureCache::addImage(const std::string& nameOrPath) {
    const std::string full = keyFor(nameOrPath);
    if (full.empty()) {
        // With no path to serve as key, the placeholder is kept under the name asked for, and a
        // repeated request ends here.
        auto it = placeholders_.find(nameOrPath);
        if (it != placeholders_.end()) return it->second.get();
        logOnce("missing image " + nameOrPath, LogPriority::Warn, "render",
                "image not found: \"" + nameOrPath + "\"");
        RefPtr<Texture2D> tex = makePlaceholderTexture(nameOrPath);
        placeholders_[nameOrPath] = tex;
        return tex.get();
    }
    if (auto it = textures_.find(full); it != textures_.end()) return it->second.get();

    std::vector<std::uint8_t> bytes;
    RefPtr<Texture2D> tex;
    Image image;
    if (!FileUtils::getInstance()->readFile(full, bytes)) {
        logPrint(LogPriority::Error, "render", "cannot read image \"%s\"", full.c_str());
    } else if (!image.initWithImageData(bytes.data(), bytes.size())) {
        logPrint(LogPriority::Error, "render", "cannot decode image \"%s\": %s", full.c_str(),
                 image.lastError().c_str());
    } else {
        tex = Texture2D::make(image);
    }
    // A failed read or decode is cached under the full path too, so later requests get the
    // placeholder without trying the file again until the entry is removed.
    if (!tex) tex = makePlaceholderTexture(nameOrPath);
    tex->setPath(full);
    textures_[full] = tex;
    return tex.get();
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    RefPtr<Texture2D> tex = Texture2D::make(image);
    if (!tex) tex = makePlaceholderTexture(key);
    tex->setPath(key);
    // Unlike loading by name, this replaces whatever the key held and drops the cache's reference
    // to it.
    textures_[key] = tex;
    return tex.get();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    if (auto it = placeholders_.find(key); it != placeholders_.end()) return it->second.get();
    const std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    if (auto it = textures_.find(full); !full.empty() && it != textures_.end()) return it->second.get();
    return nullptr;
}

void TextureCache::removeUnusedTextures() {
    for (auto* map : {&textures_, &placeholders_}) {
        for (auto it = map->begin(); it != map->end();) {
            // A count of 1 is the map's own reference, so nobody else holds the texture.
            if (it->second->referenceCount() == 1)
                it = map->erase(it);
            else
                ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    placeholders_.clear();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (textures_.erase(key) != 0 || placeholders_.erase(key) != 0) return;
    const std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    if (!full.empty()) textures_.erase(full);
}

void TextureCache::removeTexture(Texture2D* texture) {
    // Compares pointers, not keys, and goes on after a match, so each entry holding the texture is
    // dropped.
    for (auto* map : {&textures_, &placeholders_}) {
        for (auto it = map->begin(); it != map->end();) {
            if (it->second.get() == texture)
                it = map->erase(it);
            else
                ++it;
        }
    }
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string out;
    std::size_t total = 0;
    char line[512];
    for (const auto* map : {&textures_, &placeholders_}) {
        for (const auto& [key, tex] : *map) {
            std::snprintf(line, sizeof line, "\"%s\" rc=%u %d x %d %zu KB\n", key.c_str(), tex->referenceCount(),
                          tex->getPixelsWide(), tex->getPixelsHigh(), tex->byteSize() / 1024);
            out += line;
            // Sums bytes, not the rounded KB: a 100 x 100 texture adds 40000 though its line shows
            // 39 KB.
            total += tex->byteSize();
        }
    }
    std::snprintf(line, sizeof line, "TextureCache: %zu textures, %.2f MB", textureCount(),
                  static_cast<double>(total) / (1024.0 * 1024.0));
    out += line;
    return out;
}

}  // namespace engine
