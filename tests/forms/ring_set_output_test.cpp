// Where the Ring Set window writes: the rules of a file name and of a full
// path, each platform's checked on every platform, and the directory and
// the targets on the disk of the platform the suite runs on. Only the
// standard library, so that the suite runs on Windows too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "forms/ring_set_output.h"

namespace {

namespace fs = std::filesystem;
using forms::PathRules;

// Names each row after its case's own label, so a report reads like
// RingSet/FileNameRuleTest.TakesAPlainNameThatFitsThePlatform/Dot; gtest wants these names unique
// within the suite and made only of letters, digits and underscores, which every label here keeps.
template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// -------------------------------------------------------------- names

struct NameCase {
    // Row label, used for the test name and by PrintTo.
    const char* name;
    std::string fileName;
    // Given to the function explicitly, so the Windows rows run on POSIX and the POSIX rows on
    // Windows alike.
    PathRules rules;
    std::optional<std::string> box;  // the error box, or none when taken
};
// Found by argument-dependent lookup; gtest prints only the label instead of a byte dump of the
// struct, which would spill the 255-byte names into the failure output.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class FileNameRuleTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameRuleTest, TakesAPlainNameThatFitsThePlatform)
{
    const NameCase& c = GetParam();
    // Compares the whole optional: an empty one expects the name taken, a string expects exactly
    // that message, word for word.
    EXPECT_EQ(forms::fileNameFault(c.fileName, c.rules), c.box);
}

// Tail of the messages for names that point at a folder or leave the directory; it opens with a
// blank so it follows the first sentence's full stop. The empty, stream, character and length
// messages go without it.
const std::string Plain = " Please give a plain file name: the folder goes in Directory.";
// The longest names: 255 bytes; 255 UTF-16 units less the 14 of the
// temporary file beside it on Windows.
const std::string Posix255(255, 'n');
// 255 less 14 gives 241.
const std::string Windows241(241, 'n');
// 85 characters of two bytes each: 170 bytes, 85 UTF-16 units.
std::string umlauts(std::size_t count)
{
    // Appends the two-byte UTF-8 sequence count times, so umlauts(128) is 256 bytes yet 128
    // characters.
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += "\xC3\xBC";
    return text;
}

// The rows are built at static initialization; Plain, Posix255 and Windows241 are defined above in
// this same translation unit and so are ready first. A name one past each limit is rejected, and
// the message reports the bytes on POSIX and the characters on Windows: 256 and 242 here.
INSTANTIATE_TEST_SUITE_P(
    RingSet, FileNameRuleTest,
    ::testing::Values(
        NameCase{"PlainPosix", "rings.plt", PathRules::Posix, std::nullopt},
        NameCase{"PlainWindows", "rings.plt", PathRules::Windows, std::nullopt},
        NameCase{"Empty", "", PathRules::Posix, "Error: No destination filename. Please specify one"},
        NameCase{"Dot", ".", PathRules::Posix, "Error: The file name \".\" names a folder, not a file." + Plain},
        NameCase{"DotDot", "..", PathRules::Windows, "Error: The file name \"..\" names a folder, not a file." + Plain},
        NameCase{"SlashPosix", "a/b.plt", PathRules::Posix,
                 "Error: The file name \"a/b.plt\" holds \"/\", which would write outside the directory." + Plain},
        NameCase{"UpAndOut", "../escape.plt", PathRules::Posix,
                 "Error: The file name \"../escape.plt\" holds \"/\", which would write outside the directory." + Plain},
        NameCase{"SlashWindows", "a/b.plt", PathRules::Windows,
                 "Error: The file name \"a/b.plt\" holds \"/\", which would write outside the directory." + Plain},
        NameCase{"BackslashesWindows", "..\\..\\escape.plt", PathRules::Windows,
                 "Error: The file name \"..\\..\\escape.plt\" holds \"\\\", which would write outside the directory." +
                     Plain},
        // On POSIX a backslash is a character of the name, inside the directory.
        NameCase{"BackslashesPosix", "..\\..\\escape.plt", PathRules::Posix, std::nullopt},
        NameCase{"StreamWindows", "a:b.plt", PathRules::Windows,
                 "Error: The file name \"a:b.plt\" holds \":\", which Windows reads as a stream of the file \"a\". "
                 "Please leave the \":\" out."},
        NameCase{"ColonPosix", "a:b.plt", PathRules::Posix, std::nullopt},
        NameCase{"QuestionMarkWindows", "ring?.plt", PathRules::Windows,
                 "Error: The file name \"ring?.plt\" holds \"?\", which Windows does not take in a name. Please leave "
                 "it out."},
        NameCase{"ControlCharacterWindows", "a\tb.plt", PathRules::Windows,
                 "Error: The file name \"a\tb.plt\" holds a control character, which Windows does not take in a "
                 "name. Please leave it out."},
        NameCase{"TrailingPointWindows", "rings.", PathRules::Windows,
                 "Error: The file name \"rings.\" ends in a point, which Windows drops. Please leave it out."},
        NameCase{"TrailingBlankWindows", "rings ", PathRules::Windows,
                 "Error: The file name \"rings \" ends in a blank, which Windows drops. Please leave it out."},
        NameCase{"TrailingPointPosix", "rings.", PathRules::Posix, std::nullopt},
        NameCase{"LongestPosix", Posix255, PathRules::Posix, std::nullopt},
        NameCase{"OneTooLongPosix", Posix255 + "n", PathRules::Posix,
                 "Error: The file name \"" + Posix255 + "n\" is 256 bytes long, more than the 255 a file name takes "
                 "here. Please give a shorter name."},
        NameCase{"LongestWindows", Windows241, PathRules::Windows, std::nullopt},
        NameCase{"OneTooLongWindows", Windows241 + "n", PathRules::Windows,
                 "Error: The file name \"" + Windows241 + "n\" is 242 characters long, more than the 241 a file name "
                 "takes here. Please give a shorter name."},
        // Bytes on POSIX, UTF-16 units on Windows: 128 umlauts are 256 bytes, 128 units.
        NameCase{"UmlautsCountAsBytesOnPosix", umlauts(128), PathRules::Posix,
                 "Error: The file name \"" + umlauts(128) + "\" is 256 bytes long, more than the 255 a file name "
                 "takes here. Please give a shorter name."},
        NameCase{"UmlautsCountAsCharactersOnWindows", umlauts(128), PathRules::Windows, std::nullopt}),
    rowName<NameCase>);

// -------------------------------------------------------------- full paths

struct FullPathCase {
    const char* name;
    std::string path;
    PathRules rules;
    // The answer isFullPath is expected to give.
    bool full;
};
void PrintTo(const FullPathCase& c, std::ostream* out) { *out << c.name; }

class FullPathTest : public ::testing::TestWithParam<FullPathCase> {};

TEST_P(FullPathTest, StartsAtARoot)
{
    EXPECT_EQ(forms::isFullPath(GetParam().path, GetParam().rules), GetParam().full);
}

// On Windows a full path needs a drive letter with a separator after it, slash or backslash, or a
// server and a share; "C:Rings" hangs on the drive's current folder and "\Rings" on the current
// drive, so neither is full. POSIX rules take only a leading slash.
INSTANTIATE_TEST_SUITE_P(
    RingSet, FullPathTest,
    ::testing::Values(FullPathCase{"RootPosix", "/", PathRules::Posix, true},
                      FullPathCase{"HomePosix", "/home/ann", PathRules::Posix, true},
                      FullPathCase{"RelativePosix", "rings", PathRules::Posix, false},
                      FullPathCase{"DotPosix", "./rings", PathRules::Posix, false},
                      FullPathCase{"DrivePathPosix", "C:\\Rings", PathRules::Posix, false},
                      FullPathCase{"DriveRoot", "C:\\", PathRules::Windows, true},
                      FullPathCase{"DriveSlash", "c:/Rings", PathRules::Windows, true},
                      FullPathCase{"DriveRelative", "C:Rings", PathRules::Windows, false},
                      FullPathCase{"RootOfTheCurrentDrive", "\\Rings", PathRules::Windows, false},
                      FullPathCase{"Share", "\\\\server\\share", PathRules::Windows, true},
                      FullPathCase{"ServerWithoutShare", "\\\\server", PathRules::Windows, false},
                      FullPathCase{"RelativeWindows", "rings", PathRules::Windows, false},
                      FullPathCase{"PosixPathOnWindows", "/home/ann", PathRules::Windows, false}),
    rowName<FullPathCase>);

// -------------------------------------------------- on the disk of this one

class OutputOnDiskTest : public ::testing::Test {
protected:
    // A fresh folder under the system's temporary directory, with a random number in its name so
    // that runs side by side or left over do not meet.
    void SetUp() override
    {
        std::random_device random;
        folder = fs::temp_directory_path() / ("halomark-output-" + std::to_string(random()));
        // Also makes the folder itself; "sub.plt" is a directory with a file's extension, so a
        // target can look like a file and still be a folder.
        fs::create_directories(folder / "sub.plt");
        // The temporary stream closes at the end of the statement, so the file is on disk before
        // the test body runs.
        std::ofstream(folder / "file.csv") << "latitude,longitude\n1,2\n";
    }
    void TearDown() override
    {
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // Joins with the platform's separator, so the expected messages hold on either platform.
    std::string in(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
};

TEST_F(OutputOnDiskTest, TheDirectoryMustBeAnExistingOne)
{
    // temp_directory_path gives a full path, so the folder passes every check.
    EXPECT_EQ(forms::directoryFault(folder.string()), std::nullopt);
    EXPECT_EQ(forms::directoryFault(""), "Error: No destination directory selected for file. Please select one.");
    EXPECT_EQ(forms::directoryFault(in("missing")),
              "Error: The directory \"" + in("missing") + "\" does not exist. Please select an existing directory.");
    EXPECT_EQ(forms::directoryFault(in("file.csv")),
              "Error: \"" + in("file.csv") + "\" is not a directory. Please select a directory.");
    // The example follows the rules of the platform running the suite.
    const std::string example = forms::platformPathRules() == PathRules::Windows ? "C:\\Rings" : "/home/ann/rings";
    // The test expects the full-path message for "rings" whether or not such a folder exists, so
    // fullness is judged before existence.
    EXPECT_EQ(forms::directoryFault("rings"), "Error: The directory \"rings\" is not a full path. Please give the "
                                              "whole path from the root, such as \"" +
                                                  example + "\".");
}

TEST_F(OutputOnDiskTest, ATargetIsAFileOrNothingAndNotTheOneRead)
{
    // The caller's closing sentence, appended as it stands to the directory and waypoint messages.
    const std::string mend = "Please choose another file name.";
    // The second argument is the waypoint file being read; an empty one means none.
    EXPECT_EQ(forms::targetFault(in("new.plt"), in("file.csv"), mend), std::nullopt);
    // An existing plain file is no fault: it is to be replaced.
    EXPECT_EQ(forms::targetFault(in("file.csv"), "", mend), std::nullopt) << "an old file, replaced";
    EXPECT_EQ(forms::targetFault(in("sub.plt"), "", mend),
              "Error: \"" + in("sub.plt") + "\" is a directory. Please choose another file name.");
    EXPECT_EQ(forms::targetFault(in("file.csv"), in("file.csv"), mend),
              "Error: \"" + in("file.csv") + "\" is the waypoint file, which is read, never written over. " + mend);
    // The same file by another name: through the folder and back.
    const std::string roundabout = (folder / "sub.plt" / ".." / "file.csv").string();
    // Through sub.plt and back up names file.csv again, so the check must see that both paths name
    // one file, not only compare their text.
    EXPECT_EQ(forms::targetFault(roundabout, in("file.csv"), mend),
              "Error: \"" + roundabout + "\" is the waypoint file, which is read, never written over. " + mend);
}

// Runs on every platform, since the Windows rules are passed in.
TEST(RingSetOutput, AWindowsPathLeavesRoomForItsTemporary)
{
    // 245 characters with the temporary's 14 make Windows' 259.
    const std::string longest = "C:\\" + std::string(242, 'p');
    // 3 + 242 = 245 characters, the most allowed. value_or("") turns acceptance into an empty
    // string, so find gives npos whether the target is taken or faulted for some other reason;
    // only the length message is ruled out.
    EXPECT_EQ(forms::targetFault(longest, "", "M.", PathRules::Windows).value_or("").find("Windows takes"),
              std::string::npos);
    // 246 characters pass 245, which is 259 less the temporary's 14, and the mend "M." closes the
    // message.
    EXPECT_EQ(forms::targetFault(longest + "p", "", "M.", PathRules::Windows),
              "Error: The path \"" + longest + "p\" is 246 characters long; Windows takes at most 245 for a file "
              "written beside its temporary. M.");
}

}  // namespace
