// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordWaiting.h"

#include <QEvent>

namespace pelorin {

RecordWaiting::RecordWaiting(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("recordWaiting"));
    // Quiet: the menu bar's own text, a little greyed, with room at the side.
    setForegroundRole(QPalette::PlaceholderText);
    setContentsMargins(6, 0, 8, 0);
    setVisible(false);
}

void RecordWaiting::setWaiting(int planes)
{
    waiting_ = planes;
    retranslate();
    setVisible(planes > 0);
}

void RecordWaiting::retranslate()
{
    if (waiting_ <= 0)
        return;
    setText(tr("待发送 %n", nullptr, waiting_));
    setToolTip(tr("%n道题的记录还在这台电脑上，等着送到学校的服务器。连上服务器后会自动送去，不会丢失。", nullptr,
                  waiting_));
}

void RecordWaiting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QLabel::changeEvent(event);
}

} // namespace pelorin
