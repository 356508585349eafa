#pragma once
// Frame animations and the texture cache, as the kit offers them.

#include <string>

#include "engine/action/Animate.h"
#include "engine/storage/Array.h"

class ZelFrameAnimation {
public:
    ZelFrameAnimation() = delete;

    // Plays once: one frame per engine string in names (each an image
    // file, in order; other objects are skipped), delay seconds each.
    static engine::Animate* applyFrame(float delay, engine::Array* names);
};

class ZelMemoryManagement {
public:
    ZelMemoryManagement() = delete;

    static void releaseAllImageCatch();
    // Only the textures nothing uses.
    static void releaseUnusedImageCatch();
    static void releaseImageCatchForName(const std::string& name);
    // Does nothing.
    static void fetchImageCatchMemory() {}
};
