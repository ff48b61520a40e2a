// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordStatusLine.h"

#include <QLabel>
#include <QPalette>

namespace pelorin {

// The label has no parent, so the caller places it and owns it. Plain text keeps paths from being
// read as markup, and word wrap fits long paths. The text is red through WindowText.
QLabel *makeRecordStatusLine(const QString &objectName)
{
    auto *line = new QLabel;
    line->setObjectName(objectName);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    QPalette redText = line->palette();
    redText.setColor(QPalette::WindowText, QColor(0xff, 0x00, 0x00));
    line->setPalette(redText);
    line->hide();
    return line;
}

} // namespace pelorin
