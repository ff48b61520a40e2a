// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RoundPlan.h"

#include <algorithm>
#include <deque>
#include <iterator>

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

struct Pools {
    std::vector<FactId> due;
    std::vector<FactId> notLearned;
    std::deque<FactId> known;
};

Pools sortIntoPools(const FactRecord &record, PracticeSets sets, Day today, RandomSource &random)
{
    Pools pools;
    std::vector<FactId> learned;
    std::vector<FactId> missed;
    std::vector<FactId> slow;
    std::vector<FactId> neverAsked;
    std::vector<FactId> fluentToday;
    for (const FactId fact : record.facts().inSets(sets)) {
        const FactSummary &summary = record.summary(fact);
        // A sum answered fluently on its last day holds no new sum's place:
        // it comes back as a review the day after.
        if (!summary.learned() && summary.nextReview()) {
            (summary.dueOn(today) ? pools.due : fluentToday).push_back(fact);
            continue;
        }
        switch (summary.status()) {
        case FactStatus::Learned:
            (summary.dueOn(today) ? pools.due : learned).push_back(fact);
            break;
        case FactStatus::Missed:
            missed.push_back(fact);
            break;
        case FactStatus::RightButSlow:
            slow.push_back(fact);
            break;
        case FactStatus::NeverAsked:
            neverAsked.push_back(fact);
            break;
        }
    }
    const auto byNextReview = [&](FactId a, FactId b) {
        return record.summary(a).nextReview() < record.summary(b).nextReview();
    };
    const auto latestFirst = [&](FactId a, FactId b) {
        return record.summary(a).lastTriedAtMs() > record.summary(b).lastTriedAtMs();
    };
    shuffle(pools.due, random);
    std::stable_sort(pools.due.begin(), pools.due.end(), byNextReview);
    shuffle(learned, random);
    std::stable_sort(learned.begin(), learned.end(), byNextReview);
    std::stable_sort(missed.begin(), missed.end(), latestFirst);
    std::stable_sort(slow.begin(), slow.end(), latestFirst);

    // A sum already asked today has had its say for the day (its first try
    // decides it): sums that can still move come first.
    std::vector<FactId> askedToday;
    const auto setAsideAskedToday = [&](std::vector<FactId> &facts) {
        std::ranges::copy_if(facts, std::back_inserter(askedToday),
                             [&](FactId fact) { return record.summary(fact).lastTriedOn() == today; });
        std::erase_if(facts, [&](FactId fact) { return record.summary(fact).lastTriedOn() == today; });
    };
    std::vector<FactId> missedBefore = missed;
    std::vector<FactId> slowBefore = slow;
    setAsideAskedToday(missedBefore);
    setAsideAskedToday(slowBefore);
    pools.notLearned = missedBefore;
    pools.notLearned.insert(pools.notLearned.end(), slowBefore.begin(), slowBefore.end());
    pools.notLearned.insert(pools.notLearned.end(), neverAsked.begin(), neverAsked.end());
    pools.notLearned.insert(pools.notLearned.end(), askedToday.begin(), askedToday.end());
    pools.known.assign(learned.begin(), learned.end());
    pools.known.insert(pools.known.end(), fluentToday.begin(), fluentToday.end());
    // Stand-ins for the known sums a new player does not have yet; sums
    // missed lately are no stand-ins.
    pools.known.insert(pools.known.end(), slow.begin(), slow.end());
    pools.known.insert(pools.known.end(), neverAsked.begin(), neverAsked.end());
    return pools;
}

} // namespace

std::vector<PlannedPlane> planRound(const FactRecord &record, PracticeSets sets, Day today,
                                    RandomSource &random, const RoundShape &shape)
{
    Pools pools = sortIntoPools(record, sets, today, random);
    const int blockPlanes = shape.knownsPerNew + 2;
    const int roomForNew = pools.notLearned.empty() || shape.mostNew == 0 ? 0 : std::min(blockPlanes, shape.planes);
    const int reviews = std::min(static_cast<int>(pools.due.size()), shape.planes - roomForNew);
    const int newCount = std::min({shape.mostNew, static_cast<int>(pools.notLearned.size()),
                                   (shape.planes - reviews) / std::max(blockPlanes, 1)});

    // Due reviews that find no room of their own come first among the known.
    pools.known.insert(pools.known.begin(), pools.due.begin() + reviews, pools.due.end());

    std::vector<PlannedPlane> plan;
    for (int i = 0; i < reviews; ++i)
        plan.push_back({pools.due[static_cast<std::size_t>(i)], PlaneRole::Review});

    const std::vector<FactId> chosen(pools.notLearned.begin(), pools.notLearned.begin() + newCount);
    std::erase_if(pools.known, [&](FactId fact) { return std::ranges::find(chosen, fact) != chosen.end(); });
    const auto takeKnown = [&]() -> std::optional<PlannedPlane> {
        if (pools.known.empty())
            return std::nullopt;
        const FactId fact = pools.known.front();
        pools.known.pop_front();
        return PlannedPlane{fact, record.summary(fact).dueOn(today) ? PlaneRole::Review : PlaneRole::Known};
    };
    for (const FactId fresh : chosen) {
        plan.push_back({fresh, PlaneRole::New});
        for (int k = 0; k < shape.knownsPerNew; ++k) {
            if (k == 2 && plan.back().fact != fresh)
                plan.push_back({fresh, PlaneRole::New});
            if (const auto known = takeKnown())
                plan.push_back(*known);
        }
        if (shape.knownsPerNew < 2 && plan.back().fact != fresh)
            plan.push_back({fresh, PlaneRole::New});
    }
    while (static_cast<int>(plan.size()) < shape.planes) {
        const auto known = takeKnown();
        if (!known)
            break;
        plan.push_back(*known);
    }
    return plan;
}

} // namespace pelorin::learning
