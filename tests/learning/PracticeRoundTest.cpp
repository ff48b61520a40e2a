// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A practice round as it is played, each plane's sum chosen from what the
// child has just done: exactly shape.planes planes, no sum twice in a row or
// more than shape.mostPerSum times, a missed sum back shape.returnAfter
// planes later, the due reviews before new sums and each new sum after a sum
// the child knows.
#include "Histories.h"

#include "learning/Pace.h"
#include "learning/PracticeRound.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace pelorin;
using namespace pelorin::learning;
using namespace pelorin::learning::scripted;

namespace pelorin::learning {
// For gtest's names of the cases, found beside RoundShape.
inline void PrintTo(const RoundShape &s, std::ostream *out)
{
    *out << s.planes << " planes, " << s.mostNew << " new, " << s.mostPerSum << " a sum, back after "
         << s.returnAfter << ", due below " << s.reviewAt;
}
} // namespace pelorin::learning

namespace {

const PracticeFacts &game()
{
    return PracticeFacts::game();
}

// A plane as the child meets it.
struct Plane {
    FactId fact = 0;
    int index = 0;             // of the round's planes, from 0
    int meeting = 0;           // of this sum's planes in the round, from 0
    bool firstMeeting = false; // never asked before
};

// How the child answers a plane; the day is filled in.
using Child = std::function<FactTry(const Plane &)>;

struct Played {
    std::vector<Plane> planes;
    std::vector<FactTry> tries;

