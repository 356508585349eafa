#include "engine/action/GridActions.h"

#include "engine/action/ActionTime.h"

namespace engine {

Shaky3D* Shaky3D::create(double duration, int cols, int rows, int range, bool shakeZ) {
    return createAutoreleased<Shaky3D>(duration, cols, rows, range, shakeZ);
}

bool Shaky3D::init(double duration, int cols, int rows, int range, bool shakeZ) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    range_ = range;
    shakeZ_ = shakeZ;
    return true;
}

Shaky3D* Shaky3D::clone() const { return withDurationOf(create(0, cols_, rows_, range_, shakeZ_), *this); }

ShakyTiles3D* ShakyTiles3D::create(double duration, int cols, int rows, int range, bool shakeZ) {
    return createAutoreleased<ShakyTiles3D>(duration, cols, rows, range, shakeZ);
}

bool ShakyTiles3D::init(double duration, int cols, int rows, int range, bool shakeZ) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    range_ = range;
    shakeZ_ = shakeZ;
    return true;
}

ShakyTiles3D* ShakyTiles3D::clone() const { return withDurationOf(create(0, cols_, rows_, range_, shakeZ_), *this); }

ShatteredTiles3D* ShatteredTiles3D::create(double duration, int cols, int rows, int range, bool shatterZ) {
    return createAutoreleased<ShatteredTiles3D>(duration, cols, rows, range, shatterZ);
}

bool ShatteredTiles3D::init(double duration, int cols, int rows, int range, bool shatterZ) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    range_ = range;
    shatterZ_ = shatterZ;
    return true;
}

ShatteredTiles3D* ShatteredTiles3D::clone() const { return withDurationOf(create(0, cols_, rows_, range_, shatterZ_), *this); }

Waves3D* Waves3D::create(double duration, int cols, int rows, unsigned waves, float amplitude) {
    return createAutoreleased<Waves3D>(duration, cols, rows, waves, amplitude);
}

bool Waves3D::init(double duration, int cols, int rows, unsigned waves, float amplitude) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    waves_ = waves;
    amplitude_ = amplitude;
    return true;
}

Waves3D* Waves3D::clone() const { return withDurationOf(create(0, cols_, rows_, waves_, amplitude_), *this); }

Liquid* Liquid::create(double duration, int cols, int rows, unsigned waves, float amplitude) {
    return createAutoreleased<Liquid>(duration, cols, rows, waves, amplitude);
}

bool Liquid::init(double duration, int cols, int rows, unsigned waves, float amplitude) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    waves_ = waves;
    amplitude_ = amplitude;
    return true;
}

Liquid* Liquid::clone() const { return withDurationOf(create(0, cols_, rows_, waves_, amplitude_), *this); }

WavesTiles3D* WavesTiles3D::create(double duration, int cols, int rows, unsigned waves, float amplitude) {
    return createAutoreleased<WavesTiles3D>(duration, cols, rows, waves, amplitude);
}

bool WavesTiles3D::init(double duration, int cols, int rows, unsigned waves, float amplitude) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    waves_ = waves;
    amplitude_ = amplitude;
    return true;
}

WavesTiles3D* WavesTiles3D::clone() const { return withDurationOf(create(0, cols_, rows_, waves_, amplitude_), *this); }

JumpTiles3D* JumpTiles3D::create(double duration, int cols, int rows, unsigned jumps, float amplitude) {
    return createAutoreleased<JumpTiles3D>(duration, cols, rows, jumps, amplitude);
}

bool JumpTiles3D::init(double duration, int cols, int rows, unsigned jumps, float amplitude) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    jumps_ = jumps;
    amplitude_ = amplitude;
    return true;
}

JumpTiles3D* JumpTiles3D::clone() const { return withDurationOf(create(0, cols_, rows_, jumps_, amplitude_), *this); }

Waves* Waves::create(double duration, int cols, int rows, unsigned waves, float amplitude, bool horizontal, bool vertical) {
    return createAutoreleased<Waves>(duration, cols, rows, waves, amplitude, horizontal, vertical);
}

bool Waves::init(double duration, int cols, int rows, unsigned waves, float amplitude, bool horizontal, bool vertical) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    waves_ = waves;
    amplitude_ = amplitude;
    horizontal_ = horizontal;
    vertical_ = vertical;
    return true;
}

Waves* Waves::clone() const { return withDurationOf(create(0, cols_, rows_, waves_, amplitude_, horizontal_, vertical_), *this); }

Ripple3D* Ripple3D::create(double duration, int cols, int rows, const Vec2& center, float radius, unsigned waves, float amplitude) {
    return createAutoreleased<Ripple3D>(duration, cols, rows, center, radius, waves, amplitude);
}

bool Ripple3D::init(double duration, int cols, int rows, const Vec2& center, float radius, unsigned waves, float amplitude) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    center_ = center;
    radius_ = radius;
    waves_ = waves;
    amplitude_ = amplitude;
    return true;
}

