// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace pelorin {

// What the playfield shows while the game is paused: a large, friendly
// "暂停" with "按任意键继续" under it, over the waiting playfield. A click
// anywhere on the playfield asks to resume.
class PauseOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PauseOverlay(QWidget *playfield);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace pelorin