    std::vector<int> planesOf(FactId fact) const
    {
        std::vector<int> result;
        for (const Plane &plane : planes) {
            if (plane.fact == fact)
                result.push_back(plane.index);
        }
        return result;
    }
    std::vector<std::string> questions() const
    {
        std::vector<std::string> result;
        for (const Plane &plane : planes)
            result.push_back(game()[plane.fact].question);
        return result;
    }
};

// Plays the round to its end.
Played play(PracticeRound &round, Day today, const Child &child)
{
    Played played;
    std::map<FactId, int> met;
    while (const auto fact = round.nextFact()) {
        const Plane plane{*fact, static_cast<int>(played.planes.size()), met[*fact]++,
                          !round.record().summary(*fact).asked()};
        FactTry attempt = child(plane);
        attempt.day = today;
        round.planeFinished(attempt);
        played.planes.push_back(plane);
        played.tries.push_back(attempt);
        if (played.planes.size() > 1000)
            break;
    }
    return played;
}

bool missed(const FactTry &attempt)
{
    return attempt.crashed || attempt.wrongKeys > 0;
}

// The rules every round keeps, whoever plays it: never the same sum twice
// in a row, no sum more than shape.mostPerSum times.
void expectTheRoundsRules(const Played &played, const RoundShape &shape)
{
    std::map<FactId, int> count;
    for (std::size_t i = 0; i < played.planes.size(); ++i) {
        const FactId fact = played.planes[i].fact;
        ++count[fact];
        if (i > 0) {
            EXPECT_NE(fact, played.planes[i - 1].fact) << "the same sum twice in a row at " << i;
        }
    }
    for (const auto &[fact, planes] : count)
        EXPECT_LE(planes, shape.mostPerSum) << game()[fact].question;
}

// A missed sum comes back no sooner than shape.returnAfter planes later.
void expectReturnsSpaced(const Played &played, const RoundShape &shape)
{
    for (std::size_t i = 0; i < played.planes.size(); ++i) {
        if (!missed(played.tries[i]))
            continue;
        const FactId fact = played.planes[i].fact;
        for (std::size_t j = i + 1; j < played.planes.size() && j < i + static_cast<std::size_t>(shape.returnAfter);
             ++j)
            EXPECT_NE(played.planes[j].fact, fact) << game()[fact].question << " missed at " << i << ", back at " << j;
    }
}

// Children.

FactTry answered(int ms, int wrongKeys = 0)
{
    return right(0, ms, wrongKeys);
}

struct NamedChild {
    const char *name;
    std::function<Child()> make; // a fresh child for each round
};

const NamedChild children[] = {
    {"AllRight", [] { return [](const Plane &) { return answered(2000); }; }},
    {"AllCrashed", [] { return [](const Plane &) { return crash(0); }; }},
    {"WrongKeysThenRight", [] { return [](const Plane &) { return answered(2500, 1); }; }},
    {"AllSlow", [] { return [](const Plane &) { return answered(9000); }; }},
    {"MissesEveryOther", [] { return [](const Plane &p) { return p.index % 2 ? crash(0) : answered(2000); }; }},
    {"MissesWhatIsNew", [] { return [](const Plane &p) { return p.firstMeeting ? crash(0) : answered(3000); }; }},
    {"MissesOnlyReturns", [] { return [](const Plane &p) { return p.meeting > 0 ? crash(0) : answered(3000); }; }},
    {"Random",
     [] {
         auto random = std::make_shared<fakes::SeededRandom>(17);
         return [random](const Plane &) {
             const double draw = random->next();
             if (draw < 0.25)
                 return crash(0);
             const int ms = 1500 + static_cast<int>(random->next() * 8000);
             return answered(ms, draw < 0.45 ? 1 : 0);
         };
     }},
};

// Records, and the day the round is played.

struct NamedRecord {
    const char *name;
    Day today;
    std::function<void(FactRecord &)> fill;
};

void eachOf(FactRecord &record, PracticeSets sets, int count, const std::string &history)
{
    for (const FactId fact : game().inSets(sets)) {
        if (count-- <= 0)
            return;
        addTries(record, game()[fact].question, history);
    }
}

// Sums a child of six mostly knows (one more, one less, small doubles),
// practised two days running.
const char *const smallSums[] = {"1+1", "1+2", "1+3", "2+2", "3+3", "4+4", "5+4", "6+3",
                                 "6+4", "7+2", "8+1", "2+7", "3+4", "4+3", "5+2"};

const NamedRecord records[] = {
    {"NewPlayer", 0, [](FactRecord &) {}},
    {"KnowsSmallSums", 6,
     [](FactRecord &record) {
         for (const char *question : smallSums)
             addTries(record, question, "f@4 f@5");
     }},
    {"ManyDue", 100, [](FactRecord &record) { eachOf(record, PracticeSets::only({2, 3}), 40, "f@0"); }},
    {"MissedYesterday", 10,
     [](FactRecord &record) {
         eachOf(record, PracticeSets::only({4}), 10, "c@9");
         eachOf(record, PracticeSets::only({2}), 10, "f@9");
     }},
    {"KeepsLosing", 4,
     [](FactRecord &record) {
         eachOf(record, PracticeSets::only({3}), 20, "c@0 c@1 c@2 c@3");
         eachOf(record, PracticeSets::only({2}), 10, "f@3");
     }},
    {"KnowsEverything", 2, [](FactRecord &record) { eachOf(record, PracticeSets::all(), 1000, "f@0 f@1"); }},
};

struct RoundCase {
    NamedChild child;
    NamedRecord record;
    PracticeSets sets;
};

void PrintTo(const RoundCase &c, std::ostream *out)
{
    *out << c.child.name << " with " << c.record.name;
}

std::vector<RoundCase> roundCases()
{
    std::vector<RoundCase> cases;
    for (const NamedChild &child : children) {
        for (const NamedRecord &record : records)
            cases.push_back({child, record, PracticeSets::all()});
    }
    // Smaller choices of sets.
    for (const PracticeSets sets : {PracticeSets::only({2}), PracticeSets::only({5})}) {
        cases.push_back({children[0], records[1], sets});
        cases.push_back({children[1], records[2], sets});
        cases.push_back({children[7], records[3], sets});
    }
    return cases;
}

class AnyRound : public ::testing::TestWithParam<RoundCase> {
protected:
    AnyRound() { GetParam().record.fill(record); }

