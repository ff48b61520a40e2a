// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The embedded pictures and sounds: formats, sizes, lengths, and the sprite
// rule that keeps a plane or an explosion free of coloured fringes.

#include "assets/Assets.h"
#include "sound/WaveData.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <cmath>

using namespace pelorin;

namespace {

// Returns an empty array when the resource cannot be opened, so a missing file fails the size and
// header checks below instead of throwing.
QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only for a grey pixel whose three channels all equal value: 255 means pure white, 0 pure
// black; any tint fails it.
bool isPure(QRgb pixel, int value)
{
    return qRed(pixel) == value && qGreen(pixel) == value && qBlue(pixel) == value;
}

} // namespace

class AssetFilesTest : public QObject {
    Q_OBJECT
private slots:
    void bitmapIsUncompressed24BitAtItsSize_data();
    void bitmapIsUncompressed24BitAtItsSize();
    void maskIsBlackShapeOnWhiteAndImageIsBlackOutsideIt_data();
    void maskIsBlackShapeOnWhiteAndImageIsBlackOutsideIt();
    void spritePaintedOnAnyBackgroundLeavesTheRestUntouched();
    void planeBodyUnderTheQuestionIsLight();
    void houseFrameMatchesTheStripItStandsIn();
    void lifeBallSitsOnTheTopBarBlue();
    void soundIsMono8BitPcmOfItsRateAndLength_data();
    void soundIsMono8BitPcmOfItsRateAndLength();
    void unknownAssetsGiveNothing();
};

void AssetFilesTest::bitmapIsUncompressed24BitAtItsSize_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("house") << Picture::House << QSize(50, 40);
    QTest::newRow("explosion mask") << Picture::ExplosionMask << QSize(50, 40);
    QTest::newRow("explosion image") << Picture::Explosion << QSize(50, 40);
    QTest::newRow("plane mask") << Picture::PlaneMask << QSize(65, 40);
    QTest::newRow("plane image") << Picture::Plane << QSize(65, 40);
    QTest::newRow("background") << Picture::Background << QSize(608, 427);
    QTest::newRow("life ball") << Picture::LifeBall << QSize(16, 16);
}

// Reads the BMP headers by their fixed offsets: file size at 2, width at 18, height at 22, bits
// per pixel at 28, compression at 30, where 0 means uncompressed. The 54 bytes are the 14-byte
// file header plus the 40-byte info header.
void AssetFilesTest::bitmapIsUncompressed24BitAtItsSize()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    const QByteArray file = resourceBytes(QStringLiteral(":/bitmaps/%1.bmp").arg(Assets::fileName(picture)));
    QVERIFY(file.size() > 54);
    QVERIFY(file.startsWith("BM"));
    const char *header = file.constData();
    // The size field must match the bytes actually embedded, so a truncated or padded resource is
    // caught.
    QCOMPARE(qFromLittleEndian<quint32>(header + 2), quint32(file.size()));
    QCOMPARE(qFromLittleEndian<qint32>(header + 18), size.width());
    QCOMPARE(qFromLittleEndian<qint32>(header + 22), size.height());
    QCOMPARE(qFromLittleEndian<quint16>(header + 28), quint16(24));
    QCOMPARE(qFromLittleEndian<quint32>(header + 30), quint32(0));

    const QImage image = Assets::picture(picture);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB32);
}

void AssetFilesTest::maskIsBlackShapeOnWhiteAndImageIsBlackOutsideIt_data()
{
    QTest::addColumn<Picture>("maskPicture");
    QTest::addColumn<Picture>("imagePicture");
    QTest::newRow("explosion") << Picture::ExplosionMask << Picture::Explosion;
    QTest::newRow("plane") << Picture::PlaneMask << Picture::Plane;
}

