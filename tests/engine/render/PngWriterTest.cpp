/*
 * Writes small generated images as PNG files, reads them back and checks what happens when the
 * path, the folder or the image is unfit. Each test works in a temporary directory of its own, and
 * listing that directory shows whether a write left anything besides the finished file. Failures
 * are expected to return false with a message, to keep an earlier file as it was and to leave the
 * caller's image unchanged. The check made ahead of a write is held to the same refusals, but must
 * not create anything.
 */
#include "engine/render/PngWriter.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

RgbaImage Pattern(int width, int height) {
    RgbaImage image;
    image.Width = width;
    image.Height = height;
    // Four bytes per pixel; widening to size_t first keeps the product from being worked out in
    // int.
    image.Pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // The cast keeps the low eight bits: index 0 gives 11, index 1 gives 48, and index 7 gives 270
    // - 256 = 14.
    for (size_t index = 0; index < image.Pixels.size(); ++index) {
        // Every byte differs from its neighbours, so a swapped channel, a flipped row or
        // a lost alpha shows.
        image.Pixels[index] = static_cast<uint8_t>(index * 37 + 11);
    }
    return image;
}

class PngWriterTest : public ::testing::Test {
protected:
    // Process id and test name keep tests running side by side out of each other's directories.
    // Removing the directory first clears leftovers from an earlier run that had the same id.
    PngWriterTest() {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        directory = fs::temp_directory_path() / ("rampart-png-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    ~PngWriterTest() override { fs::remove_all(directory); }

    std::string PathOf(const std::string& file) const { return (directory / file).string(); }
    // What is left in the directory, so a stray "<file>.tmp" shows.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(directory)) {
            files.push_back(entry.path().filename().string());
        }
        // Directory iteration has no set order, so the names are sorted to make them comparable
        // with a fixed list.
        std::sort(files.begin(), files.end());
        return files;
    }

    fs::path directory;
};

TEST_F(PngWriterTest, RoundTripsEveryPixelAndLeavesOnlyTheFinalFile) {
    // Unequal sides make swapped width and height show. The second and third sizes also write over
    // the file left by the one before.
    for (auto [width, height] : {std::pair{1, 1}, std::pair{5, 3}, std::pair{2, 7}}) {
        const RgbaImage image = Pattern(width, height);
        const std::string path = PathOf("shot.png");
        std::string error;
        ASSERT_TRUE(PngWriter::TryWrite(path, image, error)) << error;
        EXPECT_EQ(Files(), std::vector<std::string>{"shot.png"});

        RgbaImage read;
        ASSERT_TRUE(TryReadPng(path, read, error)) << error;
        EXPECT_EQ(read.Width, width);
        EXPECT_EQ(read.Height, height);
        EXPECT_EQ(read.Pixels, image.Pixels) << width << " x " << height;
    }
}

TEST_F(PngWriterTest, RefusedWritesNameTheFileAndLeaveTheEarlierOneAlone) {
    const std::string path = PathOf("shot.png");
    const RgbaImage earlier = Pattern(4, 4);
    std::string error;
    ASSERT_TRUE(PngWriter::TryWrite(path, earlier, error)) << error;

    RgbaImage mismatched = Pattern(4, 4);
    // A 4 x 4 image needs 64 bytes; this one has 63.
    mismatched.Pixels.pop_back();
    // Here the height is 0 while 12 bytes of pixels remain, so a check for empty pixel data alone
    // would miss it.
    RgbaImage noRows = Pattern(3, 1);
    noRows.Height = 0;
    const struct {
        const char* Name;
        RgbaImage Image;
    } cases[] = {
        {"empty", RgbaImage{}},
        {"no rows", noRows},
        {"negative width", RgbaImage{.Width = -2, .Height = 2, .Pixels = {}}},
        {"pixels short of the size", mismatched},
    };
    for (const auto& test : cases) {
        error.clear();
        EXPECT_FALSE(PngWriter::TryWrite(path, test.Image, error)) << test.Name;
        // The message has to contain the path, so the caller can tell which file was refused.
        EXPECT_NE(error.find(path), std::string::npos) << test.Name << ": " << error;
        EXPECT_EQ(Files(), std::vector<std::string>{"shot.png"}) << test.Name;
    }
    // A file of the right name could still have been overwritten, so its pixels are compared with
    // the first write as well.
    RgbaImage read;
    ASSERT_TRUE(TryReadPng(path, read, error)) << error;
    EXPECT_EQ(read.Pixels, earlier.Pixels);
}

