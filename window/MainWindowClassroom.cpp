// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window in a classroom, with a school's server named.
#include "MainWindow.h"

#include "classroom/ClassroomSettings.h"
#include "players/PlayersMenu.h"
#include "RecordWaiting.h"

#include <QMenuBar>
#include <QPointer>

namespace pelorin {

void MainWindow::startClassroom(const ClassroomConnection &server)
{
    recordWaiting_ = new RecordWaiting(menuBar());
    menuBar()->setCornerWidget(recordWaiting_, Qt::TopRightCorner);
    recordWaiting_->setVisible(false);
    playersMenu_->setInClass(true);
    // The record is loaded at once: the sender sends what an earlier
    // session left, and hears of every plane from the first game on.
    PracticeRecord *record = practiceRecord_.record();
    if (!record)
        return;
    QPointer<RecordWaiting> caption(recordWaiting_);
    record->startClassroom(server, [caption](int waiting) {
        if (caption)
            caption->setWaiting(waiting);
    });
    // So that the class is there when a child first opens the menu.
    playersMenu_->readClass();
}

} // namespace pelorin