// A white mask pixel marks the outside, where the image must be black; a black mask pixel is part
// of the shape. Any other mask value fails at once.
void AssetFilesTest::maskIsBlackShapeOnWhiteAndImageIsBlackOutsideIt()
{
    QFETCH(Picture, maskPicture);
    QFETCH(Picture, imagePicture);
    const QImage mask = Assets::picture(maskPicture);
    const QImage image = Assets::picture(imagePicture);
    QCOMPARE(mask.size(), image.size());
    int shapePixels = 0;
    int colourfulShapePixels = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            const QRgb i = image.pixel(x, y);
            if (isPure(m, 255)) {
                if (!isPure(i, 0))
                    QFAIL(qPrintable(QStringLiteral("image not black outside the shape at %1,%2").arg(x).arg(y)));
            } else if (isPure(m, 0)) {
                ++shapePixels;
                // Colourful means the channel spread exceeds 60: (200, 120, 40) spreads 160 and
                // counts, while a grey (128, 128, 128) spreads 0 and does not.
                if (qMax(qMax(qRed(i), qGreen(i)), qBlue(i)) - qMin(qMin(qRed(i), qGreen(i)), qBlue(i)) > 60)
                    ++colourfulShapePixels;
            } else {
                QFAIL(qPrintable(QStringLiteral("mask neither black nor white at %1,%2").arg(x).arg(y)));
            }
        }
    }
    // A real shape, not an empty or a full frame, and with bright colours in it.
    const int all = mask.width() * mask.height();
    // For the 65x40 plane, 2600 pixels, the shape must cover more than 650 and fewer than 2340 of
    // them.
    QVERIFY2(shapePixels > all / 4 && shapePixels < all * 9 / 10, qPrintable(QString::number(shapePixels)));
    QVERIFY2(colourfulShapePixels > shapePixels / 8, qPrintable(QString::number(colourfulShapePixels)));
}

// Mask ANDed, image XORed: outside the shape every background pixel stays
// as it was, inside the shape the image's colour shows exactly.
void AssetFilesTest::spritePaintedOnAnyBackgroundLeavesTheRestUntouched()
{
    const QImage mask = Assets::picture(Picture::PlaneMask);
    const QImage image = Assets::picture(Picture::Plane);
    for (QRgb ground : {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0x4c, 0xa8, 0xf0), qRgb(0x12, 0x9a, 0x5b)}) {
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                // A white mask keeps the ground after the AND, and XOR with the black image leaves
                // it as it was. A black mask zeroes the ground, so XOR yields the image's colour.
                // The alpha byte is cleared by the XOR of two opaque pixels, so it is set again
                // before comparing.
                const QRgb painted = ((ground & mask.pixel(x, y)) ^ image.pixel(x, y)) | 0xff000000u;
                const QRgb expected = isPure(mask.pixel(x, y), 255) ? ground : image.pixel(x, y);
                QCOMPARE(painted, expected | 0xff000000u);
            }
        }
    }
}

// The red question is written over the plane at sprite x 18 to 64, y 16 to
// 32; where the plane is there, it must be light for the writing to read.
void AssetFilesTest::planeBodyUnderTheQuestionIsLight()
{
    const QImage mask = Assets::picture(Picture::PlaneMask);
    const QImage image = Assets::picture(Picture::Plane);
    int covered = 0;
    int light = 0;
    // The 36x12 window, x 22 to 57 and y 18 to 29, lies inside the writing's area with a margin;
    // of its 432 pixels, more than 345 must be plane body.
    for (int y = 18; y < 30; ++y) {
        for (int x = 22; x < 58; ++x) {
            if (!isPure(mask.pixel(x, y), 0))
                continue;
            ++covered;
            if (qGray(image.pixel(x, y)) > 200)
                ++light;
        }
    }
    QVERIFY2(covered > 36 * 12 * 8 / 10, "the body does not cover the writing");
    // Light means a grey level above 200; more than nine in ten covered pixels must be light.
    QVERIFY2(light > covered * 9 / 10, qPrintable(QStringLiteral("%1 of %2 light").arg(light).arg(covered)));
}

// Houses stand at x = 50 i, y = 352 in 49x25 frames with a one-pixel gap;
// where the house picture shows its ground, the background has the same.
void AssetFilesTest::houseFrameMatchesTheStripItStandsIn()
{
    const QImage house = Assets::picture(Picture::House);
    const QImage background = Assets::picture(Picture::Background);
    // Twelve frames of 50 pixels span x 0 to 599 of the 608-pixel background. Both edge columns of
    // the house must match the background at that spot, and the one-pixel gap column must match
    // both edges.
    for (int column = 0; column < 12; ++column) {
        for (int y = 0; y < 25; ++y) {
            for (int x : {0, 48}) {
                QCOMPARE(house.pixel(x, y), background.pixel(50 * column + x, 352 + y));
                QCOMPARE(background.pixel(50 * column + 49, 352 + y), house.pixel(x, y));
            }
        }
    }
    // And the frame holds a house: plenty of pixels differ from its ground.
    int drawn = 0;
    // Counts pixels that differ from their row's leftmost pixel; more than 408 of the 1225 must
    // differ.
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 49; ++x)
            drawn += house.pixel(x, y) != house.pixel(0, y);
    QVERIFY(drawn > 49 * 25 / 3);
}

