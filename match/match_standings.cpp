/*
 * Keeps a match's wins and losses per player by colour and per pairing, and turns them into text:
 * scores, a ranking by wins, an aligned table and Elo estimates. record is the only writer; every
 * other method reads the counts. table combines ranking, aligned and eloEstimate. Elo differences
 * come from the logistic formula on the win fraction, and a 95 % interval of the score is mapped
 * through the same formula.
 */
#include "match/match_standings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace taravin {

namespace {

// The two-sided 95 % quantile of the normal distribution.
constexpr double kNormalQuantile95 = 1.959963984540054;
constexpr const char* kColumnGap = "  ";

// The Elo difference for a win fraction: 0.75 gives 1 / 0.75 - 1 = 1/3, log10 about -0.477, so
// about +190.8. A score of 0.5 gives -400 * 0, which is -0.0.
double eloOfScore(double score) {
    return -400.0 * std::log10(1.0 / score - 1.0);
}

std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string winsAndLosses(int32_t wins, int32_t losses) {
    return std::to_string(wins) + "-" + std::to_string(losses);
}

// Rows of cells as text columns, each as wide as its widest cell.
std::string aligned(const std::vector<std::vector<std::string>>& rows) {
    // Widths are gathered from every row before any line is built, so a row shorter than the
    // others still lines up with them.
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            // The last cell of a row gets no padding or gap, so lines carry no trailing spaces.
            if (c + 1 < row.size()) {
                line += std::string(widths[c] - row[c].size(), ' ') + kColumnGap;
            }
        }
        text += line + "\n";
    }
    return text;
}

}  // namespace

EloEstimate eloEstimate(int32_t wins, int32_t losses) {
    EloEstimate estimate;
    const int32_t games = wins + losses;
    // With no games the difference stays 0 and only the margin is unbounded, which is written
    // "+0.0 +/- inf".
    if (games == 0) {
        estimate.finiteMargin = false;
        return estimate;
    }
    const double score = static_cast<double>(wins) / games;
    // An all-won or all-lost record sets the difference to plus or minus infinity, which eloText
    // writes as "+inf" or "-inf" with no margin.
    if (wins == 0 || losses == 0) {
        estimate.finiteDifference = false;
        estimate.finiteMargin = false;
        estimate.difference = wins == 0 ? -INFINITY : INFINITY;
        return estimate;
    }
    estimate.difference = eloOfScore(score);
    // This is the normal approximation to the score's 95 % interval. For 6 wins and 4 losses: the
    // score is 0.6 and the spread is 1.96 * sqrt(0.24 / 10) ≈ 0.304, giving 0.296 to 0.904.
    const double spread = kNormalQuantile95 * std::sqrt(score * (1.0 - score) / games);
    const double low = score - spread;
    const double high = score + spread;
    // An interval touching 0 or 1 would have an infinite Elo. For example, 3 wins and 1 loss give
    // 0.75 ± 0.424, which passes 1, so the text is "+190.8 +/- inf".
    if (low <= 0.0 || high >= 1.0) {
        estimate.finiteMargin = false;
        return estimate;
    }
    // Half the interval's width in Elo, which is asymmetric around the difference: for 6-4, about
    // (389 + 150) / 2 ≈ 270 around +70.4.
    estimate.margin = (eloOfScore(high) - eloOfScore(low)) / 2.0;
    return estimate;
}

std::string eloText(const EloEstimate& estimate) {
    if (!estimate.finiteDifference) {
        return estimate.difference < 0 ? "-inf" : "+inf";
    }
    // An even score is written +0.0, never -0.0.
    const double difference = estimate.difference == 0 ? 0.0 : estimate.difference;
    return formatted("%+.1f", difference) + " +/- " +
           (estimate.finiteMargin ? formatted("%.1f", estimate.margin) : "inf");
}

MatchStandings::MatchStandings(std::vector<std::string> names)
    : pairWins_(names.size(), std::vector<int32_t>(names.size(), 0)) {
    for (std::string& name : names) {
        standings_.push_back({std::move(name), {}, {}});
    }
}

void MatchStandings::record(std::size_t red, std::size_t blue, bool redWon) {
    // Each result is counted three times: in the winner's colour record, in the loser's colour
    // record and in the pairing matrix under the winner's row.
    ++(redWon ? standings_[red].asRed.wins : standings_[red].asRed.losses);
    ++(redWon ? standings_[blue].asBlue.losses : standings_[blue].asBlue.wins);
    ++(redWon ? pairWins_[red][blue] : pairWins_[blue][red]);
}

int32_t MatchStandings::wins(std::size_t player) const {
    return standings_[player].asRed.wins + standings_[player].asBlue.wins;
}

int32_t MatchStandings::games(std::size_t player) const {
    const Standing& standing = standings_[player];
    return standing.asRed.wins + standing.asRed.losses + standing.asBlue.wins +
           standing.asBlue.losses;
}

std::string MatchStandings::scoreText(std::size_t player) const {
    // Wins are passed as a double, so 3 wins in 4 games read "3.0/4".
    return formatted("%.1f", wins(player)) + "/" + std::to_string(games(player));
}

std::vector<std::size_t> MatchStandings::ranking() const {
    std::vector<std::size_t> order(standings_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Players are sorted by total wins, not by win fraction; stable_sort keeps players with equal
    // wins in index order.
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return wins(a) > wins(b); });
    return order;
}

std::string MatchStandings::table() const {
    const std::vector<std::size_t> order = ranking();
    std::vector<std::string> header{"Rank", "Player", "Score", "Red W-L", "Blue W-L", "Elo"};
    // The header's extra columns are the ranks, which match the opponent columns added to each row
    // in the same rank order.
    for (std::size_t rank = 1; rank <= order.size(); ++rank) {
        header.push_back(std::to_string(rank));
    }
    std::vector<std::vector<std::string>> rows{header};
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const std::size_t player = order[rank];
        const Standing& standing = standings_[player];
        std::vector<std::string> row{
            std::to_string(rank + 1),
            standing.name,
            scoreText(player),
            winsAndLosses(standing.asRed.wins, standing.asRed.losses),
            winsAndLosses(standing.asBlue.wins, standing.asBlue.losses),
            eloText(eloEstimate(wins(player), games(player) - wins(player)))};
        for (const std::size_t opponent : order) {
            row.push_back(opponent == player ? "-"
                                             : winsAndLosses(pairWins_[player][opponent],
                                                             pairWins_[opponent][player]));
        }
        rows.push_back(std::move(row));
    }
    std::string text = aligned(rows);
    if (standings_.size() == 2) {
        text += eloDifferenceLine(0, 1);
    }
    return text;
}

std::string MatchStandings::eloDifferenceLine(std::size_t player, std::size_t opponent) const {
    // Only the games between these two players count, in either colour.
    return "Elo difference of " + standings_[player].name + " against " +
           standings_[opponent].name + ": " +
           eloText(eloEstimate(pairWins_[player][opponent], pairWins_[opponent][player])) + "\n";
}

}  // namespace taravin
