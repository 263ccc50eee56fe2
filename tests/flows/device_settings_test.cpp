#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/board/pawn.h"
#include "game/board/token_mover.h"
#include "game/menus/letters_anim.h"
#include "game/menus/settings_panel.h"
#include "game/profile/desktop_settings.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

class DeviceSettingsTest : public BoardFlowTest {
protected:
    std::filesystem::path SettingsFile() const { return device.platform.filesDirectory / kDesktopSettingsFile; }
    std::string SettingsText() const {
        std::ifstream in(SettingsFile());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static bool On(DeviceSetting setting) { return DesktopSettings::instance->On(setting); }
    SettingsInGamePanel& Pause() { return *Ui().settingsPanel; }
    void OpenPause() {
        TapOn(*Ui().settingsButtonGO);
        ASSERT_TRUE(Pause().node().activeSelf());
    }
    void TapPause(const char* path) { TapOn(*Pause().node().Find(path)); }

    static std::vector<const engine::FaceMark*> Marks() {
        std::vector<const engine::FaceMark*> marks;
        for (const auto& material : BoardManager::instance->colorScheme.pawnMat) marks.push_back(material->mark.get());
        return marks;
    }
    // The picture of each goal counter's symbols shown, "" for one hidden: the first colour's, then the second's.
    std::vector<std::string> GoalSymbols(std::size_t slot) {
        const GoalCounterSlots& slots = Ui().goalCounters;
        std::vector<std::string> shown;
        for (const engine::Image* image : {slots.goalCounterSymbolImg[slot], slots.goalCounterHalfSymbolImg[slot]}) {
            shown.push_back(image->node().activeInHierarchy() ? image->sprite : "");
        }
        return shown;
    }
};

// Either panel switches both, shows each as it stands and writes them beside the save file, leaving the save as it
// was; a browser is told to keep the folder after each write; the next start reads them back.
TEST_F(DeviceSettingsTest, BothSwitchesAreKeptBesideTheSaveFileFromEitherPanel) {
    engine::RecordingFilesStore store;
    device.platform.filesStore = &store;
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 5;
    });
    EXPECT_FALSE(On(DeviceSetting::Symbols));
    EXPECT_FALSE(On(DeviceSetting::LessMotion));

    SettingsPanel& home = *SettingsPanel::instance;
    TapOn(*home.panelGO->parent()->Find("SettingsButton"));
    EXPECT_TRUE(home.symbolsOffGO->activeSelf());
    EXPECT_TRUE(home.lessMotionOffGO->activeSelf());
    const PlayerData before = Saved();
    const int persisted = store.persisted;
    TapOn(*home.panelGO->Find("Card/Symbols"));
    EXPECT_TRUE(home.symbolsOnGO->activeSelf());
    EXPECT_FALSE(home.symbolsOffGO->activeSelf());
    EXPECT_EQ(SettingsText(), "{\"symbols\":true}\n");
    EXPECT_EQ(store.persisted, persisted + 1);
    EXPECT_EQ(Saved(), before);
    TapOn(*home.panelGO->Find("Card/Close"));

    Play();
    OpenPause();
    EXPECT_TRUE(Pause().symbolsOnGO->activeSelf());
    EXPECT_TRUE(Pause().lessMotionOffGO->activeSelf());
    const PlayerData inLevel = Saved();
    const int persistedInLevel = store.persisted;
    TapPause("Plate/LessMotion");
    EXPECT_TRUE(Pause().lessMotionOnGO->activeSelf());
    EXPECT_EQ(SettingsText(), "{\"lessMotion\":true,\"symbols\":true}\n");
    EXPECT_EQ(store.persisted, persistedInLevel + 1);
    EXPECT_EQ(Saved(), inLevel);
    TapPause("Plate/Symbols");
    EXPECT_TRUE(Pause().symbolsOffGO->activeSelf());
    EXPECT_EQ(SettingsText(), "{\"lessMotion\":true,\"symbols\":false}\n");

    Start();
    EXPECT_FALSE(On(DeviceSetting::Symbols));
    EXPECT_TRUE(On(DeviceSetting::LessMotion));
    EXPECT_TRUE(On(DeviceSetting::PointerPreview));
}

