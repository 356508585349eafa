#pragma once
// Scheduling on a node, node first. Selectors are the node's own member
// functions taking the elapsed time; the node's timing rules apply (a
// repeat count r means r + 1 runs; scheduling a pending one restarts it).

#include "engine/scene/Node.h"

class ZelTimer {
public:
    ZelTimer() = delete;

    // Every frame.
    template <class T, class U>
    static void ZelSchedule(T* node, void (U::*selector)(float)) {
        node->schedule(selector);
    }
    template <class T, class U>
    static void ZelSchedule(T* node, void (U::*selector)(float), float interval) {
        node->schedule(selector, interval);
    }
    template <class T, class U>
    static void ZelSchedule(T* node, void (U::*selector)(float), float interval, unsigned repeat, float delay) {
        node->schedule(selector, interval, repeat, delay);
    }
    template <class T, class U>
    static void ZelScheduleOnce(T* node, void (U::*selector)(float), float delay) {
        node->scheduleOnce(selector, delay);
    }
    template <class T, class U>
    static void ZelUnschedule(T* node, void (U::*selector)(float)) {
        node->unschedule(selector);
    }
    static void ZelUnscheduleAllSelectors(engine::Node* node) { node->unscheduleAllCallbacks(); }
    static void ZelPauseSchedulerAndActions(engine::Node* node) { node->pause(); }
    static void ZelResumeSchedulerAndActions(engine::Node* node) { node->resume(); }
    static void ZelScheduleUpdate(engine::Node* node) { node->scheduleUpdate(); }
    static void ZelUnscheduleUpdate(engine::Node* node) { node->unscheduleUpdate(); }
    // One call of the node's per-frame update.
    static void ZelUpdate(engine::Node* node, float dt) { node->update(dt); }
};
