/*
 * Draws the running scene or a few chosen nodes into an offscreen picture and writes it to the
 * writable folder. All pictures come from newPicture, so they share one size, and all paths from
 * writablePathOf. captureDishPhoto depends on its order: hide, purge, draw, save, show again.
 * takeDishPhoto adds the change to the eating scene once that is done.
 */
#include "app/ScenePhoto.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/FileUtils.h"
#include "kitchen/EatingView.h"

namespace {

constexpr int kPhotoWidth = 1024;
constexpr int kPhotoHeight = 768;

engine::RenderTexture* newPicture() {
    engine::RenderTexture* picture = engine::RenderTexture::create(kPhotoWidth, kPhotoHeight);
    // Centres the picture on the design area, at (512, 384).
    if (picture != nullptr) picture->setPosition(kPhotoWidth / 2.0f, kPhotoHeight / 2.0f);
    return picture;
}

bool savePicture(const engine::RenderTexture& picture, const std::string& fileName) {
    engine::RefPtr<engine::Image> image(picture.newImage(true));
    // A picture that yields no image counts as a failed save, and the null is not dereferenced.
    const bool saved = image && image->saveToFile(writablePathOf(fileName), true);
    if (!saved) engine::logPrint(engine::LogPriority::Error, "photo", "could not save the photo %s", fileName.c_str());
    return saved;
}

void purgeTextures(PhotoPurge purge) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    if (purge == PhotoPurge::A) {
        cache->removeUnusedTextures();
        // Dropping the director's cached data can leave further textures without a user, which the
        // second pass then collects.
        engine::Director::getInstance()->purgeCachedData();
        cache->removeUnusedTextures();
    } else {
        cache->removeAllTextures();
        cache->removeUnusedTextures();
    }
}

}  // namespace

bool saveRunningScene(const std::string& fileName, bool withAlpha) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return false;
    engine::RenderTexture* picture = newPicture();
    if (picture == nullptr) return false;
    picture->begin();
    picture->visit(scene);
    picture->end();
    return picture->saveToFile(writablePathOf(fileName), withAlpha);
}

std::string writablePathOf(const std::string& fileName) {
    // Adds no separator, so the writable path has to end with one.
    return engine::FileUtils::getInstance()->getWritablePath() + fileName;
}

bool captureDishPhoto(const std::vector<engine::Node*>& hidden, PhotoPurge purge, const std::string& fileName) {
    // The nodes are all set visible at the end whatever they were before, so pass only nodes that
    // may show afterwards.
    for (engine::Node* node : hidden)
        if (node != nullptr) node->setVisible(false);
    purgeTextures(purge);

    bool saved = false;
    engine::RenderTexture* picture = newPicture();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (picture != nullptr && scene != nullptr) {
        // Drawing is synchronous: the picture is complete when end() returns.
        picture->begin();
        picture->visit(scene);
        picture->end();
        if (purge == PhotoPurge::A) {
            engine::FileUtils::getInstance()->purgeCachedEntries();
            // savePicture asks for the instance again through writablePathOf, so no FileUtils
            // pointer may be kept across this line.
            engine::FileUtils::destroyInstance();
        }
        saved = savePicture(*picture, fileName);
    } else {
        // Logs instead of returning early, so that the hidden nodes are still shown again below.
        engine::logPrint(engine::LogPriority::Error, "photo", "no scene to photograph for %s", fileName.c_str());
    }

    for (engine::Node* node : hidden)
        if (node != nullptr) node->setVisible(true);
    return saved;
}

void takeDishPhoto(const std::vector<engine::Node*>& hidden, PhotoPurge purge, const std::string& fileName) {
    captureDishPhoto(hidden, purge, fileName);
    // Runs after the capture because the photo needs the dish scene to be the running one.
    engine::Director::getInstance()->replaceScene(EatingView::scene());
}

bool saveNodesPhoto(const std::vector<engine::Node*>& nodes, const std::string& fileName) {
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::RenderTexture* picture = newPicture();
    if (picture == nullptr) return false;
    picture->beginWithClear(1, 1, 1, 0);
    for (engine::Node* node : nodes)
        if (node != nullptr) picture->visit(node);
    picture->end();
    return savePicture(*picture, fileName);
}
