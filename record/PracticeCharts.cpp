// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeCharts.h"

#include "look/GameFonts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QValueAxis>

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <cmath>

namespace pelorin::PracticeCharts {

namespace {

// Gives tr() the pelorin::PracticeCharts context without a QObject, so every chart string in this
// file is translated under that one context.
struct ChartsText {
    Q_DECLARE_TR_FUNCTIONS(pelorin::PracticeCharts)
};

// The game's colours: the window's pale yellow, the top bar's blue, the
// score's red.
const QColor background{0xff, 0xff, 0xc0};
const QColor blue{0x00, 0x00, 0xc0};
const QColor red{0xff, 0x00, 0x00};

// Every chart starts here, including the placeholder and the no-record charts: titled,
// square-cornered, with no legend. The chart is returned unowned until show() hands it to a view.
QChart *emptyChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(GameFonts::secondaryWindowFont(10, true));
    chart->setBackgroundBrush(background);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->hide();
    return chart;
}

// Gives every axis the same window font; an empty title, as the day axis passes, shows no axis
// title.
void styleAxis(QAbstractAxis *axis, const QString &title)
{
    axis->setLabelsFont(GameFonts::secondaryWindowFont(9));
    axis->setTitleFont(GameFonts::secondaryWindowFont(9));
    axis->setTitleText(title);
}

// 1 to n, the games in order, with six whole-number ticks at most, so that
// their labels fit a narrow window.
QValueAxis *gameAxis(int games)
{
    // With two or more games the axis runs 1 to n; with zero or one it runs 0 to 2, so the single
    // point has room. Ticks are anchored at 1: for 14 games the interval is (14 + 5) / 6 = 3,
    // giving ticks at 1, 4, 7, 10 and 13.
    auto *axis = new QValueAxis;
    axis->setRange(games > 1 ? 1 : 0, games > 1 ? games : 2);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(1);
    axis->setTickInterval(std::max(1, (games + 5) / 6));
    styleAxis(axis, ChartsText::tr("最近的%1局，从早到晚").arg(games));
    return axis;
}

// Games with no plane finished have no figures to show: they are left out.
QChart *gameByGame(const std::vector<GameRecord> &played, const QString &title, const QColor &colour,
                   double (*value)(const GameRecord &), QValueAxis *valueAxis)
{
    // Kept games are renumbered 1, 2, 3… in order, so an x position counts shown games, not every
    // game played.
    std::vector<GameRecord> games;
    std::copy_if(played.begin(), played.end(), std::back_inserter(games),
                 [](const GameRecord &game) { return game.finishedPlanes() > 0; });
    // The caller built the value axis, but no chart takes it here, so it is deleted to keep it
    // from leaking.
    if (games.empty()) {
        delete valueAxis;
        return emptyChart(title + ChartsText::tr("（还没有记录）"));
    }
    QChart *chart = emptyChart(title);
    auto *series = new QLineSeries;
    series->setPointsVisible(true);
    QPen pen(colour);
    pen.setWidth(2);
    series->setPen(pen);
    // x starts at 1 to match the range gameAxis sets.
    for (std::size_t i = 0; i < games.size(); ++i)
        series->append(static_cast<double>(i + 1), value(games[i]));
    chart->addSeries(series);
    QValueAxis *xAxis = gameAxis(static_cast<int>(games.size()));
    // The chart owns the series and both axes once they are added; attachAxis only works with axes
    // already on the chart.
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(xAxis);
    series->attachAxis(valueAxis);
    return chart;
}

} // namespace

QChart *scoreChart(const std::vector<GameRecord> &games)
{
    auto *axis = new QValueAxis;
    double low = 0;
    double high = 100;
    // Unfinished games are skipped here as in gameByGame, so the range covers only the points
    // drawn.
    for (const GameRecord &game : games) {
        if (game.finishedPlanes() == 0)
            continue;
        low = std::min(low, static_cast<double>(game.score));
        high = std::max(high, static_cast<double>(game.score));
    }
    // The range is widened by 5% above the best score: a top score of 240 gives 252 before the
    // nice-number rounding. The low end stays 0 unless a score is negative.
    axis->setRange(low, high * 1.05);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%d"));
    styleAxis(axis, ChartsText::tr("得分"));
    return gameByGame(games, ChartsText::tr("每局得分"), blue,
                      [](const GameRecord &game) { return static_cast<double>(game.score); }, axis);
}

// rightShare() is taken as a fraction and scaled to percent; the fixed 0–100 range with six ticks
// marks every 20%.
QChart *rightShareChart(const std::vector<GameRecord> &games)
{
    auto *axis = new QValueAxis;
    axis->setRange(0, 100);
    axis->setTickCount(6);
    axis->setLabelFormat(QStringLiteral("%d%%"));
    styleAxis(axis, ChartsText::tr("答对"));
    return gameByGame(games, ChartsText::tr("答对的比例（答对的飞机占打完的飞机）"), red,
                      [](const GameRecord &game) { return 100.0 * game.rightShare(); }, axis);
}

QChart *dailyPracticeChart(const std::vector<PracticeDay> &days)
{
    QChart *chart = emptyChart(ChartsText::tr("最近两周每天练习的时间"));
    auto *set = new QBarSet(ChartsText::tr("分钟"));
    set->setColor(blue);
    set->setBorderColor(blue);
    QStringList dates;
    double most = 0;
    for (const PracticeDay &day : days) {
        const double minutes = static_cast<double>(day.practiceMs) / 60000.0;
        *set << minutes;
        most = std::max(most, minutes);
        dates << QLocale().toString(day.date, ChartsText::tr("M/d"));
    }
    auto *series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);

    auto *xAxis = new QBarCategoryAxis;
    xAxis->append(dates);
    styleAxis(xAxis, QString());
    auto *yAxis = new QValueAxis;
    // The top is at least 5 minutes so that empty or short days still show a scale; a busiest day
    // of 12.3 minutes gives ceil(13.53) = 14 before rounding.
    yAxis->setRange(0, std::max(5.0, std::ceil(most * 1.1)));
    yAxis->applyNiceNumbers();
    yAxis->setLabelFormat(QStringLiteral("%d"));
    styleAxis(yAxis, ChartsText::tr("分钟"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
    return chart;
}

QChart *readingChart()
{
    return emptyChart(ChartsText::tr("读取中…"));
}

// setChart releases the view's ownership of the old chart, so it must be deleted here, and only
// after the swap; deleting it first would leave the view drawing a freed chart.
void show(QChartView *view, QChart *chart)
{
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
}

} // namespace pelorin::PracticeCharts
