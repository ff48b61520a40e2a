// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws and synthesises every picture, sound and icon of the game into a
// folder, the same bytes on every run:
//   asset_generator <folder>
// writes <folder>/bitmaps, <folder>/sounds and <folder>/icons.

#include "BmpFile.h"
#include "Icons.h"
#include "Pictures.h"
#include "Sounds.h"
#include "WavFile.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace pelorin::tools;

namespace {

// Qt blends pixels with code picked for the processor it runs on, and the
// variants may round differently. Running with only the baseline code keeps
// the pictures identical everywhere. The choice is read when Qt loads, so
// the program starts itself again with it set.
constexpr const char *cpuFeatureVariable = "QT_NO_CPU_FEATURE";
constexpr const char *extraCpuFeatures =
    "sse3 ssse3 fma cx16 sse4.1 sse4.2 movbe popcnt aes avx f16c rdrnd bmi hle avx2 bmi2 rtm "
    "avx512f avx512dq rdseed avx512ifma avx512pf avx512er avx512cd sha avx512bw avx512vl "
    "avx512vbmi avx512vbmi2 gfni vaes avx512vnni avx512bitalg avx512vpopcntdq avx512fp16";

void pinCpuFeatures(char **argv)
{
    // A marker of our own, so that a restart happens once whatever Qt makes
    // of the feature list.
    constexpr const char *restartedVariable = "PELORIN_ASSET_GENERATOR_PINNED";
    if (std::getenv(restartedVariable))
        return;
    setenv(restartedVariable, "1", 1);
    setenv(cpuFeatureVariable, extraCpuFeatures, 1);
    execv("/proc/self/exe", argv);
    std::fprintf(stderr, "asset_generator: cannot restart itself; pictures may differ in rounding\n");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(9);
    writer.write(image);
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    pinCpuFeatures(argv);
    const QString root = QString::fromLocal8Bit(argv[1]);

    const SpritePair explosion = explosionSprite();
    const SpritePair plane = planeSprite();
    const struct {
        const char *name;
        QImage picture;
    } bitmaps[] = {{"house", housePicture()},       {"explosion-mask", explosion.mask},
                   {"explosion", explosion.image},  {"plane-mask", plane.mask},
                   {"plane", plane.image},          {"background", backgroundPicture()},
                   {"life-ball", lifeBallPicture()}};

    const struct {
        const char *name;
        SoundSamples sound;
    } sounds[] = {{"crash", crashSound()},
                  {"wrong-answer", wrongAnswerSound()},
                  {"right-answer", rightAnswerSound()},
                  {"high-scores", highScoreTune()}};

    bool ok = true;
    for (const auto &b : bitmaps)
        ok &= writeFile(QStringLiteral("%1/bitmaps/%2.bmp").arg(root, QLatin1String(b.name)), encodeBmp24(b.picture));
    for (const auto &s : sounds)
        ok &= writeFile(QStringLiteral("%1/sounds/%2.wav").arg(root, QLatin1String(s.name)),
                        encodeWav8(s.sound.samples, s.sound.sampleRate));
    for (int size : {48, 64, 128, 256}) {
        ok &= writeFile(QStringLiteral("%1/icons/hicolor/%2x%2/apps/pelorin.png").arg(root).arg(size),
                        encodePng(planeIcon(size)));
    }
    ok &= writeFile(root + QStringLiteral("/icons/hicolor/scalable/apps/pelorin.svg"), planeIconSvg());

    if (!ok) {
        std::fprintf(stderr, "asset_generator: could not write every file under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
