#include "app/ScenePhoto.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/FileUtils.h"

bool saveRunningScene(const std::string& fileName, bool withAlpha) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return false;
    engine::RenderTexture* picture = engine::RenderTexture::create(1024, 768);
    if (picture == nullptr) return false;
    picture->setPosition(512, 384);
    picture->begin();
    picture->visit(scene);
    picture->end();
    return picture->saveToFile(engine::FileUtils::getInstance()->getWritablePath() + fileName, withAlpha);
}
