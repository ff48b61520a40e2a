#pragma once

#include "ClockRandom.h"
#include "GameRules.h"
#include "PictureBox.h"
#include "Playfield.h"
#include "SoundPlayer.h"
#include "TickTimer.h"
#include "ViewInterface.h"

#include <QMainWindow>

#include <array>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace pelorin {

class Form2;
class Form3;

// The main window: the menu, the top bar with the question, the lives and the
// score, and the playfield with the houses, the plane and the missile. It is
// the view through which the rules act, and it hands them every key.
class Form1 : public QMainWindow, public ViewInterface {
    Q_OBJECT
public:
    // What the game's fixed frame left inside its borders, caption and menu
    // bar: the playfield's full height and the twelve houses; the
    // playfield's rightmost pixels fall outside, as they always did.
    static constexpr QSize clientSize{599, 461};
    static constexpr int modes = 5;
    static constexpr int lifeBalls = 5;

    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // The program's directory followed by a separator.
    QString sPath;

    void b1_Click(int index);
    void Mhow_Click();
    void Form_KeyDown(int keyCode, int shift);

    void setVisible(Element element, int index, bool visible) override;
    using QMainWindow::setVisible;
    void move(Element element, float x, float y) override;
    using QMainWindow::move;
    void setCaption(Caption caption, const std::string &text) override;
    void setModeChecked(int mode, bool checked) override;
    void setTimerEnabled(Timer timer, bool enabled) override;
    void setTimerInterval(Timer timer, int milliseconds) override;
    void focusTopBarAndPreviewKeys() override;
    void clearPlayfield() override;
    void drawSprite(Sprite sprite, int x, int y) override;
    void playSound(int number) override;
    void pause(int milliseconds) override;
    void processEvents() override;
    void showHighScores(int grd, std::int32_t fcount) override;

    // For tests and measurements.
    GameRules &rules() { return rules_; }
    Playfield &playfield() { return *Picbg; }
    TickTimer &timer(Timer which) { return which == Timer::Timer1 ? Timer1 : Timer3; }
    Form2 &highScoreWindow();
    Form3 &helpWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createElements();
    void createMenu();
    void Form_Load();
    PictureBox *copyOfHouse(const PictureBox &house);
    void previewKeysOf(QWidget *widget);

    ClockRandom random_;
    GameRules rules_;
    SoundPlayer sound_;
    // The high-score window plays with a buffer of its own.
    SoundPlayer highScoreSound_;

    QWidget *client = nullptr;
    QWidget *Pict = nullptr;
    QLabel *Label2 = nullptr;
    std::array<PictureBox *, lifeBalls> PicBall{};
    QLabel *Label1 = nullptr;
    QLabel *LabKey = nullptr;
    Playfield *Picbg = nullptr;
    std::vector<PictureBox *> PicWa;
    QLabel *LabM = nullptr;
    QLabel *LabBob = nullptr;

    SpritePair Picard;
    SpritePair Picbob;

    QMenu *beg = nullptr;
    QMenu *helpM = nullptr;
    // b1[1] to b1[5]; b1[0] is unused so the index is the mode.
    std::array<QAction *, modes + 1> b1{};
    QAction *Mhow = nullptr;

    TickTimer Timer1;
    TickTimer Timer3;

    // One of each for the program's life, made when first opened.
    Form2 *highScores_ = nullptr;
    Form3 *howToPlay_ = nullptr;

    bool audioPrepared_ = false;
};

} // namespace pelorin
