#pragma once
// `PngWriter`: saves an `RgbaImage` as a PNG file (screenshots), and `TryReadPng`
// reads one back (tests of what was saved). No OpenGL: it works headless.
//
// A write never leaves a half-written file under the final name: the picture goes to
// "<file>.tmp", is flushed to the disk, and only then takes the final name, so a
// failure (a full disk, a directory that cannot be written) leaves any earlier file
// of that name as it was. Every error message starts with the file's name.

#include "engine/render/RgbaImage.h"

#include <string>

namespace Engine {

class PngWriter {
public:
    PngWriter() = delete;

    // Writes `image` to `path` as an 8-bit RGBA PNG. False with `error` set when the
    // image is empty, its pixel buffer does not match its size, or the file cannot be
    // written; the file at `path` is then untouched and no "<path>.tmp" remains.
    static bool TryWrite(const std::string& path, const RgbaImage& image, std::string& error);

    // Whether `TryWrite` to `path` can work, for a caller that writes at the end of a
    // long run and would rather be told at its start: the folder (the working folder
    // for a bare name) exists, is a folder and may be written, and `path` is not a
    // folder. False with `error` set otherwise. Writes nothing.
    static bool TryCheckWritable(const std::string& path, std::string& error);
};

// Reads the PNG at `path` into `image` as 8-bit RGBA, rows from the top down. False
// with `error` set (and `image` left as it was) when the file is missing, is not a
// PNG, is damaged, or is larger than any picture the game saves.
bool TryReadPng(const std::string& path, RgbaImage& image, std::string& error);

} // namespace Engine
