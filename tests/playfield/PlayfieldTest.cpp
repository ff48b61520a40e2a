// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playfield/EnlargedSprites.h"
#include "playfield/Playfield.h"
#include "playfield/PracticePanel.h"
#include "zoom/PictureScaling.h"

#include <QTest>
#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

using pelorin::Playfield;
using pelorin::SpritePair;

namespace {

// Makes a solid picture in RGB32, the format that every pixel check in this file compares in.
QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Makes a picture one pixel high with the given colours from left to right, for sprites small
// enough to check by hand.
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
    // For example, pixel (300, 20) is qRgb(44, 20, 56): 300 % 256 = 44, and (2100 + 260) % 256 =
    // 56.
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
    // The sprite is 65 by 40. Red is fixed at 200 so no image pixel is black. Green runs up to 192
    // and blue up to 195, both within a byte.
    QImage image(65, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(200, x * 3, y * 5));
    // The mask comes first and the image second, as the fields mask and image are used below.
    return SpritePair(filled(image.size(), qRgb(0, 0, 0)), image);
}

QImage shownOn(Playfield &playfield)
{
    // grab() gives what the widget paints, at the screen's device pixel ratio.
    return playfield.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first pixel where two pictures differ by more than tolerance in a
// colour, or an empty string.
QString firstDifference(const QImage &shown, const QImage &expected, int tolerance)
{
    // A size mismatch is reported first, since the pixel loop below assumes both pictures have the
    // same size.
    if (shown.size() != expected.size())
        return QString("size %1 x %2, expected %3 x %4")
            .arg(shown.width()).arg(shown.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            // The tolerance applies to each channel on its own; alpha is not compared.
            if (std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance
                || std::abs(qBlue(a) - qBlue(b)) > tolerance)
                return QString("pixel (%1, %2) is %3, expected %4").arg(x).arg(y).arg(a, 0, 16).arg(b, 0, 16);
        }
    }
    return {};
}

// The rectangle of the pixels that differ from a plain colour.
QRect differingFrom(const QImage &shown, QRgb plain)
{
    // Builds the union of one-pixel rectangles. It stays empty when every pixel is the plain
    // colour.
    QRect found;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != plain)
                found |= QRect(x, y, 1, 1);
    return found;
}

// The sky colour used behind sprites, so that any pixel not of this colour was changed by drawing.
const QRgb plainSky = qRgb(0x40, 0x80, 0xe0);

} // namespace

class PlayfieldTest : public QObject {
    Q_OBJECT
private slots:
    void masksWithAndThenPaintsWithXor();
    void clipsAtEveryEdge_data();
    void clipsAtEveryEdge();
    void clearRestoresTheBackground();
    void clearWithNothingPaintedLeavesTheBackground();
    void paintingLeavesTheGivenBackgroundAsItWas();
    void showsTheBufferWhenPainted();
    void enlargedClearShowsTheEnlargedBackground();
    void enlargedSpritesLandWhereTheBufferHasThem_data();
    void enlargedSpritesLandWhereTheBufferHasThem();
    void enlargedSpritesCoverTheirPlaceAtAnyZoom_data();
    void enlargedSpritesCoverTheirPlaceAtAnyZoom();
    void enlargedSpritesAreMadeAgainForANewZoom();
    void onlyShapesCutOutOfTheirImageHaveACutOut();
    void thePracticePanelShowsWhatItIsGiven_data();
    void thePracticePanelShowsWhatItIsGiven();
};

