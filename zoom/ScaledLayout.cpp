// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaledLayout.h"

#include "Zoomable.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace pelorin {

namespace {

// Rounds to the nearest pixel: 461 at 1.5 is 691.5, which becomes 692.
int scaled(int length, double zoom)
{
    return qRound(length * zoom);
}

QSize scaled(QSize size, double zoom)
{
    return {scaled(size.width(), zoom), scaled(size.height(), zoom)};
}

QPoint scaled(QPoint place, double zoom)
{
    return {scaled(place.x(), zoom), scaled(place.y(), zoom)};
}

QFont scaled(const QFont &font, double zoom)
{
    QFont result = font;
    // A pixel size never drops below 1; a font with neither size set is returned unchanged.
    if (font.pixelSize() > 0)
        result.setPixelSize(std::max(1, scaled(font.pixelSize(), zoom)));
    else if (font.pointSizeF() > 0)
        result.setPointSizeF(font.pointSizeF() * zoom);
    return result;
}

bool hasFixedSize(const QWidget &widget)
{
    // Fixed means the minimum equals the maximum; apply then re-fixes the widget at its new size,
    // since a plain resize stays within the old bounds.
    return widget.minimumSize() == widget.maximumSize();
}

} // namespace

// The root goes first, so elements_.front() is the root for gameSize and apply. The geometries
// read here are taken as game pixels, so zoom_ returns to 1 without any widget being changed.
void ScaledLayout::capture(QWidget *root)
{
    elements_.clear();
    index_.clear();
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Windows of their own (dialogs parented to an element) keep their size.
        if (widget != root && widget->isWindow())
            continue;
        Element element;
        element.widget = widget;
        element.geometry = widget->geometry();
        element.ownFont = widget->testAttribute(Qt::WA_SetFont);
        if (element.ownFont)
            element.font = widget->font();
        index_[widget] = elements_.size();
        elements_.push_back(element);
    }
    zoom_ = 1;
}

void ScaledLayout::keepTallEnoughForItsFont(QLabel *label)
{
    const auto found = index_.find(label);
    if (found == index_.end())
        return;
    Element &element = elements_[found->second];
    element.fitsFont = true;
    // Applied at once, so the height holds at the present zoom and not only after the next
    // setZoom.
    apply(element);
}

void ScaledLayout::move(QWidget *widget, QPoint place)
{
    const auto found = index_.find(widget);
    // A widget that was not captured is still moved at the zoom, but its place is not kept, so a
    // later setZoom leaves it where it is.
    if (found == index_.end()) {
        widget->move(scaled(place, zoom_));
        return;
    }
    Element &element = elements_[found->second];
    element.geometry.moveTopLeft(place);
    widget->move(scaled(place, zoom_));
}

void ScaledLayout::setZoom(double zoom)
{
    if (zoom == zoom_ || zoom <= 0)
        return;
    zoom_ = zoom;
    for (Element &element : elements_)
        apply(element);
}

QSize ScaledLayout::gameSize() const
{
    return elements_.empty() ? QSize() : elements_.front().geometry.size();
}

QSize ScaledLayout::scaledGameSize(double zoom) const
{
    return scaled(gameSize(), zoom);
}

// The font is set before the size, so the height check below measures the scaled font. A widget
// already destroyed leaves a null QPointer and is skipped.
void ScaledLayout::apply(Element &element) const
{
    QWidget *widget = element.widget;
    if (!widget)
        return;
    if (element.ownFont)
        widget->setFont(scaled(element.font, zoom_));
    if (auto *zoomable = dynamic_cast<Zoomable *>(widget))
        zoomable->setZoom(zoom_);

    QSize size = scaled(element.geometry.size(), zoom_);
    // For example, a height of 12 game pixels at zoom 1, with a font whose line is 15 pixels,
    // gives 15.
    if (element.fitsFont)
        size.setHeight(std::max(size.height(), QFontMetrics(widget->font()).height()));
    if (hasFixedSize(*widget))
        widget->setFixedSize(size);
    else
        widget->resize(size);
    // The first element is the root, placed by its parent.
    if (&element != &elements_.front())
        widget->move(scaled(element.geometry.topLeft(), zoom_));
}

} // namespace pelorin
