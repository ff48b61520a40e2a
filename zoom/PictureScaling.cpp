// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureScaling.h"

#include "WholeImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace pelorin::PictureScaling {

namespace {

// The factor as copy pixels per picture pixels, in whole numbers: exact for
// the factors the game uses (1.5, 2, and their products with screen scales
// such as 1.25), within 1/1024 for any other.
struct Ratio {
    std::int64_t copy = 1;
    std::int64_t picture = 1;
};

Ratio ratioOf(double factor)
{
    constexpr std::int64_t denominator = 1024;
    Ratio ratio{std::max<std::int64_t>(1, std::llround(factor * denominator)), denominator};
    const std::int64_t common = std::gcd(ratio.copy, ratio.picture);
    ratio.copy /= common;
    ratio.picture /= common;
    return ratio;
}

// Along one axis, the picture's pixels that each copy pixel covers and how
// much of each. In units where a picture pixel is ratio.copy long and a copy
// pixel ratio.picture long, every length is a whole number.
struct Axis {
    struct Span {
        int firstPixel = 0;
        int firstShare = 0;
        int shareCount = 0;
        std::int64_t total = 0;
    };
    std::vector<Span> spans;
    std::vector<std::int64_t> shares;
};

Axis sharesAlong(int pictureLength, Ratio ratio, int from, int to)
{
    Axis axis;
    axis.spans.reserve(static_cast<std::size_t>(std::max(0, to - from)));
    for (int target = from; target < to; ++target) {
        const std::int64_t low = target * ratio.picture;
        const std::int64_t high = low + ratio.picture;
        Axis::Span span;
        span.firstPixel = static_cast<int>(std::min<std::int64_t>(low / ratio.copy, pictureLength - 1));
        span.firstShare = static_cast<int>(axis.shares.size());
        for (std::int64_t pixel = span.firstPixel; pixel * ratio.copy < high && pixel < pictureLength; ++pixel) {
            const std::int64_t share = std::min(high, (pixel + 1) * ratio.copy) - std::max(low, pixel * ratio.copy);
            if (share <= 0)
                continue;
            axis.shares.push_back(share);
            span.total += share;
            ++span.shareCount;
        }
        if (span.shareCount == 0) {
            // Past the picture's edge: the edge pixel carries on.
            axis.shares.push_back(1);
            span.total = 1;
            span.shareCount = 1;
        }
        axis.spans.push_back(span);
    }
    return axis;
}

// The copy pixels along an axis that take anything from picture pixels
// first..last-1; past the picture's end they all take the edge pixel.
std::pair<int, int> coveredRange(int pictureLength, Ratio ratio, int first, int last, int copyLength)
{
    const std::int64_t from = first * ratio.copy / ratio.picture;
    std::int64_t to = (last * ratio.copy + ratio.picture - 1) / ratio.picture;
    if (last >= pictureLength)
        to = copyLength;
    return {static_cast<int>(std::clamp<std::int64_t>(from, 0, copyLength)),
            static_cast<int>(std::clamp<std::int64_t>(to, 0, copyLength))};
}

// Division by a number known ahead, as one multiplication: exact for every
// 32-bit numerator and divisor (Lemire, Kaser and Kurz, "Faster remainder by
// direct computation", 2019). A pixel mixed at the seams takes three or four
// divisions by the same whole; the first enlargement at full screen makes
// millions of them.
class Divisor {
public:
    explicit Divisor(std::uint32_t divisor = 1)
        : divisor_(divisor)
        , multiplier_(divisor > 1 ? UINT64_C(0xFFFFFFFFFFFFFFFF) / divisor + 1 : 0)
    {
    }
    std::uint32_t divisor() const { return divisor_; }
    std::uint32_t divide(std::uint32_t numerator) const
    {
        if (multiplier_ == 0)
            return numerator;
        return static_cast<std::uint32_t>((static_cast<unsigned __int128>(multiplier_) * numerator) >> 64);
    }

private:
    std::uint32_t divisor_;
    std::uint64_t multiplier_;
};

QImage asRgb32(const QImage &picture)
{
    return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

// With withAlpha the picture is premultiplied ARGB and its alpha is mixed
// like the colours; otherwise every pixel comes out opaque.
template <bool withAlpha>
void fill(const QImage &picture, Ratio ratio, QImage &copy, const QRect &area)
{
    const Axis across = sharesAlong(picture.width(), ratio, area.left(), area.right() + 1);
    const Axis down = sharesAlong(picture.height(), ratio, area.top(), area.bottom() + 1);
    // Rows by address: this runs for every pixel a flight tick changes.
    const uchar *bits = picture.constBits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    const auto pictureRow = [&](int y) { return reinterpret_cast<const QRgb *>(bits + y * bytesPerLine); };

    // Each picture row is mixed across once, into sums per channel that the
    // copy's rows taking from it then share: the same whole numbers as
    // mixing every pixel on its own, so the same pixels, for a third of the
    // work at full screen. Rows come in order, so a few are kept.
    constexpr int channels = withAlpha ? 4 : 3;
    const auto width = static_cast<std::size_t>(area.width());
    int rowsKept = 1;
    for (const Axis::Span &span : down.spans)
        rowsKept = std::max(rowsKept, span.shareCount + 1);
    std::vector<std::uint32_t> mixed(static_cast<std::size_t>(rowsKept) * width * channels);
    std::vector<int> keptRow(static_cast<std::size_t>(rowsKept), -1);
    const auto mixedRow = [&](int y) {
        const auto slot = static_cast<std::size_t>(y % rowsKept);
        std::uint32_t *sums = mixed.data() + slot * width * channels;
        if (keptRow[slot] == y)
            return static_cast<const std::uint32_t *>(sums);
        keptRow[slot] = y;
        const QRgb *source = pictureRow(y);
        for (std::size_t column = 0; column < width; ++column, sums += channels) {
            const Axis::Span &columnSpan = across.spans[column];
            const std::int64_t *columnShares = across.shares.data() + columnSpan.firstShare;
            std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
            for (int j = 0; j < columnSpan.shareCount; ++j) {
                const auto share = std::uint32_t(columnShares[j]);
                const QRgb pixel = source[columnSpan.firstPixel + j];
                red += share * std::uint32_t(qRed(pixel));
                green += share * std::uint32_t(qGreen(pixel));
                blue += share * std::uint32_t(qBlue(pixel));
                if constexpr (withAlpha)
                    alpha += share * std::uint32_t(qAlpha(pixel));
            }
            sums[0] = red;
            sums[1] = green;
            sums[2] = blue;
            if constexpr (withAlpha)
                sums[3] = alpha;
        }
        return static_cast<const std::uint32_t *>(mixed.data() + slot * width * channels);
    };

    const std::uint32_t *rows[8];
    // Within the picture every pixel's shares add up to the same whole; only
    // its edges differ.
    Divisor byWhole;
    for (int row = 0; row < area.height(); ++row) {
        const Axis::Span &rowSpan = down.spans[static_cast<std::size_t>(row)];
        const QRgb *firstRow = pictureRow(rowSpan.firstPixel);
        auto *line = reinterpret_cast<QRgb *>(copy.scanLine(area.top() + row)) + area.left();
        // Shrinking by more than seven is not something the game does; such
        // rows are mixed pixel by pixel.
        const bool rowsMixed = rowSpan.shareCount <= 8;
        if (rowsMixed) {
            for (int i = 0; i < rowSpan.shareCount; ++i)
                rows[i] = mixedRow(rowSpan.firstPixel + i);
        }
        for (int column = 0; column < area.width(); ++column) {
            const Axis::Span &columnSpan = across.spans[static_cast<std::size_t>(column)];
            if (rowSpan.shareCount == 1 && columnSpan.shareCount == 1) {
                // Inside one picture pixel: most pixels, all of them at a whole factor.
                line[column] = withAlpha ? firstRow[columnSpan.firstPixel]
                                         : firstRow[columnSpan.firstPixel] | 0xff000000;
                continue;
            }
            // The shares of a pixel add up to whole, at most 1024 squared
            // (ratioOf's denominator): 255 * whole fits 32 bits, whose
            // division is the cheaper.
            std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
            if (rowsMixed) {
                const std::size_t at = static_cast<std::size_t>(column) * channels;
                for (int i = 0; i < rowSpan.shareCount; ++i) {
                    const auto rowShare = std::uint32_t(down.shares[std::size_t(rowSpan.firstShare + i)]);
                    const std::uint32_t *sums = rows[i] + at;
                    red += rowShare * sums[0];
                    green += rowShare * sums[1];
                    blue += rowShare * sums[2];
                    if constexpr (withAlpha)
                        alpha += rowShare * sums[3];
                }
            } else {
                const std::int64_t *columnShares = across.shares.data() + columnSpan.firstShare;
                for (int i = 0; i < rowSpan.shareCount; ++i) {
                    const QRgb *source = pictureRow(rowSpan.firstPixel + i) + columnSpan.firstPixel;
                    const auto rowShare = std::uint32_t(down.shares[std::size_t(rowSpan.firstShare + i)]);
                    for (int j = 0; j < columnSpan.shareCount; ++j) {
                        const std::uint32_t share = rowShare * std::uint32_t(columnShares[j]);
                        red += share * std::uint32_t(qRed(source[j]));
                        green += share * std::uint32_t(qGreen(source[j]));
                        blue += share * std::uint32_t(qBlue(source[j]));
                        if constexpr (withAlpha)
                            alpha += share * std::uint32_t(qAlpha(source[j]));
                    }
                }
            }
            const auto whole = std::uint32_t(rowSpan.total * columnSpan.total);
            if (whole != byWhole.divisor())
                byWhole = Divisor(whole);
            const std::uint32_t half = whole / 2;
            const int alphaMixed = withAlpha ? int(byWhole.divide(alpha + half)) : 255;
            line[column] = qRgba(int(byWhole.divide(red + half)), int(byWhole.divide(green + half)),
                                 int(byWhole.divide(blue + half)), alphaMixed);
        }
    }
}

} // namespace

int seamPeriod(double factor)
{
    return factor > 0 ? int(std::min<std::int64_t>(ratioOf(factor).picture, 1024)) : 1;
}

QRect coveredArea(QSize pictureSize, double factor, const QRect &pictureArea, QSize copySize)
{
    const QRect area = pictureArea.intersected(QRect(QPoint(0, 0), pictureSize));
    if (area.isEmpty() || copySize.isEmpty() || factor <= 0)
        return {};
    const Ratio ratio = ratioOf(factor);
    const auto [left, right] = coveredRange(pictureSize.width(), ratio, area.left(), area.right() + 1, copySize.width());
    const auto [top, bottom] =
        coveredRange(pictureSize.height(), ratio, area.top(), area.bottom() + 1, copySize.height());
    if (right <= left || bottom <= top)
        return {};
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect rescaleArea(const QImage &picture, double factor, const QRect &pictureArea, QImage &copy)
{
    const QRect area = coveredArea(picture.size(), factor, pictureArea, copy.size());
    if (area.isEmpty())
        return {};
    if (copy.format() != QImage::Format_RGB32)
        copy = copy.convertToFormat(QImage::Format_RGB32);
    fill<false>(asRgb32(picture), ratioOf(factor), copy, area);
    return area;
}

QImage scaled(const QImage &picture, double factor, QSize size)
{
    if (picture.isNull() || size.isEmpty() || factor <= 0)
        return {};
    QImage copy = wholeImage(size, QImage::Format_RGB32);
    fill<false>(asRgb32(picture), ratioOf(factor), copy, copy.rect());
    return copy;
}

QImage scaledWithAlpha(const QImage &picture, double factor, QSize size)
{
    if (picture.isNull() || size.isEmpty() || factor <= 0)
        return {};
    QImage copy = wholeImage(size, QImage::Format_ARGB32_Premultiplied);
    fill<true>(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), ratioOf(factor), copy, copy.rect());
    return copy;
}

} // namespace pelorin::PictureScaling
