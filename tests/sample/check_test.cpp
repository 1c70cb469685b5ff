// qrx09-tool check: a sound file passes; damaged files and texts that break the layout rules
// are reported in plain words, and nothing it is given makes it crash.
#include "check/text_layout.h"
#include "content/content_file.h"
#include "support/files.h"

#include <cstdio>

namespace {

struct run_result {
    int status;
    std::string output;
};

// Runs the tool through the shell and joins its error output to its normal output, so a message is
// found whichever stream it went to. The path stands in single quotes: spaces and # pass
// unchanged, but the path must not itself hold a single quote.
run_result run_check(const std::string& path) {
    std::string command = std::string("'") + QRX09_TOOL + "' check '" + path + "' 2>&1";
    run_result r{-1, {}};
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    // The pipe is read to its end before pclose, since closing it earlier could cut the tool off
    // while it still writes. Appending by count keeps zero bytes.
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    int status = pclose(pipe);
    // A tool killed by a signal shows here as -1, or as 128 plus the signal when the shell reports
    // it, so a crash cannot pass for the 0 or 1 that the tests expect.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string sample_issue() {
    return read_file(std::filesystem::path(QRX09_SAMPLE_DIR) / "qrx#09.exe");
}

bool says(const run_result& r, const std::string& words) {
    return r.output.find(words) != std::string::npos;
}

TEST(ContentCheck, PassesTheBuiltSampleIssue) {
    std::string issue = sample_issue();
    ASSERT_EQ(issue.size(), content_file_size);
    run_result r = run_check(std::string(QRX09_SAMPLE_DIR) + "/qrx#09.exe");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(says(r, "a sound content file")) << r.output;
}

TEST(ContentCheck, ReportsATruncatedCopy) {
    scoped_directory dir;
    // The cut falls before picture 3, which starts at byte 313244, and leaves 958962 - 300000 =
    // 658962 bytes missing.
    write_file("cut.exe", sample_issue().substr(0, 300000));
    run_result r = run_check("cut.exe");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(says(r, "the file is 300000 bytes long, but a content file is 958962 bytes "
                        "(658962 bytes are missing)"))
        << r.output;
    EXPECT_TRUE(says(r, "picture 3 (bytes 313244..328600) reaches beyond the end of the file"))
        << r.output;
    // The space after the 1 matters: without it the search would also match the report on picture
    // 10, which lies beyond the cut.
    EXPECT_FALSE(says(r, "picture 1 ")) << r.output; // wholly inside the copy
}

TEST(ContentCheck, ReportsADamagedPictureHeader) {
    scoped_directory dir;
    std::string issue = sample_issue();
    const size_t header = picture_area_base + picture_table.offset[7];
    issue[header] = 0x0B;      // manufacturer
    // Bytes per line is a 16-bit word with its low byte first. 240 is 0x00F0, so putting 0x10 in
    // the low byte makes it 16, while the height of 355 stays as it was.
    issue[header + 66] = 0x10; // bytes per line
    write_file("damaged.exe", issue);
    run_result r = run_check("damaged.exe");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(says(r, "picture 7 (bytes 442043..564911) is damaged: manufacturer 11 instead "
                        "of 10, drawn size 16 x 355 instead of 240 x 355"))
        << r.output;
    EXPECT_TRUE(says(r, "1 problem found")) << r.output;
}

TEST(ContentCheck, NeverCrashesOnWhatItIsGiven) {
    scoped_directory dir;
    // Five bytes more than the right size: the length is wrong, yet picture 0 lies wholly inside
    // the file, so its contents can be judged as well.
    std::string garbage(content_file_size + 5, '\0');
    uint32_t seed = 12345;
    // The fixed seed gives the same bytes in each run, so a failure can be repeated. The product
    // wraps modulo 2 to the 32nd, and bits 16 to 23 are taken.
    for (char& c : garbage) c = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);
    write_file("garbage.exe", garbage);
    write_file("tiny.exe", "MZ");
    write_file("empty.exe", "");
    std::filesystem::create_directory("folder");
    const struct {
        const char* file;
        const char* words;
    } cases[] = {
        {"garbage.exe", "(5 bytes too many)"},
        {"garbage.exe", "picture 0 (bytes 258957..278216) is damaged"},
        {"tiny.exe", "picture 10 (bytes 812541..958961) reaches beyond the end of the file"},
        {"tiny.exe", "text \"Beköszöntő\" (information menu row 2, bytes 34549..35994) reaches "
                     "beyond the end of the file"},
        {"empty.exe", "the file is 0 bytes long"},
        {"folder", "folder is not a file that can be read"},
        {"missing.exe", "missing.exe is not a file that can be read"},
    };
    for (const auto& c : cases) {
        run_result r = run_check(c.file);
        EXPECT_EQ(r.status, 1) << c.file << ": " << r.output;
        EXPECT_TRUE(says(r, c.words)) << c.file << ": " << r.output;
    }
}

