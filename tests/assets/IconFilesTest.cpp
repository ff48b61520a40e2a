// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application icon in the sizes a desktop asks for, and as SVG.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QXmlStreamReader>

// Checks the installed icon files under the folder compiled in as PELORIN_ICON_DIR; each test
// reads files from disk and needs no display.
class IconFilesTest : public QObject {
    Q_OBJECT
private slots:
    void pngIsTheSquarePlaneOnTransparency_data();
    void pngIsTheSquarePlaneOnTransparency();
    void svgIsAWellFormedDrawing();

private:
    const QDir icons_{QStringLiteral(PELORIN_ICON_DIR)};
};

// One row per size a desktop asks for, 48, 64, 128 and 256, each named by its number (for example
// "64").
void IconFilesTest::pngIsTheSquarePlaneOnTransparency_data()
{
    QTest::addColumn<int>("size");
    for (int size : {48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

// A missing file loads as a null image whose size is 0x0, so the size check fails first. The two
// opposite corners must be fully transparent. The centre, at (size/2, size/2), for example (32,32)
// at 64, must be opaque and light.
void IconFilesTest::pngIsTheSquarePlaneOnTransparency()
{
    QFETCH(int, size);
    const QImage icon(icons_.filePath(QStringLiteral("hicolor/%1x%1/apps/pelorin.png").arg(size)));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    // The middle of the plane's body is solid and light.
    const QRgb middle = icon.pixel(size / 2, size / 2);
    QCOMPARE(qAlpha(middle), 255);
    // qGray weights red, green and blue into 0–255, so a value above 200 rules out a dark or
    // strongly coloured centre.
    QVERIFY(qGray(middle) > 200);
}

// Streams the SVG once. The first start element must be svg, every path element must carry a
// non-empty d attribute, and at least eight paths must be present.
void IconFilesTest::svgIsAWellFormedDrawing()
{
    QFile file(icons_.filePath(QStringLiteral("hicolor/scalable/apps/pelorin.svg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int paths = 0;
    QString root;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            // Only the first start element is taken as the root; later elements leave it
            // unchanged.
            if (root.isEmpty())
                root = xml.name().toString();
            if (xml.name() == u"path") {
                ++paths;
                QVERIFY(!xml.attributes().value(QStringLiteral("d")).isEmpty());
            }
        }
    }
    // Checked after the loop because a parse error also ends it, through atEnd.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(root, QStringLiteral("svg"));
    QVERIFY(paths >= 8);
}

QTEST_GUILESS_MAIN(IconFilesTest)
#include "IconFilesTest.moc"
