#pragma once
// The engine's texture cache, keyed by the FULL path of the file.
//
// A texture still held here is returned instead of reading the file again,
// so a file rewritten on disk shows only after its texture was removed.
// Removing textures never invalidates one in use: whoever draws it holds
// its own reference.
//
// An image that cannot be found gives a placeholder (see Placeholder.h),
// logged once per name; one that is found but cannot be decoded gives a
// placeholder too, with an error in the log, and is cached under its path
// like any texture.

#include <map>
#include <string>

#include "engine/base/Engine.h"
#include "engine/base/Ref.h"

namespace engine {

class Image;
class Texture2D;

class TextureCache : public Service {
public:
    static TextureCache* getInstance() { return &Engine::current().service<TextureCache>(); }

    // The texture of an asset name or absolute path; never null.
    Texture2D* addImage(const std::string& nameOrPath);
    // Caches a texture made from an image under a key (replacing any held there).
    Texture2D* addImage(const Image& image, const std::string& key);
    // The cached texture for a name, path or key, or null (never loads).
    Texture2D* getTextureForKey(const std::string& key) const;

    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    // Drops every texture; those still in use stay alive with their users.
    void removeAllTextures();
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);

    std::size_t textureCount() const { return textures_.size() + placeholders_.size(); }
    // One line per texture and a total, for the log.
    std::string getCachedTextureInfo() const;

    void shutdown() override { removeAllTextures(); }

private:
    std::string keyFor(const std::string& nameOrPath) const;

    std::map<std::string, RefPtr<Texture2D>> textures_;      // by full path
    std::map<std::string, RefPtr<Texture2D>> placeholders_;  // by the missing name
};

}  // namespace engine
