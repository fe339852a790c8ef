/*
 * Drives a playtest player through a run one decision at a time. Act first looks for an open
 * window and answers it; with none open, it picks a goal, the nearest enemy or else the portal,
 * sets the movement and jump keys for that goal and steps one frame. Keys stay as they were set
 * until the next steering or until an answer lets go of them. The public counters tell a test how
 * many windows of each kind were answered.
 */
#pragma once

#include "modes/hailburst/enemies/enemy_spawner.h"
#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/levels/level_zones.h"
#include "modes/hailburst/perks/perks_choose_window.h"
#include "modes/hailburst/tutorial/tutorial_view.h"
#include "modes/hailburst/views/run_views.h"
#include "platform/physics/physics.h"
#include "platform/services/local/ad_break_panel.h"
#include "playtest/player.h"

namespace tumbleyard::Hailburst {

// Plays by touches and keys alone: finds a clear shot at each enemy, then walks to the portal. It never dodges.
class Bot {
public:
    explicit Bot(Playtest::Player& player) : _player(player) {}

    // Runs at least one frame.
    void Act() {
        if (AnswerWindow()) return;
        Steer();
        _player.Step();
    }

    int lessons = 0;
    int perks = 0;
    int revivals = 0;
    int wins = 0;

private:
    static constexpr float kFiringRange = 5.5f;
    static constexpr int kDoubleJumpFrames = 62;

    bool AnswerWindow() {
        // Windows can lie over each other, so the order matters: an ad covers the lose view, and
        // the lose view covers a win or perk window. Asking for a lower one first would tap a
        // button out of reach.
        if (_player.Find<AdBreakPanel>()) {
            _player.Tap(Playtest::Target::Pixel{{640, 360}});
        } else if (_player.Find<LoseView>()) {
            Answer("Lose/Panel/Continue", revivals);
        } else if (_player.Find<WinWindow>()) {
            Answer("Win/Panel/Continue", wins);
        } else if (_player.Find<PerksChooseWindow>()) {
            Answer("Cards/First", perks);
        } else if (_player.Find<TutorialView>()) {
            Answer("Tutorial/Panel/Close", lessons);
        } else {
            return false;
        }
        return true;
    }

    void Answer(const char* button, int& count) {
        _player.LetGo();
        _player.Wait(0.3f);
        // Meanwhile the hero may have walked into the portal, which closes the window, or been knocked out by a shot
        // still in flight, which covers it.
        if (!_player.Find(button) || (_player.Find<LoseView>() && &count != &revivals)) return;
        _player.Tap(button);
        ++count;
    }

    void Steer() {
        const Vec2 here = _player.Service<Hero>().GetObject().Position();
        const EnemyBase* enemy = _player.Service<EnemySpawner>().Nearest(here, [](const EnemyBase&) { return true; });
        const Vec2 goal = enemy ? enemy->Dartboard().Position() : _player.Get<Portal>().GetObject().ToWorld({0, 0.45f});
        const Vec2 way = goal - here;
        const bool moves = !enemy || Length(way) > kFiringRange || IsBlocked(here, way);

        const float heading = moves && std::abs(way.x) > 0.2f ? Sign(way.x) : 0;
        _player.SetKey(Key::A, heading < 0);
        _player.SetKey(Key::D, heading > 0);
        _player.SetKey(Key::S, moves && way.y < -1 && std::abs(way.x) < 1);

        const bool climbs = moves && way.y > 1 && std::abs(way.x) < 3;
        // Once begun, a jump runs through its whole cycle even if its reason has gone: Space is
        // down in frames 1 to 13, up from 14, down again for the second jump from 23 to 35, then
        // up until 61 wraps to 0.
        if (_jumpFrame > 0 || climbs || IsBlocked(here, {heading * 0.8f, 0}))
            _jumpFrame = (_jumpFrame + 1) % kDoubleJumpFrames;
        _player.SetKey(Key::Space, (_jumpFrame > 0 && _jumpFrame < 14) || (_jumpFrame > 22 && _jumpFrame < 36));
    }

    bool IsBlocked(Vec2 from, Vec2 way) const {
        const LayerMask terrain = LayerMask::Of({*_player.GetWorld().Layers().Find("Terrain")});
        // Only whether something was hit matters, so room for one hit is enough.
        Hit hit;
        return !_player.Service<Physics>().CircleCast(from, 0.25f, way, Length(way), {&hit, 1}, terrain).empty();
    }

    Playtest::Player& _player;
    int _jumpFrame = 0;
};

}  // namespace tumbleyard::Hailburst
