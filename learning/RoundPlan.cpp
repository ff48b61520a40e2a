// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RoundPlan.h"

#include <algorithm>

namespace pelorin::learning {

namespace {

// Ties are broken at random: the sums are shuffled before a stable sort.
void shuffle(std::vector<FactId> &facts, RandomSource &random)
{
    for (std::size_t i = facts.size(); i > 1; --i) {
        const auto j = std::min(static_cast<std::size_t>(random.next() * static_cast<double>(i)), i - 1);
        std::swap(facts[i - 1], facts[j]);
    }
}

// The sets list some sums hardest first (10-1 before 2-1): a child meets the
// sums with the smallest numbers first, whatever their set.
void smallestNumbersFirst(const PracticeFacts &catalogue, std::vector<FactId> &facts)
{
    std::stable_sort(facts.begin(), facts.end(), [&](FactId a, FactId b) {
        return largestNumber(catalogue[a]) < largestNumber(catalogue[b]);
    });
}

// A sum missed on several days has shown that one more plane today will not
// settle it: it waits behind the sums a plane can still save.
constexpr int stubbornLapses = 3;

} // namespace

// The round is planned on the model's published defaults, not on the
// child's own forgetting rate (FactRecord::forgetting), which only decides
// what counts as learned: on the simulated children, rounds planned on the
// fitted rate took on fewer new sums and recalled fewer on day 20.
RoundPools sortForRound(const FactRecord &record, PracticeSets sets, Day today, RandomSource &random,
                        const RoundShape &shape)
{
    RoundPools pools;
    for (const FactId fact : record.facts().inSets(sets)) {
        const FactSummary &summary = record.summary(fact);
        if (!summary.asked())
            pools.fresh.push_back(fact);
        else if (record.summary(fact).recall(today) < shape.reviewAt || summary.lastMissed())
            pools.due.push_back(fact);
        else
            pools.known.push_back(fact);
    }
    smallestNumbersFirst(record.facts(), pools.fresh);

    const auto leastRecalledFirst = [&](std::vector<FactId> &facts) {
        shuffle(facts, random);
        std::stable_sort(facts.begin(), facts.end(), [&](FactId a, FactId b) {
            const FactSummary &sa = record.summary(a);
            const FactSummary &sb = record.summary(b);
            const bool stubbornA = sa.lapses() >= stubbornLapses;
            const bool stubbornB = sb.lapses() >= stubbornLapses;
            if (stubbornA != stubbornB)
                return stubbornB;
            return sa.recall(today) < sb.recall(today);
        });
    };
    leastRecalledFirst(pools.due);
    leastRecalledFirst(pools.known);
    return pools;
}

} // namespace pelorin::learning
