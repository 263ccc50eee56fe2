#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/keyboard_focus.h"
#include "game/board/board_cursor.h"
#include "tests/flows/board_fixture.h"

namespace game {

// The game played by keys alone: each press is one frame, and nothing here touches the pointer.
class KeyboardFlowTest : public BoardFlowTest {
protected:
    BoardCursor& Cursor() { return *game->scene().root().Find("BoardCursor")->GetComponent<BoardCursor>(); }
    engine::KeyboardFocus& Focus() { return *game->scene().FindSystem<engine::KeyboardFocus>(); }
    const engine::Node* Mark() { return game->scene().root().Find("BoardCursor/CursorMark"); }
    bool MarkShown() { return Mark() != nullptr && Mark()->activeInHierarchy(); }

    void Press(engine::Key key) {
        game->scene().input.PressKey(key);
        game->Frame(kFrame);
    }

    const engine::Node* Focused() {
        const engine::Button* b = Focus().focused();
        return b != nullptr ? &b->node() : nullptr;
    }

    // Tab until the button on `target` has the focus.
    void TabTo(const engine::Node& target) {
        for (int presses = 0; Focused() != &target; ++presses) {
            ASSERT_LT(presses, 40) << target.name << " is no Tab stop";
            Press(engine::Key::Tab);
        }
    }

    // Tab to the button, Enter, and the moment a panel button waits after its press.
    void PressButton(const engine::Node& target) {
        TabTo(target);
        Press(engine::Key::Enter);
        Advance(0.2f);
    }

    // The arrows that bring the shown cursor onto the cell, one press each.
    void SteerTo(CellPos cell) {
        if (!Cursor().shown()) Press(engine::Key::Down);  // the first arrow shows where the cursor stands
        while (Cursor().cell().x < cell.x) Press(engine::Key::Down);
        while (Cursor().cell().x > cell.x) Press(engine::Key::Up);
        while (Cursor().cell().y < cell.y) Press(engine::Key::Right);
        while (Cursor().cell().y > cell.y) Press(engine::Key::Left);
    }

    void EnterOn(CellPos cell) {
        SteerTo(cell);
        ASSERT_EQ(Cursor().cell(), cell);
        Press(engine::Key::Enter);
    }

    // Frames until a tap anywhere waits (the tip, a panel read), then Enter for it.
    void EnterWhenAsked(const engine::Node& catcher, float limit = 8) {
        for (float t = 0; !catcher.activeInHierarchy(); t += kFrame) {
            ASSERT_LT(t, limit) << catcher.name << " never asked for a tap";
            game->Frame(kFrame);
        }
        Press(engine::Key::Enter);
    }

    // Level 6 on the board, the bar's boosters locked and in stock as given.
    void PlayWithBoosters(std::vector<bool> locked, std::vector<std::int32_t> stock) {
        StartWith([&](PlayerData& p) {
            p.level = 6;
            p.lives = 5;
            p.boostersLocked = locked;
            p.boosters = stock;
        });
        Play();
    }

    // Tab's stops as the screen stands.
    std::vector<const engine::Node*> Stops() {
        std::vector<const engine::Node*> nodes;
        for (const engine::Button* b : Focus().Stops()) nodes.push_back(&b->node());
        return nodes;
    }
};

}  // namespace game
