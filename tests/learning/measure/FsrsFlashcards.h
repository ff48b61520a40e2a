// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LearnerModel.h"
#include "SimulatedChild.h"

#include "learning/Fsrs.h"

#include <vector>

namespace pelorin::simulation {

class Practice;

// Flashcards scheduled by FSRS-6 with its default parameters, as a
// flashcard app would: each day the cards whose predicted recall has fallen
// to the desired retention, the lowest first, then new cards in the
// catalogue's order (easiest first); a failed card comes back a few cards
// later in the same session (a relearning step). No deadline. Once every
// card is in and none is due, the ones nearest to due fill the session.
class FsrsFlashcards {
public:
    static constexpr double desiredRetention = 0.9;
    // A failed card comes back after this many other cards.
    static constexpr int relearnAfter = 4;
    // A recall slower than this is graded Hard.
    static constexpr int hardAfterMs = 6000;

    explicit FsrsFlashcards(int cards);

    // The self-grade of an answer. Not recalled (wrong, or counted on the
    // fingers) is Again; recalled is Good, or Hard when slower than
    // hardAfterMs. Easy only for a card recalled on its very first showing:
    // the "I already know this one" press that takes known sums out of the
    // way, which flashcard learners do and which FSRS's defaults expect.
    static learning::fsrs::Grade grade(const Answer &answer, bool firstShowing);

    // The days between two reviews as flashcard apps count them: whole
    // calendar days, so that yesterday's late card is a day old at today's
    // sitting; within a day, the fraction (a same-day review).
    static double elapsedDays(Seconds last, Seconds now);

    // Shows `count` cards to the child.
    void playSession(Practice &practice, int count);

    bool introduced(FactId card) const { return cards_[static_cast<std::size_t>(card)].introduced; }

private:
    struct Card {
        bool introduced = false;
        learning::fsrs::MemoryState state;
        Seconds lastReview = 0;
    };
    void review(FactId card, Seconds now, const Answer &answer);

    std::vector<Card> cards_;
};

} // namespace pelorin::simulation
