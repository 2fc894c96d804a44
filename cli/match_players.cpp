/*
 * Turns a player word from the command line into a PlayerChoice, and a PlayerChoice into a player
 * object. An external engine runs through UciMatchPlayer, and a built-in algorithm and evaluation
 * run through BuiltinMatchPlayer. The whole text is kept as the player's name in both forms.
 */
#include "cli/match_players.h"

#include "cli/arguments.h"
#include "cli/uci_match_player.h"
#include "model/player_codes.h"

namespace taravin::cli {

std::optional<PlayerChoice> parsePlayerChoice(const std::string& text) {
    constexpr std::string_view kEnginePrefix = "uci:";
    PlayerChoice choice;
    choice.name = text;
    // rfind from position 0 only matches at the start, so this is a prefix test for "uci:".
    if (text.rfind(kEnginePrefix, 0) == 0) {
        choice.engineCommand = text.substr(kEnginePrefix.size());
        // An empty or all-space command is rejected, so every accepted engine choice has a
        // non-empty engineCommand and reports external().
        if (choice.engineCommand.find_first_not_of(' ') == std::string::npos) {
            return std::nullopt;
        }
        return choice;
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    // The allowed ranges follow the sizes of the name tables; the text before the first colon is
    // the algorithm, and everything after it is the evaluation.
    const auto algorithm = parseInteger(text.substr(0, colon), 0, kSearchAlgorithmNames.size() - 1);
    const auto evaluation =
        parseInteger(text.substr(colon + 1), 0, kEvaluationFunctionNames.size() - 1);
    if (!algorithm || !evaluation) {
        return std::nullopt;
    }
    choice.algorithm = static_cast<int32_t>(*algorithm);
    choice.evaluation = static_cast<int32_t>(*evaluation);
    return choice;
}

std::unique_ptr<MatchPlayer> makePlayer(const PlayerChoice& choice, ThinkingLimit limit,
                                        uint64_t tableMemoryBytes, int32_t threads) {
    // External is decided only by engineCommand, which parsePlayerChoice fills only for the "uci:"
    // form.
    if (choice.external()) {
        return std::make_unique<UciMatchPlayer>(choice.engineCommand, limit);
    }
    return std::make_unique<BuiltinMatchPlayer>(choice.algorithm, choice.evaluation, limit,
                                                tableMemoryBytes, threads);
}

}  // namespace taravin::cli
