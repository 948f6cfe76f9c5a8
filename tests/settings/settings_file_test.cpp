/*
 * Tests LoadConfig and SaveConfig against the settings file's byte layout and against failures of
 * the file system. FileImage builds an expected file from its fields at fixed offsets, so tests
 * compare whole files byte for byte, and bytesOf and recordOf move between a TConfigRecord and
 * such bytes. SettingsFileTest gives each test a fresh temporary directory, clears injected faults
 * and gives the owner back full permissions in TearDown, so the directory can be removed even
 * after a test made it read-only. As the tests show, LoadConfig stores the directory in ExeDir
 * before the file's bytes cover the record, and SaveConfig writes the directory into ExeDir and
 * leaves the old file whole when a write fails. Tests that need permissions to matter run their
 * body through runUnprivileged and get its outcome back as an integer.
 */
#include "settings/settings_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "tests/support/unprivileged.h"

namespace fs = std::filesystem;

namespace {

// The length of both the file and TConfigRecord. Two short strings of a length byte and 128
// characters fill 0 to 257, a third of a length byte and 64 characters fills 258 to 322, byte 323
// aligns the integers at 324 and 328, AutoLoad is at 332, and three more bytes reach 336.
constexpr std::size_t RecordSize = 336;

// A settings file built byte by byte at the offsets of the format, with
// integers written out little-endian; `tail` fills every byte that carries
// no meaning (behind the strings' lengths and the alignment bytes).
struct FileImage {
    std::string exeDir{};
    std::string trackfileDir{};
    std::string trackFileName{};
    std::int32_t latLonFormat = 0;
    std::int32_t ringRadius = 0;
    std::uint8_t autoLoad = 0;
    char tail = 0;

    std::string bytes() const
    {
        // Every byte starts as tail, so the bytes after each string's characters, the alignment
        // byte at 323 and the three after AutoLoad all hold it.
        std::string file(RecordSize, tail);
        putString(file, 0, 128, exeDir);
        putString(file, 129, 128, trackfileDir);
        putString(file, 258, 64, trackFileName);
        putInt(file, 324, latLonFormat);
        putInt(file, 328, ringRadius);
        file[332] = static_cast<char>(autoLoad);
        return file;
    }

    static void putString(std::string& file, std::size_t offset, std::size_t capacity,
                          const std::string& value)
    {
        // EXPECT rather than ASSERT, so a value that is too long marks the test failed without
        // stopping bytes().
        EXPECT_LE(value.size(), capacity);
        // The length byte comes first, then the characters; replace overwrites exactly
        // value.size() bytes, so the file keeps its 336 bytes.
        file[offset] = static_cast<char>(value.size());
        file.replace(offset + 1, value.size(), value);
    }

    static void putInt(std::string& file, std::size_t offset, std::int32_t value)
    {
        // Shifting the unsigned value is well defined for negative numbers; -2 is written as FE FF
        // FF FF, lowest byte first.
        const auto bits = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < 4; ++i)
            file[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
};

std::string bytesOf(const TConfigRecord& record)
{
    // The record's memory as it lies, alignment bytes included, so every byte the file holds is
    // part of the comparison.
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

TConfigRecord recordOf(const std::string& bytes)
{
    TConfigRecord record;
    EXPECT_EQ(bytes.size(), sizeof record);
    // min keeps a wrongly sized input from running past either buffer; the mismatch is still
    // reported by the line above.
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
}

// Runs `action`, which must raise the input/output error with this code and
// text.
template <typename Action>
void expectInOutError(Action action, int code, const char* text)
{
    try {
        action();
        // Reached only when action returns normally, which counts as a failure here.
        ADD_FAILURE() << "no error";
    } catch (const rtl::InOutError& error) {
        EXPECT_EQ(error.code(), code);
        EXPECT_STREQ(error.what(), text);
    }
}

// A record whose every byte is `fill`, standing for "what the record held".
TConfigRecord filledRecord(char fill) { return recordOf(std::string(RecordSize, fill)); }

class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "halomark-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // Keeps the trailing separator because LoadConfig and SaveConfig append ConfigFileName
        // directly to the directory.
        directory_ = pattern + "/";
    }
    void TearDown() override
    {
        // Clears any fault still armed, so it cannot strike a later test's writes.
        rtl::fault_injection::clear();
        // Some tests take away write or search permission from root_; remove_all needs them back
        // to delete what is inside.
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }

