#pragma once

#include "platform/content/node.h"

namespace tumbleyard {

class Content;

// Lays a file over the files that it and its objects name with `from`.
//
// In the result an object's `from` is the list of all files it comes from, which tells where their "/" paths start.
Node::Pointer ExpandVariants(const Node::Pointer& file, Content& content);

}  // namespace tumbleyard
