// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/SecondaryWindow.h"

#include <QLabel>

namespace pelorin {

// The how-to-play window, opened from the menu "帮助".
class HowToPlayWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit HowToPlayWindow(QWidget *mainWindow);

    // Opening it disables the main window, then shows this window.
    void open();

    QLabel *helpTextLabel() const { return helpTextLabel_; }

    // The purpose of the game, an empty line, and how to play.
    static QString helpText();

protected:
    void changeEvent(QEvent *event) override;

private:
    void load();
    void showHelpText();

    QLabel *helpTextLabel_;
};

} // namespace pelorin
