#pragma once

#include "ClockRandom.h"
#include "GameRules.h"
#include "GameView.h"

#include <QMainWindow>

class QMenu;

namespace pelorin {

class HighScoreWindow;
class HowToPlayWindow;

// The main window: the menu, the top bar with the question, the lives and the
// score, and the playfield with the houses, the plane and the missile. It
// lays these out, hands every key of the window to the rules, and opens the
// top ten and the how-to-play window.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Inside the borders, the caption and the menu bar: the playfield's full
    // height and the twelve houses. The background is 9 pixels wider than the
    // twelve columns; that strip falls outside the window.
    static constexpr QSize clientSize{599, 461};
    // Where the window is placed on the screen.
    static constexpr QPoint windowPlace{100, 33};

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The program's directory followed by a separator.
    QString programFolder;

    void pickMode(int mode);
    void openHowToPlay();
    void keyDown(int keyCode, int shift);

    // For tests and measurements.
    GameRules &rules() { return rules_; }
    GameView &view() { return view_; }
    Playfield &playfield() { return *elements_.playfield; }
    TickTimer &timer(Timer which) { return view_.timer(which); }
    HighScoreWindow &highScoreWindow();
    HowToPlayWindow &helpWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createElements();
    void createMenu();
    void load();
    PictureBox *copyOfHouse(const PictureBox &house);
    void previewKeysOf(QWidget *widget);
    void showHighScores(int mode, std::int32_t newScore);

    GameElements elements_;
    ClockRandom random_;
    GameView view_;
    GameRules rules_;

    QWidget *client_ = nullptr;
    QMenu *startMenu_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    QAction *howToPlayAction_ = nullptr;

    // One of each for the program's life, made when first opened.
    HighScoreWindow *highScores_ = nullptr;
    HowToPlayWindow *howToPlay_ = nullptr;

    bool audioPrepared_ = false;
};

} // namespace pelorin