void PlayfieldTest::masksWithAndThenPaintsWithXor()
{
    const QRgb background = qRgb(0xab, 0xcd, 0xef);
    Playfield playfield(filled({4, 3}, background));
    // The mask row is white, 0f grey and black; the image row is black, 112233 and green.
    const SpritePair sprite(row({qRgb(0xff, 0xff, 0xff), qRgb(0x0f, 0x0f, 0x0f), qRgb(0, 0, 0)}),
                            row({qRgb(0, 0, 0), qRgb(0x11, 0x22, 0x33), qRgb(0x00, 0xff, 0x00)}));

    // At (1, 1) the sprite covers columns 1 to 3 of row 1.
    playfield.drawSprite(sprite, 1, 1);

    const QImage &buffer = playfield.buffer();
    // White mask, black image: the background stays.
    QCOMPARE(buffer.pixel(1, 1), background);
    // (ab cd ef AND 0f 0f 0f) XOR 11 22 33.
    QCOMPARE(buffer.pixel(2, 1), qRgb(0x1a, 0x2f, 0x3c));
    // Black mask: the image's own colour.
    QCOMPARE(buffer.pixel(3, 1), qRgb(0x00, 0xff, 0x00));
    // Only the sprite's three pixels may change: column 0 of row 1 and all of rows 0 and 2 keep
    // the background.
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
    // At (-64, -39) only the sprite's last pixel, (64, 39), lands on the buffer, at (0, 0).
    QTest::newRow("one pixel in, top-left") << QPoint(-64, -39);
    QTest::newRow("wholly outside, right") << QPoint(608, 0);
    // The sprite spans rows -40 to -1, so no row of it is inside the buffer.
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
            // The sprite's mask is black all over, so wherever the sprite covers, the buffer must
            // hold the sprite's own pixel, taken relative to its place; elsewhere it must hold the
            // background.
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
    // Two of the three sprites cross the buffer's edges, so clear() must also restore clipped
    // areas.
    playfield.drawSprite(sprite, -18, 0);
    playfield.drawSprite(sprite, 300, 200);
    playfield.drawSprite(sprite, 590, 410);
    QVERIFY(playfield.buffer() != background);

    playfield.clear();

    // clear() restores every pixel, including those under clipped sprites.
    QCOMPARE(playfield.buffer(), background);
}

void PlayfieldTest::clearWithNothingPaintedLeavesTheBackground()
{
    const QImage background = patternedBackground();
    Playfield playfield(background);
    playfield.clear();
    QCOMPARE(playfield.buffer(), background);
}

void PlayfieldTest::paintingLeavesTheGivenBackgroundAsItWas()
{
    // The pictures lie in the program's own read-only bytes; the buffer
    // shares them until it is painted on.
    const QImage pattern = patternedBackground();
    // The bytes are copied into a vector and the image is built over them as const data. A QImage
    // made this way does not own its bytes, so any write to it has to copy first.
    const std::vector<uchar> bytes(pattern.constBits(), pattern.constBits() + pattern.sizeInBytes());
    const QImage readOnly(bytes.data(), pattern.width(), pattern.height(), pattern.bytesPerLine(),
                          QImage::Format_RGB32);
    Playfield playfield(readOnly);
    QCOMPARE(playfield.buffer(), pattern);

    playfield.drawSprite(planeSizedSprite(), 100, 50);
    playfield.clear();
    playfield.drawSprite(planeSizedSprite(), 200, 50);

    // After painting, clearing and painting again, the bytes are unchanged: the playfield never
    // wrote into the picture it was given.
    QVERIFY(std::equal(bytes.begin(), bytes.end(), pattern.constBits()));
    QCOMPARE(readOnly, pattern);
    // The second sprite is still in the buffer.
    QVERIFY(playfield.buffer() != pattern);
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
    // The scale is rounded to a whole number of screen pixels per buffer pixel; it is never below
    // 1.
    QVERIFY(scale >= 1);
    QCOMPARE(shown.size(), background.size() * scale);
    const QImage &buffer = playfield.buffer();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Integer division maps each screen pixel back to its buffer pixel; at scale 2, screen
            // pixel (5, 3) reads buffer pixel (2, 1).
            if (shown.pixel(x, y) != buffer.pixel(x / scale, y / scale))
                QFAIL(qPrintable(QString("screen pixel (%1, %2) at scale %3 is %4, the buffer's %5")
                                     .arg(x).arg(y).arg(scale)
                                     .arg(shown.pixel(x, y), 0, 16)
                                     .arg(buffer.pixel(x / scale, y / scale), 0, 16)));
        }
    }
}

