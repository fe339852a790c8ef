/*
 * Reads a blend from content: each part needs both a place and a clip, and the list cannot be
 * empty.
 */
#include "platform/animation/clip_blend.h"

#include "platform/content/fields.h"

namespace tumbleyard {

void ClipBlend::Part::Describe(Fields& fields) {
    fields.Required("at", at);
    fields.Required("clip", clip);
}

void ClipBlend::Describe(Fields& fields) {
    fields.Required("clips", parts);
    fields.Check("clips", !parts.empty(), "must hold at least one clip");
}

}  // namespace tumbleyard
