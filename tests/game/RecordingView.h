// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ViewInterface.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pelorin::fakes {

struct SpriteDraw {
    Sprite sprite;
    int x;
    int y;
    bool operator==(const SpriteDraw &) const = default;
};

// A view that remembers what the rules made of it: what is shown, the
// captions, the timers, the sprites painted since the last clear, the sounds,
// and the waits of a sequence. A wait lasts until the test ends it
// (RulesFixture::waitEnds).
class RecordingView : public ViewInterface {
public:
    void setVisible(Element element, int index, bool visible) override
    {
        visibility[{element, index}] = visible;
        if (element == Element::House && !visible)
            houseHides.push_back(index);
    }
    void move(Element element, float x, float y) override { positions[element] = {x, y}; }
    void setCaption(Caption caption, const std::string &text) override { captions[caption] = text; }
    void setModeChecked(int mode, bool checked) override { modeChecked[mode] = checked; }

    void setTimerEnabled(Timer timer, bool enabled) override { timerEnabled[index(timer)] = enabled; }
    void setTimerInterval(Timer timer, int milliseconds) override { timerInterval[index(timer)] = milliseconds; }

    void focusTopBarAndPreviewKeys() override { keysPreviewed = true; }

    void clearPlayfield() override
    {
        ++clears;
        playfield.clear();
    }
    void drawSprite(Sprite sprite, int x, int y) override { playfield.push_back({sprite, x, y}); }

    void playSound(Sound sound) override { sounds.push_back(sound); }

    void waitForSequenceStep(int milliseconds) override
    {
        waits.push_back(milliseconds);
        waiting = true;
    }

    void showHighScores(int mode, std::int32_t newScore) override { highScores.emplace_back(mode, newScore); }

    void showFact(const std::string &fact) override
    {
        facts.push_back(fact);
        factShown = true;
    }
    void showFactTyped(const std::string &typed, bool copied) override { factTyped.emplace_back(typed, copied); }
    void hideFact() override { factShown = false; }
    void practiceRoundEnded() override { ++roundsEnded; }

    bool visible(Element element, int i = 0) const
    {
        const auto found = visibility.find({element, i});
        return found != visibility.end() && found->second;
    }
    bool timer(Timer t) const { return timerEnabled[index(t)]; }
    int interval(Timer t) const { return timerInterval[index(t)]; }
    std::string caption(Caption c) const
    {
        const auto found = captions.find(c);
        return found == captions.end() ? std::string() : found->second;
    }

    std::map<std::pair<Element, int>, bool> visibility;
    std::map<Element, std::pair<float, float>> positions;
    std::map<Caption, std::string> captions;
    std::map<int, bool> modeChecked;
    std::array<bool, 2> timerEnabled{};
    std::array<int, 2> timerInterval{};
    bool keysPreviewed = false;
    int clears = 0;
    std::vector<SpriteDraw> playfield; // painted since the last clear
    std::vector<int> houseHides;
    std::vector<Sound> sounds;
    std::vector<int> waits;
    // A sequence waits for its next step.
    bool waiting = false;
    std::vector<std::pair<int, std::int32_t>> highScores;
    // The sums shown after misses in a practice round, and whether one is
    // shown now.
    std::vector<std::string> facts;
    bool factShown = false;
    // What was shown typed under the sum, and whether it was the whole answer.
    std::vector<std::pair<std::string, bool>> factTyped;
    int roundsEnded = 0;

private:
    static int index(Timer t) { return t == Timer::Flight ? 0 : 1; }
};

} // namespace pelorin::fakes
