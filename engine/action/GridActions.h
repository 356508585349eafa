#pragma once
// Grid effects. Each has its parameters, its exact duration and its place
// in sequences, but draws the node unchanged: nothing in play uses them,
// so the distortion itself is left out, and the node is left as it was
// when the effect ends or is stopped. cols x rows is the grid size in tiles.

#include "engine/math/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

class GridAction : public ActionInterval {
public:
    void update(float) override {}
};

class Shaky3D : public GridAction {
public:
    static Shaky3D* create(double duration, int cols, int rows, int range, bool shakeZ);
    bool init(double duration, int cols, int rows, int range, bool shakeZ);
    Shaky3D* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    int getRange() const { return range_; }
    bool isShakeZ() const { return shakeZ_; }

private:
    int cols_ = 0;
    int rows_ = 0;
    int range_ = 0;
    bool shakeZ_ = false;
};

class ShakyTiles3D : public GridAction {
public:
    static ShakyTiles3D* create(double duration, int cols, int rows, int range, bool shakeZ);
    bool init(double duration, int cols, int rows, int range, bool shakeZ);
    ShakyTiles3D* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    int getRange() const { return range_; }
    bool isShakeZ() const { return shakeZ_; }

private:
    int cols_ = 0;
    int rows_ = 0;
    int range_ = 0;
    bool shakeZ_ = false;
};

class ShatteredTiles3D : public GridAction {
public:
    static ShatteredTiles3D* create(double duration, int cols, int rows, int range, bool shatterZ);
    bool init(double duration, int cols, int rows, int range, bool shatterZ);
    ShatteredTiles3D* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    int getRange() const { return range_; }
    bool isShatterZ() const { return shatterZ_; }

private:
    int cols_ = 0;
    int rows_ = 0;
    int range_ = 0;
    bool shatterZ_ = false;
};

