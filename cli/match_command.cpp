/*
 * Implements the "match" command: it parses the players and limits, schedules the games of every
 * pairing (only the first player's pairings in a gauntlet), and plays them on several threads at
 * once. Each thread takes the next unplayed game from a shared atomic index, so games start in
 * schedule order but may finish in any order. Every finished game is recorded under one mutex,
 * which also serialises the printed lines, SGF saving and the position rows. Once all threads have
 * joined, the standings table is printed, followed by Elo lines in a gauntlet of more than two
 * players.
 */
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/game_files.h"
#include "cli/match_players.h"
#include "cli/position_argument.h"
#include "cli/term_rows.h"
#include "formats/sgf_writer.h"
#include "formats/text_file.h"
#include "match/match_game.h"
#include "match/match_standings.h"
#include "match/random_opening.h"
#include "model/mt19937.h"
#include "search/computer_player.h"

namespace taravin::cli {

namespace {

// Defaults for options that are left out: milliseconds per move, games per pairing, and table size
// in megabytes.
constexpr int64_t kDefaultMoveMilliseconds = 1000;
constexpr int64_t kDefaultGamesPerPairing = 2;
constexpr int64_t kDefaultTableMegabytes = 64;
// How long a move may take before its player loses: at a fixed depth, and on top of twice
// the move time.
constexpr std::chrono::milliseconds kDepthMoveLimit{60000};
constexpr std::chrono::milliseconds kMoveTimeMargin{1000};
// Upper bound of --opening-plies.
constexpr int64_t kMaxOpeningPlies = 20;

// One game of the schedule; red and blue are indices into MatchSettings::players and into the
// standings.
struct ScheduledGame {
    std::size_t red;
    std::size_t blue;
    // The colour pair the game belongs to, which picks its random opening.
    uint32_t pair;
};

// Every pairing plays its games `firstGame` on, one after the other, the colours alternating;
// both games of a colour pair start with the same opening. A later first game plays the games
// a longer match would play there, so that a long match can be played in parts. In a gauntlet
// only the first player's pairings play.
std::vector<ScheduledGame> schedule(std::size_t players, int64_t firstGame, int64_t gamesPerPairing,
                                    bool gauntlet) {
    std::vector<ScheduledGame> games;
    // In a gauntlet the outer loop runs only for a = 0 (and not at all with no players), so every
    // scheduled game involves player 0.
    for (std::size_t a = 0; a < (gauntlet ? std::min<std::size_t>(players, 1) : players); ++a) {
        for (std::size_t b = a + 1; b < players; ++b) {
            // g is the zero-based game number within the pairing. With firstGame 1 and two games,
            // g is 0 and 1; with firstGame 3, g is 2 and 3, the same games a four-game match plays
            // third and fourth.
            for (int64_t g = firstGame - 1; g < firstGame - 1 + gamesPerPairing; ++g) {
                // g / 2 puts games 0 and 1 in pair 0, games 2 and 3 in pair 1, and so on; an even
                // g gives the lower index red and an odd g swaps the colours.
                const auto pair = static_cast<uint32_t>(g / 2);
                games.push_back(g % 2 == 0 ? ScheduledGame{a, b, pair} : ScheduledGame{b, a, pair});
            }
        }
    }
    return games;
}

// Read by every slot thread without a lock; MatchRunner keeps a reference, so these settings must
// outlive the runner.
struct MatchSettings {
    std::vector<PlayerChoice> players;
    // Either a fixed depth or a time per move, never both, as runMatch builds it.
    ThinkingLimit thinking;
    // How long one move may take before its player loses; runMatch always sets a value above zero.
    std::chrono::milliseconds limit{0};
    BoardSetup start;
    int32_t openingPlies = 0;
    std::string outFolder;
    // Where the games' positions go as term rows, when asked for.
    std::FILE* positions = nullptr;
    // Table memory for each built-in player, in bytes.
    uint64_t tableBytes = 0;
    int32_t threads = 1;
    // Number of slot threads, and so the number of games played at the same time.
    int64_t concurrency = 1;
};

// Runs the scheduled games on `concurrency` slots at once. Each slot has players of its own,
// an external engine being one process a slot, kept from game to game.
class MatchRunner {
  public:
    // The standings are built from the player names in their given order, so a player's index is
    // the same in the schedule and in the standings.
    MatchRunner(const MatchSettings& settings, std::vector<ScheduledGame> games)
        : settings_(settings), games_(std::move(games)), standings_(names(settings.players)) {}

    // One thread per slot; run returns only after every slot has run out of games.
    void run() {
        std::vector<std::thread> slots;
        for (int64_t s = 0; s < settings_.concurrency; ++s) {
            slots.emplace_back([this] { runSlot(); });
        }
        for (std::thread& slot : slots) {
            slot.join();
        }
    }

    // Read only after run has returned, when no slot writes to the standings any more.
    const MatchStandings& standings() const { return standings_; }

  private:
    static std::vector<std::string> names(const std::vector<PlayerChoice>& players) {
        std::vector<std::string> list;
        for (const PlayerChoice& player : players) {
            list.push_back(player.name);
        }
        return list;
    }