    std::string configPath() const { return directory_ + ConfigFileName; }

    void writeConfig(const std::string& bytes) const
    {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the code under test opens it.
        std::ofstream(configPath(), std::ios::binary) << bytes;
    }

    std::string readConfig() const
    {
        std::ifstream in(configPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The names in the directory, to show that no temporary file is left.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // The directory without its trailing separator, used for listing and removing.
    fs::path root_;
    std::string directory_;  // ends in "/"
};

// --- reading ---------------------------------------------------------------

struct ReadCase {
    const char* name;
    char tail;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Runs the hand-built file once for each tail, so bytes without meaning must never alter the
// settings read.
class SettingsReadTest : public SettingsFileTest, public testing::WithParamInterface<ReadCase> {};

// What lies behind the strings and in the alignment bytes differs between
// files; the settings read are the same.
TEST_P(SettingsReadTest, AFileWrittenByHandReadsBack)
{
    FileImage image;
    image.exeDir = "C:\\Program Files\\Halomark\\";
    image.trackfileDir = "D:\\Rings\\Coast";
    image.trackFileName = "harbour.plt";
    image.latLonFormat = 2;
    image.ringRadius = 1234;
    image.autoLoad = 2;
    image.tail = GetParam().tail;
    writeConfig(image.bytes());

    TConfigRecord record;
    // The record starts default-constructed; every byte of it is then taken from the 336-byte
    // file.
    LoadConfig(record, directory_);

    EXPECT_EQ(settings::readShortString(record.TrackfileDir), "D:\\Rings\\Coast");
    EXPECT_EQ(settings::readShortString(record.TrackFileName), "harbour.plt");
    EXPECT_EQ(record.LatLonFormat, 2);
    EXPECT_EQ(record.RingRadius, 1234);
    EXPECT_EQ(record.AutoLoad, 2);
    // The file's ExeDir replaces the one taken from the directory.
    EXPECT_EQ(settings::readShortString(record.ExeDir), "C:\\Program Files\\Halomark\\");
    // The whole record equals the file, tail bytes included, so LoadConfig copies the file as it
    // is and does not rebuild the record field by field.
    EXPECT_EQ(bytesOf(record), image.bytes());
}

// Zero bytes, a byte with its high bit set and a printable letter, so neither zeros nor text hide
// a difference.
INSTANTIATE_TEST_SUITE_P(Tails, SettingsReadTest,
                         testing::Values(ReadCase{"ZeroBytes", '\0'}, ReadCase{"OtherBytes", '\xA5'},
                                         ReadCase{"Letters", 'q'}),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SettingsFileTest, NegativeIntegersReadInTheFilesByteOrder)
{
    FileImage image;
    image.latLonFormat = -2;
    image.ringRadius = -16909060;  // 0xFEFEFEFC: every byte differs from its neighbour's place
    writeConfig(image.bytes());
    TConfigRecord record;
    LoadConfig(record, directory_);
    EXPECT_EQ(record.LatLonFormat, -2);
    EXPECT_EQ(record.RingRadius, -16909060);
}

TEST_F(SettingsFileTest, LengthBytesAboveTheCapacityReadTheWholeFieldAndNoFurther)
{
    // The designated initializers follow the members' order of declaration, as C++ requires.
    std::string file = FileImage{.latLonFormat = 1, .ringRadius = 500, .tail = 'z'}.bytes();
    // 200 is above every field's capacity; the read stops at 128 or 64 characters, so each string
    // is its own field's tail bytes and nothing of the field after it.
    file[0] = static_cast<char>(200);
    file[129] = static_cast<char>(200);
    file[258] = static_cast<char>(200);
    writeConfig(file);

    TConfigRecord record;
    LoadConfig(record, directory_);
    EXPECT_EQ(settings::readShortString(record.ExeDir), std::string(128, 'z'));
    EXPECT_EQ(settings::readShortString(record.TrackfileDir), std::string(128, 'z'));
    EXPECT_EQ(settings::readShortString(record.TrackFileName), std::string(64, 'z'));
    // The integers behind the strings are read from their own offsets whatever the length bytes
    // say.
    EXPECT_EQ(record.RingRadius, 500);
}

TEST_F(SettingsFileTest, OnlyTheFirstRecordOfALongerFileIsRead)
{
    const FileImage image{.trackfileDir = "D:\\Rings", .trackFileName = "a.plt", .ringRadius = 77};
    // Sixty-four bytes beyond one record, which LoadConfig must ignore.
    writeConfig(image.bytes() + std::string(64, '\x7F'));

    TConfigRecord record;
    LoadConfig(record, directory_);
    EXPECT_EQ(bytesOf(record), image.bytes());

    SaveConfig(record, directory_);
    // Saving writes one record only, so the file is cut back to 336 bytes rather than keeping the
    // extra bytes.
    EXPECT_EQ(readConfig().size(), RecordSize);
}

struct ShortCase {
    const char* name;
    std::size_t size;
};

void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.name; }

class SettingsShortFileTest : public SettingsFileTest,
                              public testing::WithParamInterface<ShortCase> {};

// The bytes that were there replace the start of the record; the rest keeps
// what the record held (ExeDir having just been taken from the directory).
TEST_P(SettingsShortFileTest, IsReadBeyondEndWithTheBytesReadInTheRecord)
{
    const std::string full =
        FileImage{.exeDir = "E:\\", .trackfileDir = "D:\\Rings", .ringRadius = 900, .tail = 'f'}
            .bytes();
    // Cut at the case's size: nothing, one byte, ExeDir's length byte and 128 characters, or all
    // but the last byte.
    const std::string file = full.substr(0, GetParam().size);
    writeConfig(file);

    TConfigRecord record = filledRecord('\x11');
    TConfigRecord expected = record;
    // The directory goes into ExeDir before reading, so the expected record has it there and the
    // file's bytes then cover the start.
    settings::storeShortString(expected.ExeDir, directory_);
    std::string expectedBytes = bytesOf(expected);
    // With a file of 129 bytes, the stored directory is wholly overwritten by the file's ExeDir
    // and the rest stays 0x11.
    expectedBytes.replace(0, file.size(), file);

    // Code 100 with the text "Read beyond end of file" even for an empty file.
    expectInOutError([&] { LoadConfig(record, directory_); }, 100, "Read beyond end of file");
    EXPECT_EQ(bytesOf(record), expectedBytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsShortFileTest,
                         testing::Values(ShortCase{"Empty", 0}, ShortCase{"OneByte", 1},
                                         ShortCase{"ExeDirOnly", 129},
                                         ShortCase{"AllButTheLastByte", 335}),
                         [](const testing::TestParamInfo<ShortCase>& info) {
                             return std::string(info.param.name);
                         });

struct OpenCase {
    const char* name;
    void (*prepare)(const std::string& directory);
    // Empty means the test's directory itself; "gone/" names a directory that does not exist.
    const char* subdirectory;  // where LoadConfig looks, below the test's directory
    int code;
    const char* text;
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class SettingsOpenTest : public SettingsFileTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(SettingsOpenTest, FailsWithTheCodeAndLeavesTheRestOfTheRecord)
{
    GetParam().prepare(directory_);
    // directory_ already ends in a separator, so the subdirectory is appended directly.
    const std::string directory = directory_ + GetParam().subdirectory;
    TConfigRecord record = filledRecord('\x22');
    TConfigRecord expected = record;
    // ExeDir takes the directory even though the open fails; every other byte must keep its 0x22.
    settings::storeShortString(expected.ExeDir, directory);

    expectInOutError([&] { LoadConfig(record, directory); }, GetParam().code, GetParam().text);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));
}

// A missing file gives code 2, a missing directory code 3 and a directory where the file should be
// code 5.
INSTANTIATE_TEST_SUITE_P(
    Failures, SettingsOpenTest,
    testing::Values(OpenCase{"MissingFile", [](const std::string&) {}, "", 2, "File not found"},
                    OpenCase{"MissingDirectory", [](const std::string&) {}, "gone/", 3,
                             "Invalid filename"},
                    // Refused for writing, as the file is opened for reading and writing.
                    OpenCase{"DirectoryInPlaceOfTheFile",
                             [](const std::string& d) { fs::create_directory(d + ConfigFileName); },
                             "", 5, "File access denied"}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, AReadOnlyFileIsAccessDenied)
{
    writeConfig(FileImage{}.bytes());
    // Readable by everybody, writable by nobody: only the opening for writing is refused.
    fs::permissions(directory_, fs::perms::all);
    fs::permissions(configPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The body runs without root's rights, since root would open a read-only file for writing
    // anyway.
    const int outcome = test_support::runUnprivileged([this] {
        try {
            TConfigRecord record;
            LoadConfig(record, directory_);
            return 1;
        } catch (const rtl::InOutError& error) {
            // 0 only for code 5 with its exact text; the integer is all that comes back from the
            // run.
            return error.code() == 5 && std::string(error.what()) == "File access denied" ? 0 : 2;
        }
    });
    EXPECT_EQ(outcome, 0) << "1: the read-only file was opened, 2: another error, -1: no unprivileged run";
}

// --- writing ---------------------------------------------------------------

TEST_F(SettingsFileTest, SavingOverAReadOnlyFileIsAccessDeniedAndKeepsIt)
{
    const std::string old = FileImage{.trackFileName = "kept.plt"}.bytes();
    writeConfig(old);
    fs::permissions(directory_, fs::perms::all);
    fs::permissions(configPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const int outcome = test_support::runUnprivileged([this] {
        try {
            TConfigRecord record;
            settings::storeShortString(record.TrackFileName, "new.plt");
            SaveConfig(record, directory_);
            return 1;
        } catch (const rtl::InOutError& error) {
            return error.code() == 5 ? 0 : 2;
        }
    });
    EXPECT_EQ(outcome, 0) << "1: the read-only file was replaced, 2: another error, -1: no unprivileged run";
    // The read-only file keeps its old bytes.
    EXPECT_EQ(readConfig(), old);
    // No temporary file is left beside the settings file.
    EXPECT_EQ(entries(), std::vector<std::string>{ConfigFileName});
}

// A settings file kept elsewhere and linked beside the program: the file
// the link names receives the record, the link stays.
TEST_F(SettingsFileTest, SavingThroughALinkReplacesTheFileItNames)
{
    fs::create_directory(root_ / "kept");
    std::ofstream(root_ / "kept" / "settings", std::ios::binary) << FileImage{}.bytes();
    // The link's target is relative, so it is resolved from the link's own directory, root_.
    fs::create_symlink("kept/settings", configPath());
    TConfigRecord record;
    settings::storeShortString(record.TrackFileName, "new.plt");
    SaveConfig(record, directory_);
    EXPECT_TRUE(fs::is_symlink(configPath()));
    // The link still exists and still names the same target; it was not replaced by a regular
    // file.
    EXPECT_EQ(fs::read_symlink(configPath()), "kept/settings");
    // Read through the link, so the kept file holds the new record.
    EXPECT_EQ(readConfig(), bytesOf(record));
    EXPECT_EQ(entries().size(), 2u) << "something beside the link and the folder";
    // Only the target remains in kept: nothing temporary is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "kept"), {}), 1);
}

// A program installed where its user may not create files, with a settings
// file the user may write: the file is rewritten in place.
TEST_F(SettingsFileTest, AWritableFileInADirectoryThatMayNotBeWrittenIsRewritten)
{
    writeConfig(FileImage{.trackFileName = "old.plt"}.bytes());
    // The settings file may be written by everyone.
    fs::permissions(configPath(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                      fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    // Without write permission on root_, no temporary file can be made beside the settings file,
    // so SaveConfig must write into the existing file.
    fs::permissions(root_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    TConfigRecord record;
    settings::storeShortString(record.TrackFileName, "new.plt");
    const int outcome = test_support::runUnprivileged([this, &record] {
        try {
            SaveConfig(record, directory_);
            return 0;
        } catch (const rtl::InOutError& error) {
            // 10 plus the code's last two digits keeps every failure apart from 0 and -1 while
            // still naming the code.
            return 10 + error.code() % 100;
        }
    });
    EXPECT_EQ(outcome, 0) << "10 + the error's code, or -1: no unprivileged run";
    // SaveConfig writes the directory into ExeDir, so the expected record is given it before the
    // comparison.
    settings::storeShortString(record.ExeDir, directory_);
    EXPECT_EQ(readConfig(), bytesOf(record));
    EXPECT_EQ(entries(), std::vector<std::string>{ConfigFileName});
}

TEST_F(SettingsFileTest, TheSavedFileIsTheRecordAtItsOffsets)
{
    TConfigRecord record;
    settings::storeShortString(record.TrackfileDir, "D:\\Rings\\Coast");
    settings::storeShortString(record.TrackFileName, "harbour.plt");
    record.LatLonFormat = 1;
    // Every byte differs, so the file shows the order in which the bytes are written.
    record.RingRadius = 0x01020304;
    record.AutoLoad = 1;
    SaveConfig(record, directory_);

    // ExeDir holds the directory passed to SaveConfig, not anything the record held.
    const FileImage expected{.exeDir = directory_,
                             .trackfileDir = "D:\\Rings\\Coast",
                             .trackFileName = "harbour.plt",
                             .latLonFormat = 1,
                             .ringRadius = 0x01020304,
                             .autoLoad = 1};
    EXPECT_EQ(readConfig(), expected.bytes());
    // SaveConfig also updates the record passed to it.
    EXPECT_EQ(settings::readShortString(record.ExeDir), directory_);
}

struct RoundTripCase {
    const char* name;
    std::string trackfileDir;
    std::string trackFileName;
    std::int32_t latLonFormat;
    std::int32_t ringRadius;
    std::uint8_t autoLoad;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class SettingsRoundTripTest : public SettingsFileTest,
                              public testing::WithParamInterface<RoundTripCase> {};

TEST_P(SettingsRoundTripTest, SavedSettingsLoadBackUnchanged)
{
    const RoundTripCase& c = GetParam();
    TConfigRecord saved;
    settings::storeShortString(saved.TrackfileDir, c.trackfileDir);
    settings::storeShortString(saved.TrackFileName, c.trackFileName);
    saved.LatLonFormat = c.latLonFormat;
    saved.RingRadius = c.ringRadius;
    saved.AutoLoad = c.autoLoad;
    SaveConfig(saved, directory_);

    // Filled with 0x33, so any byte LoadConfig did not overwrite would show in the comparison.
    TConfigRecord loaded = filledRecord('\x33');
    LoadConfig(loaded, directory_);
    // The whole saved record, ExeDir and alignment bytes included, comes back unchanged.
    EXPECT_EQ(bytesOf(loaded), bytesOf(saved));
    EXPECT_EQ(settings::readShortString(loaded.TrackfileDir), c.trackfileDir);
    EXPECT_EQ(settings::readShortString(loaded.TrackFileName), c.trackFileName);
    EXPECT_EQ(loaded.LatLonFormat, c.latLonFormat);
    EXPECT_EQ(loaded.RingRadius, c.ringRadius);
    EXPECT_EQ(loaded.AutoLoad, c.autoLoad);
}

// FullCapacities fills both fields exactly with the largest integer, and NegativeNumbers uses the
// smallest integer and the largest byte, 255.
INSTANTIATE_TEST_SUITE_P(
    Records, SettingsRoundTripTest,
    testing::Values(RoundTripCase{"Empty", "", "", 0, 0, 0},
                    RoundTripCase{"Typical", "/data/tracks", "ring.plt", 1, 5000, 1},
                    RoundTripCase{"FullCapacities", std::string(128, 'd'), std::string(64, 'n'),
                                  2, 2147483647, 1},
                    RoundTripCase{"Utf8Names", "/données/Zürich", "Ring °5.plt", 0, 1, 1},
                    RoundTripCase{"NegativeNumbers", "x", "y", -1, -2147483647 - 1, 255}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// A program that was moved reads its settings as before and stores its new
// directory at the next write, keeping every meaningless byte as read.
TEST_F(SettingsFileTest, SavingAfterLoadingChangesOnlyTheExeDirCharacters)
{
    // ExeDir is longer than the test's directory, so after the save its characters beyond the
    // directory's length still hold 'o'.
    FileImage image{.exeDir = std::string(120, 'o'),
                    .trackfileDir = "D:\\Rings",
                    .trackFileName = "a.plt",
                    .latLonFormat = 2,
                    .ringRadius = 42,
                    .autoLoad = 1,
                    .tail = '\xC3'};
    const std::string original = image.bytes();
    writeConfig(original);

    TConfigRecord record;
    LoadConfig(record, directory_);
    SaveConfig(record, directory_);

    std::string expected = original;
    // Only the length byte and the first directory_.size() characters change; the rest of the 'o's
    // and every tail byte stay as they were read.
    expected[0] = static_cast<char>(directory_.size());
    expected.replace(1, directory_.size(), directory_);
    EXPECT_EQ(readConfig(), expected);
}

// The path uses the whole directory, ExeDir its first 128 bytes cut back to
// the last whole UTF-8 character.
TEST_F(SettingsFileTest, ADirectoryLongerThanExeDirStillHoldsTheFile)
{
    ASSERT_LT(directory_.size(), 120u);
    // The two bytes of "é" fall at indexes 127 and 128 of deep, so the first 128 bytes would end
    // inside that character.
    const std::string name = std::string(127 - directory_.size(), 'a') + "é" + std::string(30, 'b');
    const std::string deep = directory_ + name + "/";
    fs::create_directory(deep);
    // Longer than ExeDir's 128 bytes, so the file's path cannot be rebuilt from ExeDir.
    ASSERT_GT(deep.size(), 128u);

    TConfigRecord record;
    record.RingRadius = 321;
    SaveConfig(record, deep);
    EXPECT_TRUE(fs::is_regular_file(deep + ConfigFileName));
    // Cut back to 127 bytes: a field of 128 would split the two-byte character in half.
    EXPECT_EQ(settings::readShortString(record.ExeDir), deep.substr(0, 127));

    TConfigRecord loaded;
    LoadConfig(loaded, deep);
    EXPECT_EQ(loaded.RingRadius, 321);
    EXPECT_EQ(settings::readShortString(loaded.ExeDir), deep.substr(0, 127));
}

struct SaveFailureCase {
    const char* name;
    void (*prepare)(const std::string& configPath);
    int code;
    const char* text;
};

void PrintTo(const SaveFailureCase& c, std::ostream* os) { *os << c.name; }

class SettingsSaveFailureTest : public SettingsFileTest,
                                public testing::WithParamInterface<SaveFailureCase> {};

TEST_P(SettingsSaveFailureTest, LeavesTheOldFileAndNoTemporary)
{
    const std::string old = FileImage{.trackFileName = "old.plt", .ringRadius = 10}.bytes();
    writeConfig(old);
    // Arms the case's fault or changes the file system after the old file is written.
    GetParam().prepare(configPath());

    TConfigRecord record;
    settings::storeShortString(record.TrackFileName, "new.plt");
    expectInOutError([&] { SaveConfig(record, directory_); }, GetParam().code, GetParam().text);
    EXPECT_EQ(entries(), std::vector<std::string>{ConfigFileName});
    // The directory case has removed the file, so its content is checked only while a regular file
    // stands there.
    if (fs::is_regular_file(configPath())) {
        EXPECT_EQ(readConfig(), old);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SettingsSaveFailureTest,
    testing::Values(
        SaveFailureCase{"DiskFull", [](const std::string&) {
                            // The first write fails with ENOSPC, which SaveConfig reports as code
                            // 101, "Disk full".
                            rtl::fault_injection::failNthWrite(1, ENOSPC);
                        },
                        101, "Disk full"},
        SaveFailureCase{"MoveFails", [](const std::string&) {
                            // The data is written but the final step fails with EIO, which becomes
                            // code 29 with the generic text.
                            rtl::fault_injection::failNextCommit(EIO);
                        },
                        29, "I/O error 29"},
        SaveFailureCase{"DirectoryInPlaceOfTheFile",
                        [](const std::string& path) {
                            // A directory now stands where the settings file was, so replacing it
                            // is refused with code 5.
                            fs::remove(path);
                            fs::create_directory(path);
                        },
                        5, "File access denied"}),
    [](const testing::TestParamInfo<SaveFailureCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(SettingsFileTest, SavingIntoAMissingDirectoryIsInvalidFilename)
{
    TConfigRecord record;
    // A directory that does not exist gives code 3, "Invalid filename".
    expectInOutError([&] { SaveConfig(record, directory_ + "gone/"); }, 3, "Invalid filename");
    // Nothing was created in root_, neither the missing directory nor a temporary file.
    EXPECT_TRUE(entries().empty());
}

// --- the string fields ------------------------------------------------------

struct StoreCase {
    const char* name;
    std::string value;
    std::string stored;  // in a field of capacity 128
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class ShortStringStoreTest : public testing::TestWithParam<StoreCase> {};

TEST_P(ShortStringStoreTest, CutsToTheCapacityWithoutSplittingACharacter)
{
    TShortString<128> field;
    settings::storeShortString(field, GetParam().value);
    // Length counts the bytes kept, not the characters.
    EXPECT_EQ(field.Length, GetParam().stored.size());
    EXPECT_EQ(settings::readShortString(field), GetParam().stored);
}

const std::string a127(127, 'a');
const std::string a126(126, 'a');

// "é" is two bytes, "€" three and the globe four. With 126 'a's, "é" ends the field at exactly 128
// bytes and is kept; every other character that would cross byte 128 is dropped whole, leaving 127
// or 126 bytes.
INSTANTIATE_TEST_SUITE_P(
    Values, ShortStringStoreTest,
    testing::Values(StoreCase{"Empty", "", ""}, StoreCase{"Short", "D:\\Rings", "D:\\Rings"},
                    StoreCase{"ExactlyFull", std::string(128, 'x'), std::string(128, 'x')},
                    StoreCase{"TwoHundredCharacters", std::string(200, 'y'), std::string(128, 'y')},
                    StoreCase{"TwoByteCharacterEndingTheField", a126 + "é", a126 + "é"},
                    StoreCase{"TwoByteCharacterAcrossTheEnd", a127 + "é", a127},
                    StoreCase{"ThreeByteCharacterAcrossTheEnd", a126 + "€", a126},
                    StoreCase{"FourByteCharacterAcrossTheEnd", a127 + "\U0001F30D", a127}),
    [](const testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

TEST(ShortStringTest, TheFileNameFieldHoldsItsFirst64Characters)
{
    TShortString<64> field;
    settings::storeShortString(field, std::string(100, 'n'));
    // A longer value is cut at 64, the capacity of this field.
    EXPECT_EQ(settings::readShortString(field), std::string(64, 'n'));
}

TEST(ShortStringTest, AShorterValueLeavesTheBytesBehindIt)
{
    TShortString<64> field;
    settings::storeShortString(field, "long-file-name.plt");
    settings::storeShortString(field, "ab");
    EXPECT_EQ(settings::readShortString(field), "ab");
    // Only Length and the new characters are written; the old bytes behind them stay, and
    // readShortString stops at Length.
    EXPECT_EQ(std::string(field.Chars, 18), "abng-file-name.plt");
}

}  // namespace
