#pragma once
// Layers as the scenes make and adjust them: plain layers and colour
// layers, added to a parent at local z 0 and returned typed as ZelLayer.

#include "engine/math/Color.h"
#include "engine/scene/Layer.h"
#include "kit/ZelNodeOps.h"

class ZelLayer : public ZelNodeOps<engine::Layer> {
public:
    static ZelLayer* layerAdd(engine::Node* parent);
    // A colour layer of the window's size; each channel is taken as its low byte.
    static ZelLayer* layerAdd(engine::Node* parent, int r, int g, int b, int a);
    static ZelLayer* layerAdd(engine::Node* parent, int r, int g, int b, int a, float width, float height);

    void applyContentSize(float width, float height) { setContentSize(engine::Size(width, height)); }
    bool checkHidden() const { return !isVisible(); }
    // The layer-level switch; it gates no listener.
    bool checkTouchEnabled() const { return isTouchEnabled(); }
    engine::Vec2 ZelconvertToNodeSpace(const engine::Vec2& point) const { return convertToNodeSpace(point); }
    engine::Vec2 fetchPosition() const { return getPosition(); }

    ZelLayer() = default;
};

// A layer filled with its colour (the node colour) at its opacity.
class ZelLayerColor : public ZelLayer {
public:
    static ZelLayerColor* create(const engine::Color4B& color, float width, float height);
    bool initWithColor(const engine::Color4B& color, float width, float height);

    void draw(engine::RenderContext& ctx, const engine::DrawState& state) override;

    ZelLayerColor() = default;
};
