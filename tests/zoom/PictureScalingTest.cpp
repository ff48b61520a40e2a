// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom/PictureScaling.h"

#include <QTest>
#include <QtMath>

namespace Scaling = pelorin::PictureScaling;

namespace {

// Every pixel differs from its neighbours.
QImage patterned(QSize size, int seed = 0)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + seed) % 256, (y * 53 + seed) % 256, (x * 11 + y * 29 + seed) % 256));
    return image;
}

QString firstDifference(const QImage &actual, const QImage &expected)
{
    // An empty string means the images match. Otherwise it names the first differing pixel in row
    // order, with both ARGB values in hex.
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QString("(%1, %2) is %3, expected %4")
                    .arg(x).arg(y).arg(actual.pixel(x, y), 0, 16).arg(expected.pixel(x, y), 0, 16);
    return {};
}

// For example, red 10 and 13 mix to (23 + 1) / 2 = 12. Alpha stays 255.
QRgb mix(QRgb a, QRgb b)
{
    // Halves round up, as the scaler rounds to the nearest.
    return qRgb((qRed(a) + qRed(b) + 1) / 2, (qGreen(a) + qGreen(b) + 1) / 2, (qBlue(a) + qBlue(b) + 1) / 2);
}

} // namespace

class PictureScalingTest : public QObject {
    Q_OBJECT
private slots:
    void wholeFactorsCopyEachPixelAsABlock_data();
    void wholeFactorsCopyEachPixelAsABlock();
    void oneAndAHalfMixesOnlyAtTheSeams();
    void shrinkingAveragesTheCoveredPixels();
    void oneColourStaysThatColour_data();
    void oneColourStaysThatColour();
    void rescaledAreaMatchesAWholeRescale_data();
    void rescaledAreaMatchesAWholeRescale();
    void coveredAreaStaysInsideTheCopy();
};

void PictureScalingTest::wholeFactorsCopyEachPixelAsABlock_data()
{
    // Factor 1 checks that an unscaled copy is the picture itself.
    QTest::addColumn<int>("factor");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
    QTest::newRow("4") << 4;
}

