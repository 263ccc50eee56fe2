#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/menus/coin_counter_manager.h"
#include "game/menus/language_chooser.h"
#include "game/profile/desktop_settings.h"
#include "game/shared/language.h"
#include "tests/flows/keyboard_fixture.h"
#include "tests/flows/menu_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_platform.h"

namespace game {
namespace {

class LanguageTest : public MenuTest {
protected:
    std::string SettingsFile() const {
        std::ifstream in(device.platform.filesDirectory / kDesktopSettingsFile);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string LevelTitle() const { return HomeMenu::instance->levelText->text; }
    std::string TabLabel() const {
        return MainUI::instance->buttonsTextGO[0]->GetComponent<engine::Text>()->text;
    }
    engine::Node& SettingsRow(const char* name) { return *SettingsPanel::instance->panelGO->Find(std::string("Card/") + name); }
};

// The long test language stands in for a translation: every text of the home tab and its settings is drawn in it at
// once, the panel stays open on the same profile, and the choice is kept beside the save file, never in it.
TEST_F(LanguageTest, AChoiceRedrawsEveryShownTextAtOnceKeepsThePlayAndIsKeptBesideTheSave) {
    StartWith([](PlayerData& p) {
        p.level = 12;
        p.coins = 1990;
    });
    const PlayerData saved = Saved();
    EXPECT_EQ(LevelTitle(), "Level 12");
    EXPECT_EQ(CoinCounterManager::instance->counterText->text, "1,990");
    Menu().SettingsButton();
    Advance(0.5f);
    TapOn(SettingsRow("Language"));
    ASSERT_TRUE(LanguageChooser::instance->panelGO->activeSelf());
    EXPECT_EQ(LanguageChooser::instance->rowValueTxt->text, "English");

    LanguageChooser::instance->Choose("qps");
    EXPECT_EQ(LevelTitle(), "[Ļéṽéļ 12~~~~]");
    EXPECT_EQ(TabLabel().front(), '[');
    EXPECT_EQ(SettingsRow("Sound").Find("Label")->GetComponent<engine::Text>()->text.front(), '[');
    EXPECT_EQ(LanguageChooser::instance->rowValueTxt->text, "Pseudo");
    EXPECT_FALSE(LanguageChooser::instance->panelGO->activeSelf());
    EXPECT_TRUE(SettingsPanel::instance->panelGO->activeSelf()) << "the settings stay open under the chooser";
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(SettingsFile(), "{\"language\":\"qps\"}\n");

    Start();
    EXPECT_EQ(LevelTitle(), "[Ļéṽéļ 12~~~~]") << "the next start shows the language chosen";
    Menu().SettingsButton();
    Advance(0.5f);
    TapOn(SettingsRow("Language"));
    TapOn(*LanguageChooser::instance->panelGO->Find("Card/Language_en"));
    EXPECT_EQ(LevelTitle(), "Level 12");
    EXPECT_EQ(TabLabel(), "Home");
    EXPECT_EQ(SettingsFile(), "{\"language\":\"en\"}\n");
}

// By keys alone: Tab reaches the language row and, in the chooser over the settings, each language; Escape closes
// the chooser and leaves the settings open.
TEST_F(KeyboardFlowTest, TheLanguageIsChosenByKeysAsByTaps) {
    StartWith([](PlayerData& p) { p.level = 12; });
    PressButton(*SettingsPanel::instance->panelGO->parent()->Find("SettingsButton"));
    ASSERT_TRUE(SettingsPanel::instance->panelGO->activeSelf());
    PressButton(*SettingsPanel::instance->panelGO->Find("Card/Language"));
    LanguageChooser& chooser = *LanguageChooser::instance;
    ASSERT_TRUE(chooser.panelGO->activeSelf());
    for (const LanguageChooser::Choice& choice : chooser.choices) TabTo(choice.plate->node());
    Press(engine::Key::Escape);
    EXPECT_FALSE(chooser.panelGO->activeSelf());
    EXPECT_TRUE(SettingsPanel::instance->panelGO->activeSelf());
    PressButton(*SettingsPanel::instance->panelGO->Find("Card/Language"));
    PressButton(*chooser.panelGO->Find("Card/Language_en"));
    EXPECT_FALSE(chooser.panelGO->activeSelf());
    EXPECT_EQ(game->scene().GetSystem<Language>().code(), "en");
}

// The system's language when the player has chosen none; this run's over both. A catalogue that cannot be read
// leaves the game in English and says why.
TEST(LanguageChoice, TheSystemsLanguageThenThePlayersThenTheRunsWithEnglishWhenACatalogueFails) {
    const std::filesystem::path locale = testing_support::MakeTempFolder();
    std::filesystem::copy_file(std::filesystem::path(TURNSTONE_LOCALE_DIR) / "qps.mo", locale / "fr.mo");
    std::ofstream(locale / "de.mo") << "not a catalogue, though long enough for a header";
    struct Case {
        const char* name;
        std::vector<std::string> system;
        std::string run;
        std::string shown;    // the language in use
        std::string problem;  // part of the reason, when the run's is refused
    };
    const std::vector<Case> cases = {
        {"the system's", {"fr"}, "", "fr", ""},
        {"the first the game speaks", {"zz", "fr"}, "", "fr", ""},
        {"none it speaks", {"zz", ""}, "", "en", ""},
        {"the test language is never the system's", {"qps"}, "", "en", ""},
        {"this run's over the system's", {"fr"}, "en", "en", ""},
        {"a catalogue that does not read", {}, "de", "en", "wrong magic number"},
        {"a missing catalogue", {"fr"}, "it", "fr", "it.mo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g(GameConfig{3, TURNSTONE_SOURCE_DIR "/content", nullptr, testing_support::kMondayAfternoon, locale, c.system,
                          c.run});
        g.Frame(1.0f / 60);
        EXPECT_EQ(g.scene().GetSystem<Language>().code(), c.shown);
        if (c.problem.empty()) {
            EXPECT_EQ(g.languageProblem(), "");
        } else {
            EXPECT_NE(g.languageProblem().find(c.problem), std::string::npos) << g.languageProblem();
        }
        const bool english = c.shown == "en";
        EXPECT_EQ(HomeMenu::instance->levelText->text.front() != '[', english) << HomeMenu::instance->levelText->text;
    }
    std::filesystem::remove_all(locale);
}

}  // namespace
}  // namespace game
