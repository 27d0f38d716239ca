/*
 * Saves RGBA pictures as PNG files and reads them back with libpng's simplified interface.
 * TryWrite checks the path, size and pixel count, lets TryWriteStream encode into a temporary file
 * and flush it to the disk, then renames it over the final name. TryCheckWritable tests the target
 * folder ahead of time without writing. TryReadPng decodes into a local image, so the caller's
 * image changes on success alone. Failures come back as false with a message, after any open file
 * or libpng image has been released.
 */
#include "engine/render/PngWriter.h"

#include <fmt/format.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Engine {

namespace {

// Far above any window the game opens, low enough that Width × Height × 4 fits in the
// row stride libpng takes and a damaged file cannot ask for gigabytes.
constexpr int MaxSide = 16384;
// Limits what TryReadPng allocates to 67,108,864 pixels, or 256 MiB as RGBA. It matters where both
// sides pass MaxSide: 16384 x 4096 just fits, 16384 x 16384 does not.
constexpr size_t MaxPixels = size_t{1} << 26;

std::string SystemError(int number) {
    return std::strerror(number);
}

// Writes the PNG through an already open file, then flushes it to the disk: the rename
// that follows must not publish a file whose bytes are still only in memory.
bool TryWriteStream(std::FILE* file, const RgbaImage& image, std::string& reason) {
    // libpng wants this structure zeroed and its version set before the first call.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width);
    png.height = static_cast<png_uint_32>(image.Height);
    png.format = PNG_FORMAT_RGBA;
    const png_int_32 rowStride = image.Width * 4;
    if (png_image_write_to_stdio(&png, file, 0, image.Pixels.data(), rowStride, nullptr) == 0) {
        reason = png.message[0] != '\0' ? png.message : "the PNG encoder failed";
        png_image_free(&png);
        return false;
    }
    png_image_free(&png);
    // fflush hands the C library's buffer to the system and has to come first, because fsync
    // reaches just what the system already holds.
    if (std::fflush(file) != 0 || std::ferror(file) != 0) {
        reason = SystemError(errno);
        return false;
    }
    if (::fsync(::fileno(file)) != 0) {
        reason = SystemError(errno);
        return false;
    }
    return true;
}

} // namespace

bool PngWriter::TryWrite(const std::string& path, const RgbaImage& image, std::string& error) {
    if (path.empty()) {
        error = "no file name given for the PNG";
        return false;
    }
    if (image.IsEmpty()) {
        error = fmt::format("{0}: cannot save an empty picture ({1} x {2})", path, image.Width, image.Height);
        return false;
    }
    if (image.Width > MaxSide || image.Height > MaxSide) {
        error =
            fmt::format("{0}: picture of {1} x {2} is too large to save", path, image.Width, image.Height);
        return false;
    }
    // libpng gets a bare pointer and would read past the end of a short buffer. A picture of 1080
    // x 1920 needs 8,294,400 bytes.
    const size_t expected = static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 4;
    if (image.Pixels.size() != expected) {
        error = fmt::format("{0}: picture of {1} x {2} has {3} bytes of pixels, not {4}", path, image.Width,
                            image.Height, image.Pixels.size(), expected);
        return false;
    }

    // Placed beside the target so that the rename stays within one folder and can replace the old
    // file in one step.
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        error = fmt::format("{0}: cannot create '{1}': {2}", path, temporary, SystemError(errno));
        return false;
    }
    std::string reason;
    bool written = TryWriteStream(file, image, reason);
    // fclose stands first in the test so that the file is closed on the failure path too, and an
    // earlier reason is kept.
    if (std::fclose(file) != 0 && written) {
        written = false;
        reason = SystemError(errno);
    }
    if (!written) {
        std::remove(temporary.c_str());
        error = fmt::format("{0}: cannot write '{1}': {2}", path, temporary, reason);
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved because the remove below may change errno.
        const int number = errno;
        std::remove(temporary.c_str());
        error = fmt::format("{0}: cannot move '{1}' into place: {2}", path, temporary, SystemError(number));
        return false;
    }
    return true;
}

bool PngWriter::TryCheckWritable(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    if (path.empty()) {
        error = "no file name given for the PNG";
        return false;
    }
    std::error_code code;
    if (fs::is_directory(path, code)) {
        error = fmt::format("{0}: is a folder, not a file name", path);
        return false;
    }
    const fs::path given = fs::path(path).parent_path();
    const fs::path folder = given.empty() ? fs::path(".") : given;
    const fs::file_status status = fs::status(folder, code);
    // A missing folder has a known status and is reported by the next test.
    if (!fs::status_known(status)) {
        error =
            fmt::format("{0}: cannot look at the folder '{1}': {2}", path, folder.string(), code.message());
        return false;
    }
    if (!fs::exists(status)) {
        error = fmt::format("{0}: the folder '{1}' does not exist", path, folder.string());
        return false;
    }
    if (!fs::is_directory(status)) {
        error = fmt::format("{0}: '{1}' is not a folder", path, folder.string());
        return false;
    }
    // The picture is written beside its final name and renamed, so the folder itself
    // must take a new file.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = fmt::format("{0}: the folder '{1}' cannot be written: {2}", path, folder.string(),
                            SystemError(errno));
        return false;
    }
    return true;
}

bool TryReadPng(const std::string& path, RgbaImage& image, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        error = fmt::format("{0}: cannot read as PNG: {1}", path, png.message);
        png_image_free(&png);
        return false;
    }
    // The sizes come from the file's header, so they are checked before a buffer is allocated from
    // them.
    if (png.width == 0 || png.height == 0 || png.width > MaxSide || png.height > MaxSide ||
        size_t{png.width} * size_t{png.height} > MaxPixels) {
        error = fmt::format("{0}: PNG of {1} x {2} is larger than any saved picture", path, png.width,
                            png.height);
        png_image_free(&png);
        return false;
    }
    // Set before PNG_IMAGE_SIZE, which works from the format; libpng then converts other pixel
    // layouts to four bytes each.
    png.format = PNG_FORMAT_RGBA;
    RgbaImage read;
    read.Width = static_cast<int>(png.width);
    read.Height = static_cast<int>(png.height);
    read.Pixels.resize(PNG_IMAGE_SIZE(png));
    // A row stride of 0 asks for rows packed without gaps, top row first.
    if (png_image_finish_read(&png, nullptr, read.Pixels.data(), 0, nullptr) == 0) {
        error = fmt::format("{0}: damaged PNG: {1}", path, png.message);
        png_image_free(&png);
        return false;
    }
    png_image_free(&png);
    image = std::move(read);
    return true;
}

} // namespace Engine
