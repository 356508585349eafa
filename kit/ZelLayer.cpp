/*
 * Creates plain and coloured layers, attaches them if there is a parent, and paints the coloured
 * ones. The window-sized overload passes on to the sized one, which packs the channels into bytes;
 * initialisation splits these into node colour and opacity, and drawing takes both from the draw
 * state.
 */
#include "kit/ZelLayer.h"

#include <cstdint>

#include "engine/scene/Director.h"
#include "engine/scene/RenderContext.h"

namespace {

// Wraps rather than clamps: 256 gives 0 and -1 gives 255.
std::uint8_t lowByte(int v) { return static_cast<std::uint8_t>(v & 0xff); }

ZelLayer* addTo(engine::Node* parent, ZelLayer* layer) {
    if (layer != nullptr && parent != nullptr) parent->addChild(layer);
    return layer;
}

}  // namespace

ZelLayer* ZelLayer::layerAdd(engine::Node* parent) { return addTo(parent, engine::createAutoreleased<ZelLayer>()); }

ZelLayer* ZelLayer::layerAdd(engine::Node* parent, int r, int g, int b, int a) {
    // Read once, at creation, so a later change of window size does not resize the layer.
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return layerAdd(parent, r, g, b, a, win.width, win.height);
}

ZelLayer* ZelLayer::layerAdd(engine::Node* parent, int r, int g, int b, int a, float width, float height) {
    return addTo(parent,
                 ZelLayerColor::create(engine::Color4B(lowByte(r), lowByte(g), lowByte(b), lowByte(a)), width, height));
}

ZelLayerColor* ZelLayerColor::create(const engine::Color4B& color, float width, float height) {
    return engine::createInitialised<ZelLayerColor>(
        [&](ZelLayerColor& l) { return l.initWithColor(color, width, height); });
}

bool ZelLayerColor::initWithColor(const engine::Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(engine::Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(engine::Size(width, height));
    return true;
}

void ZelLayerColor::draw(engine::RenderContext& ctx, const engine::DrawState& state) {
    const engine::Size s = getContentSize();
    if (state.alpha <= 0 || s.width <= 0 || s.height <= 0) return;
    const engine::Color4F fill(state.color.r / 255.0f, state.color.g / 255.0f, state.color.b / 255.0f, 1.0f);
    engine::DrawState plain = state;
    // The fill already carries the colour, so the state passes white in its place; the alpha stays
    // in the state while the fill itself is opaque.
    plain.color = engine::Color3B::white();
    ctx.fillRect(engine::Rect(0, 0, s.width, s.height), fill, plain);
}