    void runSlot() {
        // Each slot keeps its own players. A player is created the first time one of the slot's
        // games needs it and is then reused for that slot's later games, so an external engine
        // process is started once per slot.
        std::vector<std::unique_ptr<MatchPlayer>> players(settings_.players.size());
        const auto playerFor = [&](std::size_t index) -> MatchPlayer& {
            if (!players[index]) {
                players[index] = makePlayer(settings_.players[index], settings_.thinking,
                                            settings_.tableBytes, settings_.threads);
            }
            return *players[index];
        };
        // The atomic post-increment hands each index to exactly one slot; a slot ends at the first
        // index past the last game.
        for (std::size_t index = next_++; index < games_.size(); index = next_++) {
            const ScheduledGame& game = games_[index];
            MatchPlayer& red = playerFor(game.red);
            MatchPlayer& blue = playerFor(game.blue);
            // The opening seed depends only on the colour pair, so both games of a pair start from
            // the same random opening whichever slot plays them, and the same pair gets the same
            // opening in every run.
            const MatchGameResult result =
                playMatchGame(red, settings_.players[game.red].name, blue,
                              settings_.players[game.blue].name, settings_.start, settings_.limit,
                              randomOpening(settings_.start, settings_.openingPlies,
                                            Mt19937::kDefaultSeed + game.pair));
            report(index, game, result);
        }
    }

    void report(std::size_t index, const ScheduledGame& game, const MatchGameResult& result) {
        // One lock covers the standings, standard output, the SGF files and the positions file, so
        // lines from different slots never interleave.
        const std::lock_guard lock(mutex_);
        const bool redWon = result.winner == Side::kRed;
        // A game that Red did not win is recorded as a win for Blue.
        standings_.record(game.red, game.blue, redWon);
        const std::string& red = settings_.players[game.red].name;
        const std::string& blue = settings_.players[game.blue].name;
        std::printf("Game %zu of %zu: %s - %s %s (%s) %s %s, %s %s\n", index + 1, games_.size(),
                    red.c_str(), blue.c_str(), redWon ? "1-0" : "0-1", result.reason.c_str(),
                    red.c_str(), standings_.scoreText(game.red).c_str(), blue.c_str(),
                    standings_.scoreText(game.blue).c_str());
        // Flushed so each result appears as soon as it is known, even when output goes to a pipe
        // or file.
        std::fflush(stdout);
        if (!settings_.outFolder.empty()) {
            save(index, result);
        }
        if (settings_.positions) {
            // Rows are numbered by schedule position (the game number printed above), not by the
            // order in which games finish.
            const std::string rows = termRows(static_cast<int64_t>(index + 1), settings_.start,
                                              result.record, result.winner);
            std::fputs(rows.c_str(), settings_.positions);
        }
    }

    // Called only from report, under its lock.
    void save(std::size_t index, const MatchGameResult& result) const {
        // A copy, so the date can be set without changing the result.
        SgfGame record = result.record;
        record.date = todaysDate();
        const std::string digits = std::to_string(games_.size());
        std::string number = std::to_string(index + 1);
        // Pads the game number with zeros to the width of the game count, so the files sort in
        // play order: with 120 games, game 7 becomes game-007.sgf.
        number.insert(0, digits.size() - number.size(), '0');
        const std::string path =
            (std::filesystem::path(settings_.outFolder) / ("game-" + number + ".sgf")).string();
        // A failed save is reported on standard error, and the match continues.
        if (const std::optional<SaveFailure> failure = saveTextFile(path, writeSgf(record))) {
            std::fprintf(stderr, "taravin-cli match: %s\n", failure->message.c_str());
        }
    }

