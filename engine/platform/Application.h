#pragma once
// The application object: the one object through which the engine asks the
// game for its GL settings and reports launch, background and foreground.
//
// The game derives from it and owns its one instance; constructing it makes
// it the current engine's application (replacing an earlier one), destroying
// it withdraws it.

#include <string>

namespace engine {

class ApplicationRegistry;

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The current engine's application, or null.
    static Application* getInstance();

    // Called before the GL view exists; sets GLView::setGLContextAttrs().
    virtual void initGLContextAttrs() {}
    // The game's launch; false ends the run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // What the engine does at start: initGLContextAttrs(), then
    // applicationDidFinishLaunching(); returns the latter's result.
    bool launch();

    // Opens a web address with the system's opener (see UrlOpener).
    bool openURL(const std::string& url);

private:
    friend class ApplicationRegistry;
    ApplicationRegistry* registry_ = nullptr;
};

}  // namespace engine
