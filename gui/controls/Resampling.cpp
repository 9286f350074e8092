#include "gui/controls/Resampling.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

namespace
{
constexpr int channels = 4;

// Weights are in 256ths, so that a weighted sum of bytes fits 16 bits and many of them fit one register.
using Sum = std::uint16_t;
constexpr int weightBits = 8;
constexpr Sum fullWeight = 1 << weightBits;
constexpr Sum roundingOffset = fullWeight / 2;

/** For each destination pixel along one axis, the source pixels under it and their weights. */
class Footprints
{
public:
    struct Tap
    {
        int source;
        Sum weight;
    };

    Footprints (int sourceSize, int destinationSize, juce::Range<double> area)
    {
        const auto ratio = sourceSize / area.getLength();
        const juce::Range<double> picture (0.0, sourceSize);

        for (int i = 0; i < destinationSize; ++i)
        {
            const auto covered = area.getIntersectionWith ({ double (i), i + 1.0 });
            const auto centre = (covered.getStart() + covered.getLength() / 2.0 - area.getStart()) * ratio;

            // A footprint one source pixel wide is the same thing as linear interpolation.
            const auto radius = std::max (1.0, covered.getLength() * ratio) / 2.0;

            add (picture.getIntersectionWith ({ centre - radius, centre + radius }), covered.getLength());
        }
    }

    std::span<const Tap> operator[] (int pixel) const
    {
        return { taps.data() + starts[size_t (pixel)], taps.data() + starts[size_t (pixel) + 1] };
    }

private:
    void add (juce::Range<double> footprint, double coverage)
    {
        // Rounding the running total, and not each weight, keeps an opaque picture exactly opaque.
        int given = 0;

        for (auto source = int (footprint.getStart()); source < footprint.getEnd() && coverage > 0.0; ++source)
        {
            const auto share = std::min (1.0, (source + 1 - footprint.getStart()) / footprint.getLength());
            const auto total = juce::roundToInt (share * coverage * fullWeight);

            if (total > given)
                taps.push_back ({ source, Sum (total - given) });

            given = total;
        }

        starts.push_back (taps.size());
    }

    std::vector<Tap> taps;
    std::vector<size_t> starts { 0 };
};

using Taps = std::span<const Footprints::Tap>;

void mixRows (const juce::Image::BitmapData& source, Taps rows, std::span<Sum> mixed)
{
    std::ranges::fill (mixed, roundingOffset);

    for (const auto [row, weight] : rows)
    {
        const auto* bytes = source.getLinePointer (row);

        for (size_t i = 0; i < mixed.size(); ++i)
            mixed[i] = Sum (mixed[i] + bytes[i] * weight);
    }

    for (auto& sum : mixed)
        sum >>= weightBits;
}

/** The four channels of a pixel are summed at once, as the four lanes of one 64-bit word. */
void mixColumns (std::span<const Sum> row, Taps columns, std::uint8_t* pixel)
{
    auto lanes = std::uint64_t { roundingOffset } * 0x0001'0001'0001'0001;

    for (const auto [column, weight] : columns)
    {
        std::uint64_t source = 0;
        std::memcpy (&source, &row[size_t (column) * channels], sizeof (source));
        lanes += source * weight;
    }

    for (int channel = 0; channel < channels; ++channel)
        pixel[channel] = std::uint8_t (lanes >> (16 * channel + weightBits));
}
} // namespace

void resample (const juce::Image::BitmapData& source, const juce::Image::BitmapData& destination,
               juce::Rectangle<float> area)
{
    jassert (source.pixelStride == channels && destination.pixelStride == channels);

    const Footprints columns (source.width, destination.width, { area.getX(), area.getRight() });
    const Footprints rows (source.height, destination.height, { area.getY(), area.getBottom() });
    std::vector<Sum> row (size_t (source.width) * channels);

    for (int y = 0; y < destination.height; ++y)
    {
        mixRows (source, rows[y], row);
        auto* pixel = destination.getLinePointer (y);

        for (int x = 0; x < destination.width; ++x, pixel += channels)
            mixColumns (row, columns[x], pixel);
    }
}
