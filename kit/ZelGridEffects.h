#pragma once
// The engine's grid effects, one wrapper each. cols x rows is the grid
// size in tiles, durations are seconds; the effects take their exact time
// in sequences and leave the node as it was.

#include "engine/action/GridActions.h"
#include "engine/math/Geometry.h"

struct ZelShaky3D {
    static engine::Shaky3D* applyShaky3D(double duration, int cols, int rows, int range, bool shakeZ) {
        return engine::Shaky3D::create(duration, cols, rows, range, shakeZ);
    }
};

struct ZelShakyTiles3D {
    static engine::ShakyTiles3D* applyShakyTiles3D(double duration, int cols, int rows, int range, bool shakeZ) {
        return engine::ShakyTiles3D::create(duration, cols, rows, range, shakeZ);
    }
};

struct ZelShatteredTiles3D {
    static engine::ShatteredTiles3D* applyShatteredTiles3D(double duration, int cols, int rows, int range, bool shatterZ) {
        return engine::ShatteredTiles3D::create(duration, cols, rows, range, shatterZ);
    }
};

struct ZelWaves3D {
    static engine::Waves3D* applyWaves3D(double duration, int cols, int rows, unsigned waves, float amplitude) {
        return engine::Waves3D::create(duration, cols, rows, waves, amplitude);
    }
};

struct ZelLiquid {
    static engine::Liquid* applyLiquid(double duration, int cols, int rows, unsigned waves, float amplitude) {
        return engine::Liquid::create(duration, cols, rows, waves, amplitude);
    }
};

struct ZelWavesTiles3D {
    static engine::WavesTiles3D* applyWavesTiles3D(double duration, int cols, int rows, unsigned waves, float amplitude) {
        return engine::WavesTiles3D::create(duration, cols, rows, waves, amplitude);
    }
};

struct ZelJumpTiles3D {
    static engine::JumpTiles3D* applyJumpTiles3D(double duration, int cols, int rows, unsigned jumps, float amplitude) {
        return engine::JumpTiles3D::create(duration, cols, rows, jumps, amplitude);
    }
};

struct ZelWaves {
    static engine::Waves* applyWaves(double duration, int cols, int rows, unsigned waves, float amplitude, bool horizontal, bool vertical) {
        return engine::Waves::create(duration, cols, rows, waves, amplitude, horizontal, vertical);
    }
};

struct ZelRipple3D {
    static engine::Ripple3D* applyRipple3D(double duration, int cols, int rows, float centerX, float centerY, float radius, unsigned waves, float amplitude) {
        return engine::Ripple3D::create(duration, cols, rows, engine::Vec2(centerX, centerY), radius, waves, amplitude);
    }
};

struct ZelTwirl {
    static engine::Twirl* applyTwirl(double duration, int cols, int rows, float centerX, float centerY, unsigned twirls, float amplitude) {
        return engine::Twirl::create(duration, cols, rows, engine::Vec2(centerX, centerY), twirls, amplitude);
    }
};

struct ZelLens3D {
    static engine::Lens3D* applyLens3D(double duration, int cols, int rows, float centerX, float centerY, float radius) {
        return engine::Lens3D::create(duration, cols, rows, engine::Vec2(centerX, centerY), radius);
    }
};

struct ZelShuffleTiles {
    static engine::ShuffleTiles* applyShuffleTiles(double duration, int cols, int rows, unsigned seed) {
        return engine::ShuffleTiles::create(duration, cols, rows, seed);
    }
};

struct ZelFadeOutTRTiles {
    static engine::FadeOutTRTiles* applyFadeOutTRTiles(double duration, int cols, int rows) {
        return engine::FadeOutTRTiles::create(duration, cols, rows);
    }
};

struct ZelFadeOutBLTiles {
    static engine::FadeOutBLTiles* applyFadeOutBLTiles(double duration, int cols, int rows) {
        return engine::FadeOutBLTiles::create(duration, cols, rows);
    }
};

struct ZelFadeOutUpTiles {
    static engine::FadeOutUpTiles* applyFadeOutUpTiles(double duration, int cols, int rows) {
        return engine::FadeOutUpTiles::create(duration, cols, rows);
    }
};

struct ZelFadeOutDownTiles {
    static engine::FadeOutDownTiles* applyFadeOutDownTiles(double duration, int cols, int rows) {
        return engine::FadeOutDownTiles::create(duration, cols, rows);
    }
};

struct ZelTurnOffTiles {
    static engine::TurnOffTiles* applyTurnOffTiles(double duration, int cols, int rows) {
        return engine::TurnOffTiles::create(duration, cols, rows);
    }
};

struct ZelSplitRows {
    static engine::SplitRows* applySplitRows(double duration, unsigned rows) {
        return engine::SplitRows::create(duration, static_cast<int>(rows));
    }
};

struct ZelSplitCols {
    static engine::SplitCols* applySplitCols(double duration, unsigned cols) {
        return engine::SplitCols::create(duration, static_cast<int>(cols));
    }
};

struct ZelFlipX3D {
    static engine::FlipX3D* applyFlipX3D(double duration) {
        return engine::FlipX3D::create(duration);
    }
};

struct ZelFlipY3D {
    static engine::FlipY3D* applyFlipY3D(double duration) {
        return engine::FlipY3D::create(duration);
    }
};