class Waves3D : public GridAction {
public:
    static Waves3D* create(double duration, int cols, int rows, unsigned waves, float amplitude);
    bool init(double duration, int cols, int rows, unsigned waves, float amplitude);
    Waves3D* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    unsigned getWaves() const { return waves_; }
    float getAmplitude() const { return amplitude_; }

private:
    int cols_ = 0;
    int rows_ = 0;
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

class Liquid : public GridAction {
public:
    static Liquid* create(double duration, int cols, int rows, unsigned waves, float amplitude);
    bool init(double duration, int cols, int rows, unsigned waves, float amplitude);
    Liquid* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    unsigned getWaves() const { return waves_; }
    float getAmplitude() const { return amplitude_; }

private:
    int cols_ = 0;
    int rows_ = 0;
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

class WavesTiles3D : public GridAction {
public:
    static WavesTiles3D* create(double duration, int cols, int rows, unsigned waves, float amplitude);
    bool init(double duration, int cols, int rows, unsigned waves, float amplitude);
    WavesTiles3D* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    unsigned getWaves() const { return waves_; }
    float getAmplitude() const { return amplitude_; }

private:
    int cols_ = 0;
    int rows_ = 0;
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

class JumpTiles3D : public GridAction {
public:
    static JumpTiles3D* create(double duration, int cols, int rows, unsigned jumps, float amplitude);
    bool init(double duration, int cols, int rows, unsigned jumps, float amplitude);
    JumpTiles3D* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    unsigned getJumps() const { return jumps_; }
    float getAmplitude() const { return amplitude_; }

private:
    int cols_ = 0;
    int rows_ = 0;
    unsigned jumps_ = 0;
    float amplitude_ = 0;
};

class Waves : public GridAction {
public:
    static Waves* create(double duration, int cols, int rows, unsigned waves, float amplitude, bool horizontal, bool vertical);
    bool init(double duration, int cols, int rows, unsigned waves, float amplitude, bool horizontal, bool vertical);
    Waves* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    unsigned getWaves() const { return waves_; }
    float getAmplitude() const { return amplitude_; }
    bool isHorizontal() const { return horizontal_; }
    bool isVertical() const { return vertical_; }

private:
    int cols_ = 0;
    int rows_ = 0;
    unsigned waves_ = 0;
    float amplitude_ = 0;
    bool horizontal_ = false;
    bool vertical_ = false;
};

class Ripple3D : public GridAction {
public:
    static Ripple3D* create(double duration, int cols, int rows, const Vec2& center, float radius, unsigned waves, float amplitude);
    bool init(double duration, int cols, int rows, const Vec2& center, float radius, unsigned waves, float amplitude);
    Ripple3D* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    const Vec2& getCenter() const { return center_; }
    float getRadius() const { return radius_; }
    unsigned getWaves() const { return waves_; }
    float getAmplitude() const { return amplitude_; }

private:
    int cols_ = 0;
    int rows_ = 0;
    Vec2 center_;
    float radius_ = 0;
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

class Twirl : public GridAction {
public:
    static Twirl* create(double duration, int cols, int rows, const Vec2& center, unsigned twirls, float amplitude);
    bool init(double duration, int cols, int rows, const Vec2& center, unsigned twirls, float amplitude);
    Twirl* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    const Vec2& getCenter() const { return center_; }
    unsigned getTwirls() const { return twirls_; }
    float getAmplitude() const { return amplitude_; }

private:
    int cols_ = 0;
    int rows_ = 0;
    Vec2 center_;
    unsigned twirls_ = 0;
    float amplitude_ = 0;
};

class Lens3D : public GridAction {
public:
    static Lens3D* create(double duration, int cols, int rows, const Vec2& center, float radius);
    bool init(double duration, int cols, int rows, const Vec2& center, float radius);
    Lens3D* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    const Vec2& getCenter() const { return center_; }
    float getRadius() const { return radius_; }

private:
    int cols_ = 0;
    int rows_ = 0;
    Vec2 center_;
    float radius_ = 0;
};

class ShuffleTiles : public GridAction {
public:
    static ShuffleTiles* create(double duration, int cols, int rows, unsigned seed);
    bool init(double duration, int cols, int rows, unsigned seed);
    ShuffleTiles* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    unsigned getSeed() const { return seed_; }

private:
    int cols_ = 0;
    int rows_ = 0;
    unsigned seed_ = 0;
};

class FadeOutTRTiles : public GridAction {
public:
    static FadeOutTRTiles* create(double duration, int cols, int rows);
    bool init(double duration, int cols, int rows);
    FadeOutTRTiles* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }

private:
    int cols_ = 0;
    int rows_ = 0;
};

class FadeOutBLTiles : public GridAction {
public:
    static FadeOutBLTiles* create(double duration, int cols, int rows);
    bool init(double duration, int cols, int rows);
    FadeOutBLTiles* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }

private:
    int cols_ = 0;
    int rows_ = 0;
};

class FadeOutUpTiles : public GridAction {
public:
    static FadeOutUpTiles* create(double duration, int cols, int rows);
    bool init(double duration, int cols, int rows);
    FadeOutUpTiles* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }

private:
    int cols_ = 0;
    int rows_ = 0;
};

class FadeOutDownTiles : public GridAction {
public:
    static FadeOutDownTiles* create(double duration, int cols, int rows);
    bool init(double duration, int cols, int rows);
    FadeOutDownTiles* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }

private:
    int cols_ = 0;
    int rows_ = 0;
};

class TurnOffTiles : public GridAction {
public:
    static TurnOffTiles* create(double duration, int cols, int rows);
    bool init(double duration, int cols, int rows);
    TurnOffTiles* clone() const override;
    int getCols() const { return cols_; }
    int getRows() const { return rows_; }

private:
    int cols_ = 0;
    int rows_ = 0;
};

class SplitRows : public GridAction {
public:
    static SplitRows* create(double duration, int rows);
    bool init(double duration, int rows);
    SplitRows* clone() const override;
    int getRows() const { return rows_; }

private:
    int rows_ = 0;
};

class SplitCols : public GridAction {
public:
    static SplitCols* create(double duration, int cols);
    bool init(double duration, int cols);
    SplitCols* clone() const override;
    int getCols() const { return cols_; }

private:
    int cols_ = 0;
};

class FlipX3D : public GridAction {
public:
    static FlipX3D* create(double duration);
    bool init(double duration);
    FlipX3D* clone() const override;
};

class FlipY3D : public GridAction {
public:
    static FlipY3D* create(double duration);
    bool init(double duration);
    FlipY3D* clone() const override;
};

}  // namespace engine
