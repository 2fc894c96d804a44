#!/usr/bin/env python3
"""Fits the weights of Territory and Mobility to the outcomes of games.

Reads the rows that `taravin-cli match ... --positions FILE` writes (one per position: its
phase, the terms for the side to move and whether that side won), and fits one weight per term
at each phase of the table by logistic regression: the evaluation, read as a chance to win the
way Monte Carlo reads it (a hundred points are odds of 3 to 1), should predict the results as
well as it can. Between two phases the weights go linearly from one to the next, as the
program interpolates them. Every tenth game is kept out of the fit to measure it.

    scripts/fit_territory_weights.py positions.csv [--phases 0,8,20,40,70] [--write]

Prints the log loss and accuracy of the table in eval/territory_weights.h and of the fitted
one, then the fitted table; --write puts it into eval/territory_weights.h (lay it out with
scripts/format.sh afterwards).
"""

import argparse
import csv
import math
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
WEIGHTS_HEADER = ROOT / "eval" / "territory_weights.h"
# Points per unit of log-odds: a score of 100 gives odds of 3 to 1.
POINTS_PER_LOGIT = 100.0 / math.log(3.0)
# Kept in step with kPhaseUnit in eval/territory_terms.h.
PHASE_UNIT = 8
HELD_OUT_EVERY = 10


def read_rows(path):
    with open(path, newline="") as source:
        reader = csv.reader(source)
        header = next(reader)
        terms = header[3:-1]
        rows = []
        for fields in reader:
            game = int(fields[0])
            phase = int(fields[2])
            values = [float(v) for v in fields[3:-1]]
            rows.append((game, phase, values, int(fields[-1])))
    return terms, rows


def read_table(term_count):
    """The phases and weights of the table now in the program."""
    text = WEIGHTS_HEADER.read_text()
    phases, weights = [], []
    for phase, numbers in re.findall(r"\{(\d+) \* kPhaseUnit,\s*\{([^}]*)\}\}", text):
        row = [float(v) for v in numbers.split(",")]
        if len(row) != term_count:
            sys.exit("fit: the table in %s has %d terms, the data %d"
                     % (WEIGHTS_HEADER, len(row), term_count))
        phases.append(int(phase) * PHASE_UNIT)
        weights.append(row)
    return phases, weights


def knot_shares(phase, phases):
    """(lower index, upper index, share of the upper) as the program interpolates."""
    upper = 0
    while upper < len(phases) and phases[upper] < phase:
        upper += 1
    lower = max(upper - 1, 0)
    upper = min(upper, len(phases) - 1)
    if lower == upper:
        return lower, upper, 0.0
    return lower, upper, (phase - phases[lower]) / (phases[upper] - phases[lower])


def expand(rows, phases, term_count):
    """Each row as sparse columns (phase index * terms + term) with their values."""
    expanded = []
    for _, phase, values, won in rows:
        lower, upper, share = knot_shares(phase, phases)
        columns, coefficients = [], []
        for term, value in enumerate(values):
            if value == 0:
                continue
            columns.append(lower * term_count + term)
            coefficients.append((1.0 - share) * value)
            if share > 0:
                columns.append(upper * term_count + term)
                coefficients.append(share * value)
        expanded.append((columns, coefficients, won))
    return expanded


def logit_of(row, weights):
    columns, coefficients, _ = row
    return sum(weights[c] * v for c, v in zip(columns, coefficients))


def measure(rows, weights):
    """(mean log loss, accuracy) with weights in log-odds."""
    loss, right = 0.0, 0.0
    for row in rows:
        z = logit_of(row, weights)
        won = row[2]
        # log(1 + e^-|z|) keeps large scores finite.
        loss += max(z, 0.0) - z * won + math.log1p(math.exp(-abs(z)))
        right += 0.5 if z == 0 else float((z > 0) == (won == 1))
    return loss / len(rows), right / len(rows)


