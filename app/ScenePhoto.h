#pragma once
// Pictures of the running scene as the screen shows it, saved in the
// engine's writable folder.

#include <string>

// Renders the running scene into a 1024 x 768 picture (transparent where
// nothing is drawn) and saves it as PNG under fileName in the writable
// folder, replacing any earlier file. False if there is no running scene or
// the file cannot be written.
bool saveRunningScene(const std::string& fileName, bool withAlpha);
