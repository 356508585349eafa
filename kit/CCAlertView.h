#pragma once
// A two-button alert: a tinted background that fades in, a body that pops
// in, a title, a message and two captioned buttons. Pressing a button
// calls the creator's selector for it (with the target as argument) and
// then removes the alert; the first press disables both buttons, so the
// creator is called back once.
//
// The creator adds the alert to a scene. The target is not retained (it is
// normally the layer the alert sits on); it is kept alive only while its
// call is pending.

#include <functional>
#include <string>
#include <type_traits>

#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"

class CCAlertView : public engine::Layer {
public:
    // The alert's font, a TrueType file supplied with the app.
    static constexpr const char* kAlertFont = "AlertFont.ttf";

    template <class T, class U>
    static CCAlertView* create(const char* title, const char* message, const char* button1, const char* button2,
                               T* target, void (U::*selector1)(engine::Ref*), void (U::*selector2)(engine::Ref*)) {
        static_assert(std::is_base_of_v<U, T> && std::is_base_of_v<engine::Ref, T>,
                      "the selectors must belong to the reference-counted target");
        return engine::createInitialised<CCAlertView>([&](CCAlertView& a) {
            return a.init(title, message, button1, button2, target, bind(target, selector1), bind(target, selector2));
        });
    }
    template <class T, class U>
    bool init(const char* title, const char* message, const char* button1, const char* button2, T* target,
              void (U::*selector1)(engine::Ref*), void (U::*selector2)(engine::Ref*)) {
        return init(title, message, button1, button2, target, bind(target, selector1), bind(target, selector2));
    }

    void button1Callback(engine::Ref* item);
    void button2Callback(engine::Ref* item);
    // Removes the alert from its parent, with cleanup.
    void cleanUpCallback();
    void blank() {}

    engine::Sprite* getBackground() const { return background_; }
    engine::Sprite* getBody() const { return body_; }
    engine::MenuItemImage* getButton1() const { return button1_; }
    engine::MenuItemImage* getButton2() const { return button2_; }
    // Whether a button was pressed.
    bool wasPressed() const { return pressed_; }

    CCAlertView() = default;

private:
    using Selector = std::function<void()>;
    template <class T, class U>
    static Selector bind(T* target, void (U::*selector)(engine::Ref*)) {
        if (target == nullptr || selector == nullptr) return nullptr;
        return [target, selector] { (target->*selector)(target); };
    }
    bool init(const char* title, const char* message, const char* button1, const char* button2, engine::Ref* target,
              Selector selector1, Selector selector2);
    void press(const Selector& selector);

    engine::Ref* target_ = nullptr;  // not retained
    Selector selector1_;
    Selector selector2_;
    // Children, kept by the tree.
    engine::Sprite* background_ = nullptr;
    engine::Sprite* body_ = nullptr;
    engine::MenuItemImage* button1_ = nullptr;
    engine::MenuItemImage* button2_ = nullptr;
    bool pressed_ = false;
};