    const MatchSettings& settings_;
    const std::vector<ScheduledGame> games_;
    // Next schedule index to hand out, shared by all slots.
    std::atomic<std::size_t> next_{0};
    std::mutex mutex_;
    MatchStandings standings_;
};

// Reads an integer option into `value`; false after a usage error was printed.
bool integerOption(const Arguments& arguments, const std::string& name, long long low,
                   long long high, int64_t& value) {
    const auto text = arguments.value(name);
    // An absent option leaves the caller's default in `value` and counts as success.
    if (!text) {
        return true;
    }
    const auto number = parseInteger(*text, low, high);
    if (!number) {
        usageError("match", "--" + name + " must be an integer from " + std::to_string(low) +
                                " to " + std::to_string(high));
        return false;
    }
    value = *number;
    return true;
}

}  // namespace

int runMatch(const std::vector<std::string>& words) {
    // "gauntlet" is a flag and takes no value.
    const Arguments arguments(words, {"gauntlet"});
    std::vector<std::string> known = positionOptionNames();
    known.insert(known.end(), {"games", "depth", "movetime", "concurrency", "out", "limit", "hash",
                               "opening-plies", "first-game", "positions", "threads", "gauntlet"});
    if (const auto unknown = arguments.unknownOptions(known); !unknown.empty()) {
        return usageError("match", "unknown option " + unknown.front());
    }
    MatchSettings settings;
    // Positional words are the players in order; in a gauntlet the first of them plays every game.
    for (const std::string& text : arguments.positional()) {
        std::optional<PlayerChoice> player = parsePlayerChoice(text);
        if (!player) {
            return usageError("match",
                              "a player is ALG:EVAL (0..6:0..6) or uci:COMMAND, not " + text);
        }
        const auto sameName = [&](const PlayerChoice& other) { return other.name == player->name; };
        // A name that matches earlier players gets " #" and that count plus one, so a second "5:6"
        // becomes "5:6 #2".
        if (const auto count =
                std::count_if(settings.players.begin(), settings.players.end(), sameName)) {
            player->name += " #" + std::to_string(count + 1);
        }
        settings.players.push_back(std::move(*player));
    }
    if (settings.players.size() < 2) {
        return usageError("match", "give at least two players");
    }
    // Rejected because the thinking limit holds either a depth or a move time.
    if (arguments.value("depth") && arguments.value("movetime")) {
        return usageError("match", "give --depth or --movetime, not both");
    }
    int64_t games = kDefaultGamesPerPairing;
    int64_t depth = 0;
    int64_t moveTime = kDefaultMoveMilliseconds;
    int64_t limit = 0;
    int64_t tableMegabytes = kDefaultTableMegabytes;
    int64_t openingPlies = 0;
    int64_t firstGame = 1;
    int64_t threads = 1;
    // Each option keeps its default when absent; the first one out of range prints its error, and
    // the command exits with 2.
    if (!integerOption(arguments, "games", 1, 100000, games) ||
        !integerOption(arguments, "depth", 1, kDeepestIteration, depth) ||
        !integerOption(arguments, "movetime", 1, 3600000, moveTime) ||
        !integerOption(arguments, "concurrency", 1, 64, settings.concurrency) ||
        !integerOption(arguments, "limit", 1, 86400000, limit) ||
        !integerOption(arguments, "hash", 1, 1 << 20, tableMegabytes) ||
        !integerOption(arguments, "opening-plies", 0, kMaxOpeningPlies, openingPlies) ||
        !integerOption(arguments, "first-game", 1, 100000, firstGame) ||
        !integerOption(arguments, "threads", 1, kMaxSearchThreads, threads)) {
        return 2;
    }
    // A given depth means fixed-depth thinking with no move time; otherwise the limit is the move
    // time in milliseconds, 1000 by default.
    settings.thinking =
        depth > 0 ? ThinkingLimit{static_cast<int32_t>(depth), 0} : ThinkingLimit{0, moveTime};
    // An explicit --limit wins. Otherwise a fixed depth allows 60 s, and a move time allows twice
    // that time plus one second: the default 1000 ms gives 3000 ms.
    settings.limit = limit > 0   ? std::chrono::milliseconds(limit)
                     : depth > 0 ? kDepthMoveLimit
                                 : std::chrono::milliseconds(2 * moveTime) + kMoveTimeMargin;
    // Megabytes to bytes: the default 64 becomes 67108864.
    settings.tableBytes = static_cast<uint64_t>(tableMegabytes) << 20;
    settings.threads = static_cast<int32_t>(threads);
    std::string error;
    const std::optional<BoardSetup> start = setupFromArguments(arguments, error);
    if (!start) {
        return usageError("match", error);
    }
    settings.start = *start;
    settings.openingPlies = static_cast<int32_t>(openingPlies);
    if (const auto folder = arguments.value("out")) {
        std::error_code failure;
        // The error_code form reports failure instead of throwing, and an existing folder is not
        // an error; is_directory catches a path that names a file.
        std::filesystem::create_directories(*folder, failure);
        if (failure || !std::filesystem::is_directory(*folder)) {
            return usageError("match", "cannot make the folder " + *folder);
        }
        settings.outFolder = *folder;
    }

    // fclose runs when runMatch returns, which is after the runner's threads have joined and
    // stopped writing.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> positions(nullptr, std::fclose);
    if (const auto path = arguments.value("positions")) {
        positions.reset(std::fopen(path->c_str(), "w"));
        if (!positions) {
            return usageError("match", "cannot write " + *path);
        }
        // The header is written once, before any game row.
        std::fputs(termRowsHeader().c_str(), positions.get());
        settings.positions = positions.get();
    }

    const bool gauntlet = arguments.flag("gauntlet");
    // settings lives until the end of this function, so the runner's reference to it stays valid
    // while the games run.
    MatchRunner runner(settings, schedule(settings.players.size(), firstGame, games, gauntlet));
    runner.run();
    std::printf("\n%s", runner.standings().table().c_str());
    // Adds, for each opponent, a line comparing player 0 with that opponent.
    if (gauntlet && settings.players.size() > 2) {
        for (std::size_t opponent = 1; opponent < settings.players.size(); ++opponent) {
            std::printf("%s", runner.standings().eloDifferenceLine(0, opponent).c_str());
        }
    }
    return 0;
}

}  // namespace taravin::cli
