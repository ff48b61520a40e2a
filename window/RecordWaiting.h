// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace pelorin {

// In a classroom, a small caption in the menu bar's corner while some of
// the children's record waits on this computer for the school's server:
// the teacher sees that it has not all arrived yet, and nobody is stopped
// from playing. Hidden when nothing waits, and never made in a family.
class RecordWaiting : public QLabel {
    Q_OBJECT
public:
    explicit RecordWaiting(QWidget *parent);

    // How many planes wait (-1: not counted yet, shown as nothing).
    void setWaiting(int planes);
    int waiting() const { return waiting_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    int waiting_ = -1;
};

} // namespace pelorin
