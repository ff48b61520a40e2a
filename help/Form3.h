#pragma once

#include "MainWindowLock.h"

#include <QLabel>
#include <QWidget>

namespace pelorin {

// The how-to-play window, opened from the menu "帮助".
class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(QWidget *mainWindow);

    // Mhow_Click: disables the main window, then shows this window.
    void open();

    QLabel *Label1() const { return Label1_; }

    // The purpose of the game, an empty line, and how to play.
    static QString helpText();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();

    MainWindowLock lock_;
    QLabel *Label1_;
};

} // namespace pelorin
