#pragma once
// A small skeletal-animation node: named bones in a tree, slots that show
// one attachment each, and animation tracks.
//
// Bones keep a set-up pose and a current pose (position relative to the
// parent bone, rotation in counter-clockwise degrees, scale). World x / y
// are in the node's own space and are worked out from the current poses
// by updateWorldTransform(), which every frame's update runs.
//
// Animations are named lengths: they move no bone, they only take their
// time on a track. A track plays its current animation, once or looped;
// queued animations follow in order, each starting its delay after the one
// before it finished (a looped one finishes at the end of its current
// loop). A one-shot animation with nothing after it stays on the track,
// complete.
//
// Unknown bone, slot, attachment or animation names are logged (once per
// name) and change nothing.

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class SkeletonBone {
public:
    SkeletonBone(std::string name, SkeletonBone* parent) : name_(std::move(name)), parent_(parent) {}
    SkeletonBone(const SkeletonBone&) = delete;
    SkeletonBone& operator=(const SkeletonBone&) = delete;

    const std::string& getName() const { return name_; }
    SkeletonBone* getParent() const { return parent_; }

    // Current pose.
    float x = 0, y = 0;
    float rotation = 0;  // counter-clockwise degrees
    float scaleX = 1, scaleY = 1;

    // Set-up pose, which setToSetupPose() restores.
    void setSetupPose(float px, float py, float rot, float sx, float sy);
    void setToSetupPose();

    // In the skeleton node's space, as of the last updateWorldTransform().
    float getWorldX() const { return worldX_; }
    float getWorldY() const { return worldY_; }
    const AffineTransform& getWorldTransform() const { return world_; }

private:
    friend class SkeletonAnimation;
    void updateWorld();

    std::string name_;
    SkeletonBone* parent_;
    float setupX_ = 0, setupY_ = 0, setupRotation_ = 0, setupScaleX_ = 1, setupScaleY_ = 1;
    AffineTransform world_;
    float worldX_ = 0, worldY_ = 0;
};

class SkeletonAnimation : public Node {
public:
    static SkeletonAnimation* create();
    bool init() override;

    // --- Set-up data -------------------------------------------------------
    // A bone with its set-up pose; the parent must exist already (empty: a
    // root bone). A name already used, or a missing parent: null.
    SkeletonBone* addBone(const std::string& name, const std::string& parent = {}, float x = 0, float y = 0,
                          float rotation = 0, float scaleX = 1, float scaleY = 1);
    // A slot on a bone, with the attachments it may show and the one it
    // shows in the set-up pose (empty: none). False for a missing bone or a
    // set-up attachment not in the list.
    bool addSlot(const std::string& slot, const std::string& bone, const std::vector<std::string>& attachments,
                 const std::string& setupAttachment = {});
    // An animation of that length in seconds (replacing one of the same name).
    void addAnimationData(const std::string& name, float seconds);
    bool hasAnimation(const std::string& name) const { return animations_.count(name) != 0; }

    // --- Bones and attachments ---------------------------------------------
    // Null (logged) when there is no such bone.
    SkeletonBone* findBone(const std::string& name) const;
    std::size_t getBoneCount() const { return bones_.size(); }
    // Shows an attachment in a slot; an empty name shows none. Unknown slot
    // or attachment: logged, nothing changes, false.
    bool setAttachment(const std::string& slot, const std::string& attachment);
    // The attachment a slot shows; empty for none or an unknown slot.
    std::string getAttachment(const std::string& slot) const;
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Bones and slots.
    void setToSetupPose();
    void updateWorldTransform();

    // --- Tracks --------------------------------------------------------------
    // Plays name on the track now, dropping what was queued there.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues name on the track (plays it after delay if the track is empty).
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track);
    void clearTracks();
    // The track's current animation, empty when it has none.
    std::string getCurrentAnimation(int track) const;
    // Seconds into the current animation (negative while its delay runs).
    float getTrackTime(int track) const;
    bool isLooping(int track) const;
    // A one-shot animation that reached its end.
    bool isComplete(int track) const;
    std::size_t getQueuedCount(int track) const;
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    // Advances the tracks and works out the bones' world positions.
    void update(float dt) override;

    SkeletonAnimation() = default;

private:
    struct Entry {
        std::string name;
        float duration = 0;
        bool loop = false;
        float delay = 0;
        float time = 0;
    };
    struct Track {
        bool hasCurrent = false;
        Entry current;
        std::deque<Entry> queue;
    };
    struct Slot {
        SkeletonBone* bone = nullptr;
        std::set<std::string> attachments;
        std::string setupAttachment;
        std::string attachment;
    };
    void missing(const char* what, const std::string& name) const;
    const Track* trackAt(int track) const;
    static void advanceTrack(Track& t, float dt);

    std::vector<std::unique_ptr<SkeletonBone>> bones_;  // parents before children
    std::map<std::string, Slot> slots_;
    std::map<std::string, float> animations_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1;
};

}  // namespace engine
