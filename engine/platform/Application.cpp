#include "engine/platform/Application.h"

#include "engine/base/Engine.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

// Which application the engine talks to. Not owning: the game owns it.
class ApplicationRegistry : public Service {
public:
    ~ApplicationRegistry() override {
        if (app_ != nullptr) app_->registry_ = nullptr;
    }
    void set(Application* app) {
        if (app_ != nullptr) app_->registry_ = nullptr;
        app_ = app;
        app_->registry_ = this;
    }
    void clear(Application* app) {
        if (app_ == app) app_ = nullptr;
    }
    Application* get() const { return app_; }

private:
    Application* app_ = nullptr;
};

Application::Application() { Engine::current().service<ApplicationRegistry>().set(this); }

Application::~Application() {
    if (registry_ != nullptr) registry_->clear(this);
}

Application* Application::getInstance() {
    ApplicationRegistry* r = Engine::current().existing<ApplicationRegistry>();
    return r != nullptr ? r->get() : nullptr;
}

bool Application::launch() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

bool Application::openURL(const std::string& url) { return UrlOpener::get().openURL(url); }

}  // namespace engine
