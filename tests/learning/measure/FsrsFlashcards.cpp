// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FsrsFlashcards.h"

#include "Practice.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace pelorin::simulation {

using namespace learning;

FsrsFlashcards::FsrsFlashcards(int cards) : cards_(static_cast<std::size_t>(cards)) {}

double FsrsFlashcards::elapsedDays(Seconds last, Seconds now)
{
    // This counts calendar-day boundaries crossed. From 23:00 to 01:00 the next day gives 1 day.
    // Within one day it gives the real fraction, so 6 hours gives 0.25.
    const double days = std::floor(now / daySeconds) - std::floor(last / daySeconds);
    return days >= 1 ? days : (now - last) / daySeconds;
}

fsrs::Grade FsrsFlashcards::grade(const Answer &answer, bool firstShowing)
{
    // Any response but Recalled grades Again. A slow recall grades Hard. A quick one grades Easy
    // on a first showing and Good afterwards.
    if (answer.response != Response::Recalled)
        return fsrs::Grade::Again;
    if (answer.ms > hardAfterMs)
        return fsrs::Grade::Hard;
    return firstShowing ? fsrs::Grade::Easy : fsrs::Grade::Good;
}

void FsrsFlashcards::review(FactId card, Seconds now, const Answer &answer)
{
    Card &c = cards_[static_cast<std::size_t>(card)];
    // The grade is taken before introduced is set, so a card's first answer counts as its first
    // showing.
    const fsrs::Grade g = grade(answer, !c.introduced);
    c.state = c.introduced ? fsrs::review(c.state, elapsedDays(c.lastReview, now), g) : fsrs::firstReview(g);
    c.introduced = true;
    c.lastReview = now;
}

void FsrsFlashcards::playSession(Practice &practice, int count)
{
    const Seconds start = practice.clock();
    struct Due {
        FactId card;
        double recall;
    };
    std::vector<Due> due, notDue;
    std::deque<FactId> queue;
    for (FactId card = 0; card < static_cast<FactId>(cards_.size()); ++card) {
        const Card &c = cards_[static_cast<std::size_t>(card)];
        if (!c.introduced)
            continue;
        // Retrievability is fixed at the session start, so answers during the session do not
        // reorder the queue.
        const double r = fsrs::retrievability(elapsedDays(c.lastReview, start), c.state.stability);
        (r <= desiredRetention ? due : notDue).push_back({card, r});
    }
    // A stable sort keeps card index order among equal recalls.
    std::ranges::stable_sort(due, {}, &Due::recall);
    std::ranges::stable_sort(notDue, {}, &Due::recall);
    for (const Due &d : due)
        queue.push_back(d.card);
    for (FactId card = 0; card < static_cast<FactId>(cards_.size()); ++card) {
        if (!introduced(card))
            queue.push_back(card);
    }
    // Only once every card is in and none is due: the ones nearest to due,
    // so that the session is as long as the others.
    for (const Due &d : notDue)
        queue.push_back(d.card);
    // Every showing counts against count, including repeats of missed cards.
    for (int shown = 0; shown < count && !queue.empty(); ++shown) {
        const FactId card = queue.front();
        queue.pop_front();
        const Seconds now = practice.clock();
        const Answer answer = practice.card(card);
        review(card, now, answer);
        if (answer.response != Response::Recalled) {
            // A missed card goes back relearnAfter places ahead, or at the end when fewer remain.
            const auto at = std::min(static_cast<std::size_t>(relearnAfter), queue.size());
            queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(at), card);
        }
    }
}

} // namespace pelorin::simulation
