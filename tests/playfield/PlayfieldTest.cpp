// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playfield/Playfield.h"

#include <QTest>

using pelorin::Playfield;
using pelorin::SpritePair;

namespace {

QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage row(std::initializer_list<QRgb> pixels)
{
    QImage image(int(pixels.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (QRgb pixel : pixels)
        image.setPixel(x++, 0, pixel);
    return image;
}

// A background where every pixel differs from its neighbours.
QImage patternedBackground()
{
    QImage image(Playfield::defaultSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256));
    return image;
}

// The plane's size: a black mask over all of it and a different colour in
// every pixel, so that each pixel of the buffer shows which one landed there.
SpritePair planeSizedSprite()
{
    QImage image(65, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(200, x * 3, y * 5));
    return SpritePair(filled(image.size(), qRgb(0, 0, 0)), image);
}

} // namespace

class PlayfieldTest : public QObject {
    Q_OBJECT
private slots:
    void masksWithAndThenPaintsWithXor();
    void clipsAtEveryEdge_data();
    void clipsAtEveryEdge();
    void clearRestoresTheBackground();
    void clearWithNothingPaintedLeavesTheBackground();
    void showsTheBufferWhenPainted();
};

void PlayfieldTest::masksWithAndThenPaintsWithXor()
{
    const QRgb background = qRgb(0xab, 0xcd, 0xef);
    Playfield playfield(filled({4, 3}, background));
    const SpritePair sprite(row({qRgb(0xff, 0xff, 0xff), qRgb(0x0f, 0x0f, 0x0f), qRgb(0, 0, 0)}),
                            row({qRgb(0, 0, 0), qRgb(0x11, 0x22, 0x33), qRgb(0x00, 0xff, 0x00)}));

    playfield.drawSprite(sprite, 1, 1);

    const QImage &buffer = playfield.buffer();
    // White mask, black image: the background stays.
    QCOMPARE(buffer.pixel(1, 1), background);
    // (ab cd ef AND 0f 0f 0f) XOR 11 22 33.
    QCOMPARE(buffer.pixel(2, 1), qRgb(0x1a, 0x2f, 0x3c));
    // Black mask: the image's own colour.
    QCOMPARE(buffer.pixel(3, 1), qRgb(0x00, 0xff, 0x00));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            if (y != 1 || x == 0)
                QCOMPARE(buffer.pixel(x, y), background);
}

void PlayfieldTest::clipsAtEveryEdge_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::newRow("plane launched at x = -18") << QPoint(-18, 0);
    QTest::newRow("bottom-right corner") << QPoint(580, 400);
    QTest::newRow("one pixel in, top-left") << QPoint(-64, -39);
    QTest::newRow("wholly outside, right") << QPoint(608, 0);
    QTest::newRow("wholly outside, above") << QPoint(100, -40);
}

void PlayfieldTest::clipsAtEveryEdge()
{
    QFETCH(QPoint, place);
    const QImage background = patternedBackground();
    const SpritePair sprite = planeSizedSprite();
    Playfield playfield(background);

    playfield.drawSprite(sprite, place.x(), place.y());

    const QImage &buffer = playfield.buffer();
    QCOMPARE(buffer.size(), background.size());
    const QRect spriteArea(place, sprite.image.size());
    for (int y = 0; y < buffer.height(); ++y) {
        for (int x = 0; x < buffer.width(); ++x) {
            const QPoint at(x, y);
            const QRgb expected = spriteArea.contains(at) ? sprite.image.pixel(at - place) : background.pixel(at);
            if (buffer.pixel(at) != expected)
                QFAIL(qPrintable(QString("pixel (%1, %2) is %3, expected %4")
                                     .arg(x).arg(y).arg(buffer.pixel(at), 0, 16).arg(expected, 0, 16)));
        }
    }
}

void PlayfieldTest::clearRestoresTheBackground()
{
    const QImage background = patternedBackground();
    Playfield playfield(background);
    const SpritePair sprite = planeSizedSprite();
    playfield.drawSprite(sprite, -18, 0);
    playfield.drawSprite(sprite, 300, 200);
    playfield.drawSprite(sprite, 590, 410);
    QVERIFY(playfield.buffer() != background);

    playfield.clear();

    QCOMPARE(playfield.buffer(), background);
}

void PlayfieldTest::clearWithNothingPaintedLeavesTheBackground()
{
    const QImage background = patternedBackground();
    Playfield playfield(background);
    playfield.clear();
    QCOMPARE(playfield.buffer(), background);
}

void PlayfieldTest::showsTheBufferWhenPainted()
{
    const QImage background = patternedBackground();
    Playfield playfield(background);
    playfield.drawSprite(planeSizedSprite(), 100, 50);

    const QImage shown = playfield.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // On a scaled screen each buffer pixel becomes a block of whole screen
    // pixels of its own colour: smoothing would blend neighbours.
    const int scale = qRound(shown.devicePixelRatio());
    QVERIFY(scale >= 1);
    QCOMPARE(shown.size(), background.size() * scale);
    const QImage &buffer = playfield.buffer();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != buffer.pixel(x / scale, y / scale))
                QFAIL(qPrintable(QString("screen pixel (%1, %2) at scale %3 is %4, the buffer's %5")
                                     .arg(x).arg(y).arg(scale)
                                     .arg(shown.pixel(x, y), 0, 16)
                                     .arg(buffer.pixel(x / scale, y / scale), 0, 16)));
        }
    }
}

QTEST_MAIN(PlayfieldTest)
#include "PlayfieldTest.moc"