void PlayfieldTest::enlargedClearShowsTheEnlargedBackground()
{
    // A clear at a zoom that mixes neighbours copies the enlarged background
    // instead of rescaling: the screen must be what a rescale would give,
    // at the cleared area's edges too.
    const QImage background = patternedBackground();
    Playfield playfield(background);
    // 2.358 is not a whole zoom, so the enlarged pixels mix their neighbours.
    playfield.setZoom(2.358);
    const auto shown = [&] { return playfield.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage before = shown();
    // The enlargement counts device pixels: at a ratio of 2, a zoom of 2.358 gives 4.716.
    const qreal enlargement = 2.358 * before.devicePixelRatio();
    // PictureScaling::scaled of the whole background is the picture the screen must match exactly.
    const QImage expected = pelorin::PictureScaling::scaled(background, enlargement, before.size());
    QCOMPARE(before, expected);

    playfield.drawSprite(planeSizedSprite(), 101, 53);
    playfield.drawSprite(planeSizedSprite(), 300, 200);
    const QImage drawn = shown();
    QVERIFY(drawn != expected);

    playfield.clear();
    // After clear() the screen matches the rescaled background exactly, with no tolerance.
    QCOMPARE(shown(), expected);
}

void PlayfieldTest::enlargedSpritesLandWhereTheBufferHasThem_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<bool>("cutOut");
    // At 2 every game pixel is a block; at 1.5 the seams repeat every two
    // game pixels and the sprite lands on the playfield's own: there the
    // enlarged sprite is the enlarged buffer, to the rounding of a mixed
    // pixel.
    QTest::newRow("2, inside") << 2.0 << QPoint(101, 53) << true;
    // At 3 every game pixel is again a whole block, so any place lines up.
    QTest::newRow("3, inside") << 3.0 << QPoint(100, 52) << true;
    QTest::newRow("1.5, even place") << 1.5 << QPoint(300, 200) << true;
    QTest::newRow("1.5, odd and even place") << 1.5 << QPoint(301, 200) << true;
    QTest::newRow("2, launched at x = -18") << 2.0 << QPoint(-18, 0) << true;
    QTest::newRow("2, bottom-right corner") << 2.0 << QPoint(580, 400) << true;
    QTest::newRow("1.5, odd place") << 1.5 << QPoint(301, 201) << true;
    QTest::newRow("1.5, odd place at the left edge") << 1.5 << QPoint(-19, 11) << true;
    // With a grey mask the sprite is not a cut-out and goes the other way, being enlarged where it
    // lands.
    QTest::newRow("2, a sprite that is no cut-out") << 2.0 << QPoint(101, 53) << false;
    QTest::newRow("2.358, a sprite that is no cut-out") << 2.358 << QPoint(100, 50) << false;
}

void PlayfieldTest::enlargedSpritesLandWhereTheBufferHasThem()
{
    QFETCH(double, zoom);
    QFETCH(QPoint, place);
    QFETCH(bool, cutOut);
    // A plain sky background means any changed pixel comes from the sprite.
    Playfield playfield(filled(Playfield::defaultSize, plainSky));
    playfield.setZoom(zoom);
    const QImage before = shownOn(playfield);
    SpritePair sprite = planeSizedSprite();
    // A grey mask: the pair is no cut-out and is enlarged where it lands.
    if (!cutOut)
        sprite.mask.setPixel(3, 3, qRgb(0x0f, 0x0f, 0x0f));
    // cutOutOf returns a null image exactly when the pair is not a cut-out.
    QCOMPARE(pelorin::EnlargedSprites::cutOutOf(sprite).isNull(), !cutOut);

    playfield.drawSprite(sprite, place.x(), place.y());

    const qreal enlargement = zoom * before.devicePixelRatio();
    // The reference is the whole buffer, rescaled after drawing, at the screen's enlargement.
    const QImage expected = pelorin::PictureScaling::scaled(playfield.buffer(), enlargement, before.size());
    // A tolerance of 1 per channel allows for rounding in mixed pixels.
    const QString difference = firstDifference(shownOn(playfield), expected, 1);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void PlayfieldTest::enlargedSpritesCoverTheirPlaceAtAnyZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("full screen, 2.299") << 2.299 << QPoint(233, 117);
    // At x = 560 the sprite runs past the right edge, so the enlarged sprite is clipped as well.
    QTest::newRow("2.358, right edge") << 2.358 << QPoint(560, 300);
    QTest::newRow("3.205") << 3.205 << QPoint(17, 29);
}

