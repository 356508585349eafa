/*
 * Holds a skeleton's bones, its slots with their chosen attachments, and numbered animation
 * tracks. On each update the tracks move their clocks on and switch to queued entries, then the
 * bones' world transforms are rebuilt from their local values. Tracks carry only names and times
 * here: advancing one does not write to a bone. Lookups by name that fail leave the state as it
 * was, and many of them log a warning.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

// Also makes the new setup pose the current one, so any local changes to the bone are overwritten.
void SkeletonBone::setSetupPose(float px, float py, float rot, float sx, float sy) {
    setupX_ = px;
    setupY_ = py;
    setupRotation_ = rot;
    setupScaleX_ = sx;
    setupScaleY_ = sy;
    setToSetupPose();
}

void SkeletonBone::setToSetupPose() {
    x = setupX_;
    y = setupY_;
    rotation = setupRotation_;
    scaleX = setupScaleX_;
    scaleY = setupScaleY_;
}

void SkeletonBone::updateWorld() {
    // Counter-clockwise bones, so the node tree's clockwise turn is negated.
    const AffineTransform local = AffineTransform::translation(x, y) *
                                  AffineTransform::rotationClockwise(-rotation) *
                                  AffineTransform::scaling(scaleX, scaleY);
    // Reads the parent's world transform as it stands, so the parent must be updated first. With a
    // parent at (100, 0) turned by 90 degrees and unit scales, a child at local (10, 0) ends up at
    // (100, 10).
    world_ = parent_ != nullptr ? parent_->world_ * local : local;
    worldX_ = world_.tx;
    worldY_ = world_.ty;
}

SkeletonAnimation* SkeletonAnimation::create() { return createAutoreleased<SkeletonAnimation>(); }

bool SkeletonAnimation::init() {
    scheduleUpdate();
    return true;
}

void SkeletonAnimation::missing(const char* what, const std::string& name) const {
    logOnce(std::string("skeleton ") + what + " " + name, LogPriority::Warn, "skeleton",
            std::string("no ") + what + " named \"" + name + "\"; ignored");
}

// Returns null for a name already in use or an unknown parent. Since a parent must exist before
// its child, bones_ always lists parents first. The bones are held by unique_ptr, so pointers kept
// by children, slots and callers survive growth of the vector.
SkeletonBone* SkeletonAnimation::addBone(const std::string& name, const std::string& parent, float x, float y,
                                         float rotation, float scaleX, float scaleY) {
    for (const auto& b : bones_)
        if (b->getName() == name) return nullptr;
    SkeletonBone* up = nullptr;
    if (!parent.empty()) {
        up = findBone(parent);
        if (up == nullptr) return nullptr;
    }
    bones_.push_back(std::make_unique<SkeletonBone>(name, up));
    SkeletonBone* bone = bones_.back().get();
    bone->setSetupPose(x, y, rotation, scaleX, scaleY);
    bone->updateWorld();
    return bone;
}

// An empty setupAttachment means the slot starts out showing nothing; any other must be in the
// attachments list. Checks come before the store, so a failed call changes no slot, while a
// successful one replaces a slot of the same name.
bool SkeletonAnimation::addSlot(const std::string& slot, const std::string& bone,
                                const std::vector<std::string>& attachments, const std::string& setupAttachment) {
    SkeletonBone* b = findBone(bone);
    if (b == nullptr) return false;
    Slot s;
    s.bone = b;
    s.attachments.insert(attachments.begin(), attachments.end());
    if (!setupAttachment.empty() && s.attachments.count(setupAttachment) == 0) return false;
    s.setupAttachment = setupAttachment;
    s.attachment = setupAttachment;
    slots_[slot] = std::move(s);
    return true;
}

void SkeletonAnimation::addAnimationData(const std::string& name, float seconds) {
    animations_[name] = std::max(0.0f, seconds);
}

SkeletonBone* SkeletonAnimation::findBone(const std::string& name) const {
    for (const auto& b : bones_)
        if (b->getName() == name) return b.get();
    missing("bone", name);
    return nullptr;
}

// An empty attachment clears the slot. An unknown one is refused and the slot keeps what it had.
bool SkeletonAnimation::setAttachment(const std::string& slot, const std::string& attachment) {
    auto it = slots_.find(slot);
    if (it == slots_.end()) {
        missing("slot", slot);
        return false;
    }
    if (!attachment.empty() && it->second.attachments.count(attachment) == 0) {
        missing("attachment", slot + "/" + attachment);
        return false;
    }
    it->second.attachment = attachment;
    return true;
}

std::string SkeletonAnimation::getAttachment(const std::string& slot) const {
    auto it = slots_.find(slot);
    return it == slots_.end() ? std::string() : it->second.attachment;
}

void SkeletonAnimation::setBonesToSetupPose() {
    for (auto& b : bones_) b->setToSetupPose();
    updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    for (auto& [name, s] : slots_) s.attachment = s.setupAttachment;
}

void SkeletonAnimation::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

// One pass is enough because bones_ has parents before children.
void SkeletonAnimation::updateWorldTransform() {
    for (auto& b : bones_) b->updateWorld();
}

// Takes effect at once: the queue is dropped and the time returns to 0, even if the same animation
// is already playing. The name is looked up first, so an unknown one neither creates nor disturbs
// a track.
bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    auto it = animations_.find(name);
    if (it == animations_.end()) {
        missing("animation", name);
        return false;
    }
    Track& t = tracks_[track];
    t.queue.clear();
    t.hasCurrent = true;
    t.current = Entry{name, it->second, loop, 0, 0};
    return true;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    auto it = animations_.find(name);
    if (it == animations_.end()) {
        missing("animation", name);
        return false;
    }
    const float wait = std::max(0.0f, delay);
    Track& t = tracks_[track];
    if (!t.hasCurrent) {
        t.hasCurrent = true;
        // On an idle track the delay becomes a negative start time: with a delay of 0.5 the clock
        // starts at -0.5 and reaches 0 half a second later. getTrackTime() reports the negative
        // value meanwhile.
        t.current = Entry{name, it->second, loop, wait, -wait};
    } else {
        t.queue.push_back(Entry{name, it->second, loop, wait, 0});
    }
    return true;
}

void SkeletonAnimation::clearTrack(int track) { tracks_.erase(track); }

void SkeletonAnimation::clearTracks() { tracks_.clear(); }

const SkeletonAnimation::Track* SkeletonAnimation::trackAt(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() || !it->second.hasCurrent ? nullptr : &it->second;
}

std::string SkeletonAnimation::getCurrentAnimation(int track) const {
    const Track* t = trackAt(track);
    return t == nullptr ? std::string() : t->current.name;
}

float SkeletonAnimation::getTrackTime(int track) const {
    const Track* t = trackAt(track);
    return t == nullptr ? 0.0f : t->current.time;
}

bool SkeletonAnimation::isLooping(int track) const {
    const Track* t = trackAt(track);
    return t != nullptr && t->current.loop;
}

// A looping entry never counts as complete, and neither does an empty track.
bool SkeletonAnimation::isComplete(int track) const {
    const Track* t = trackAt(track);
    return t != nullptr && !t->current.loop && t->current.time >= t->current.duration;
}

std::size_t SkeletonAnimation::getQueuedCount(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? 0 : it->second.queue.size();
}

void SkeletonAnimation::advanceTrack(Track& t, float dt) {
    if (!t.hasCurrent) return;
    float before = t.current.time;
    t.current.time += dt;
    while (!t.queue.empty()) {
        const Entry& cur = t.current;
        float end = cur.duration;
        // The end is that of the loop pass the step began in: with a duration of 1 and a time of
        // 2.3 before the step, it is 3. Using the time after the step could pick the following
        // pass.
        if (cur.loop && cur.duration > 0) end = (std::floor(std::max(0.0f, before) / cur.duration) + 1) * cur.duration;
        Entry next = t.queue.front();
        if (cur.time < end + next.delay) break;
        // Time past the switch point carries over: an entry of length 1 at time 1.1, followed by
        // one without delay, starts the next at 0.1. This must come before t.current is assigned,
        // since cur refers to it. The loop then repeats, so one long step can pass through several
        // short entries.
        next.time = cur.time - end - next.delay;
        t.queue.pop_front();
        t.current = next;
        before = 0;
    }
}

void SkeletonAnimation::update(float dt) {
    for (auto& [index, t] : tracks_) advanceTrack(t, dt * timeScale_);
    // Runs even with no tracks, so local values changed by hand since the last frame reach the
    // world transforms.
    updateWorldTransform();
}

}  // namespace engine
