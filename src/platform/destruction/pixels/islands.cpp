/*
 * Cuts each row of a picture into runs of solid pixels and links runs that share a column with one
 * in the row above, so pixels that touch only at a corner stay apart. Survey must come first: it
 * fills the runs and has Measure turn them into islands. The other methods read that result, and
 * an island index holds only until the next Survey.
 */
#include "platform/destruction/pixels/islands.h"

#include <algorithm>
#include <cmath>

namespace tumbleyard {

// The second test compares the area with a thin strip as long as the box's diagonal. With pixels
// of 0.01, a 40 by 1 line has an area of 0.004, enough for the first test, but less than 0.015 *
// 0.4 = 0.006.
bool Island::IsSliver(float pixelSize) const {
    constexpr float kSmallestArea = 0.003f, kThinnest = 0.015f;
    const float worldArea = area * pixelSize * pixelSize;
    return worldArea < kSmallestArea || worldArea < kThinnest * std::hypot(box.width, box.height) * pixelSize;
}

int IslandMap::TotalArea() const {
    int area = 0;
    for (const Island& island : _islands) area += island.area;
    return area;
}

void IslandMap::Survey(const Bitmap& picture) {
    _runs.clear();
    size_t above = 0;
    for (int y = 0; y < picture.height; ++y) {
        const size_t rowStart = _runs.size();
        const Pixel* row = &picture.At(0, y);
        const Pixel* rowEnd = row + picture.width;
        const auto isSolid = [](Pixel pixel) { return IsSolid(pixel); };
        for (const Pixel* from = row; (from = std::find_if(from, rowEnd, isSolid)) != rowEnd;) {
            const Pixel* to = std::find_if_not(from, rowEnd, isSolid);
            const size_t run = _runs.size();
            _runs.push_back({y, static_cast<int>(from - row), static_cast<int>(to - row), run, 0});
            while (above < rowStart && _runs[above].end <= _runs[run].begin) ++above;
            // `above` stays on an overlapping run, since that one may reach over the next run of
            // this row too.
            for (size_t other = above; other < rowStart && _runs[other].begin < _runs[run].end; ++other) {
                const size_t a = FirstOfIsland(other), b = FirstOfIsland(run);
                // The smaller index becomes the root, so links never point forward; Measure
                // depends on that.
                _runs[std::max(a, b)].link = std::min(a, b);
            }
            from = to;
        }
        above = rowStart;
    }
    Measure();
}

// Shortens the path as it goes, by pointing visited runs two links on.
size_t IslandMap::FirstOfIsland(size_t run) {
    while (_runs[run].link != run) run = _runs[run].link = _runs[_runs[run].link].link;
    return run;
}

void IslandMap::Measure() {
    _islands.clear();
    for (size_t i = 0; i < _runs.size(); ++i) {
        Run& run = _runs[i];
        // A linked run comes earlier in the list and has its island by now, so one step is enough.
        run.island = run.link == i ? _islands.size() : _runs[run.link].island;
        if (run.link == i) _islands.push_back({0, {run.begin, run.y, 0, 0}, run.begin});
        Island& island = _islands[run.island];
        PixelRect& box = island.box;
        const int left = std::min(box.x, run.begin), right = std::max(box.x + box.width, run.end);
        box = {left, box.y, right - left, run.y + 1 - box.y};
        island.area += run.end - run.begin;
    }
}

Bitmap IslandMap::Copy(const Bitmap& picture, size_t island) const {
    const PixelRect& box = _islands[island].box;
    Bitmap copy(box.width, box.height);
    for (const Run& run : _runs) {
        if (run.island != island) continue;
        std::copy_n(&picture.At(run.begin, run.y), run.end - run.begin, &copy.At(run.begin - box.x, run.y - box.y));
    }
    return copy;
}

PixelRect IslandMap::ErasedBy(const Bitmap& picture, size_t island) const {
    constexpr int kRim = 2;
    const PixelRect& box = _islands[island].box;
    const int left = std::max(box.x - kRim, 0), top = std::max(box.y - kRim, 0);
    return {left, top, std::min(box.x + box.width + kRim, picture.width) - left,
            std::min(box.y + box.height + kRim, picture.height) - top};
}

// Faint pixels go throughout the widened box, but solid ones only by the island's runs, so a solid
// neighbour stays.
void IslandMap::Erase(Bitmap& picture, size_t island) const {
    const PixelRect around = ErasedBy(picture, island);
    for (int y = around.y; y < around.y + around.height; ++y) {
        Pixel* row = &picture.At(around.x, y);
        std::replace_if(
            row, row + around.width, [](Pixel pixel) { return !IsSolid(pixel); }, Pixel{});
    }
    for (const Run& run : _runs) {
        if (run.island == island) std::fill_n(&picture.At(run.begin, run.y), run.end - run.begin, Pixel{});
    }
}

}  // namespace tumbleyard
