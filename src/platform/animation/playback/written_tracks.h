#pragma once

#include <optional>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace tumbleyard {

class LoadContext;

// The tracks of a clip as content wrote them, before the clip's length is known.
class WrittenTracks {
public:
    void Read(const Node& node, LoadContext& context);
    // Of the keys that were written with a time.
    float LastKeyTime() const;
    std::vector<ClipTrack> Build(float length, bool loop, Curve::Shape shape) const;

private:
    struct Written {
        ClipTrack track;
        std::vector<Curve::Key> keys;
        bool timed = false;
        std::optional<Curve::Shape> shape;
        float phase = 0;
    };

    void ReadProperty(const Node::Entry& entry, const Written& blank, LoadContext& context);
    static std::vector<Curve::Key> SpreadKeys(const Written& written, float length, bool loop, Curve::Shape shape);

    std::vector<Written> _written;
};

}  // namespace tumbleyard
