// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace pelorin {

// One plane's sum: the question it carries and the answer that shoots it down.
struct Problem {
    std::string question;
    std::string answer;
};

// Where a practice round's sums come from, one plane at a time; the rules
// ask as each plane takes off. Whoever plans the round (outside the rules)
// hears how each plane went through the PracticeListener.
class ProblemSource {
public:
    virtual ~ProblemSource() = default;

    // The next plane's sum, or empty when the round has flown its planes.
    virtual std::optional<Problem> nextProblem() = 0;
};

} // namespace pelorin