// Texts are given as the viewer gets them; each ends with one byte the viewer never draws.
TEST(TextLayout, AcceptsTextsThatKeepTheRules) {
    // Literals are split after \xF9 because a hex escape takes in all hex digits that follow it;
    // \xF906 in one piece would be a single, too large escape. The last byte of a text does not
    // count, so 76 x and a y still fit a line of 76 cells.
    const std::string cases[] = {
        std::string(76, 'x') + "\r\n.",                        // a full line
        "\xF4ki\r\nemelt\xF5\r\n\xEFk\xF6vetkez\x93 lap\r\n.", // highlight over lines
        std::string(24, '\n') + std::string(5, ' ') + ".",     // blanks below line 24
        "  \xF9"
        "06" +
            std::string(18, ' ') + "x\r\n" + // picture 6 with room
            std::string(10, '\n') + std::string(19, ' ') + "x\r\n.",
        std::string(76, 'x') + "y", // the undrawn byte
        "egy\r\n\xEF",              // an empty last page
    };
    for (const std::string& text : cases) {
        std::vector<layout_problem> problems = check_text_layout(text);
        // The message is evaluated on failure alone, so front() is not called on the empty vector
        // of a passing case.
        EXPECT_TRUE(problems.empty()) << text << ": " << problems.front().what;
    }
}

TEST(TextLayout, ReportsEachBrokenRuleWithPageAndLine) {
    std::string fifty_one_pages;
    for (int i = 0; i < 50; ++i) fifty_one_pages += "lap\r\n\xEF";
    const struct {
        std::string text;
        int page, line;
        const char* what;
    } cases[] = {
        {"ok\r\n" + std::string(77, 'x') + "\r\n.", 1, 2, "longer than 76 cells"},
        {"\xEF" + std::string(25, '\n') + ".", 2, 0, "more than 24 line feeds"},
        {std::string(24, '\n') + "x.", 1, 25, "below the page's 24th line"},
        {"egy\r\nket\xEFharom\r\n.", 1, 2, "page break in the middle of a line"},
        {"\xF4ki\r\n\xEF"
         "emelt\r\n.",
         1, 0, "highlight still on at the page break"},
        {"a\xF5\r\n.", 1, 1, "highlight off without a highlight on"},
        {"\xF4"
         "a\xF4"
         "b\xF5\r\n.",
         1, 1, "already on"},
        {"\xF4vége\r\n.", 1, 0, "highlight still on at the end of the text"},
        {"\xF9"
         "01\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\xF9"
         "02\r\n.",
         1, 13, "a second picture on the page"},
        {"  \xF9"
         "06 x\r\n.",
         1, 1, "text over picture 6"},
        {"\r\n\r\n\xF9"
         "06\r\n" +
             std::string(9, '\n') + "x\r\n.",
         1, 13, "text over picture 6"},
        {std::string(20, '\n') + "\xF9"
                                 "07\r\n.",
         1, 21, "picture 7 (240 x 355) does not fit"},
        {std::string(60, ' ') + "\xF9"
                                "10\r\n.",
         1, 1, "picture 10 (432 x 240) does not fit"},
        {"\xF9"
         "1x\r\n.",
         1, 1, "without two digits"},
        {"\xF9"
         "11\r\n.",
         1, 1, "picture 11, which the issue does not have"},
        {"abc\xF9"
         "0",
         1, 1, "cut off by the end of the text"},
        {fifty_one_pages + ".", 0, 0, "the text has 51 pages"},
    };
    for (const auto& c : cases) {
        std::vector<layout_problem> problems = check_text_layout(c.text);
        // Exactly one: a broken rule must not set off reports of others, and the entry read below
        // must exist.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(problems[0].page, c.page) << c.what;
        EXPECT_EQ(problems[0].line, c.line) << c.what;
        EXPECT_NE(problems[0].what.find(c.what), std::string::npos) << problems[0].what;
    }
}

} // namespace
