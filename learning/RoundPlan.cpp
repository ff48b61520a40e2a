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

// A known sum's plane also keeps it: the one practised longest ago gains the
// most from it, and every learned sum comes round in turn rather than those
// learned lately again and again.
void practisedLongestAgoFirst(const FactRecord &record, std::vector<FactId> &facts)
{
    std::stable_sort(facts.begin(), facts.end(), [&](FactId a, FactId b) {
        return record.summary(a).lastTriedAtMs() < record.summary(b).lastTriedAtMs();
    });
}

// The sets list some sums hardest first (10-1 before 2-1): a child meets the
// sums with the smallest numbers first, whatever their set.
void smallestNumbersFirst(const PracticeFacts &catalogue, std::vector<FactId> &facts)
{
    std::vector<int> largest(static_cast<std::size_t>(catalogue.size()));
    for (const FactId fact : facts)
        largest[static_cast<std::size_t>(fact)] = largestNumber(catalogue[fact]);
    std::stable_sort(facts.begin(), facts.end(), [&](FactId a, FactId b) {
        return largest[static_cast<std::size_t>(a)] < largest[static_cast<std::size_t>(b)];
    });
}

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
    practisedLongestAgoFirst(record, learned);
    smallestNumbersFirst(record.facts(), neverAsked);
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

// A due review is a sum the child knows, so the reviews stand around the new
// sums before any other known sum does: a day with many reviews still takes
// on new sums. Each new sum is asked twice among knownsPerNew others; as many
// as fit beside the due reviews, and one while there is one to take on.
int newSumsInRound(const RoundShape &shape, int notLearned, int due)
{
    const auto fits = [&](int count) {
        return 2 * count + std::max(count * shape.knownsPerNew, due) <= shape.planes;
    };
    int count = std::min(shape.mostNew, notLearned);
    while (count > 1 && !fits(count))
        --count;
    if (count == 1 && 2 + shape.knownsPerNew > shape.planes)
        return 0;
    return count;
}

} // namespace

std::vector<PlannedPlane> planRound(const FactRecord &record, PracticeSets sets, Day today,
                                    RandomSource &random, const RoundShape &shape)
{
    Pools pools = sortIntoPools(record, sets, today, random);
    const int newCount = newSumsInRound(shape, static_cast<int>(pools.notLearned.size()),
                                        static_cast<int>(pools.due.size()));
    const int reviews = std::min(static_cast<int>(pools.due.size()), shape.planes - 2 * newCount);
    // The reviews beyond the known places of the blocks have planes of their own.
    const int ownReviews = std::max(0, reviews - newCount * shape.knownsPerNew);

    // The other due reviews come first among the known.
    pools.known.insert(pools.known.begin(), pools.due.begin() + ownReviews, pools.due.end());

    std::vector<PlannedPlane> plan;
    for (int i = 0; i < ownReviews; ++i)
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
    // With reviews due, the round still opens with one of them: the first
    // block asks its new sum between two known ones.
    bool reviewFirst = ownReviews == 0 && reviews > 0;
    for (const FactId fresh : chosen) {
        if (reviewFirst) {
            reviewFirst = false;
            if (const auto known = takeKnown()) {
                plan.push_back(*known);
                plan.push_back({fresh, PlaneRole::New});
                for (int k = 1; k < shape.knownsPerNew; ++k) {
                    if (const auto more = takeKnown())
                        plan.push_back(*more);
                    if (k == 1)
                        plan.push_back({fresh, PlaneRole::New});
                }
                if (plan.back().fact != fresh && std::ranges::count(plan, fresh, &PlannedPlane::fact) < 2)
                    plan.push_back({fresh, PlaneRole::New});
                continue;
            }
        }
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
