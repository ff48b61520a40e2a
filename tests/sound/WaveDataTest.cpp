// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading sound files: well-formed ones, and damaged ones that must be
// refused without reading past their end.

#include "sound/WaveData.h"

#include <QTest>
#include <QtEndian>

using namespace pelorin;

namespace {

// Writes the value as four little-endian bytes, the order of every RIFF number field; 16 becomes
// 0x10 followed by three zero bytes.
QByteArray uint32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray uint16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 2);
}

// Builds a whole PCM format chunk: tag, body size 16, encoding, channels, rate, bytes per second
// and bytes per frame; 2 channels of 16 bits give a 2 × 16 / 8 = 4-byte frame, and 22050 Hz then
// gives 88200 bytes per second.
QByteArray formatChunk(quint16 encoding, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 frame = quint16(channels * bits / 8);
    return "fmt " + uint32(16) + uint16(encoding) + uint16(channels) + uint32(rate) + uint32(rate * frame)
           + uint16(frame) + uint16(bits);
}

// The RIFF size counts the 4 bytes of "WAVE" and the chunks, but not the tag and size field in
// front of it.
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + uint32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace

class WaveDataTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
};

void WaveDataTest::reads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("samples");

    const QByteArray fmt8 = formatChunk(1, 1, 11025, 8);
    // Three data bytes are an odd count, so a pad byte follows, and it must not end up among the
    // samples.
    QTest::newRow("plain 8-bit mono") << riff(fmt8 + "data" + uint32(3) + "abc" + '\0') << true << 11025
                                      << QByteArray("abc");
    // If the pad byte after the 3-byte LIST body were not skipped, the next tag would be read one
    // byte early and the data chunk would be missed.
    QTest::newRow("odd chunk before data is skipped with its pad byte")
        << riff(fmt8 + "LIST" + uint32(3) + "xyz" + '\0' + "data" + uint32(2) + "pq") << true << 11025
        << QByteArray("pq");
    QTest::newRow("data cut short plays what is there")
        << riff(fmt8 + "data" + uint32(100) + "abcd") << true << 11025 << QByteArray("abcd");
    // A frame is 2 × 2 = 4 bytes, so of the 6 data bytes only the first whole frame is kept.
    QTest::newRow("16-bit stereo keeps whole frames")
        << riff(formatChunk(1, 2, 22050, 16) + "data" + uint32(6) + "abcdef") << true << 22050
        << QByteArray("abcd");
    QTest::newRow("not RIFF") << QByteArray("RIFX....WAVE") << false << 0 << QByteArray();
    QTest::newRow("empty") << QByteArray() << false << 0 << QByteArray();
    QTest::newRow("compressed") << riff(formatChunk(2, 1, 11025, 8) + "data" + uint32(1) + "a") << false << 0
                                << QByteArray();
    QTest::newRow("data before format") << riff("data" + uint32(1) + "a" + fmt8) << false << 0 << QByteArray();
    // Twelve bytes keep the tag, the size and only 4 bytes of a body that claims 16.
    QTest::newRow("format chunk cut short") << riff(fmt8.left(12)) << false << 0 << QByteArray();
    // Unlike a short data chunk, which still plays, a short chunk before the data is refused.
    QTest::newRow("chunk longer than the file") << riff(fmt8 + "LIST" + uint32(1000) + "xy") << false << 0
                                                << QByteArray();
    QTest::newRow("no data chunk") << riff(fmt8) << false << 0 << QByteArray();
}

void WaveDataTest::reads()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, valid);
    const std::optional<WaveData> wave = parseWave(file);
    QCOMPARE(wave.has_value(), valid);
    // Refused rows have no rate or samples worth checking.
    if (!valid)
        return;
    QFETCH(int, rate);
    QFETCH(QByteArray, samples);
    QCOMPARE(wave->sampleRate, rate);
    QCOMPARE(wave->samples, samples);
}

QTEST_GUILESS_MAIN(WaveDataTest)
#include "WaveDataTest.moc"
