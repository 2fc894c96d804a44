/*
 * Implements "play": it writes both sides into an in-memory profile as computer players, runs a
 * whole game through the document with a headless host, and prints each move as it is added to the
 * record. After the game it prints the host's congratulation texts and, with --out, saves the
 * game. --red and --blue override a side's algorithm, evaluation and timeout; a side without its
 * option keeps the profile's values.
 */
#include <cstdio>
#include <sstream>

#include "app/amazon_doc.h"
#include "app/headless_game_host.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/game_files.h"
#include "model/memory_profile.h"
#include "model/settings.h"
#include "search/memory_status.h"

namespace taravin::cli {

namespace {

// "ALG:EVAL:TIMEOUT" into the profile keys of a computer player of the side.
bool storeComputerPlayer(const std::string& text, Side side, Profile& profile) {
    std::istringstream input(text);
    std::string field;
    std::vector<long long> values;
    // The allowed range of each field in order: algorithm up to kAlgorithmMonteCarlo, evaluation
    // up to kEvaluationTerritoryMobility, and timeout 0..3600.
    const long long limits[][2] = {
        {0, kAlgorithmMonteCarlo}, {0, kEvaluationTerritoryMobility}, {0, 3600}};
    while (std::getline(input, field, ':')) {
        const std::size_t slot = values.size();
        // A fourth field fails at once, and fewer than three fail after the loop, so "3:1" and
        // "3:1:5:2" are both rejected.
        if (slot >= 3) {
            return false;
        }
        const auto value = parseInteger(field, limits[slot][0], limits[slot][1]);
        if (!value) {
            return false;
        }
        values.push_back(*value);
    }
    if (values.size() != 3) {
        return false;
    }
    const SideKeys& keys = sideKeys(side);
    writeSetting(profile, keys.searchAlgorithm, static_cast<int32_t>(values[0]));
    writeSetting(profile, keys.evaluationFunction, static_cast<int32_t>(values[1]));
    writeSetting(profile, keys.moveTimeout, static_cast<int32_t>(values[2]));
    return true;
}

}  // namespace

int runPlay(const std::vector<std::string>& words) {
    const Arguments arguments(words, {});
    if (const auto unknown = arguments.unknownOptions({"red", "blue", "depth", "out"});
        !unknown.empty()) {
        return usageError("play", "unknown option " + unknown.front());
    }
    MemoryProfile profile;
    for (const Side side : {Side::kRed, Side::kBlue}) {
        // Both sides are made computer players, whether or not --red or --blue is given.
        writeSetting(profile, sideKeys(side).type, kComputerPlayer);
        const char* name = side == Side::kRed ? "red" : "blue";
        if (const auto text = arguments.value(name)) {
            if (!storeComputerPlayer(*text, side, profile)) {
                return usageError("play", std::string("--") + name + " must be ALG:EVAL:TIMEOUT");
            }
        }
    }
    HeadlessGameHost host;
    const SystemMemoryStatus memory;
    CAmazonDoc document(profile, host, host, memory);
    // The host calls back into the document when a search's time runs out.
    host.setOnTimeout([&] { document.handleSearchTimeout(); });
    if (const auto text = arguments.value("depth")) {
        const auto depth = parseInteger(*text, 1, kDeepestIteration);
        if (!depth) {
            return usageError("play", "--depth must be 1..19");
        }
        document.setSearchLimits(static_cast<int32_t>(*depth), false);
    }

    // Computer against computer, every move is appended to the record and none is taken back.
    const MoveRecord* printed = nullptr;
    int printedCount = 0;
    // After each event, prints the moves added since the last print, starting from the move after
    // the last one printed, so each move is printed once with a running number.
    host.setAfterEvent([&] {
        const MoveRecord* first = printed ? printed->next : document.gameRecord()->head();
        for (const MoveRecord* move = first; move; move = move->next) {
            std::printf("%d. %s\n", ++printedCount, move->text(true).c_str());
            printed = move;
        }
        std::fflush(stdout);
    });
    // Reloaded after the profile is complete and before the game starts.
    document.reloadSettings();
    document.startNewGame(true);
    // Runs the game's events; the congratulations are read only after this returns.
    host.processEvents(document);
    for (const auto& shown : host.congratulations()) {
        std::printf("%s\n", shown.text.c_str());
    }
    if (const auto out = arguments.value("out")) {
        std::string error;
        // A save failure gives exit code 1, after the whole game has already been printed.
        if (!saveGameFile(*out, document, error, todaysDate())) {
            std::fprintf(stderr, "taravin-cli play: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace taravin::cli
