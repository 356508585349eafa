#pragma once
// The table-and-chairs activity on a fresh game, and a child who repairs
// it: each task dragged from where its piece stands now into the window the
// rules give, with the windows and places written out here once.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/menu/Menu.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelImage.h"
#include "repairing/TableChairRepairingView.h"
#include "tests/support/ParticleArt.h"
#include "tests/support/SceneFixture.h"

namespace table_test {

// A drop window; a point on a bound is outside.
struct Window {
    float minX, maxX, minY, maxY;
    engine::Vec2 middle() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
};

inline constexpr Window kTableWindow{500, 540, 300, 350};
inline constexpr Window kLegWindow{260, 320, 50, 120};

struct PieceRule {
    const char* image;
    engine::Vec2 home;
    Window window;
    engine::Vec2 snap;
};
inline constexpr PieceRule kPieces[4] = {
    {"Table_Bowl_01.png", {880, 331}, {685, 905, 473, 493}, {695, 483}},
    {"Bowl_02.png", {545, 397}, {715, 735, 425, 445}, {725, 435}},
    {"Bowl_03.png", {983, 365}, {790, 810, 459, 479}, {803, 469}},
    {"Bowl_04.png", {950, 448}, {730, 750, 370, 390}, {740, 380}},
};

inline constexpr engine::Vec2 kTablePieceHome{493, 277};
inline constexpr engine::Vec2 kLegHome{200, 100};
// Outside every window and clear of every piece.
inline constexpr engine::Vec2 kNowhere{620, 150};

class TableChairsFixture : public test::SceneFixture {
protected:
    using View = TableChairRepairingView;

    View* open() {
        // A short burst each, so a test can see either system restart.
        test::writeParticleArt(*driver, {"ButterflyCatch.plist", "ParticalCompletion.plist"});
        view = start<View>();
        return view;
    }
    void wait(double seconds) { driver->advance(seconds); }
    int step() const { return view->fetchRepairStep(); }
    ZelImage* piece(int i) const { return view->fetchBowlPieces()[static_cast<std::size_t>(i)]; }

    // Each task done in a 0.2 s drag into the middle of its window.
    void fixTable() {
        dragNodeTo(view->fetchTablePiece(), kTableWindow.middle(), 0.2);
        ASSERT_EQ(step(), View::kBowlStage) << "the table is not fixed";
    }
    void placePiece(int i) {
        dragNodeTo(piece(i), kPieces[i].window.middle(), 0.2);
        ASSERT_EQ(view->fetchBowlState(i), View::kPlaced) << "piece " << i + 1 << " is not placed";
    }
    void fixBowl() {
        for (int i = 0; i < 4; ++i) placePiece(i);
        ASSERT_EQ(step(), View::kChairStage) << "the bowl is not complete";
    }
    void fixChair() {
        dragNodeTo(view->fetchChairLeg(), kLegWindow.middle(), 0.2);
        ASSERT_EQ(view->fetchLegState(), View::kPlaced) << "the chair is not fixed";
    }

    // The times ("12.340") at which the file started playing.
    std::vector<std::string> timesOf(const std::string& file) {
        std::vector<std::string> out;
        for (const std::string& line : linesWith("sound play \"" + file + "\""))
            out.push_back(line.substr(0, line.find(' ')));
        return out;
    }
    engine::Vec2 menuAt() const { return view->fetchMenuButtonMenu()->getPosition(); }

    // Minimum and maximum of the hint hand's place over one bob (0.6 s).
    struct Sweep {
        engine::Vec2 lo, hi;
    };
    Sweep sweepHand() {
        Sweep s{view->fetchHintHand()->getPosition(), view->fetchHintHand()->getPosition()};
        for (int i = 0; i < 60; ++i) {
            driver->step();
            const engine::Vec2 p = view->fetchHintHand()->getPosition();
            s.lo = {std::min(s.lo.x, p.x), std::min(s.lo.y, p.y)};
            s.hi = {std::max(s.hi.x, p.x), std::max(s.hi.y, p.y)};
        }
        return s;
    }

    View* view = nullptr;
};

}  // namespace table_test