void PictureScalingTest::wholeFactorsCopyEachPixelAsABlock()
{
    QFETCH(int, factor);
    const QImage picture = patterned({7, 5});
    QImage expected(picture.size() * factor, QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            expected.setPixel(x, y, picture.pixel(x / factor, y / factor));

    const QImage copy = Scaling::scaled(picture, factor, picture.size() * factor);

    const QString difference = firstDifference(copy, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void PictureScalingTest::oneAndAHalfMixesOnlyAtTheSeams()
{
    const QImage picture = patterned({4, 2});
    const QImage copy = Scaling::scaled(picture, 1.5, {6, 3});

    // Of every three pixels across or down, the first and the last lie in one
    // picture pixel; the middle one covers two halves.
    auto across = [&](int row, int x) {
        // For x = 4, pair is 2 and x % 3 is 1, so the copy pixel mixes picture columns 2 and 3.
        // Copy rows 0 and 2 lie wholly in picture rows 0 and 1.
        const int pair = x / 3 * 2;
        if (x % 3 == 0)
            return picture.pixel(pair, row);
        if (x % 3 == 1)
            return mix(picture.pixel(pair, row), picture.pixel(pair + 1, row));
        return picture.pixel(pair + 1, row);
    };
    for (int x = 0; x < 6; ++x) {
        QCOMPARE(copy.pixel(x, 0), across(0, x));
        QCOMPARE(copy.pixel(x, 2), across(1, x));
    }
    // The middle row mixes the two rows; a corner pixel mixes four.
    QCOMPARE(copy.pixel(0, 1), mix(picture.pixel(0, 0), picture.pixel(0, 1)));
    const QRgb corner = copy.pixel(1, 1);
    const int red = qRed(picture.pixel(0, 0)) + qRed(picture.pixel(1, 0)) + qRed(picture.pixel(0, 1))
        + qRed(picture.pixel(1, 1));
    // Four shares are rounded to the nearest: a red sum of 10 gives (10 + 2) / 4 = 3.
    QCOMPARE(qRed(corner), (red + 2) / 4);

    // 2 lines make 3 at 1.5; a copy cut a line longer repeats the last.
    const QImage longer = Scaling::scaled(picture, 1.5, {6, 4});
    for (int x = 0; x < 6; ++x)
        QCOMPARE(longer.pixel(x, 3), copy.pixel(x, 2));
}

void PictureScalingTest::shrinkingAveragesTheCoveredPixels()
{
    QImage picture(4, 2, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(0, 0, 0), qRgb(200, 100, 40), qRgb(10, 20, 30), qRgb(30, 60, 90)};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, colours[x / 2 * 2 + (x + y) % 2]);

    const QImage copy = Scaling::scaled(picture, 0.5, {2, 1});

    // The left block averages black with (200, 100, 40), giving (100, 50, 20). The right block
    // averages (10, 20, 30) with (30, 60, 90), giving (20, 40, 60).
    QCOMPARE(copy.pixel(0, 0), qRgb(100, 50, 20));
    QCOMPARE(copy.pixel(1, 0), qRgb(20, 40, 60));
}

void PictureScalingTest::oneColourStaysThatColour_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRgb>("colour");
    // The full-screen factors mix every seam pixel from large shares: any
    // rounding in the division by their whole shows as a pixel off by one.
    const double fullScreen = 1055.0 / 461;
    const double fullHd = 1398.0 / 608;
    // The colours include full white, mixed channels, half alpha and near-zero alpha. Each row is
    // named by the colour in hex.
    for (const QRgb colour : {qRgba(255, 255, 255, 255), qRgba(1, 128, 254, 255), qRgba(200, 100, 40, 128),
                              qRgba(3, 0, 7, 9)}) {
        const QString name = QString::number(colour, 16);
        QTest::addRow("full screen, %s", qPrintable(name)) << fullScreen << colour;
        QTest::addRow("full HD, %s", qPrintable(name)) << fullHd << colour;
        QTest::addRow("1.875, %s", qPrintable(name)) << 1.875 << colour;
        QTest::addRow("0.7, %s", qPrintable(name)) << 0.7 << colour;
    }
}

void PictureScalingTest::oneColourStaysThatColour()
{
    QFETCH(double, factor);
    QFETCH(QRgb, colour);
    const QSize pictureSize(61, 37);
    // The copy is rounded up in each dimension: at 0.7, 61 × 37 gives 43 × 26, and at 1.875 it
    // gives 115 × 70.
    const QSize copySize(qCeil(pictureSize.width() * factor), qCeil(pictureSize.height() * factor));

    QImage opaque(pictureSize, QImage::Format_RGB32);
    // RGB32 is filled with full alpha. The premultiplied picture is filled with the premultiplied
    // colour, so the comparison is made in the format scaledWithAlpha works in.
    opaque.fill(colour | 0xff000000);
    QImage expectedOpaque(copySize, QImage::Format_RGB32);
    expectedOpaque.fill(colour | 0xff000000);
    QCOMPARE(firstDifference(Scaling::scaled(opaque, factor, copySize), expectedOpaque), QString());

    QImage seeThrough(pictureSize, QImage::Format_ARGB32_Premultiplied);
    seeThrough.fill(qPremultiply(colour));
    QImage expectedSeeThrough(copySize, QImage::Format_ARGB32_Premultiplied);
    expectedSeeThrough.fill(qPremultiply(colour));
    QCOMPARE(firstDifference(Scaling::scaledWithAlpha(seeThrough, factor, copySize), expectedSeeThrough), QString());
}

void PictureScalingTest::rescaledAreaMatchesAWholeRescale_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("copySize");
    QTest::addColumn<QRect>("changed");
    // The playfield's buffer enlarged 1.5, 2, to full screen at 1080 lines,
    // and 1.5 on a screen scaled 1.25.
    QTest::newRow("1.5, inside") << 1.5 << QSize(912, 641) << QRect(100, 50, 65, 40);
    QTest::newRow("1.5, odd corner") << 1.5 << QSize(912, 641) << QRect(101, 51, 3, 3);
    QTest::newRow("1.5, last line") << 1.5 << QSize(912, 641) << QRect(300, 420, 65, 40);
    QTest::newRow("2, at the left edge") << 2.0 << QSize(1216, 854) << QRect(-18, 0, 65, 40);
    QTest::newRow("full screen, bottom right") << 1055.0 / 461 << QSize(1391, 977) << QRect(580, 400, 65, 40);
    QTest::newRow("1.5 on a screen scaled 1.25") << 1.875 << QSize(1140, 801) << QRect(333, 222, 50, 40);
}

