#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/effects/particle_effect.h"
#include "engine/ui/canvas_group.h"
#include "game/interface/animation_manager.h"
#include "game/menus/letters_anim.h"
#include "game/profile/desktop_settings.h"
#include "game/profile/player_data_json.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

// Watches every frame for what only decorates: a stone turned about its face or swollen, a halo popping, a burst
// drawn, the title turning, stones falling on the home tab; and notes the game time at which the board opens for a tap.
class Watch : public engine::Component {
public:
    bool swayed = false;
    bool burstShown = false;
    bool titleTurned = false;
    bool showerFell = false;
    std::vector<double> opened;

    void Update(float) override {
        BoardManager& board = *BoardManager::instance;
        for (const auto& row : board.pawnsTrans) {
            for (const engine::Node* pawn : row) {
                const engine::Node& mesh = *pawn->Find("mesh");
                if (mesh.localEulerAngles.z != 0 || mesh.localScale.x != 1) swayed = true;
            }
        }
        // A halo that changes its size while it shows pops or swells; the hint's glow stands at a size of its own.
        for (const auto& row : board.halosGO) {
            for (const engine::Node* halo : row) {
                if (!halo->activeSelf() || halo == board.hintGlowGO) {
                    haloScales_.erase(halo);
                    continue;
                }
                const auto [at, added] = haloScales_.try_emplace(halo, halo->localScale.x);
                if (!added && at->second != halo->localScale.x) swayed = true;
                at->second = halo->localScale.x;
            }
        }
        const auto shown = [](const engine::Node* node) {
            return node->activeSelf() && node->GetComponent<engine::ParticleEffect>()->shown;
        };
        for (const auto* bursts : {&board.explosionsPS, &board.bombPS}) {
            for (const auto& row : *bursts) {
                for (const engine::Node* node : row) burstShown = burstShown || shown(node);
            }
        }
        burstShown = burstShown || shown(InGameUI::instance->winParticles);
        titleTurned = titleTurned || LettersAnim::instance->playing() != 0;
        showerFell = showerFell || scene().root().Find("HomeDecor/PawnShower/Shower") != nullptr;
        const bool open = board.actionEnabled;
        if (open && !wasOpen_) opened.push_back(scene().clock.time);
        wasOpen_ = open;
    }

private:
    bool wasOpen_ = false;
    std::map<const engine::Node*, float> haloScales_;
};

class LessMotionTest : public BoardFlowTest {
protected:
    // How a level played: what the player ends with and when the board opened, and what decorated it.
    struct Outcome {
        std::vector<std::vector<PawnState>> board;
        std::vector<std::int32_t> nbByGoal;
        std::int32_t nbMoves = 0;
        std::vector<std::int32_t> boosters;
        PlayerData saved;
        std::vector<double> opened;
        bool swayed = false, burstShown = false, titleTurned = false, showerFell = false;
    };

    // Each from a new profile.
    Outcome PlayWith(bool lessMotion, const std::function<void(LessMotionTest&)>& play) {
        game.reset();
        std::filesystem::remove_all(device.platform.filesDirectory);
        std::filesystem::create_directories(device.platform.filesDirectory);
        std::ofstream(device.platform.filesDirectory / kDesktopSettingsFile)
            << (lessMotion ? R"({"lessMotion":true})" : R"({"lessMotion":false})");
        // Level 10's title turns its columns in a shuffled order, drawn from the game's random source.
        StartWith([](PlayerData& p) {
            p.level = 10;
            p.lives = 5;
            p.redStars = 80;
            p.rankIndex = 1;
            *p.boostersLocked = {false, false, false};
            *p.boosters = {3, 2, 1};
        });
        Watch& watch = game->scene().root().CreateChild("Watch").AddComponent<Watch>();
        Advance(5);  // the home tab: its title's turn comes, and the shower falls
        play(*this);
        Outcome outcome{Board().rules.boardState, Level().nbByGoal, Level().nbMoves, *Saved().boosters, Saved(),
                        watch.opened, watch.swayed, watch.burstShown, watch.titleTurned, watch.showerFell};
        return outcome;
    }

    struct Scenario {
        const char* name;
        std::function<void(LessMotionTest&)> play;
    };
    static const std::vector<Scenario>& Scenarios() {
        static const std::vector<Scenario> scenarios = {
            {"moves and boosters",
             [](LessMotionTest& t) {
                 t.Unreachable();
                 t.Play();
                 t.MoveOnFirstCell();
                 t.MoveOnFirstCell(BoosterIndex::Flip);
                 t.MoveOnFirstCell(BoosterIndex::Bomb);
                 t.MoveOnFirstCell(BoosterIndex::Reverse);
                 for (int i = 0; i < 4; ++i) t.MoveOnFirstCell();
             }},
            {"a win",
             [](LessMotionTest& t) {
                 t.SetOneTapGoal();
                 t.Play();
                 t.WinWithATap();
                 t.AwaitWayOn();
             }},
        };
        return scenarios;
    }