Ripple3D* Ripple3D::clone() const { return withDurationOf(create(0, cols_, rows_, center_, radius_, waves_, amplitude_), *this); }

Twirl* Twirl::create(double duration, int cols, int rows, const Vec2& center, unsigned twirls, float amplitude) {
    return createAutoreleased<Twirl>(duration, cols, rows, center, twirls, amplitude);
}

bool Twirl::init(double duration, int cols, int rows, const Vec2& center, unsigned twirls, float amplitude) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    center_ = center;
    twirls_ = twirls;
    amplitude_ = amplitude;
    return true;
}

Twirl* Twirl::clone() const { return withDurationOf(create(0, cols_, rows_, center_, twirls_, amplitude_), *this); }

Lens3D* Lens3D::create(double duration, int cols, int rows, const Vec2& center, float radius) {
    return createAutoreleased<Lens3D>(duration, cols, rows, center, radius);
}

bool Lens3D::init(double duration, int cols, int rows, const Vec2& center, float radius) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    center_ = center;
    radius_ = radius;
    return true;
}

Lens3D* Lens3D::clone() const { return withDurationOf(create(0, cols_, rows_, center_, radius_), *this); }

ShuffleTiles* ShuffleTiles::create(double duration, int cols, int rows, unsigned seed) {
    return createAutoreleased<ShuffleTiles>(duration, cols, rows, seed);
}

bool ShuffleTiles::init(double duration, int cols, int rows, unsigned seed) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    seed_ = seed;
    return true;
}

ShuffleTiles* ShuffleTiles::clone() const { return withDurationOf(create(0, cols_, rows_, seed_), *this); }

FadeOutTRTiles* FadeOutTRTiles::create(double duration, int cols, int rows) {
    return createAutoreleased<FadeOutTRTiles>(duration, cols, rows);
}

bool FadeOutTRTiles::init(double duration, int cols, int rows) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    return true;
}

FadeOutTRTiles* FadeOutTRTiles::clone() const { return withDurationOf(create(0, cols_, rows_), *this); }

FadeOutBLTiles* FadeOutBLTiles::create(double duration, int cols, int rows) {
    return createAutoreleased<FadeOutBLTiles>(duration, cols, rows);
}

bool FadeOutBLTiles::init(double duration, int cols, int rows) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    return true;
}

FadeOutBLTiles* FadeOutBLTiles::clone() const { return withDurationOf(create(0, cols_, rows_), *this); }

FadeOutUpTiles* FadeOutUpTiles::create(double duration, int cols, int rows) {
    return createAutoreleased<FadeOutUpTiles>(duration, cols, rows);
}

bool FadeOutUpTiles::init(double duration, int cols, int rows) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    return true;
}

FadeOutUpTiles* FadeOutUpTiles::clone() const { return withDurationOf(create(0, cols_, rows_), *this); }

FadeOutDownTiles* FadeOutDownTiles::create(double duration, int cols, int rows) {
    return createAutoreleased<FadeOutDownTiles>(duration, cols, rows);
}

bool FadeOutDownTiles::init(double duration, int cols, int rows) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    return true;
}

FadeOutDownTiles* FadeOutDownTiles::clone() const { return withDurationOf(create(0, cols_, rows_), *this); }

TurnOffTiles* TurnOffTiles::create(double duration, int cols, int rows) {
    return createAutoreleased<TurnOffTiles>(duration, cols, rows);
}

bool TurnOffTiles::init(double duration, int cols, int rows) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    rows_ = rows;
    return true;
}

TurnOffTiles* TurnOffTiles::clone() const { return withDurationOf(create(0, cols_, rows_), *this); }

SplitRows* SplitRows::create(double duration, int rows) {
    return createAutoreleased<SplitRows>(duration, rows);
}

bool SplitRows::init(double duration, int rows) {
    setDurationMicros(actionMicros(duration));
    rows_ = rows;
    return true;
}

SplitRows* SplitRows::clone() const { return withDurationOf(create(0, rows_), *this); }

SplitCols* SplitCols::create(double duration, int cols) {
    return createAutoreleased<SplitCols>(duration, cols);
}

bool SplitCols::init(double duration, int cols) {
    setDurationMicros(actionMicros(duration));
    cols_ = cols;
    return true;
}

SplitCols* SplitCols::clone() const { return withDurationOf(create(0, cols_), *this); }

FlipX3D* FlipX3D::create(double duration) {
    return createAutoreleased<FlipX3D>(duration);
}

bool FlipX3D::init(double duration) {
    setDurationMicros(actionMicros(duration));
    return true;
}

FlipX3D* FlipX3D::clone() const { return withDurationOf(create(0), *this); }

FlipY3D* FlipY3D::create(double duration) {
    return createAutoreleased<FlipY3D>(duration);
}

bool FlipY3D::init(double duration) {
    setDurationMicros(actionMicros(duration));
    return true;
}

FlipY3D* FlipY3D::clone() const { return withDurationOf(create(0), *this); }

}  // namespace engine