    FactRecord record{game()};
    Day today = GetParam().record.today;
    fakes::SeededRandom random{3};
    RoundShape shape;
};

TEST_P(AnyRound, FliesExactlyItsPlanesByTheRoundsRules)
{
    PracticeRound round(record, GetParam().sets, today, random);
    EXPECT_EQ(round.length(), shape.planes);
    EXPECT_FALSE(round.over());
    const Played played = play(round, today, GetParam().child.make());
    EXPECT_EQ(static_cast<int>(played.planes.size()), shape.planes);
    EXPECT_EQ(round.planesLaunched(), shape.planes);
    EXPECT_TRUE(round.over());
    EXPECT_FALSE(round.nextFact());
    expectTheRoundsRules(played, shape);
    for (const Plane &plane : played.planes) {
        EXPECT_TRUE(GetParam().sets.has(game()[plane.fact].set)) << game()[plane.fact].question;
        EXPECT_EQ(round.planesOf(plane.fact), static_cast<int>(played.planesOf(plane.fact).size()));
    }
}

// With no review, new sum or known sum left to fly (a new player, or a child
// who misses the new sums), a missed sum must still wait out its spacing
// rather than ping-pong with another at the round's end.
TEST_P(AnyRound, AMissedSumComesBackNoSoonerThanReturnAfter)
{
    PracticeRound round(record, GetParam().sets, today, random);
    expectReturnsSpaced(play(round, today, GetParam().child.make()), shape);
}

TEST_P(AnyRound, EveryTryReachesTheRecordAndTheSummary)
{
    const FactRecord start = record;
    PracticeRound round(record, GetParam().sets, today, random);
    const Played played = play(round, today, GetParam().child.make());

    RoundSummary expected;
    std::set<FactId> flown;
    for (std::size_t i = 0; i < played.planes.size(); ++i) {
        const FactTry &attempt = played.tries[i];
        ++expected.planes;
        expected.rightAnswers += missed(attempt) ? 0 : 1;
        expected.misses += missed(attempt) ? 1 : 0;
        expected.crashes += attempt.crashed ? 1 : 0;
        expected.newSums += played.planes[i].firstMeeting ? 1 : 0;
        flown.insert(played.planes[i].fact);
    }
    for (const FactId fact : flown) {
        const FactSummary &before = start.summary(fact);
        const FactSummary &after = record.summary(fact);
        EXPECT_EQ(after.tries(), before.tries() + static_cast<int>(played.planesOf(fact).size()));
        EXPECT_EQ(after.lastTriedOn(), today);
        const bool due = before.asked() && (before.recall(today) < shape.reviewAt || before.lastMissed());
        expected.reviewed += due ? 1 : 0;
        expected.learned += !before.learned(today) && after.learned(today) ? 1 : 0;
    }
    // No other sum was touched.
    for (FactId fact = 0; fact < game().size(); ++fact) {
        if (!flown.contains(fact)) {
            EXPECT_EQ(record.summary(fact).tries(), start.summary(fact).tries()) << game()[fact].question;
        }
    }
    const RoundSummary summary = round.summary();
    EXPECT_EQ(summary.planes, expected.planes);
    EXPECT_EQ(summary.rightAnswers, expected.rightAnswers);
    EXPECT_EQ(summary.misses, expected.misses);
    EXPECT_EQ(summary.crashes, expected.crashes);
    EXPECT_EQ(summary.newSums, expected.newSums);
    EXPECT_EQ(summary.reviewed, expected.reviewed);
    EXPECT_EQ(summary.learned, expected.learned);
}

TEST_P(AnyRound, TheSameSeedAndChildTheSameRound)
{
    const auto once = [&](std::uint64_t seed) {
        FactRecord copy = record;
        fakes::SeededRandom seeded{seed};
        PracticeRound round(copy, GetParam().sets, today, seeded);
        return play(round, today, GetParam().child.make()).questions();
    };
    EXPECT_EQ(once(11), once(11));
}

INSTANTIATE_TEST_SUITE_P(Table, AnyRound, ::testing::ValuesIn(roundCases()));

// A round shaped otherwise keeps its own numbers.
class Shapes : public ::testing::TestWithParam<RoundShape> {};

TEST_P(Shapes, FliesItsPlanesByItsRules)
{
    const RoundShape shape = GetParam();
    for (const NamedRecord &named : records) {
        for (const NamedChild &child : children) {
            SCOPED_TRACE(std::string(named.name) + " " + child.name);
            FactRecord record(game());
            named.fill(record);
            fakes::SeededRandom random{5};
            PracticeRound round(record, PracticeSets::all(), named.today, random, shape);
            const Played played = play(round, named.today, child.make());
            EXPECT_EQ(static_cast<int>(played.planes.size()), shape.planes);
            expectTheRoundsRules(played, shape);
            expectReturnsSpaced(played, shape);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Shapes,
                         ::testing::Values(RoundShape{}, RoundShape{.planes = 5}, RoundShape{.planes = 40},
                                           RoundShape{.mostNew = 0}, RoundShape{.mostPerSum = 1},
                                           RoundShape{.mostPerSum = 5, .returnAfter = 2},
                                           RoundShape{.planes = 20, .returnAfter = 6},
                                           RoundShape{.reviewAt = 0.99}));

// Rounds over a record of sums the child knows, where the child answers
// every plane as scripted.
class Round : public ::testing::Test {
protected:
    Round()
    {
        for (const char *question : smallSums)
            addTries(record, question, "f@4 f@5");
    }

    Played playWith(const Child &child, PracticeSets sets = PracticeSets::only({2}))
    {
        PracticeRound round(record, sets, today, random, shape);
        Played played = play(round, today, child);
        summary = round.summary();
        return played;
    }

    FactRecord record{game()};
    Day today = 6;
    fakes::SeededRandom random{1};
    RoundShape shape;
    RoundSummary summary;
};

// Where a sum flies after it is missed (or worked out slowly at first
// sight), with what the child does on its later planes, in a round with
// nothing else to ask but sums the child knows: back exactly
// shape.returnAfter planes later.
struct ReturnCase {
    const char *name;
    bool newSum;                // the one sum never asked, or a sum the child knows
    FactTry first;              // its first plane
    std::vector<FactTry> later; // its planes after the first, in order
    std::vector<int> returns;   // its planes after the first, in shape.returnAfter
};

void PrintTo(const ReturnCase &c, std::ostream *out)
{
    *out << c.name;
}

class ReturnsOfAMissedSum : public Round, public ::testing::WithParamInterface<std::tuple<ReturnCase, RoundShape>> {
protected:
    ReturnsOfAMissedSum()
    {
        // Every sum of 10以内加法 known but one.
        record = FactRecord(game());
        for (const FactId fact : game().inSets(PracticeSets::only({2}))) {
            if (game()[fact].question != "1+1")
                addTries(record, game()[fact].question, "f@4 f@5");
        }
    }
};

TEST_P(ReturnsOfAMissedSum, ComeItsReturnAfterPlanesLater)
{
    const ReturnCase &c = std::get<0>(GetParam());
    shape = std::get<1>(GetParam());
    // The sum followed: the new one, or the first sum flown that the child
    // knows.
    std::optional<FactId> followed;
    std::size_t later = 0;
    const Played played = playWith([&](const Plane &plane) {
        if (!followed && plane.firstMeeting == c.newSum) {
            followed = plane.fact;
            return c.first;
        }
        if (followed && plane.fact == *followed)
            return later < c.later.size() ? c.later[later++] : answered(2000);
        return answered(2000);
    });
    ASSERT_TRUE(followed);
    const std::vector<int> flew = played.planesOf(*followed);
    std::vector<int> expected{flew.front()};
    for (const int returns : c.returns) {
        const int plane = flew.front() + returns * shape.returnAfter;
        if (plane < shape.planes && static_cast<int>(expected.size()) < shape.mostPerSum)
            expected.push_back(plane);
    }
    EXPECT_EQ(flew, expected);
    EXPECT_EQ(static_cast<int>(played.planes.size()), shape.planes);
}

const ReturnCase returnCases[] = {
    {"KnownSumRight", false, answered(2000), {}, {}},
    {"KnownSumRightOnItsReturn", false, crash(0), {answered(2000)}, {1}},
    {"KnownSumMissedAgain", false, crash(0), {crash(0), answered(2000)}, {1, 2}},
    {"KnownSumAlwaysMissed", false, crash(0), {crash(0), crash(0), crash(0), crash(0)}, {1, 2, 3, 4}},
    {"KnownSumWrongKeyOnItsReturn", false, answered(2000, 1), {answered(2000, 1), answered(2000)}, {1, 2}},
    {"KnownSumSlowIsNotMissed", false, answered(9000), {}, {}},
    {"NewSumRightAtFirstSight", true, answered(2000), {}, {}},
    {"NewSumWorkedOutSlowly", true, answered(9000), {answered(2000)}, {1}},
    {"NewSumMissed", true, crash(0), {answered(2000)}, {1}},
    {"NewSumMissedTwice", true, crash(0), {crash(0), answered(2000)}, {1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Table, ReturnsOfAMissedSum,
                         ::testing::Combine(::testing::ValuesIn(returnCases),
                                            ::testing::Values(RoundShape{}, RoundShape{.mostPerSum = 5, .returnAfter = 2},
                                                              RoundShape{.planes = 25, .mostPerSum = 4,
                                                                         .returnAfter = 4})));

TEST_F(Round, AMissTooLateForItsReturnIsNotAsked)
{
    const int last = shape.planes - shape.returnAfter;
    const Played played = playWith([&](const Plane &plane) { return plane.index >= last ? crash(0) : answered(2000); });
    ASSERT_EQ(static_cast<int>(played.planes.size()), shape.planes);
    for (int i = last; i < shape.planes; ++i)
        EXPECT_EQ(played.planesOf(played.planes[static_cast<std::size_t>(i)].fact).back(), i) << i;
}

// Children who answer the new sums in different ways.
const std::pair<const char *, Child> newSumChildren[] = {
    {"KnowsThemAll", [](const Plane &) { return answered(2000); }},
    {"MissesThem", [](const Plane &p) { return p.firstMeeting ? crash(0) : answered(2000); }},
    {"WorksThemOut", [](const Plane &p) { return p.firstMeeting ? answered(9000) : answered(2000); }},
};

// With no review due, new sums still come one at a time after a known sum:
// a round that opened with new sums back to back flew ten in a row on day 6
// here for a child who knows them.
TEST_F(Round, ANewSumNeverDirectlyAfterAnotherWhileASumTheChildKnowsCanFly)
{
    for (const auto &[name, child] : newSumChildren) {
        for (const Day day : {Day{6}, Day{40}}) {
            SCOPED_TRACE(std::string(name) + " on day " + std::to_string(day));
            FactRecord copy = record;
            PracticeRound round(copy, PracticeSets::all(), day, random);
            const Played played = play(round, day, child);
            for (std::size_t i = 1; i < played.planes.size(); ++i) {
                EXPECT_FALSE(played.planes[i].firstMeeting && played.planes[i - 1].firstMeeting)
                    << played.questions()[i - 1] << " then " << played.questions()[i] << " at " << i;
            }
            EXPECT_FALSE(played.planes.front().firstMeeting) << "the round opens with a sum the child knows";
        }
    }
}

TEST_F(Round, ANewSumLeavesRoomForItsReturn)
{
    for (const auto &[name, child] : newSumChildren) {
        SCOPED_TRACE(name);
        FactRecord copy = record;
        PracticeRound round(copy, PracticeSets::all(), today, random);
        const Played played = play(round, today, child);
        for (const Plane &plane : played.planes) {
            if (plane.firstMeeting) {
                EXPECT_LT(plane.index + shape.returnAfter, shape.planes) << game()[plane.fact].question;
            }
        }
    }
}

TEST_F(Round, NoMoreNewSumsThanItsShapeTakesOnUnlessTheChildKnowsThem)
{
    for (const int mostNew : {0, 1, 2, RoundShape{}.mostNew}) {
        SCOPED_TRACE(mostNew);
        shape.mostNew = mostNew;
        FactRecord start = record;
        playWith(newSumChildren[1].second, PracticeSets::all());
        EXPECT_LE(summary.newSums, mostNew);
        record = start;
        playWith(newSumChildren[2].second, PracticeSets::all());
        EXPECT_LE(summary.newSums, mostNew);
        record = start;
    }
    // Sums known at first sight are not taken on: they cost no return.
    shape.mostNew = 1;
    playWith(newSumChildren[0].second, PracticeSets::all());
    EXPECT_GT(summary.newSums, 1);
}

// The due reviews come first, the least recalled first; new sums only while
// the reviews still fit in the round.
class DueReviews : public Round, public ::testing::WithParamInterface<int> {
protected:
    DueReviews()
    {
        today = 200;
        // `due` sums of 20以内加法, each practised once on a later day:
        // all due, the first the least recalled.
        const auto sums = game().inSets(PracticeSets::only({4}));
        for (int i = 0; i < GetParam(); ++i)
            addTries(record, game()[sums[static_cast<std::size_t>(i)]].question, "f@" + std::to_string(i));
        for (const char *question : smallSums)
            addTries(record, question, "f@199");
    }
};

TEST_P(DueReviews, FirstTheLeastRecalledAndNewSumsOnlyWhileTheyFit)
{
    const int due = GetParam();
    const FactRecord start = record;
    const Played played = playWith([](const Plane &) { return answered(2000); }, PracticeSets::all());
    std::vector<double> recalls;
    std::set<FactId> reviewed;
    for (const Plane &plane : played.planes) {
        const FactSummary &before = start.summary(plane.fact);
        if (before.asked() && before.recall(today) < shape.reviewAt && reviewed.insert(plane.fact).second)
            recalls.push_back(before.recall(today));
    }
    EXPECT_TRUE(std::ranges::is_sorted(recalls));
    EXPECT_EQ(static_cast<int>(reviewed.size()), std::min(due, shape.planes));
    EXPECT_EQ(summary.reviewed, std::min(due, shape.planes));
    if (summary.newSums > 0) {
        EXPECT_EQ(static_cast<int>(reviewed.size()), due) << "a new sum took a due review's place";
    }
    if (due >= shape.planes) {
        EXPECT_EQ(summary.newSums, 0);
    }
    if (due == 0) {
        EXPECT_GT(summary.newSums, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Count, DueReviews, ::testing::Values(0, 1, 3, 6, 9, 11, 13, 15, 16, 30));

TEST_F(Round, APlaneWithoutAnOutcomeIsNoTry)
{
    PracticeRound round(record, PracticeSets::only({2}), today, random);
    round.planeFinished(answered(2000)); // before any plane: nothing to finish
    const FactId first = *round.nextFact();
    const int triesBefore = record.summary(first).tries();
    const FactId second = *round.nextFact(); // the game went on without an outcome
    EXPECT_EQ(record.summary(first).tries(), triesBefore);
    const int secondTries = record.summary(second).tries();
    round.planeFinished(FactTry{.day = today}); // nothing answered, nothing crashed
    EXPECT_EQ(record.summary(second).tries(), secondTries);
    round.planeFinished(answered(2000)); // the plane was already let go
    EXPECT_EQ(round.summary().planes, 0);
    EXPECT_EQ(round.summary().rightAnswers, 0);
    // Unfinished planes still count towards the round's length.
    int launched = 2;
    while (round.nextFact())
        ++launched;
    EXPECT_EQ(launched, shape.planes);
    EXPECT_TRUE(round.over());
}

TEST_F(Round, NotOverWhileItsLastPlaneIsInTheAir)
{
    PracticeRound round(record, PracticeSets::only({2}), today, random, RoundShape{.planes = 2});
    round.nextFact();
    round.planeFinished(answered(2000));
    round.nextFact();
    EXPECT_FALSE(round.over());
    round.planeFinished(answered(2000));
    EXPECT_TRUE(round.over());
    EXPECT_FALSE(round.nextFact());
    EXPECT_EQ(round.summary().planes, 2);
}

// With too few sums to fill the round by its rules, it ends early rather
// than break them.
TEST(TinyRound, EndsWhenNoSumMayFly)
{
    const PracticeFacts two = PracticeFacts::fromRows({{2, "1+1=2,1+2=3,"}});
    FactRecord record(two);
    fakes::ScriptedRandom random;
    const RoundShape shape;
    PracticeRound round(record, PracticeSets::all(), 0, random, shape);
    std::vector<FactId> flown;
    while (const auto fact = round.nextFact()) {
        flown.push_back(*fact);
        round.planeFinished(crash(0));
        ASSERT_LE(flown.size(), 100u);
    }
    EXPECT_EQ(static_cast<int>(flown.size()), std::min(shape.planes, 2 * shape.mostPerSum));
    for (std::size_t i = 1; i < flown.size(); ++i)
        EXPECT_NE(flown[i], flown[i - 1]);
    EXPECT_TRUE(round.over()) << "nextFact() said the round is over";
}

// A six-year-old who answers in 4 to 9 s, types a wrong first digit a
// quarter of the time, and never knows three of the sums, plays a round a
// day for a week.
class HardWeek : public ::testing::Test {
protected:
    HardWeek()
    {
        FactRecord fresh(game());
        fakes::ScriptedRandom first;
        const RoundPools pools = sortForRound(fresh, sets, 0, first);
        // Three of the first sums a round meets.
        for (const std::size_t i : {1u, 3u, 5u})
            neverKnown.insert(pools.fresh[i]);
    }

    FactTry answer(const Plane &plane, int timeToAnswerMs)
    {
        if (neverKnown.contains(plane.fact))
            return child.next() < 0.5 ? crash(0, 1) : crash(0);
        const int ms = 4000 + static_cast<int>(child.next() * 5000);
        const int wrongKeys = child.next() < 0.25 ? 1 : 0;
        // Too slow for the plane: it reached the house first.
        if (ms > timeToAnswerMs)
            return crash(0, wrongKeys);
        if (wrongKeys == 0) {
            auto &lastTwo = rightMs[plane.fact];
            lastTwo = {ms, lastTwo.first};
        }
        return answered(ms, wrongKeys);
    }

    // Plays the day's round.
    Played playDay(Day day, const RoundShape &shape = {})
    {
        PracticeRound round(record, sets, day, random, shape);
        const int timeToAnswer = Pace::timeToAnswerMs(round.flightIntervalMs());
        return play(round, day, [&](const Plane &plane) { return answer(plane, timeToAnswer); });
    }

    PracticeSets sets = PracticeSets::all();
    FactRecord record{game()};
    std::set<FactId> neverKnown;
    fakes::SeededRandom child{2026};
    fakes::SeededRandom random{9};
    // The last two right answers of each sum (0 for none), the latest first.
    std::map<FactId, std::pair<int, int>> rightMs;
};

TEST_F(HardWeek, EachRoundRunsToItsEndAndNoSumTakesItOver)
{
    const RoundShape shape;
    for (Day day = 0; day < 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        const Played played = playDay(day, shape);
        EXPECT_EQ(static_cast<int>(played.planes.size()), shape.planes);
        expectTheRoundsRules(played, shape);
        expectReturnsSpaced(played, shape);
        for (const Plane &plane : played.planes) {
            // No sum more than a fifth of the round's planes.
            EXPECT_LE(5 * static_cast<int>(played.planesOf(plane.fact).size()), shape.planes)
                << game()[plane.fact].question;
        }
        // 慢 only on sums whose last right answers came over the threshold:
        // the last two, or the only one.
        for (FactId fact = 0; fact < game().size(); ++fact) {
            const auto last = rightMs.find(fact);
            const bool slow = record.status(fact, day) == FactStatus::RightButSlow;
            if (last == rightMs.end()) {
                EXPECT_FALSE(slow) << game()[fact].question;
                continue;
            }
            const auto [latest, before] = last->second;
            const bool bothSlow = latest > record.thresholdMs() && (before == 0 || before > record.thresholdMs());
            if (record.status(fact, day) != FactStatus::Missed)
                EXPECT_EQ(slow, bothSlow) << game()[fact].question << " " << latest << " " << before;
        }
    }
}

// The learned count a parent reads rises every day for this child, although
// three answers in five come over the 6 s threshold and a quarter start with
// a wrong digit: a slip followed by the answer is no lapse, one slow answer
// after a quick one is no "slow", and the child's forgetting rate waits for
// enough reviews before it moves what counts as learned.
TEST_F(HardWeek, TheLearnedCountRisesEveryDay)
{
    int before = 0;
    for (Day day = 0; day < 7; ++day) {
        playDay(day);
        const int learned = record.learnedCount(sets, day);
        EXPECT_GT(learned, before) << "day " << day;
        before = learned;
    }
}

} // namespace
