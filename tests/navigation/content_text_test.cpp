/*
 * Checks read_content_text against a synthetic content file in which a byte's value follows from
 * its position, so a read from the wrong offset shows up as wrong bytes. Each test works inside
 * its own scoped_directory, because the file is created under a relative name. Buffers start out
 * filled with 0xAA, which exposes writes beyond the requested length.
 */
#include "content/content_file.h"
#include "navigation/content_text.h"
#include "platform/headless/headless.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A content file whose byte i is i mod 251, cut to the given size.
void write_content_file(uint32_t size) {
    std::string bytes(size, '\0');
    for (uint32_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
    write_file(content_file_name, bytes);
}

// Must keep the same modulus as write_content_file. As 251 is not a power of two, a read that is
// off by 256 bytes does not match by accident: the values differ by 5.
uint8_t content_byte(uint32_t position) {
    return static_cast<uint8_t>(position % 251);
}

TEST(TextRead, ReadsTheRowsBytesFromTheTextAreaAndNothingMore) {
    scoped_directory dir;
    write_content_file(content_file_size);
    std::vector<uint8_t> buffer(100, 0xAA);
    EXPECT_EQ(read_content_text(buffer.data(), 100, 1446, 50), 50);
    for (uint32_t i = 0; i < 50; ++i)
        ASSERT_EQ(buffer[i], content_byte(text_area_base + 1446 + i)) << i;
    EXPECT_EQ(buffer[50], 0xAA);
    // A length that leaves no room for the viewer's zero byte is cut to fit.
    EXPECT_EQ(read_content_text(buffer.data(), 100, 0, 500), 99);
    EXPECT_EQ(buffer[98], content_byte(text_area_base + 98));
}

TEST(TextRead, FindsTheContentFileWhateverItsLetterCase) {
    scoped_directory dir;
    write_content_file(content_file_size);
    std::filesystem::rename(content_file_name, "QRX#09.EXE");
    std::vector<uint8_t> buffer(10, 0xAA);
    read_content_text(buffer.data(), 10, 0, 4);
    EXPECT_EQ(buffer[0], content_byte(text_area_base));
}

TEST(TextRead, AShortFileShowsWhatWasReadAndNothingOfAnEarlierText) {
    scoped_directory dir;
    // The text area holds 1000 bytes here, so offset 990 can deliver 10 of the 40 asked for, while
    // offsets 1000 and 5000 deliver none.
    write_content_file(text_area_base + 1000);
    struct {
        uint32_t offset, length, delivered;
    } cases[] = {{990, 40, 10}, {1000, 40, 0}, {5000, 40, 0}};
    for (const auto& c : cases) {
        std::vector<uint8_t> buffer(64, 0xAA);
        // The return value is the requested length even when fewer bytes were read; the missing
        // tail must be zeros.
        EXPECT_EQ(read_content_text(buffer.data(), 64, c.offset, c.length), c.length);
        for (uint32_t i = 0; i < c.length; ++i)
            ASSERT_EQ(buffer[i], i < c.delivered ? content_byte(text_area_base + c.offset + i) : 0)
                << c.offset << " byte " << i;
        EXPECT_EQ(buffer[c.length], 0xAA);
    }
}

TEST(TextRead, AMissingContentFileEndsTheProgramWithThePictureReadersMessages) {
    scoped_directory dir;
    reset_run_state();
    std::vector<uint8_t> buffer(64, 0xAA);
    testing::internal::CaptureStdout();
    // Differs from the expected 0, so a call that returns without throwing program_end fails the
    // test.
    int status = -99;
    try {
        read_content_text(buffer.data(), 64, 0, 40);
    } catch (const program_end& end) {
        status = end.status;
    }
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_NE(said.find("Nem tudom a kepeket kiolvasni a filebol!!!"), std::string::npos) << said;
    EXPECT_NE(said.find("Vagy nincs meg a QRX#09.EXE"), std::string::npos) << said;
}

} // namespace
