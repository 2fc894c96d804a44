/*
 * Runs the `match` command of the command-line program end to end. It checks what the command
 * prints, the SGF games it saves and the position rows it writes. Each test starts the program
 * through runCli, picks out the "Game " lines with linesStartingWith and reads saved games back
 * with readSgf. The cases cover a built-in player against the program itself as a UCI engine,
 * script engines that misbehave, round robins, gauntlets, refused command lines and the
 * --positions CSV file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli_runner.h"
#include "formats/sgf_reader.h"

namespace taravin {
namespace {

using namespace std::chrono_literals;
using testing::quoted;
using testing::runCli;
using testing::TemporaryFolder;

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix) {
    std::istringstream input(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(input, line);) {
        // rfind from position 0 can match only at the start, so this keeps exactly the lines that
        // begin with `prefix`.
        if (line.rfind(prefix, 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The test engine copied into the folder, so that its path names only this test's processes.
std::string engineCopy(const TemporaryFolder& folder, const std::string& name) {
    // TARAVIN_TEST_ENGINES names the folder of script engines; the script's text is written into
    // the test's own folder.
    std::ifstream script(std::string(TARAVIN_TEST_ENGINES) + "/" + name);
    return folder.write(name, std::string(std::istreambuf_iterator<char>(script), {}));
}

// Processes whose command line holds the text (zombies have none, but every zombie of the
// match went with it).
int processesMentioning(const std::string& text) {
    int count = 0;
    // Entries of /proc that are not processes have no readable cmdline, so they read as empty and
    // match nothing.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream file(entry.path() / "cmdline");
        const std::string commandLine(std::istreambuf_iterator<char>(file), {});
        count += commandLine.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

std::vector<SgfMove> savedMoves(const std::string& path) {
    std::ifstream file(path);
    std::string error;
    const std::optional<SgfGame> game =
        readSgf(std::string(std::istreambuf_iterator<char>(file), {}), error);
    // An unreadable or unparsable file yields no moves, and sameOpening is then false.
    return game ? game->moves : std::vector<SgfMove>{};
}

bool sameOpening(const std::vector<SgfMove>& a, const std::vector<SgfMove>& b) {
    // Two saved games share an opening when their first two moves match, which is the length
    // --opening-plies 2 asks for.
    return a.size() >= 2 && b.size() >= 2 && a[0].squares == b[0].squares &&
           a[1].squares == b[1].squares;
}

TEST(CliMatch, BuiltInPlayerAgainstTheUciEngineThroughPipes) {
    TemporaryFolder folder;
    // The UCI player is this same program started with its uci command, so the match talks to it
    // through pipes.
    const testing::CliRun run =
        runCli("match 2:1 " + quoted(std::string("uci:") + TARAVIN_CLI_PATH + " uci") +
               " --games 4 --depth 1 --opening-plies 2 --out " + quoted(folder.path("games")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> games = linesStartingWith(run.output, "Game ");
    // One pairing with --games 4 prints four Game lines.
    ASSERT_EQ(games.size(), 4u) << run.output;
    EXPECT_NE(games[0].find(" of 4: 2:1 - uci:"), std::string::npos) << games[0];
    for (const std::string& game : games) {
        EXPECT_NE(game.find(" wins by "), std::string::npos) << "played to the end: " << game;
    }
    EXPECT_NE(run.output.find("Rank  Player"), std::string::npos);
    EXPECT_NE(run.output.find("Elo difference of 2:1 against uci:"), std::string::npos)
        << run.output;

    // Each colour pair starts with its own random opening, which the engine is told too.
    const auto game = [&](int number) {
        return savedMoves(folder.path("games/game-" + std::to_string(number) + ".sgf"));
    };
    // Games 1 and 2 form one colour pair and share an opening; games 3 and 4 form the next pair
    // with a different opening.
    EXPECT_TRUE(sameOpening(game(1), game(2)));
    EXPECT_TRUE(sameOpening(game(3), game(4)));
    EXPECT_FALSE(sameOpening(game(1), game(3)));

    // A match played in parts: games 3 and 4 again, with their colours and opening.
    const testing::CliRun part =
        runCli("match 2:1 " + quoted(std::string("uci:") + TARAVIN_CLI_PATH + " uci") +
               " --games 2 --first-game 3 --depth 1 --opening-plies 2 --out " +
               quoted(folder.path("part")));
    ASSERT_EQ(part.exitCode, 0) << part.output;
    const std::vector<std::string> partGames = linesStartingWith(part.output, "Game ");
    ASSERT_EQ(partGames.size(), 2u) << part.output;
    EXPECT_NE(partGames[0].find(" of 2: 2:1 - uci:"), std::string::npos) << partGames[0];
    // --first-game 3 makes the part's first game repeat game 3, so part/game-1.sgf opens as
    // games/game-3.sgf did.
    EXPECT_TRUE(sameOpening(savedMoves(folder.path("part/game-1.sgf")), game(3)));
}

TEST(CliMatch, EnginesThatBreakTheRulesOrNeverAnswerLoseWithoutHangingTheMatch) {
    TemporaryFolder folder;
    // Each script is copied so that processesMentioning can find any engine started from this
    // folder.
    const std::string illegal = engineCopy(folder, "illegal_engine.sh");
    const std::string silent = engineCopy(folder, "silent_engine.sh");
    const std::string crashing = engineCopy(folder, "crashing_engine.sh");
    const auto started = std::chrono::steady_clock::now();
    // Player 1:1 and three script engines meet in a round robin, with 60 s allowed for the whole
    // run.
    const testing::CliRun run =
        runCli("match 1:1 " + quoted("uci:sh " + illegal) + " " + quoted("uci:sh " + silent) + " " +
                   quoted("uci:sh " + crashing) +
                   " --games 2 --movetime 50 --concurrency 2 --rows 6 --columns 6 --red 'A1, F3'"
                   " --blue 'F6, A4' --out " +
                   quoted(folder.path("games")),
               {}, 60s);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // This bound is well under the run's limit, so a silent engine has to be killed rather than
    // waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 40s);
    const std::vector<std::string> games = linesStartingWith(run.output, "Game ");
    // Four players give six pairings, and two games each make twelve.
    ASSERT_EQ(games.size(), 12u) << run.output;
    int illegalLosses = 0;
    int silentLosses = 0;
    int crashLosses = 0;
    for (const std::string& game : games) {
        illegalLosses += game.find("loses: illegal move a1a1,a1a1") != std::string::npos;
        silentLosses += game.find("within 1100 ms; the engine was killed") != std::string::npos;
        crashLosses += game.find("loses: the engine ended with exit code 3") != std::string::npos;
    }
    // Each script plays six games, three opponents twice each; this counts how many games end with
    // that script's own failure message.
    EXPECT_EQ(illegalLosses, 4) << "against the built-in player and against the two scripts";
    EXPECT_EQ(silentLosses, 4) << run.output;
    EXPECT_EQ(crashLosses, 4) << run.output;
    EXPECT_NE(run.output.find("1     1:1 "), std::string::npos) << run.output;
    // The built-in player wins all six of its games.
    EXPECT_NE(run.output.find("6.0/6"), std::string::npos);
    // folder.path("") is the folder itself, so this counts every process whose command line names
    // a copied script.
    EXPECT_EQ(processesMentioning(folder.path("")), 0) << "no engine outlives the match";

    int saved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path("games"))) {
        std::ifstream file(entry.path());
        const std::string text(std::istreambuf_iterator<char>(file), {});
        std::string error;
        const std::optional<SgfGame> game = readSgf(text, error);
        ASSERT_TRUE(game) << entry.path() << ": " << error;
        EXPECT_EQ(game->columns, 6);
        // Every saved game carries one of the two accepted result suffixes.
        EXPECT_TRUE(game->result.ends_with("+F") || game->result.ends_with("+T")) << text;
        ++saved;
    }
    // Twelve files in all, one SGF file per game.
    EXPECT_EQ(saved, 12);
}

TEST(CliMatch, RoundRobinAndBadCommands) {
    const testing::CliRun run = runCli(
        "match 1:0 2:1 4:5 --games 2 --depth 1 --rows 5 --columns 5 --red 'A1, E2' "
        "--blue 'E5, A4'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Three players in a round robin make three pairings of two games.
    EXPECT_EQ(linesStartingWith(run.output, "Game ").size(), 6u);
    EXPECT_EQ(linesStartingWith(run.output, "Rank  Player  Score  Red W-L  Blue W-L  Elo").size(),
              1u)
        << run.output;
    // Without --gauntlet only the cross table is printed, with no pairwise Elo line.
    EXPECT_EQ(run.output.find("Elo difference of"), std::string::npos) << "a cross table only";

    // A gauntlet: only the first player's pairings, each with its own difference.
    const testing::CliRun gauntlet = runCli(
        "match 2:1 1:0 4:5 --gauntlet --games 2 --depth 1 --rows 5 --columns 5 --red 'A1, E2' "
        "--blue 'E5, A4'");
    ASSERT_EQ(gauntlet.exitCode, 0) << gauntlet.output;
    // The first player, 2:1, meets the other two for two games each: four games and two difference
    // lines.
    EXPECT_EQ(linesStartingWith(gauntlet.output, "Game ").size(), 4u);
    EXPECT_EQ(linesStartingWith(gauntlet.output, "Elo difference of 2:1 against ").size(), 2u)
        << gauntlet.output;

    // Each bad command line must be refused with exit code 2 and a message that starts with the
    // subcommand's prefix.
    for (const char* bad :
         {"match 2:1", "match 2:1 9:9", "match 2:1 2:7", "match 2:1 2:1 --depth 1 --movetime 5",
          "match 2:1 uci: --depth 1", "match 2:1 1:1 --games 0", "match 2:1 1:1 --speed 3",
          "match 2:1 2:6 --positions /nowhere/rows.csv"}) {
        const testing::CliRun refused = runCli(bad);
        EXPECT_EQ(refused.exitCode, 2) << bad;
        EXPECT_NE(refused.output.find("taravin-cli match: "), std::string::npos) << bad;
    }
}

// Every position of every game, in order, its mover the winner or not: the movers alternate,
// so does the result, and whoever is to move in a game's last position has lost.
TEST(CliMatch, PositionsOfTheGamesAsTermRows) {
    TemporaryFolder folder;
    const std::string path = folder.path("rows.csv");
    const testing::CliRun run = runCli(
        "match 2:6 2:1 --games 2 --depth 1 --rows 5 --columns 5 "
        "--red 'A1, E2' --blue 'E5, A4' --positions " +
        quoted(path));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream rows(folder.read("rows.csv"));
    std::string line;
    std::getline(rows, line);
    EXPECT_EQ(line.rfind("game,ply,phase,queen_territory,queen_ties,", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 10), ",tempo,won") << line;
    // The vector is indexed by game number, so entry 0 stays unused.
    std::vector<std::vector<int>> games(3);
    while (std::getline(rows, line)) {
        std::istringstream fields(line);
        std::vector<int> values;
        for (std::string field; std::getline(fields, field, ',');) {
            values.push_back(std::stoi(field));
        }
        // Each row has sixteen integer fields, and the last two are tempo and won.
        ASSERT_EQ(values.size(), 16u) << line;
        ASSERT_TRUE(values[0] == 1 || values[0] == 2) << line;
        std::vector<int>& game = games[static_cast<std::size_t>(values[0])];
        // Plies must be numbered from zero without gaps within a game.
        EXPECT_EQ(values[1], static_cast<int>(game.size())) << line;
        EXPECT_EQ(values[14], 1) << "judged for the side to move: " << line;
        game.push_back(values[15]);
    }
    // Each game needs more than two positions before its last position and the alternation are
    // checked.
    for (std::size_t g = 1; g <= 2; ++g) {
        ASSERT_GT(games[g].size(), 2u);
        EXPECT_EQ(games[g].back(), 0) << "game " << g;
        for (std::size_t ply = 1; ply < games[g].size(); ++ply) {
            EXPECT_NE(games[g][ply], games[g][ply - 1]) << "game " << g << ", ply " << ply;
        }
    }
}

}  // namespace
}  // namespace taravin
