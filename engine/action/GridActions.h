#pragma once
// Grid effects. Each has its parameters, its exact duration and its place
// in sequences, but draws the node unchanged: nothing in play uses them,
// so the distortion itself is left out, and the node is left as it was
// when the effect ends or is stopped. cols x rows is the grid size in tiles.

#include <cstddef>
#include <tuple>
#include <type_traits>

#include "engine/action/ActionTime.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

class GridAction : public ActionInterval {
public:
    void update(float) override;
};

// The factory, init and copy every effect shares: the effect's own
// parameters, in the order create() takes them after the duration, are
// kept as they came and handed back by their getters.
template <class Self, class... Params>
class GridEffect : public GridAction {
public:
    static Self* create(double duration, Params... params) {
        return createAutoreleased<Self>(duration, params...);
    }
    bool init(double duration, Params... params) {
        setDurationMicros(actionMicros(duration));
        params_ = Stored(params...);
        return true;
    }

protected:
    template <std::size_t I>
    const auto& param() const { return std::get<I>(params_); }
    // For clone(), which each effect declares so that it returns its own type.
    Self* copy() const {
        return withDurationOf(std::apply([](const auto&... p) { return Self::create(0, p...); }, params_), *this);
    }

private:
    using Stored = std::tuple<std::remove_cvref_t<Params>...>;
    Stored params_{};
};

// An effect on a cols x rows grid; its further parameters follow those two.
template <class Self, class... More>
class TiledGridEffect : public GridEffect<Self, int, int, More...> {
public:
    int getCols() const { return this->template param<0>(); }
    int getRows() const { return this->template param<1>(); }
};

class Shaky3D : public TiledGridEffect<Shaky3D, int, bool> {
public:
    Shaky3D* clone() const override { return copy(); }
    int getRange() const { return param<2>(); }
    bool isShakeZ() const { return param<3>(); }
};

class ShakyTiles3D : public TiledGridEffect<ShakyTiles3D, int, bool> {
public:
    ShakyTiles3D* clone() const override { return copy(); }
    int getRange() const { return param<2>(); }
    bool isShakeZ() const { return param<3>(); }
};

class ShatteredTiles3D : public TiledGridEffect<ShatteredTiles3D, int, bool> {
public:
    ShatteredTiles3D* clone() const override { return copy(); }
    int getRange() const { return param<2>(); }
    bool isShatterZ() const { return param<3>(); }
};

// Waves3D, Liquid and WavesTiles3D: cols, rows, waves, amplitude.
template <class Self>
class WaveGridEffect : public TiledGridEffect<Self, unsigned, float> {
public:
    unsigned getWaves() const { return this->template param<2>(); }
    float getAmplitude() const { return this->template param<3>(); }
};

class Waves3D : public WaveGridEffect<Waves3D> {
public:
    Waves3D* clone() const override { return copy(); }
};

class Liquid : public WaveGridEffect<Liquid> {
public:
    Liquid* clone() const override { return copy(); }
};

class WavesTiles3D : public WaveGridEffect<WavesTiles3D> {
public:
    WavesTiles3D* clone() const override { return copy(); }
};

class JumpTiles3D : public TiledGridEffect<JumpTiles3D, unsigned, float> {
public:
    JumpTiles3D* clone() const override { return copy(); }
    unsigned getJumps() const { return param<2>(); }
    float getAmplitude() const { return param<3>(); }
};

class Waves : public TiledGridEffect<Waves, unsigned, float, bool, bool> {
public:
    Waves* clone() const override { return copy(); }
    unsigned getWaves() const { return param<2>(); }
    float getAmplitude() const { return param<3>(); }
    bool isHorizontal() const { return param<4>(); }
    bool isVertical() const { return param<5>(); }
};

class Ripple3D : public TiledGridEffect<Ripple3D, const Vec2&, float, unsigned, float> {
public:
    Ripple3D* clone() const override { return copy(); }
    const Vec2& getCenter() const { return param<2>(); }
    float getRadius() const { return param<3>(); }
    unsigned getWaves() const { return param<4>(); }
    float getAmplitude() const { return param<5>(); }
};

class Twirl : public TiledGridEffect<Twirl, const Vec2&, unsigned, float> {
public:
    Twirl* clone() const override { return copy(); }
    const Vec2& getCenter() const { return param<2>(); }
    unsigned getTwirls() const { return param<3>(); }
    float getAmplitude() const { return param<4>(); }
};

class Lens3D : public TiledGridEffect<Lens3D, const Vec2&, float> {
public:
    Lens3D* clone() const override { return copy(); }
    const Vec2& getCenter() const { return param<2>(); }
    float getRadius() const { return param<3>(); }
};

class ShuffleTiles : public TiledGridEffect<ShuffleTiles, unsigned> {
public:
    ShuffleTiles* clone() const override { return copy(); }
    unsigned getSeed() const { return param<2>(); }
};

// The tile fades and TurnOffTiles take the grid size only.
class FadeOutTRTiles : public TiledGridEffect<FadeOutTRTiles> {
public:
    FadeOutTRTiles* clone() const override { return copy(); }
};

class FadeOutBLTiles : public TiledGridEffect<FadeOutBLTiles> {
public:
    FadeOutBLTiles* clone() const override { return copy(); }
};

class FadeOutUpTiles : public TiledGridEffect<FadeOutUpTiles> {
public:
    FadeOutUpTiles* clone() const override { return copy(); }
};

class FadeOutDownTiles : public TiledGridEffect<FadeOutDownTiles> {
public:
    FadeOutDownTiles* clone() const override { return copy(); }
};

class TurnOffTiles : public TiledGridEffect<TurnOffTiles> {
public:
    TurnOffTiles* clone() const override { return copy(); }
};

class SplitRows : public GridEffect<SplitRows, int> {
public:
    SplitRows* clone() const override { return copy(); }
    int getRows() const { return param<0>(); }
};

class SplitCols : public GridEffect<SplitCols, int> {
public:
    SplitCols* clone() const override { return copy(); }
    int getCols() const { return param<0>(); }
};

class FlipX3D : public GridEffect<FlipX3D> {
public:
    FlipX3D* clone() const override { return copy(); }
};

class FlipY3D : public GridEffect<FlipY3D> {
public:
    FlipY3D* clone() const override { return copy(); }
};

}  // namespace engine
