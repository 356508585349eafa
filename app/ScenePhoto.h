#pragma once
// Pictures of the running scene as the screen shows it, saved in the
// engine's writable folder: the title's share picture and the dish photos
// the dish scenes hand to the eating scene.
//
// A dish photo is 1024 x 768 RGBA, one pixel per design unit, top row at the
// top of the screen (design point (x, y) is column x, row 767 - y), and
// transparent wherever no drawn node covers it.

#include <string>
#include <vector>

namespace engine {
class Node;
}

// Renders the running scene into a 1024 x 768 picture (transparent where
// nothing is drawn) and saves it as PNG under fileName in the writable
// folder, replacing any earlier file. False if there is no running scene or
// the file cannot be written.
bool saveRunningScene(const std::string& fileName, bool withAlpha);

// How a dish photo empties the texture cache before it draws.
enum class PhotoPurge {
    // Textures no node uses, the director's cached data, then unused ones
    // again; the file utilities are dropped before the save.
    A,
    // Every texture, then the unused ones.
    B,
};

// The writable folder followed by the file name.
std::string writablePathOf(const std::string& fileName);

// The dish photo: hides the nodes (nulls are skipped), purges, draws the
// running scene with its own transform into a fresh 1024 x 768 picture,
// saves it with alpha as fileName in the writable folder, and shows the
// nodes again. A failed save is logged as an error; the caller goes on all
// the same. Returns whether the file was written.
bool captureDishPhoto(const std::vector<engine::Node*>& hidden, PhotoPurge purge, const std::string& fileName);

// captureDishPhoto, then the eating scene replaces the running scene
// (no transition) whatever the save did.
void takeDishPhoto(const std::vector<engine::Node*>& hidden, PhotoPurge purge, const std::string& fileName);

// A photo of some nodes alone: every texture is dropped from the cache, the
// picture is cleared to white at alpha 0, and each node is drawn in the
// order given at its own position, scale and rotation in its parent's space
// (invisible ones leave no trace); saved with alpha as fileName in the
// writable folder. A failed save is logged as an error. Returns whether the
// file was written.
bool saveNodesPhoto(const std::vector<engine::Node*>& nodes, const std::string& fileName);
