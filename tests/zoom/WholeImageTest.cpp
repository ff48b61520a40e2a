// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom/WholeImage.h"

#include <QTest>

#include <sys/resource.h>

namespace {

long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Writes every pixel, as an enlargement does; returns the page faults that
// took, and checks the pixels kept what was written.
long faultsWritingEveryPixel(QImage &image)
{
    const long before = pageFaults();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x & 0xff, y & 0xff, 0x80);
    }
    const long faults = pageFaults() - before;
    for (const QPoint place : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1), QPoint(300, 7)}) {
        if (image.rect().contains(place))
            [&] { QCOMPARE(image.pixel(place), qRgb(place.x() & 0xff, place.y() & 0xff, 0x80)); }();
    }
    return faults;
}

} // namespace

class WholeImageTest : public QObject {
    Q_OBJECT

private slots:
    void isAnOrdinaryImageOfItsSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("full screen") << QSize(1920, 1017) << QImage::Format_RGB32;
        QTest::newRow("an enlarged plane") << QSize(161, 99) << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("one pixel") << QSize(1, 1) << QImage::Format_RGB32;
    }

    void isAnOrdinaryImageOfItsSize()
    {
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        QImage image = pelorin::wholeImage(size, format);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), format);
        faultsWritingEveryPixel(image);
        // A copy of it is a copy: writing to one leaves the other.
        QImage copy = image;
        copy.setPixel(0, 0, qRgb(1, 2, 3));
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0x80));
    }

    void bigImagesAreMappedBeforeTheirFirstWrite()
    {
        // A full-screen picture is some 2,000 pages. Made page by page they
        // fault as they are first written; made whole, almost none do.
        const QSize fullScreen(1920, 1017);
        QImage plain(fullScreen, QImage::Format_RGB32);
        const long plainFaults = faultsWritingEveryPixel(plain);
        QImage whole = pelorin::wholeImage(fullScreen, QImage::Format_RGB32);
        const long wholeFaults = faultsWritingEveryPixel(whole);
        QVERIFY2(plainFaults > 1000, qPrintable(QString::number(plainFaults)));
        QVERIFY2(wholeFaults < plainFaults / 20,
                 qPrintable(QStringLiteral("%1 faults made whole, %2 page by page").arg(wholeFaults).arg(plainFaults)));
    }
};

QTEST_GUILESS_MAIN(WholeImageTest)
#include "WholeImageTest.moc"
