#!/usr/bin/env python3
"""Designs the 151 level records against what the bot measures, and writes them to content/Levels.

    scripts/design_levels.py [--tool build/turnstone-tool] [--jobs 4]   design every record, then the table
    scripts/design_levels.py --table                                     only measure and rewrite the table

Each level gets its goals, difficulty and move budget from the plan below; its counts are then searched so that
the bot's games land on the level's target: the random player's win rate for a Normal level (the greedy player
wins those nearly always), the greedy player's for Hard and SuperHard. The records it writes are plain content;
this script is only how they were made. The README's measured table comes from `turnstone-tool bot --all`.
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Goal numbers by kind.
ONE = [0, 1, 2, 3]
PAIR = [4, 5]
ANY = [6]
GROUP_ONE = [7, 8, 9, 10]
GROUP_PAIR = [11, 12]
GROUP_ANY = [13]

# The intro: one new thing at a time, each first met on a Normal level. Difficulty 0/1/2 as in the records.
# Levels 4, 7 and 11 open with their information screens: black or white, groups, black.
INTRO = [
    # level, goals, difficulty, moves (a Normal level's come from normal_budget)
    (1, [1], 0, 15),             # the lesson's board: it has just blasted whites
    (2, [2], 0, 15),
    (3, [1, 3], 0, 16),          # two colours at once
    (4, [4], 0, 16),             # a colour pair
    (5, [3], 0, 16),
    (6, [2, 1], 0, 17),
    (7, [13], 0, 16),            # groups
    (8, [4, 2], 0, 17),
    (9, [3, 13], 0, 17),
    (10, [5], 0, 18),
    (11, [0], 0, 18),            # black, at last
    (12, [0, 3], 0, 18),
    (13, [6], 0, 18),            # any colour
    (14, [1, 2], 1, 18),         # the first Hard level
    (15, [5, 13], 0, 19),
    (16, [0, 13], 0, 19),
    (17, [6, 13], 0, 19),
    (18, [3, 4], 0, 19),
    (19, [2, 0], 1, 19),
    (20, [5, 1], 0, 20),
    (21, [8], 0, 20),            # groups of one colour
    (22, [0, 9], 0, 20),
    (23, [4, 13], 0, 20),
    (24, [3, 10], 1, 20),
    (25, [6], 0, 20),
    (26, [11], 0, 20),           # groups of a colour pair
    (27, [2, 12], 0, 21),
    (28, [0, 2, 13], 0, 21),     # three goals
    (29, [4, 7], 1, 21),
    (30, [1, 3, 12], 0, 21),
    (31, [9, 3], 0, 21),
    (32, [5, 0, 13], 0, 22),
    (33, [10, 1], 0, 22),
    (34, [6, 11], 1, 22),
    (35, [2, 8], 0, 22),
    (36, [0, 5, 12], 0, 22),
    (37, [3, 1, 11], 0, 23),
    (38, [4, 9, 13], 0, 23),
    (39, [7, 2], 1, 23),
    (40, [1, 3, 13], 2, 23),     # the first SuperHard level
    (41, [5, 8], 0, 23),
    (42, [6, 10], 0, 24),
    (43, [0, 12, 2], 0, 24),
    (44, [1, 2, 3, 13], 0, 24),  # four goals
    (45, [9, 4], 1, 24),
    (46, [11, 3], 0, 24),
    (47, [0, 1, 12], 0, 25),
    (48, [5, 7, 13], 0, 25),
    (49, [6, 8], 1, 25),
    (50, [2, 3, 11], 2, 25),
    (51, [10, 4], 0, 25),
    (52, [0, 2, 3, 13], 0, 26),
    (53, [12, 1], 1, 26),
    (54, [4, 10, 2], 0, 26),
    (55, [7, 9], 0, 26),
    (56, [6, 12], 1, 26),
    (57, [1, 0, 11], 0, 27),
    (58, [5, 8, 13], 0, 27),
    (59, [3, 7, 12], 1, 27),
    (60, [2, 4, 9], 0, 27),
    (61, [0, 1, 3, 12], 2, 28),
]

# Win-rate targets: the random player on Normal levels, falling across the game, so their spare moves shrink;
# the greedy player on Hard and SuperHard, a little lower late in the game. Mid-band, so noise keeps them in.
def target(level, difficulty):
    t = (level - 1) / 150
    if level == 1:
        return 0.9  # the lesson's own level: a first win for nearly anyone
    if difficulty == 0:
        return 0.72 - 0.34 * t
    if difficulty == 1:
        return 0.76 - 0.10 * t
    return 0.45 - 0.08 * t

# Loop rhythm: three blocks of thirty, more hard levels in each; a SuperHard level is followed by a Normal one.
LOOP_RHYTHM = [
    "0010100102" "0100101002" "0010010102",
    "0101002010" "0101010201" "0010101020",
    "1010201012" "0101201010" "1020101012",
]

KIND_OF = {}
for kind, goals in [("one", ONE), ("pair", PAIR), ("any", ANY), ("groupOne", GROUP_ONE), ("groupPair", GROUP_PAIR),
                    ("groupAny", GROUP_ANY)]:
    for g in goals:
        KIND_OF[g] = kind

# Per move, what a greedy player collects of each kind with nothing else to do: the starting weights of a level's
# goals, so that several goals ask for about the same share of the moves.
PER_MOVE = {"one": 4.5, "pair": 8.0, "any": 11.0, "groupOne": 0.45, "groupPair": 0.7, "groupAny": 1.0}


def colours(goal):
    g = goal - 7 if goal >= 7 else goal
    return {4: {0, 1}, 5: {2, 3}, 6: {0, 1, 2, 3}}.get(g, {g})


def valid(goals):
    if len(set(goals)) != len(goals) or not 1 <= len(goals) <= 4:
        return False
    return all(sum(c in colours(g) for g in goals) <= 3 for c in range(4))


def normal_budget(level, goals, rng):
    """A Normal level's moves shrink slowly across the game, one more for three goals or four; with the
    random player's falling target, the moves a good player has to spare shrink with them."""
    if level == 1:
        return 15  # the lesson's board, after six free moves
    t = (level - 1) / 150
    return max(15, round(21 - 6 * t) + (len(goals) - 1) // 2 + rng.choice([-1, 0, 0, 1]))


def with_budgets(plan, rng):
    return [(level, goals, d, normal_budget(level, goals, rng) if d == 0 else moves)
            for level, goals, d, moves in plan]


def loop_plan(rng):
    """Ninety loop levels: goal sets drawn so no two records and no two neighbours share a pattern."""
    plan = []
    seen = set()
    rhythm = "".join(LOOP_RHYTHM)
    for i in range(90):
        difficulty = int(rhythm[i])
        moves = rng.randint(16, 30)
        while True:
            count = rng.choices([1, 2, 3, 4], weights=[2, 5, 4, 2])[0]
            goals = rng.sample(range(14), count)
            pattern = tuple(sorted(KIND_OF[g] for g in goals))
            if not valid(goals) or tuple(sorted(goals)) in seen:
                continue
            if plan and pattern == tuple(sorted(KIND_OF[g] for g in plan[-1][1])):
                continue
            break
        seen.add(tuple(sorted(goals)))
        plan.append((62 + i, goals, difficulty, moves))
    return plan


def record(goals, difficulty, moves, scale):
    counts = []
    for g in goals:
        share = PER_MOVE[KIND_OF[g]] * moves / len(goals) ** 0.7
        counts.append(max(1, round(scale * share)))
    return {"goals": goals, "goalSubUnits": [10 if g >= 7 else 0 for g in goals], "nbByGoal": counts,
            "difficulty": difficulty, "nbMoves": moves}


def path_of(level):
    if level == 1:
        return "Levels/Tuto_2/Tuto_1"
    if level <= 61:
        return f"Levels/Intro/Intro_{level - 1}"
    return f"Levels/Loop/Loop_{level - 61}"


def measure(tool, level, rec, policy, games, workdir):
    path = os.path.join(workdir, path_of(level) + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(rec, separators=(",", ":")) + "\n")
    out = subprocess.run([tool, "bot", "--level", str(level), "--games", str(games), "--policy", policy,
                          "--content-dir", workdir], check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def within(level, difficulty, rate, greedy):
    """The bands the records must meet, with a margin for the noise of a run of games."""
    if difficulty == 0:
        return greedy >= 0.93 and (level < 11 or rate >= 0.34)
    if difficulty == 1:
        return 0.59 <= rate <= 0.81
    return 0.29 <= rate <= 0.51


def tune(tool, level, goals, difficulty, moves, games, workdir):
    policy = "random" if difficulty == 0 else "greedy"
    goal = target(level, difficulty)
    # The win rate falls as the counts grow: bisect the scale, then take the nearest record found.
    low, high = 0.02, 3.0
    best = None
    tried = {}
    for _ in range(14):
        mid = (low + high) / 2
        rec = record(goals, difficulty, moves, mid)
        key = tuple(rec["nbByGoal"])
        if key not in tried:
            tried[key] = measure(tool, level, rec, policy, games, workdir)["winRate"]
        rate = tried[key]
        if best is None or abs(rate - goal) < abs(best[1] - goal):
            best = (rec, rate)
        if rate > goal:
            low = mid
        else:
            high = mid
    rec, rate = best
    greedy = measure(tool, level, rec, "greedy", games, workdir)["winRate"] if difficulty == 0 else rate
    return rec, rate, greedy


def design(tool, entry, games):
    level, goals, difficulty, planned = entry
    # Small counts (groups) move the win rate in steps: another budget near the planned one may land in the band.
    budgets = [planned] + [m for d in (1, 2, 3, 4, 6, 8) for m in (planned + d, planned - d) if 15 <= m <= 30]
    with tempfile.TemporaryDirectory() as workdir:
        for moves in budgets:
            rec, rate, greedy = tune(tool, level, goals, difficulty, moves, games, workdir)
            if within(level, difficulty, rate, greedy):
                break
        return level, rec, rate, greedy


GOAL_NAMES = ["black", "white", "blue", "orange", "black or white", "blue or orange", "any colour",
              "black groups", "white groups", "blue groups", "orange groups", "black-or-white groups",
              "blue-or-orange groups", "groups"]


def measured_table(tool):
    """The README's table: every record, 1,000 games of each policy, seed 1."""
    def run(policy):
        out = subprocess.run([tool, "bot", "--all", "--games", "1000", "--policy", policy], check=True,
                             capture_output=True, text=True).stdout
        return [json.loads(line) for line in out.splitlines()]
    greedy, rand = run("greedy"), run("random")
    lines = ["Each record played 1,000 times by each player (`turnstone-tool bot --all --games 1000 --policy P`, "
             "seed 1). Moves left: at a greedy win, quartiles.", "",
             "| level | record | difficulty | goals | moves | greedy wins | moves left | lost stuck | random wins |",
             "|---|---|---|---|---|---|---|---|---|"]
    for g, r in zip(greedy, rand):
        with open(os.path.join(TOP, "content", g["path"] + ".json")) as f:
            rec = json.load(f)
        goals = ", ".join(f"{n} × {GOAL_NAMES[k]}" for k, n in zip(rec["goals"], rec["nbByGoal"]))
        left = g["movesLeftAtWin"]
        lines.append(f"| {g['level']} | {g['path'].split('/')[-1]} | {g['difficulty']} | {goals} | {g['nbMoves']} | "
                     f"{100 * g['winRate']:.1f} % | {left['q1']}-{left['median']}-{left['q3']} | "
                     f"{100 * g['lostStuck']:.1f} % | {100 * r['winRate']:.1f} % |")
    lines += ["", "By part of the game: the greedy player's win rate (lowest, median, highest) and the median moves "
              "left at a Normal win, on average.", "",
              "| levels | Normal | Hard | SuperHard | Normal moves to spare | random wins Normal |", "|---|---|---|---|---|---|"]
    for first, last in [(1, 31), (32, 61), (62, 91), (92, 121), (122, 151)]:
        part = [(g, r) for g, r in zip(greedy, rand) if first <= g["level"] <= last]
        cells = []
        for difficulty in ["Normal", "Hard", "SuperHard"]:
            rates = sorted(100 * g["winRate"] for g, _ in part if g["difficulty"] == difficulty)
            cells.append(f"{rates[0]:.0f}-{rates[len(rates) // 2]:.0f}-{rates[-1]:.0f} %" if rates else "-")
        normal = [(g, r) for g, r in part if g["difficulty"] == "Normal"]
        spare = sum(g["movesLeftAtWin"]["median"] for g, _ in normal) / len(normal)
        random_wins = sum(100 * r["winRate"] for _, r in normal) / len(normal)
        lines.append(f"| {first}-{last} | {' | '.join(cells)} | {spare:.1f} | {random_wins:.0f} % |")
    return "\n".join(lines) + "\n"


def write_table(tool):
    readme = os.path.join(TOP, "content", "Levels", "README.md")
    with open(readme) as f:
        text = f.read()
    head = text[:text.index("## Measured")]
    with open(readme, "w") as f:
        f.write(head + "## Measured\n\n" + measured_table(tool))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", default=os.path.join(TOP, "build", "turnstone-tool"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--games", type=int, default=600)
    parser.add_argument("--only", type=int, nargs="*")
    parser.add_argument("--table", action="store_true", help="only rewrite the README's measured table")
    args = parser.parse_args()
    if args.table:
        write_table(args.tool)
        return
    plan = with_budgets(INTRO + loop_plan(random.Random(151)), random.Random(62))
    if args.only:
        plan = [p for p in plan if p[0] in args.only]
    with ThreadPoolExecutor(args.jobs) as pool:
        for level, rec, rate, greedy in pool.map(lambda p: design(args.tool, p, args.games), plan):
            path = os.path.join(TOP, "content", path_of(level) + ".json")
            with open(path, "w") as f:
                f.write(json.dumps(rec, separators=(",", ":")) + "\n")
            ok = within(level, rec["difficulty"], rate, greedy)
            print(f"level {level:3}: {json.dumps(rec, separators=(',', ':'))}  {rate:.3f} greedy {greedy:.3f}"
                  f"{'' if ok else '  OUT OF BAND'}", file=sys.stderr)
    write_table(args.tool)


if __name__ == "__main__":
    main()
