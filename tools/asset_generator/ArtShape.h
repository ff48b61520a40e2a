// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QTransform>

#include <vector>

namespace pelorin::tools {

// One outlined, filled shape of a drawing. Kept simple (a flat fill or a
// vertical two-colour gradient) so that the same list can be painted into a
// bitmap and written out as SVG.
struct ArtShape {
    QPainterPath path;
    QColor fill;
    QColor fillBottom; // invalid for a flat fill
    double gradientTop = 0;
    double gradientBottom = 0;
    QColor stroke;     // invalid for no outline
    double strokeWidth = 0;
};

using Drawing = std::vector<ArtShape>;

// Paints the shapes in order, antialiased, through the transform.
void paintDrawing(QImage &target, const Drawing &drawing, const QTransform &transform = {});

// The drawing as a standalone SVG document of the given pixel size; viewBox
// is the drawing's own coordinate space.
QByteArray drawingToSvg(const Drawing &drawing, int pixelSize, const QRectF &viewBox);

} // namespace pelorin::tools
