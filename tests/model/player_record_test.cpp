/*
 * Tests PlayerRecord, the per-side player settings with clock and last-move text. It is read from
 * an in-memory profile, where missing keys give a human player and a stored timeout of 3601 is
 * replaced by 30. Other checks cover the description naming the algorithm and evaluation with
 * fallbacks for unknown codes, and a colon-separated serialised form that cuts the name at a line
 * break. The rest cover clock formatting, overflow and negatives, set keeping the side but
 * clearing the last move, and switchSides swapping everything but the side.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/memory_profile.h"
#include "model/player_record.h"
#include "model/square.h"

namespace taravin {
namespace {

// A computer player named Ann with a 30-second timeout, Blue unless told otherwise.
PlayerRecord computer(int32_t algorithm, int32_t evaluation, Side side = Side::kBlue) {
    return PlayerRecord(kComputerPlayer, "Ann", side, algorithm, evaluation, 30);
}

TEST(PlayerRecord, DefaultPlayersFromAnEmptyProfile) {
    const MemoryProfile profile;
    const PlayerRecord red = readPlayerRecord(profile, Side::kRed);
    const PlayerRecord blue = readPlayerRecord(profile, Side::kBlue);
    EXPECT_EQ(red.side(), Side::kRed);
    EXPECT_EQ(blue.side(), Side::kBlue);
    // "Red" gets an extra space so both sides' texts line up with "Blue".
    EXPECT_EQ(red.description(), "Red  - Human Player");
    EXPECT_EQ(blue.description(), "Blue - Human Player");
    // The fields run type, algorithm, evaluation, timeout and name: a human with codes 2 and 1, 30
    // seconds, named "Human Player".
    EXPECT_EQ(red.serialised(), "0:2:1:30:Human Player");
    EXPECT_EQ(red.clockText(), "Red  - 00:00:00");
    EXPECT_EQ(red.lastMoveText(), "");
}

TEST(PlayerRecord, ReadsTheStoredPlayerWithItsGuard) {
    MemoryProfile profile;
    profile.writeInt("Settings", "BlueType", 1);
    profile.writeInt("Settings", "BlueSearchAlgorithm", 3);
    profile.writeInt("Settings", "BlueEvaluationFunction", 5);
    // A stored timeout of 3601 is not kept; the record reads back 30.
    profile.writeInt("Settings", "BlueMoveTimeout", 3601);
    profile.writeString("Settings", "BlueName", "Bob");
    const PlayerRecord blue = readPlayerRecord(profile, Side::kBlue);
    EXPECT_EQ(blue.description(), "Blue - Computer (MTD/Mobility) (30s)");
    // A computer serialises under the name "Computer" even though name() still gives the stored
    // "Bob".
    EXPECT_EQ(blue.serialised(), "1:3:5:30:Computer");
    EXPECT_EQ(blue.name(), "Bob");
    EXPECT_EQ(blue.clock(), 0);
}

TEST(PlayerRecord, ComputerDescriptionNamesAlgorithmAndEvaluation) {
    struct Row {
        int32_t algorithm;
        int32_t evaluation;
        const char* text;
    };
    // Codes 0 to 6 name each algorithm, and evaluation codes 0 to 6 each name an evaluation.
    // Algorithm -1 or 99 falls back to QScout, and evaluation 7 or -7 to Min. Distance (array).
    const Row rows[] = {
        {0, 0, "Blue - Computer (MiniMax/Square Ownership) (30s)"},
        {1, 1, "Blue - Computer (Alpha-Beta/Min. Distance (array)) (30s)"},
        {2, 2, "Blue - Computer (QScout/Min. Distance (sep amazon)) (30s)"},
        {3, 3, "Blue - Computer (MTD/Min. Distance (base)) (30s)"},
        {4, 4, "Blue - Computer (QScout (base)/Min. Distance (steps)) (30s)"},
        {2, 5, "Blue - Computer (QScout/Mobility) (30s)"},
        {5, 6, "Blue - Computer (Monte Carlo/Territory and Mobility) (30s)"},
        {6, 6, "Blue - Computer (Monte Carlo (solver)/Territory and Mobility) (30s)"},
        {-1, 7, "Blue - Computer (QScout/Min. Distance (array)) (30s)"},
        {99, -7, "Blue - Computer (QScout/Min. Distance (array)) (30s)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(computer(row.algorithm, row.evaluation).description(), row.text);
    }
    // Type 7 is described as a computer, and a timeout of 3600 set directly is kept.
    PlayerRecord oddType(7, "Ann", Side::kRed, 2, 1, 3600);
    EXPECT_EQ(oddType.description(), "Red  - Computer (QScout/Min. Distance (array)) (3600s)")
        << "every type but 0 is a computer";
}

TEST(PlayerRecord, SerialisedFormNamesAComputerComputer) {
    EXPECT_EQ(computer(4, 3).serialised(), "1:4:3:30:Computer");
    // Bytes in a human name are copied as given, including \xFF.
    const PlayerRecord human(kHumanPlayer, "Zoë \xFF", Side::kRed, 0, 5, 10);
    EXPECT_EQ(human.serialised(), "0:0:5:10:Zoë \xFF");
    // The name is cut at the carriage return, so nothing after it reaches the serialised text.
    const PlayerRecord brokenName(kHumanPlayer, "Ann\r\nRED-TIME=5", Side::kRed, 2, 1, 30);
    EXPECT_EQ(brokenName.serialised(), "0:2:1:30:Ann") << "a name never breaks the file's lines";
}

TEST(PlayerRecord, ClockTexts) {
    PlayerRecord blue(kHumanPlayer, "Bob", Side::kBlue, 2, 1, 30);
    // set takes name, type, algorithm, evaluation, timeout, then clock in seconds: 3725 s is
    // 01:02:05. The seconds split into a tens digit and a units digit.
    blue.set("Bob", kHumanPlayer, 2, 1, 30, 3600 + 2 * 60 + 5);
    EXPECT_EQ(blue.clockText(), "Blue - 01:02:05");
    EXPECT_EQ(blue.hoursText(), "01");
    EXPECT_EQ(blue.minutesText(), "02");
    EXPECT_EQ(blue.secondsTensText(), "0");
    EXPECT_EQ(blue.secondsUnitsText(), "5");
    blue.set("Bob", kHumanPlayer, 2, 1, 30, 100 * 3600 - 1);
    EXPECT_EQ(blue.clockText(), "Blue - 99:59:59");
    EXPECT_EQ(blue.secondsTensText(), "5");
    EXPECT_EQ(blue.secondsUnitsText(), "9");
    blue.tick();
    // Hours widen past two digits instead of wrapping.
    EXPECT_EQ(blue.clockText(), "Blue - 100:00:00");
    EXPECT_EQ(blue.hoursText(), "100");
    blue.set("Bob", kHumanPlayer, 2, 1, 30, std::numeric_limits<int32_t>::max());
    blue.tick();
    EXPECT_EQ(blue.clock(), std::numeric_limits<int32_t>::max()) << "the clock saturates";
    // INT32_MAX seconds, 2147483647, is 596523 hours, 14 minutes and 7 seconds.
    EXPECT_EQ(blue.clockText(), "Blue - 596523:14:07");
    blue.set("Bob", kHumanPlayer, 2, 1, 30, -5);
    EXPECT_EQ(blue.clockText(), "Blue - 00:00:00") << "a negative clock from a file counts as 0";
}

TEST(PlayerRecord, SetKeepsTheSideAndClearsTheLastMove) {
    PlayerRecord red(kHumanPlayer, "Ann", Side::kRed, 2, 1, 30);
    red.setLastMoveText("D1 - D7 (G7)");
    red.tick();
    // The copy keeps the last move and the one second ticked.
    PlayerRecord copy(red);
    EXPECT_EQ(copy.lastMoveText(), "D1 - D7 (G7)");
    EXPECT_EQ(copy.clock(), 1);
    // set replaces everything but the side and clears the last move text.
    red.set("Computer", kComputerPlayer, 9, 9, 1, 42);
    EXPECT_EQ(red.side(), Side::kRed);
    EXPECT_EQ(red.lastMoveText(), "");
    EXPECT_EQ(red.clock(), 42);
    EXPECT_EQ(red.algorithm(), 9) << "a game file's codes are taken as they are";
    EXPECT_EQ(red.timeout(), 1);
    EXPECT_EQ(copy.name(), "Ann") << "the copy is independent";
}

TEST(PlayerRecord, SwitchSidesMovesEverythingButTheSide) {
    PlayerRecord red(kHumanPlayer, "Ann", Side::kRed, 2, 1, 30);
    PlayerRecord blue = computer(0, 0);
    red.set("Ann", kHumanPlayer, 2, 1, 30, 10);
    red.setLastMoveText("A4 - A5 (A6)");
    blue.set("Computer", kComputerPlayer, 0, 0, 45, 20);
    blue.setLastMoveText("J7 - J6 (J5)");
    // After the swap Red has Blue's computer, timeout 45, clock 20 and last move. A human's
    // description is just the name, so Blue shows "Ann".
    switchSides(red, blue);
    EXPECT_EQ(red.side(), Side::kRed);
    EXPECT_EQ(red.description(), "Red  - Computer (MiniMax/Square Ownership) (45s)");
    EXPECT_EQ(red.clock(), 20);
    EXPECT_EQ(red.lastMoveText(), "J7 - J6 (J5)");
    EXPECT_EQ(blue.side(), Side::kBlue);
    EXPECT_EQ(blue.description(), "Blue - Ann");
    EXPECT_EQ(blue.clockText(), "Blue - 00:00:10");
    EXPECT_EQ(blue.lastMoveText(), "A4 - A5 (A6)");
}

}  // namespace
}  // namespace taravin