// A system that asks for less motion (a browser's prefers-reduced-motion) starts the game with it on, until the
// player has chosen: the choice then holds whatever the system asks.
TEST_F(DeviceSettingsTest, LessMotionFollowsTheSystemUntilThePlayerChooses) {
    const struct {
        const char* name;
        bool systemAsks;
        std::optional<std::string> file;
        bool lessMotion;
    } cases[] = {
        {"nothing asked", false, std::nullopt, false},
        {"asked", true, std::nullopt, true},
        {"asked, another switch chosen", true, R"({"symbols":true})", true},
        {"asked, chosen off", true, R"({"lessMotion":false})", false},
        {"not asked, chosen on", false, R"({"lessMotion":true})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device.platform.reducedMotion = c.systemAsks;
        std::filesystem::create_directories(device.platform.filesDirectory);
        std::filesystem::remove(SettingsFile());
        if (c.file) std::ofstream(SettingsFile()) << *c.file;
        Start();
        EXPECT_EQ(On(DeviceSetting::LessMotion), c.lessMotion);
    }
    // Switched off against the system's wish, it stays off at the next start.
    device.platform.reducedMotion = true;
    std::filesystem::remove(SettingsFile());
    Start();
    ASSERT_TRUE(On(DeviceSetting::LessMotion));
    DesktopSettings::instance->Toggle(DeviceSetting::LessMotion);
    Start();
    EXPECT_FALSE(On(DeviceSetting::LessMotion));
}

// Off at first. Switched on in the pause panel, each face's material carries a mark of its own, every goal counter
// the symbols of its colours, and a blast's tokens their stone's; switched off, every symbol goes.
TEST_F(DeviceSettingsTest, SymbolsShowOnTheStonesTheGoalCountersAndTheTokens) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 5;
    });
    Level().goals = {Goal::White, Goal::BlueOrange, Goal::BlackWhiteBlueOrange, Goal::GroupBlue};
    Level().goalSubUnits = {0, 0, 0, 5};
    Level().nbByGoal = {30, 5, 5, 1};
    Play();
    const std::vector<const engine::FaceMark*> none(4, nullptr);
    EXPECT_EQ(Marks(), none);
    for (std::size_t slot = 0; slot < 4; ++slot) EXPECT_EQ(GoalSymbols(slot), (std::vector<std::string>{"", ""}));

    OpenPause();
    TapPause("Plate/Symbols");
    const std::vector<const engine::FaceMark*> marks = Marks();
    EXPECT_EQ(std::set<const engine::FaceMark*>(marks.begin(), marks.end()).size(), 4u) << "one mark per face";
    EXPECT_EQ(std::count(marks.begin(), marks.end(), nullptr), 0);
    EXPECT_EQ(GoalSymbols(0), (std::vector<std::string>{"mark_square", ""}));
    EXPECT_EQ(GoalSymbols(1), (std::vector<std::string>{"mark_triangle", "mark_cross"}));
    EXPECT_EQ(GoalSymbols(2), (std::vector<std::string>{"", ""})) << "every colour: no one symbol";
    EXPECT_EQ(GoalSymbols(3), (std::vector<std::string>{"mark_triangle", ""}));
    TapPause("Plate/Resume");

    SetBoard(kThreeWhites);
    TapCell({0, 1});
    std::map<const TokenMover*, std::string> flying;
    for (float t = 0; t < 2; t += kFrame) {
        game->Frame(kFrame);
        for (const auto& row : Board().tokens) {
            for (const auto& cell : row) {
                for (const TokenMover* token : cell) {
                    if (!token->node().activeSelf() || token->finished) continue;
                    flying[token] = token->symbolRenderer->node().activeSelf() ? token->symbolRenderer->sprite : "";
                }
            }
        }
    }
    // The three whites count for the white goal and for the goal of every colour.
    EXPECT_EQ(flying.size(), 6u);
    for (const auto& [token, symbol] : flying) EXPECT_EQ(symbol, "mark_square");
    ASSERT_TRUE(SettleMove());

    OpenPause();
    TapPause("Plate/Symbols");
    EXPECT_EQ(Marks(), none);
    EXPECT_EQ(GoalSymbols(1), (std::vector<std::string>{"", ""}));
}

// Every stone of the game carries the symbol of its face as the board's stones of that colour do: the title's
// letters and the home tab's falling stones, on both faces, and the stuck panel's drawn ones; switched off, none.
TEST_F(DeviceSettingsTest, SymbolsShowOnEveryStoneOfTheGameAsOnTheBoards) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 5;
    });
    Advance(1);  // the shower has begun to fall
    std::vector<const engine::MeshRenderer*> stones;
    for (const Pawn* pawn : LettersAnim::instance->pawns) {
        stones.push_back(pawn->node().GetComponentInChildren<engine::MeshRenderer>());
    }
    const engine::Node* shower = game->scene().root().Find("HomeDecor/PawnShower/Shower");
    ASSERT_NE(shower, nullptr);
    for (const auto& stone : shower->children()) stones.push_back(stone->GetComponentInChildren<engine::MeshRenderer>());
    ASSERT_GT(stones.size(), LettersAnim::instance->pawns.size());
    // The mark a board stone's face of this colour carries now.
    const auto boardMark = [](const engine::Material& face) -> const engine::FaceMark* {
        for (const auto& material : BoardManager::instance->colorScheme.pawnMat) {
            if (material->GetColor("_Color") == face.GetColor("_Color")) return material->mark.get();
        }
        ADD_FAILURE() << face.name << " is no board stone's colour";
        return nullptr;
    };
    const auto expectMarks = [&](bool on) {
        for (const engine::MeshRenderer* stone : stones) {
            ASSERT_NE(stone, nullptr);
            ASSERT_EQ(stone->sharedMaterials.size(), 2u);
            for (const auto& face : stone->sharedMaterials) {
                EXPECT_EQ(face->mark.get(), boardMark(*face)) << face->name;
                EXPECT_EQ(face->mark != nullptr, on) << face->name;
            }
        }
    };
    const auto stuckSymbols = [this] {
        std::vector<std::string> shown;
        for (int i = 0; i < 4; ++i) {
            const engine::Node* symbol = Ui().stuckPanel->node().Find("Plate/Stone" + std::to_string(i) + "/Symbol");
            const auto* image = symbol != nullptr ? symbol->GetComponent<engine::Image>() : nullptr;
            shown.push_back(image != nullptr && symbol->activeInHierarchy() ? image->sprite : "");
        }
        return shown;
    };
    expectMarks(false);

    DesktopSettings::instance->Toggle(DeviceSetting::Symbols);
    expectMarks(true);
    Play();
    Ui().ShowStuckPanel();
    game->Frame(kFrame);
    EXPECT_EQ(stuckSymbols(), (std::vector<std::string>{"mark_ring", "mark_square", "mark_triangle", "mark_cross"}));
    DesktopSettings::instance->Toggle(DeviceSetting::Symbols);
    EXPECT_EQ(stuckSymbols(), std::vector<std::string>(4, ""));
    expectMarks(false);
}

}  // namespace
}  // namespace game
