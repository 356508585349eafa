#pragma once
// The engine's grid effects, one wrapper each. cols x rows is the grid
// size in tiles, durations are seconds; the effects take their exact time
// in sequences and leave the node as it was.
//
// Where the scenes pass the engine's own arguments the wrapper is the
// engine factory itself (called as ZelShaky3D::applyShaky3D(...)).

#include "engine/action/GridActions.h"
#include "engine/math/Geometry.h"

struct ZelShaky3D {
    static constexpr auto applyShaky3D = &engine::Shaky3D::create;
};

struct ZelShakyTiles3D {
    static constexpr auto applyShakyTiles3D = &engine::ShakyTiles3D::create;
};

struct ZelShatteredTiles3D {
    static constexpr auto applyShatteredTiles3D = &engine::ShatteredTiles3D::create;
};

struct ZelWaves3D {
    static constexpr auto applyWaves3D = &engine::Waves3D::create;
};

struct ZelLiquid {
    static constexpr auto applyLiquid = &engine::Liquid::create;
};

struct ZelWavesTiles3D {
    static constexpr auto applyWavesTiles3D = &engine::WavesTiles3D::create;
};

struct ZelJumpTiles3D {
    static constexpr auto applyJumpTiles3D = &engine::JumpTiles3D::create;
};

struct ZelWaves {
    static constexpr auto applyWaves = &engine::Waves::create;
};

// The centred effects take the centre as two numbers.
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
    static constexpr auto applyShuffleTiles = &engine::ShuffleTiles::create;
};

struct ZelFadeOutTRTiles {
    static constexpr auto applyFadeOutTRTiles = &engine::FadeOutTRTiles::create;
};

struct ZelFadeOutBLTiles {
    static constexpr auto applyFadeOutBLTiles = &engine::FadeOutBLTiles::create;
};

struct ZelFadeOutUpTiles {
    static constexpr auto applyFadeOutUpTiles = &engine::FadeOutUpTiles::create;
};

struct ZelFadeOutDownTiles {
    static constexpr auto applyFadeOutDownTiles = &engine::FadeOutDownTiles::create;
};

struct ZelTurnOffTiles {
    static constexpr auto applyTurnOffTiles = &engine::TurnOffTiles::create;
};

// The scenes count rows and columns unsigned.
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
    static constexpr auto applyFlipX3D = &engine::FlipX3D::create;
};

struct ZelFlipY3D {
    static constexpr auto applyFlipY3D = &engine::FlipY3D::create;
};
