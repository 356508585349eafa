#pragma once
// Canned effects run on a node at once: entries from off screen, exits to
// off screen, a pulse, a shake and a wobble. Each is built from the node's
// position and scale at the call; nothing is returned.

namespace engine {
class Node;
}

enum ActionEffects : int {
    EntryFromTop = 0,
    EntryFromBottom = 1,
    EntryFromLeft = 2,
    EntryFromRightBounce = 3,
    ExitToTop = 4,
    ExitToBottom = 5,
    ExitToLeft = 6,
    ExitToRight = 7,
    Pulse = 8,
    Shake = 9,
    Wobble = 10,
};

class ZelActionEffects {
public:
    ZelActionEffects() = delete;

    // W, H: window size; s = (W/1024 + H/768)/2; d duration, t delay.
    // Entries jump the node one window off (up, down, left, right) at once,
    // wait t, and come back in d (back-out ease; from the right bounce-out).
    // Exits wait t and leave one window away in d (back-in ease).
    // Pulse: wait t, scale to 0.8 s in d, then to s in d.
    // Shake: wait t, then 16 moves of 0.03 s about the position, ending on
    //   it (d is ignored).
    // Wobble: scale to (0.9 s, s), (s, 0.9 s), (s, s), d each (t is ignored).
    // Any other kind does nothing.
    static void ZelEntryAction(engine::Node* node, double duration, double delay, int kind);
    static void ZelEntryAction(engine::Node* node, double duration, int kind);
    static void ZelEntryAction(engine::Node* node, int kind);
};
