#pragma once

#include "HighScoreFile.h"
#include "HighScoreList.h"
#include "MainWindowLock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>

namespace pelorin {

// The high-score window: shows the top ten of a mode when a game ends and,
// when the score qualifies, takes the player's name into the list.
class Form2 : public QWidget {
    Q_OBJECT
public:
    // mainWindow is disabled while any secondary window is open. playSound
    // plays a numbered sound with this window's own buffer; it may be empty.
    Form2(QWidget *mainWindow, std::function<void(int)> playSound);

    int grd = 1;        // the mode, set before open()
    qint32 fcount = 0;  // the score, set before open()
    // The folder of the list files; chosen once when the window is made.
    QString sPath;

    // Runs Form_Load and shows the window, not modal. A window already open
    // is only brought forward.
    void open();

    // Enter in the name box (KeyAscii 13) confirms like the button.
    void Text1_KeyPress(int KeyAscii);
    void Command1_Click();

    // The window's elements, for the main window's tests and ours.
    QLabel *Labt() const { return Labt_; }
    QLineEdit *Text1() const { return Text1_; }
    QPushButton *Command1() const { return Command1_; }
    QLabel *Label1(int index) const { return Label1_.at(index); }
    QLabel *Label2(int index) const { return Label2_.at(index); }

    const HighScoreList &list() const { return list_; }
    int newRank() const { return newRank_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void restoreLaidOutState();
    void createRows();

    std::function<void(int)> playSound_;
    MainWindowLock lock_;

    QLabel *Labt_;
    QLineEdit *Text1_;
    QPushButton *Command1_;
    std::array<QLabel *, HighScoreList::entries> Label1_{};
    std::array<QLabel *, HighScoreList::entries> Label2_{};

    // Kept between openings, as the window's list.
    HighScoreList list_;
    QString listFile_;
    int newRank_ = -1;
};

} // namespace pelorin