void PlayfieldTest::enlargedSpritesCoverTheirPlaceAtAnyZoom()
{
    // Between whole screen pixels the enlarged sprite goes to the nearest
    // one: its shape may sit up to half a screen pixel from where the
    // enlarged buffer has it, never more, and it is cleared away whole.
    QFETCH(double, zoom);
    QFETCH(QPoint, place);
    Playfield playfield(filled(Playfield::defaultSize, plainSky));
    playfield.setZoom(zoom);
    const QImage before = shownOn(playfield);
    const qreal enlargement = zoom * before.devicePixelRatio();
    const SpritePair sprite = planeSizedSprite();

    playfield.drawSprite(sprite, place.x(), place.y());
    // The second sprite sits 40 to the left and 30 lower, overlapping the first in its rows 30 to
    // 39.
    playfield.drawSprite(sprite, place.x() - 40, place.y() + 30);

    const QImage shown = shownOn(playfield);
    const QImage rescaled = pelorin::PictureScaling::scaled(playfield.buffer(), enlargement, before.size());
    const QRect covered = differingFrom(shown, plainSky);
    const QRect expected = differingFrom(rescaled, plainSky);
    QVERIFY(!expected.isEmpty());
    // Each edge of the changed area on screen must lie within one screen pixel of the same edge in
    // the rescaled buffer.
    for (const auto &[side, shownSide, expectedSide] :
         {std::tuple{"left", covered.left(), expected.left()}, {"top", covered.top(), expected.top()},
          {"right", covered.right(), expected.right()}, {"bottom", covered.bottom(), expected.bottom()}})
        QVERIFY2(std::abs(shownSide - expectedSide) <= 1,
                 qPrintable(QString("%1 edge at %2, expected %3").arg(side).arg(shownSide).arg(expectedSide)));
    // Inside the first shape, two screen pixels from its edges and from the
    // second one's, the colours are those of the enlarged buffer, to within
    // a neighbour's difference.
    const QRect inside(QPoint(qCeil(place.x() * enlargement) + 2, qCeil(place.y() * enlargement) + 2),
                       QPoint(qFloor((place.x() + 65) * enlargement) - 3, qFloor((place.y() + 30) * enlargement) - 3));
    // The bottom stops at row 30 of the first sprite, where the second one begins. For zoom 3.205
    // at ratio 1 and place (17, 29), the rectangle runs from ceil(54.485) + 2 = 57 and
    // ceil(92.945) + 2 = 95 to floor(262.81) - 3 = 259 and floor(189.095) - 3 = 186.
    const QRect visible = inside.intersected(shown.rect());
    QVERIFY(!visible.isEmpty());
    const QString difference =
        firstDifference(shown.copy(visible), rescaled.copy(visible), 6);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    playfield.clear();
    // clear() removes both sprites whole, and the screen is again exactly what it was before
    // drawing.
    QCOMPARE(shownOn(playfield), before);
}

void PlayfieldTest::enlargedSpritesAreMadeAgainForANewZoom()
{
    Playfield playfield(filled(Playfield::defaultSize, plainSky));
    const SpritePair sprite = planeSizedSprite();
    // 1.5 comes twice, so going back to an earlier zoom after others must also give the right
    // enlarged sprites.
    for (double zoom : {1.5, 2.0, 1.5, 3.0}) {
        playfield.setZoom(zoom);
        const QImage before = shownOn(playfield);
        // Clearing before each draw leaves only one sprite in the buffer.
        playfield.clear();
        playfield.drawSprite(sprite, 201, 101);
        const qreal enlargement = zoom * before.devicePixelRatio();
        const QImage expected = pelorin::PictureScaling::scaled(playfield.buffer(), enlargement, before.size());
        const QString difference = firstDifference(shownOn(playfield), expected, 1);
        QVERIFY2(difference.isEmpty(), qPrintable(QString("at %1: %2").arg(zoom).arg(difference)));
    }
}