    // Goals no move of these reaches, so the level plays on.
    void Unreachable() {
        Level().goals = {Goal::GroupBlackWhiteBlueOrange};
        Level().goalSubUnits = {99};
        Level().nbByGoal = {1};
    }
    // A move on the first accepted cell, or a booster on it, each settled.
    void MoveOnFirstCell(std::optional<BoosterIndex> booster = std::nullopt) {
        if (booster) TapBooster(*booster);
        Advance(1.5f);  // a selected booster sways the stones meanwhile
        TapCell(AcceptedCells().front());
        ASSERT_TRUE(SettleMove());
        Advance(3);  // the hint's delay passes
    }
};

// The same seed, the same taps: with less motion the level ends on the same board, counts and save, and its board
// opens at the same moments, with none of what only decorates shown; without it, all of that shows.
TEST_F(LessMotionTest, ALevelPlaysTheSameWithoutWhatOnlyDecorates) {
    for (const Scenario& c : Scenarios()) {
        SCOPED_TRACE(c.name);
        const Outcome moving = PlayWith(false, c.play);
        const Outcome still = PlayWith(true, c.play);
        EXPECT_EQ(still.board, moving.board);
        EXPECT_EQ(still.nbByGoal, moving.nbByGoal);
        EXPECT_EQ(still.nbMoves, moving.nbMoves);
        EXPECT_EQ(still.boosters, moving.boosters);
        EXPECT_EQ(PlayerDataJsonText(still.saved), PlayerDataJsonText(moving.saved));
        EXPECT_EQ(still.opened, moving.opened);
        EXPECT_TRUE(moving.swayed && moving.burstShown && moving.titleTurned && moving.showerFell)
            << moving.swayed << moving.burstShown << moving.titleTurned << moving.showerFell;
        EXPECT_FALSE(still.swayed);
        EXPECT_FALSE(still.burstShown);
        EXPECT_FALSE(still.titleTurned);
        EXPECT_FALSE(still.showerFell);
    }
}

// With less motion the hint stone stands still and its halo glows instead; leaving the hint takes the glow away.
TEST_F(LessMotionTest, TheHintGlowsInsteadOfShaking) {
    std::filesystem::create_directories(device.platform.filesDirectory);
    std::ofstream(device.platform.filesDirectory / kDesktopSettingsFile) << R"({"lessMotion":true})";
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 5;
        p.hintOn = true;
    });
    Play();
    Advance(Board().timings.hintDelay + 0.5f);
    ASSERT_NE(Board().hintGlowGO, nullptr);
    const CellPos hint = Board().hintTile;
    EXPECT_EQ(Board().hintGlowGO, Board().halosGO[static_cast<std::size_t>(hint.x)][static_cast<std::size_t>(hint.y)]);
    EXPECT_TRUE(Board().hintGlowGO->activeSelf());
    const engine::Node& mesh =
        *Board().pawnsTrans[static_cast<std::size_t>(hint.x)][static_cast<std::size_t>(hint.y)]->Find("mesh");
    EXPECT_EQ(mesh.localEulerAngles.z, 0);
    EXPECT_EQ(mesh.localScale.x, 1);
    engine::Node& glow = *Board().hintGlowGO;
    Board().HideHint();
    EXPECT_FALSE(glow.activeSelf());
    EXPECT_EQ(Board().hintGlowGO, nullptr);
}

// A bump swells and settles; with less motion it dims and comes back in its place, at its own size.
TEST_F(LessMotionTest, ABumpBecomesAFade) {
    for (const bool lessMotion : {false, true}) {
        SCOPED_TRACE(lessMotion ? "less motion" : "motion");
        std::filesystem::create_directories(device.platform.filesDirectory);
        std::ofstream(device.platform.filesDirectory / kDesktopSettingsFile)
            << (lessMotion ? R"({"lessMotion":true})" : R"({"lessMotion":false})");
        StartWith([](PlayerData& p) { p.level = 6; });
        engine::Node& button = *HomeMenu::instance->playButtonRect;
        AnimationManager::instance->ButtonBump(button);
        float largest = 1, faintest = 1;
        for (float t = 0; t < 1; t += kFrame) {
            game->Frame(kFrame);
            largest = std::max(largest, button.localScale.x);
            if (const auto* group = button.GetComponent<engine::CanvasGroup>()) faintest = std::min(faintest, group->alpha);
        }
        EXPECT_EQ(largest > 1, !lessMotion);
        EXPECT_EQ(faintest < 1, lessMotion);
        EXPECT_EQ(button.localScale.x, 1);
        const auto* group = button.GetComponent<engine::CanvasGroup>();
        EXPECT_EQ(group != nullptr ? group->alpha : 1, 1);
    }
}

}  // namespace
}  // namespace game