void AssetFilesTest::lifeBallSitsOnTheTopBarBlue()
{
    const QImage ball = Assets::picture(Picture::LifeBall);
    // All four corners must be exactly the top bar's blue, so the ball blends in; the centre must
    // be clearly red.
    for (QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        QCOMPARE(ball.pixel(corner), qRgb(0, 0, 0xc1));
    QVERIFY(qRed(ball.pixel(8, 8)) > 150);
}

void AssetFilesTest::soundIsMono8BitPcmOfItsRateAndLength_data()
{
    QTest::addColumn<Sound>("sound");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("seconds");
    QTest::newRow("crash") << Sound::Crash << 11025 << 2.135;
    QTest::newRow("wrong answer") << Sound::WrongAnswer << 22050 << 0.451;
    QTest::newRow("right answer") << Sound::RightAnswer << 11025 << 0.804;
    QTest::newRow("high scores") << Sound::HighScores << 11025 << 2.000;
}

void AssetFilesTest::soundIsMono8BitPcmOfItsRateAndLength()
{
    QFETCH(Sound, sound);
    QFETCH(int, rate);
    QFETCH(double, seconds);
    const QByteArray file = Assets::sound(sound);
    QVERIFY(file.startsWith("RIFF"));
    // The RIFF size field counts every byte after the first 8. Offset 20 is the encoding field
    // only when the fmt chunk comes first, at 12.
    QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 4), quint32(file.size() - 8));
    QCOMPARE(qFromLittleEndian<quint16>(file.constData() + 20), quint16(1)); // PCM

    const std::optional<WaveData> wave = parseWave(file);
    QVERIFY(wave);
    QCOMPARE(wave->channels, 1);
    QCOMPARE(wave->bitsPerSample, 8);
    QCOMPARE(wave->sampleRate, rate);
    // The sample count is the rounded length times the rate: for the crash, 2.135 × 11025 =
    // 23538.375, so 23538 one-byte samples.
    QCOMPARE(wave->samples.size(), qsizetype(std::lround(seconds * rate)));

    // Not clipped, not silent, and quiet at both ends (no click).
    int loudest = 0;
    // Eight-bit samples are unsigned with silence at 128. A 0 or 255 counts as clipped, and the
    // loudest distance from 128 must lie between 61 and 126.
    for (char sample : wave->samples) {
        const int value = uchar(sample);
        QVERIFY(value > 0 && value < 255);
        loudest = qMax(loudest, std::abs(value - 128));
    }
    QVERIFY(loudest > 60);
    QVERIFY(loudest < 127);
    // Both ends sit exactly at silence, and the next seven samples stay within 8 × i of it: the
    // third from either end may differ by at most 24, so the sound fades in and out without a
    // click.
    QCOMPARE(int(uchar(wave->samples.front())), 128);
    QCOMPARE(int(uchar(wave->samples.back())), 128);
    for (qsizetype i = 1; i < 8; ++i) {
        QVERIFY(std::abs(int(uchar(wave->samples[i])) - 128) <= 8 * i);
        QVERIFY(std::abs(int(uchar(wave->samples[wave->samples.size() - 1 - i])) - 128) <= 8 * i);
    }
}

void AssetFilesTest::unknownAssetsGiveNothing()
{
    // Values that name no asset, negative ones among them, must give a null image or empty bytes
    // rather than reading past the asset table.
    for (int value : {7, 99, -1})
        QVERIFY(Assets::picture(static_cast<Picture>(value)).isNull());
    for (int value : {4, 99, -5})
        QVERIFY(Assets::sound(static_cast<Sound>(value)).isEmpty());
}

// Runs the tests with a core application only, so no display is needed to load and inspect the
// images.
QTEST_GUILESS_MAIN(AssetFilesTest)
#include "AssetFilesTest.moc"
