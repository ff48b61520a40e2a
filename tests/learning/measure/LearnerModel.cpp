// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LearnerModel.h"

#include "ActrModel.h"
#include "FadingModel.h"
#include "HalfLifeModel.h"

#include <algorithm>
#include <charconv>

namespace pelorin::simulation {

namespace {

struct Parsed {
    int left = 0;
    char op = 0;
    int right = 0;
    int answer = 0;
};

// Splits the question at its first '+' or '-' and reads the number on each side, then reads the
// answer. A field that from_chars cannot read keeps its zero default.
Parsed parse(const learning::Fact &sum)
{
    Parsed parsed;
    const std::string &q = sum.question;
    const auto opAt = q.find_first_of("+-");
    std::from_chars(q.data(), q.data() + opAt, parsed.left);
    parsed.op = q[opAt];
    std::from_chars(q.data() + opAt + 1, q.data() + q.size(), parsed.right);
    std::from_chars(sum.answer.data(), sum.answer.data() + sum.answer.size(), parsed.answer);
    return parsed;
}

} // namespace

// Worked cases: 8+1 has right 1 and answer 9, so it is known, while 9+1 (answer 10) is not. 5+5 is
// a double up to 5, while 6+6 is not. For subtraction only n-1 with n up to 9 qualifies: 9-1 is
// known, while 10-1 and 4-3 are not.
bool knownAtStart(const learning::Fact &sum)
{
    const Parsed p = parse(sum);
    if (p.op == '+')
        return ((p.left == 1 || p.right == 1) && p.answer <= 9) || (p.left == p.right && p.left <= 5);
    return p.right == 1 && p.left <= 9;
}

// Linear in learning::largestNumber: a value of 2 or less gives 0, 10 gives 0.5, and 18 or more
// gives 1.
double sizeDifficulty(const learning::Fact &sum)
{
    return std::clamp((learning::largestNumber(sum) - 2) / 16.0, 0.0, 1.0);
}

// Returns nullptr only for a value outside the three enumerators.
std::unique_ptr<LearnerModel> makeModel(ModelKind kind, const PracticeFacts &facts, ChildMemory child)
{
    switch (kind) {
    case ModelKind::Actr:
        return std::make_unique<ActrModel>(facts, child);
    case ModelKind::HalfLife:
        return std::make_unique<HalfLifeModel>(facts, child);
    case ModelKind::Fading:
        return std::make_unique<FadingModel>(facts, child);
    }
    return nullptr;
}

// These strings are also what the test suite's parameter-name generator matches on, so a change
// here changes which test names it produces.
std::string_view modelName(ModelKind kind)
{
    switch (kind) {
    case ModelKind::Actr:
        return "ACT-R";
    case ModelKind::HalfLife:
        return "half-life";
    case ModelKind::Fading:
        return "fading";
    }
    return "";
}

} // namespace pelorin::simulation
