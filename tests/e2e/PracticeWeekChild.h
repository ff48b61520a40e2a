// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// The six-year-old of the week's test: how long they think and what they
// type, in the game's milliseconds, from a fixed seed so that every run plays
// the same child.
class PracticeWeekChild {
public:
    // 4 to 9 s: a child who knows the sum, at their own pace, some answers
    // within the 6 s limit and some over it.
    int thinkingMs() { return 4000 + static_cast<int>(random_.bounded(5001)); }
    // Reading the panel's sum before copying it, or looking again after a slip.
    int glanceMs() { return 800 + static_cast<int>(random_.bounded(700)); }
    // A wrong first digit a quarter of the time on a sum the child knows.
    bool slips() { return random_.bounded(4) == 0; }
    // On a sum they do not know: a wrong guess half the time, else nothing.
    bool guesses() { return random_.bounded(2) == 0; }

    // The child never knows the first three sums the week brings after its
    // first: sums met early, so that they come back day after day.
    void meets(const QString &sum)
    {
        if (!first_.isEmpty() && sum != first_ && unknown_.size() < 3 && !unknown_.contains(sum))
            unknown_ << sum;
        if (first_.isEmpty())
            first_ = sum;
    }
    bool knows(const QString &sum) const { return !unknown_.contains(sum); }
    QStringList unknownSums() const { return unknown_; }

    // Any digit but the answer's first, 0 as likely as the others.
    QString wrongFirstDigit(const QString &answer)
    {
        const int right = answer.left(1).toInt();
        return QString::number((right + 1 + static_cast<int>(random_.bounded(9))) % 10);
    }

private:
    QRandomGenerator random_{27};
    QString first_;
    QStringList unknown_;
};