void PlayfieldTest::onlyShapesCutOutOfTheirImageHaveACutOut()
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(0xff, 0xff, 0xff);
    const QRgb green = qRgb(0, 0xff, 0);
    const QImage cutOut =
        pelorin::EnlargedSprites::cutOutOf(SpritePair(row({white, black, black}), row({black, green, black})));
    // The 3 by 1 picture gains a transparent pixel on every side, making it 5 by 3.
    QCOMPARE(cutOut.size(), QSize(5, 3));
    // A transparent pixel all round; black under the mask's black is opaque.
    QCOMPARE(cutOut.pixel(0, 1), qRgba(0, 0, 0, 0));
    // The pixel under the white mask is transparent even though the image there is black.
    QCOMPARE(cutOut.pixel(1, 1), qRgba(0, 0, 0, 0));
    QCOMPARE(cutOut.pixel(2, 1), green);
    QCOMPARE(cutOut.pixel(3, 1), black);
    QCOMPARE(cutOut.pixel(2, 0), qRgba(0, 0, 0, 0));
    // Colour where the background stays is XORed onto it; a grey mask ANDs.
    QVERIFY(pelorin::EnlargedSprites::cutOutOf(SpritePair(row({white}), row({green}))).isNull());
    // A grey mask ANDs the background instead of replacing it, so this pair is not a cut-out
    // either.
    QVERIFY(pelorin::EnlargedSprites::cutOutOf(SpritePair(row({qRgb(0x0f, 0x0f, 0x0f)}), row({black}))).isNull());
}

void PlayfieldTest::thePracticePanelShowsWhatItIsGiven_data()
{
    // The state is carried as an int, since the Showing enum is not registered as a meta-type in
    // this file.
    QTest::addColumn<int>("showing");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("a missed sum") << int(pelorin::PracticePanel::Showing::Fact) << QStringList{"7+8=15"};
    QTest::newRow("the round being made") << int(pelorin::PracticePanel::Showing::Preparing)
                                          << QStringList{QStringLiteral("准备题目…")};
    QTest::newRow("the round's end") << int(pelorin::PracticePanel::Showing::RoundEnd)
                                     << QStringList{QStringLiteral("练完了！"),
                                                    QStringLiteral("这一轮答对了 1 道，一共 1 道")};
}

void PlayfieldTest::thePracticePanelShowsWhatItIsGiven()
{
    QFETCH(int, showing);
    QFETCH(QStringList, lines);
    // A plain widget of the playfield's size is the panel's parent, so the panel can be tested
    // without a Playfield.
    QWidget playfield;
    playfield.resize(Playfield::defaultSize);
    pelorin::PracticePanel panel(&playfield);
    playfield.show();
    // The test waits until the window is exposed, so that the visibility checks and the grab
    // reflect it on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&playfield));
    QVERIFY(!panel.isVisible());

    switch (pelorin::PracticePanel::Showing(showing)) {
    case pelorin::PracticePanel::Showing::Fact:
        panel.showFact(lines.value(0));
        break;
    case pelorin::PracticePanel::Showing::Preparing:
        panel.showPreparing(lines.value(0));
        break;
    // Every other state, here RoundEnd, takes all the lines at once.
    default:
        panel.showRoundEnd(lines);
    }
    QCOMPARE(int(panel.showing()), showing);
    QCOMPARE(panel.lines(), lines);
    QVERIFY(panel.isVisible());
    // Its pale yellow box over the middle of the playfield.
    const QImage shown = panel.grab().toImage();
    const QPoint middle = panel.rect().center();
    int panelPixels = 0;
    // Samples a line of 301 pixels, 30 above the panel's middle; more than 100 of them must be
    // ffffc0.
    for (int x = middle.x() - 150; x <= middle.x() + 150; ++x) {
        const QRgb pixel = shown.pixel(x, middle.y() - 30);
        panelPixels += pixel == qRgb(0xff, 0xff, 0xc0) ? 1 : 0;
    }
    QVERIFY2(panelPixels > 100, qPrintable(QString::number(panelPixels)));

    // hidePanel() resets the state to Nothing, empties the lines and hides the panel.
    panel.hidePanel();
    QCOMPARE(panel.showing(), pelorin::PracticePanel::Showing::Nothing);
    QVERIFY(panel.lines().isEmpty());
    QVERIFY(!panel.isVisible());
}

QTEST_MAIN(PlayfieldTest)
#include "PlayfieldTest.moc"