def fit(rows, width, iterations, ridge):
    """Gradient descent on the mean log loss plus `ridge` times the squared weights, each
    measured by its column's curvature at the start (a quarter of its mean square), so that
    the penalty does not depend on the units of the terms. Each column's step is scaled by the
    inverse of that curvature, with momentum."""
    curvature = [1e-12] * width
    for columns, coefficients, _ in rows:
        for c, v in zip(columns, coefficients):
            curvature[c] += 0.25 * v * v / len(rows)
    weights = [0.0] * width
    velocity = [0.0] * width
    step, momentum = 0.5, 0.9
    for iteration in range(iterations):
        gradient = [2.0 * ridge * curvature[c] * weights[c] for c in range(width)]
        for row in rows:
            columns, coefficients, won = row
            z = logit_of(row, weights)
            error = (1.0 / (1.0 + math.exp(-z)) if z >= 0 else
                     math.exp(z) / (1.0 + math.exp(z))) - won
            for c, v in zip(columns, coefficients):
                gradient[c] += error * v / len(rows)
        for c in range(width):
            velocity[c] = momentum * velocity[c] - step * gradient[c] / (curvature[c] * (1 + 2 * ridge))
            weights[c] += velocity[c]
        if iteration % 50 == 0 or iteration == iterations - 1:
            print("  iteration %d: log loss %.5f" % (iteration, measure(rows, weights)[0]),
                  file=sys.stderr)
    return weights


def table_text(phases, weights, term_count):
    lines = []
    for k, phase in enumerate(phases):
        row = weights[k * term_count:(k + 1) * term_count]
        numbers = ", ".join("%.6g" % (w * POINTS_PER_LOGIT) for w in row)
        lines.append("    {%d * kPhaseUnit, {%s}}," % (phase // PHASE_UNIT, numbers))
    return "\n".join(lines)


def write_table(phases, table):
    text = WEIGHTS_HEADER.read_text()
    text = re.sub(r"std::array<PhaseWeights, \d+> kTerritoryWeights\{\{\n.*?\n\}\};",
                  "std::array<PhaseWeights, %d> kTerritoryWeights{{\n%s\n}};"
                  % (len(phases), table), text, flags=re.S)
    WEIGHTS_HEADER.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("positions")
    parser.add_argument("--phases", default="0,8,20,40,70",
                        help="the phases of the table, in squares (default 0,8,20,40,70)")
    parser.add_argument("--iterations", type=int, default=300)
    parser.add_argument("--ridge", type=float, default=0.01,
                        help="weight of the squared (scaled) weights in the loss, against "
                        "overfitting (default 0.01)")
    parser.add_argument("--write", action="store_true", help="update eval/territory_weights.h")
    options = parser.parse_args()

    terms, rows = read_rows(options.positions)
    term_count = len(terms)
    games = {row[0] for row in rows}
    training = [row for row in rows if row[0] % HELD_OUT_EVERY != 0]
    held_out = [row for row in rows if row[0] % HELD_OUT_EVERY == 0]
    print("%d positions of %d games: %d to fit on, %d of every tenth game held out"
          % (len(rows), len(games), len(training), len(held_out)))

    current_phases, current_weights = read_table(term_count)
    current = [w / POINTS_PER_LOGIT for row in current_weights for w in row]
    for name, part in (("fit", training), ("held-out", held_out)):
        loss, accuracy = measure(expand(part, current_phases, term_count), current)
        print("table now, %s positions: log loss %.4f, accuracy %.4f" % (name, loss, accuracy))

    phases = [int(p) * PHASE_UNIT for p in options.phases.split(",")]
    expanded = expand(training, phases, term_count)
    print("no weights at all: log loss %.4f" % math.log(2.0))
    weights = fit(expanded, len(phases) * term_count, options.iterations, options.ridge)
    for name, part in (("fit", expanded),
                       ("held-out", expand(held_out, phases, term_count))):
        loss, accuracy = measure(part, weights)
        print("fitted table, %s positions: log loss %.4f, accuracy %.4f"
              % (name, loss, accuracy))
    table = table_text(phases, weights, term_count)
    print("terms: " + ", ".join(terms))
    print(table)
    if options.write:
        write_table(phases, table)
        print("written to %s" % WEIGHTS_HEADER.relative_to(ROOT))


if __name__ == "__main__":
    main()
