// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MovingLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

namespace pelorin {

MovingLabel::MovingLabel(QWidget *parent)
    : QLabel(parent)
{
}

// These changes alter how the text looks while leaving the text, alignment and size as they were,
// so drawnIsCurrent cannot catch them by comparison and the picture is marked stale here; QLabel
// still gets the event afterwards.
void MovingLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        stale_ = true;
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

// The picture is reused only when nothing it was drawn from has changed. Comparing the ratio makes
// a move to a screen of another resolution redraw it.
bool MovingLabel::drawnIsCurrent(qreal ratio) const
{
    // setText and setAlignment are not virtual: they are compared instead.
    return !stale_ && !drawn_.isNull() && drawn_.devicePixelRatio() == ratio && drawnSize_ == size()
        && drawnAlignment_ == alignment() && drawnText_ == text();
}

void MovingLabel::draw(qreal ratio)
{
    // Rounded up so no partial pixel is cut: a label 45 wide at ratio 1.5 gives 67.5, so the
    // picture is 68 pixels wide.
    drawn_ = QImage(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)),
                    QImage::Format_ARGB32_Premultiplied);
    drawn_.setDevicePixelRatio(ratio);
    // The widget's resolution, for fonts sized in points.
    drawn_.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    drawn_.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    drawn_.fill(Qt::transparent);
    // What is drawn is recorded before drawing, so the next drawnIsCurrent compares against
    // exactly this.
    drawnText_ = text();
    drawnAlignment_ = alignment();
    drawnSize_ = size();
    stale_ = false;

    // What QLabel draws for plain text.
    QPainter painter(&drawn_);
    painter.setFont(font());
    QStyleOption option;
    option.initFrom(this);
    // The direction follows the text itself, not the widget's layout direction.
    const Qt::LayoutDirection direction = drawnText_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, drawnAlignment_))
        | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), drawnText_, foregroundRole());
}

void MovingLabel::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (!drawnIsCurrent(ratio))
        draw(ratio);
    QPainter painter(this);
    // The picture carries the ratio, so it lands at the widget's own size.
    painter.drawImage(QPoint(0, 0), drawn_);
}

} // namespace pelorin