TEST_F(PngWriterTest, AnUnwritablePlaceIsAnErrorAndLeavesNoPartialFile) {
    // A directory that does not exist, and a final name taken by a directory: the
    // second gets as far as the temporary file, so it must clean that up.
    fs::create_directories(directory / "taken.png");
    const std::string missing = PathOf("missing/shot.png");
    const std::string taken = PathOf("taken.png");
    for (const std::string& path : {missing, taken}) {
        std::string error;
        EXPECT_FALSE(PngWriter::TryWrite(path, Pattern(2, 2), error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    // This also shows that a failed write does not create the missing folder.
    EXPECT_EQ(Files(), std::vector<std::string>{"taken.png"});
    EXPECT_TRUE(fs::is_directory(directory / "taken.png"));
}

TEST_F(PngWriterTest, TheCheckBeforeARunRefusesWhatTheWriteWouldAndTouchesNothing) {
    fs::create_directories(directory / "taken.png");
    // The temporary stream closes at the end of the statement, so the file exists before the
    // checks begin. It stands where a folder is expected.
    std::ofstream(directory / "a-file") << "x";
    const struct {
        std::string Path;
        std::string Error;
    } refused[] = {
        {PathOf("missing/shot.png"),
         PathOf("missing/shot.png") + ": the folder '" + PathOf("missing") + "' does not exist"},
        {PathOf("a-file/shot.png"),
         PathOf("a-file/shot.png") + ": '" + PathOf("a-file") + "' is not a folder"},
        {PathOf("taken.png"), PathOf("taken.png") + ": is a folder, not a file name"},
        {"", "no file name given for the PNG"},
    };
    for (const auto& [path, expected] : refused) {
        std::string error;
        EXPECT_FALSE(PngWriter::TryCheckWritable(path, error)) << path;
        // The full text is compared: the path, then the reason. With an empty path there is
        // nothing to name, so that message stands alone.
        EXPECT_EQ(error, expected);
    }
    std::string error;
    EXPECT_TRUE(PngWriter::TryCheckWritable(PathOf("shot.png"), error)) << error;
    // A bare name has no folder part. This passes only if the folder the tests run in can be
    // written to.
    EXPECT_TRUE(PngWriter::TryCheckWritable("shot.png", error)) << "a bare name is in the working folder";
    // Neither the refusals nor the accepted paths may leave a trial file behind.
    EXPECT_EQ(Files(), (std::vector<std::string>{"a-file", "taken.png"}));
}

// Root may write anywhere, so only another user sees the folder's permission.
TEST_F(PngWriterTest, TheCheckRefusesAFolderThatCannotBeWritten) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    fs::create_directories(directory / "locked");
    // The owner may list and enter the folder but not create files in it.
    fs::permissions(directory / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(PngWriter::TryCheckWritable(PathOf("locked/shot.png"), error));
    EXPECT_NE(error.find("the folder '" + PathOf("locked") + "' cannot be written"), std::string::npos)
        << error;
    // Gives the owner full rights again before the destructor removes the directory. The checks
    // above use EXPECT, so a failure there still reaches this line.
    fs::permissions(directory / "locked", fs::perms::owner_all);
}

TEST_F(PngWriterTest, ReadingRefusesWhatIsNotAWholePngAndKeepsTheImage) {
    const std::string good = PathOf("good.png");
    std::string error;
    ASSERT_TRUE(PngWriter::TryWrite(good, Pattern(8, 8), error)) << error;
    const auto size = fs::file_size(good);
    fs::copy_file(good, PathOf("cut.png"));
    // Half the file keeps a genuine PNG beginning, so the reader has to notice that the end is
    // missing and not just look at the start.
    fs::resize_file(PathOf("cut.png"), size / 2);
    std::ofstream(PathOf("text.png")) << "not a picture";

    for (const std::string& path : {PathOf("cut.png"), PathOf("text.png"), PathOf("absent.png")}) {
        // The image starts with known content, so a read that fails halfway and has already
        // changed the size or pixels is caught.
        RgbaImage image = Pattern(1, 1);
        error.clear();
        EXPECT_FALSE(TryReadPng(path, image, error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(image.Width, 1);
        EXPECT_EQ(image.Pixels, Pattern(1, 1).Pixels);
    }
}

} // namespace
} // namespace Engine
