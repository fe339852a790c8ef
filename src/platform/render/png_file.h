#pragma once

#include <string>

#include "platform/render/texture.h"

// Reading and writing PNG files. Each function throws std::runtime_error when it fails.
namespace tumbleyard::PngFile {

// Reads only the file's header.
PixelRect Measure(const std::string& file);
Bitmap Read(const std::string& file);
// For opaque pictures: the opacity is not written.
void Write(const Bitmap& bitmap, const std::string& file);

}  // namespace tumbleyard::PngFile