void PictureScalingTest::rescaledAreaMatchesAWholeRescale()
{
    QFETCH(double, factor);
    QFETCH(QSize, copySize);
    QFETCH(QRect, changed);
    QImage picture = patterned({608, 427});
    QImage copy = Scaling::scaled(picture, factor, copySize);
    const QImage before = copy;

    // Only the part of the change inside the picture is painted. rescaleArea still gets the
    // unclipped rectangle.
    const QRect inside = changed.intersected(picture.rect());
    const QImage sprite = patterned(inside.size(), 101);
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            picture.setPixel(inside.topLeft() + QPoint(x, y), sprite.pixel(x, y));

    // The copy is updated in place. The return value is the area of the copy that was redone.
    const QRect redone = Scaling::rescaleArea(picture, factor, changed, copy);

    const QImage whole = Scaling::scaled(picture, factor, copySize);
    const QString difference = firstDifference(copy, whole);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Only what the change reaches is redone, and all of that.
    QCOMPARE(redone, Scaling::coveredArea(picture.size(), factor, changed, copySize));
    // Every pixel that differs between the old copy and a full rescale must lie inside the redone
    // area.
    for (int y = 0; y < copySize.height(); ++y)
        for (int x = 0; x < copySize.width(); ++x)
            if (!redone.contains(x, y) && before.pixel(x, y) != whole.pixel(x, y))
                QFAIL(qPrintable(QString("(%1, %2) changed outside the redone area").arg(x).arg(y)));
}

void PictureScalingTest::coveredAreaStaysInsideTheCopy()
{
    const QSize picture(608, 427);
    const QSize copy(912, 641);
    // A rectangle that lies wholly outside the picture, on the right or above left, covers
    // nothing.
    QCOMPARE(Scaling::coveredArea(picture, 1.5, QRect(608, 0, 10, 10), copy), QRect());
    QCOMPARE(Scaling::coveredArea(picture, 1.5, QRect(-100, -100, 50, 50), copy), QRect());
    // Clipping gives columns 0 to 46, 47 wide. At 1.5 that is 70.5, rounded up to 71, and the 40
    // rows become 60.
    QCOMPARE(Scaling::coveredArea(picture, 1.5, QRect(-18, 0, 65, 40), copy), QRect(0, 0, 71, 60));
    // Clipping leaves 8 × 7 picture pixels. At 1.5 these would reach to 912 × 640.5, and the
    // copy's edge stops them at 12 × 11.
    QCOMPARE(Scaling::coveredArea(picture, 1.5, QRect(600, 420, 65, 40), copy), QRect(900, 630, 12, 11));
    // An odd pixel at 1.5 reaches the pixel it shares with its left neighbour.
    QCOMPARE(Scaling::coveredArea(picture, 1.5, QRect(1, 1, 1, 1), copy), QRect(1, 1, 2, 2));
    // The picture's last line carries on to the copy's last.
    QCOMPARE(Scaling::coveredArea(picture, 1.5, QRect(0, 426, 1, 1), copy), QRect(0, 639, 2, 2));
}

QTEST_MAIN(PictureScalingTest)
#include "PictureScalingTest.moc"
