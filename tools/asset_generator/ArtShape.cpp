// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ArtShape.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace pelorin::tools {
namespace {

// Writes a number for SVG with at most two decimals, dropping trailing zeros and a bare point:
// 1.50 gives "1.5", 2.00 gives "2", and -0.001 rounds to "-0.00", is trimmed to "-0" and comes out
// as "0".
QString number(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}

QString colour(const QColor &c)
{
    // HexRgb leaves out alpha and gives "#rrggbb"; drawingToSvg writes opacity separately.
    return c.name(QColor::HexRgb);
}

// Converts a QPainterPath into SVG path data: M for moves, L for lines, C for cubics, ending in Z.
QString svgPathData(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += u'M' + number(e.x) + u' ' + number(e.y) + u' ';
            break;
        case QPainterPath::LineToElement:
            d += u'L' + number(e.x) + u' ' + number(e.y) + u' ';
            break;
        case QPainterPath::CurveToElement: {
            // A cubic is stored as a CurveToElement holding the first control point, then two
            // CurveToDataElements holding the second control point and the end; both are read here
            // and skipped by i += 2.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += u'C' + number(e.x) + u' ' + number(e.y) + u' ' + number(c2.x) + u' '
                 + number(c2.y) + u' ' + number(end.x) + u' ' + number(end.y) + u' ';
            i += 2;
            break;
        }
        // Data elements are consumed with their curve above, so this case adds nothing.
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    // Trimming drops the trailing separator space; Z closes every path written.
    return d.trimmed() + u'Z';
}

} // namespace

// Shapes are drawn in list order, so a later shape paints over an earlier one.
void paintDrawing(QImage &target, const Drawing &drawing, const QTransform &transform)
{
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The transform maps drawing coordinates onto the target, so gradient ends and stroke widths
    // are in drawing units.
    painter.setTransform(transform);
    for (const ArtShape &shape : drawing) {
        // A valid fillBottom selects the gradient even when fill is also set; fill is then the top
        // colour, running down to fillBottom between gradientTop and gradientBottom.
        if (shape.fillBottom.isValid()) {
            QLinearGradient gradient(0, shape.gradientTop, 0, shape.gradientBottom);
            gradient.setColorAt(0, shape.fill);
            gradient.setColorAt(1, shape.fillBottom);
            painter.setBrush(gradient);
        } else if (shape.fill.isValid()) {
            painter.setBrush(shape.fill);
        } else {
            painter.setBrush(Qt::NoBrush);
        }
        if (shape.stroke.isValid()) {
            QPen pen(shape.stroke, shape.strokeWidth);
            // Round joins and caps match what drawingToSvg writes, so bitmap and SVG outlines
            // agree.
            pen.setJoinStyle(Qt::RoundJoin);
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.drawPath(shape.path);
    }
}

// Builds the text in order: header, then the gradient definitions gathered while the paths are
// written, then the paths in drawing order.
QByteArray drawingToSvg(const Drawing &drawing, int pixelSize, const QRectF &viewBox)
{
    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // Width and height both take pixelSize, so the document is square; the viewBox maps drawing
    // coordinates onto it.
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"%2 %3 %4 %5\">\n")
               .arg(pixelSize)
               .arg(number(viewBox.x()), number(viewBox.y()), number(viewBox.width()),
                    number(viewBox.height()));
    QString definitions;
    QString body;
    int gradientCount = 0;
    for (const ArtShape &shape : drawing) {
        QString fill = QStringLiteral("none");
        if (shape.fillBottom.isValid()) {
            // Ids count up from g1 within one document, so each gradient gets its own.
            const QString id = QStringLiteral("g%1").arg(++gradientCount);
            // userSpaceOnUse puts y1 and y2 in drawing coordinates, as paintDrawing's
            // QLinearGradient does.
            definitions += QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                          "x1=\"0\" y1=\"%2\" x2=\"0\" y2=\"%3\">"
                                          "<stop offset=\"0\" stop-color=\"%4\"/>"
                                          "<stop offset=\"1\" stop-color=\"%5\"/></linearGradient>\n")
                               .arg(id, number(shape.gradientTop), number(shape.gradientBottom),
                                    colour(shape.fill), colour(shape.fillBottom));
            fill = QStringLiteral("url(#%1)").arg(id);
        } else if (shape.fill.isValid()) {
            fill = colour(shape.fill);
        }
        body += QStringLiteral("  <path d=\"%1\" fill=\"%2\"").arg(svgPathData(shape.path), fill);
        // The colour is written without alpha, so a translucent fill gets fill-opacity: alpha 128
        // gives 128/255 ≈ 0.502, written "0.5".
        if (shape.fill.isValid() && shape.fill.alpha() < 255)
            body += QStringLiteral(" fill-opacity=\"%1\"").arg(number(shape.fill.alphaF()));
        // Qt's odd-even rule is written as SVG's evenodd; other paths take SVG's default rule.
        if (shape.path.fillRule() == Qt::OddEvenFill)
            body += QStringLiteral(" fill-rule=\"evenodd\"");
        if (shape.stroke.isValid()) {
            body += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\" "
                                   "stroke-linecap=\"round\"")
                        .arg(colour(shape.stroke), number(shape.strokeWidth));
        }
        body += QStringLiteral("/>\n");
    }
    // A defs block is written only when at least one gradient was used.
    if (!definitions.isEmpty())
        svg += QStringLiteral("  <defs>\n") + definitions + QStringLiteral("  </defs>\n");
    svg += body;
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace pelorin::tools
