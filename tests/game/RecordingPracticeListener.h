// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/PracticeListener.h"

#include <string>
#include <vector>

namespace pelorin::fakes {

// A practice listener that writes down every event it hears, one line each,
// so that a test compares the whole story of a game at once.
class RecordingPracticeListener : public PracticeListener {
public:
    void gameStarted(int mode) override { events.push_back("started " + std::to_string(mode)); }
    void gameAbandoned() override { events.push_back("abandoned"); }
    void planeLaunched(const std::string &question, const std::string &answer) override
    {
        events.push_back("launched " + question + "=" + answer);
    }
    void rightAnswer(std::int32_t score) override { events.push_back("right " + std::to_string(score)); }
    void wrongKey(const std::string &typed) override { events.push_back("wrong " + typed); }
    void planeCrashed(int house) override { events.push_back("crashed " + std::to_string(house)); }
    void gameOver(std::int32_t score) override { events.push_back("over " + std::to_string(score)); }

    std::vector<std::string> events;
};

} // namespace pelorin::fakes
