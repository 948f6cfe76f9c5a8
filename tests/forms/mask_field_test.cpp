// The masked field's policy without a toolkit: what leaving, Enter and
// Escape do after the user's changes, and which typed characters reach the
// mask, against a fake edit control.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "forms/mask_field.h"

namespace {

// Stands in for the edit control and records everything the field does to it: the text, whether
// the user or the program put it there, the selection, the length limit and the beeps. A test
// places the cursor by setting start and end itself before an action, then reads them back.
class FakeControl final : public forms::MaskFieldControl {
public:
    std::string shown;
    // Set by showUserText, cleared by showProgramText and reported by userModified, so the field
    // can tell a change the user made from text it showed itself.
    bool modified = false;
    // The selection runs from start up to end. placeCursor sets both to one position, which is why
    // each case checks start alone as the cursor.
    std::size_t start = 0, end = 0;
    // The last length passed to limitLength. Every policy row expects 11, the mask's position
    // count.
    std::size_t limit = 0;
    int beeps = 0;

    std::string shownText() const override { return shown; }
    void showProgramText(std::string_view text) override { shown = text, modified = false; }
    void showUserText(std::string_view text) override { shown = text, modified = true; }
    bool userModified() const override { return modified; }
    void selectionRange(std::size_t& from, std::size_t& to) const override { from = start, to = end; }
    void placeCursor(std::size_t position) override { start = end = position; }
    void limitLength(std::size_t characters) override { limit = characters; }
    void beep() override { ++beeps; }
};

// The latitude mask of decimal degrees, 11 positions: "00.00000° >L".
const std::string LatitudeMask = "00.00000\xB0 >L";

// One row of the policy table: the user's steps, then what the control shows, the answer to Enter
// or Escape, the beeps and the cursor afterwards.
struct PolicyCase {
    const char* name;
    // Runs after the field has shown the starting latitude and entered() has been called, acting
    // on the field and the fake as the user would.
    std::function<void(forms::MaskField&, FakeControl&)> act;
    std::string shown;  // Windows-1252, afterwards
    bool refused;       // what the step returned: Enter refused / Escape taken
    int beeps;
    std::size_t cursor;
};
// Lets gtest name a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const PolicyCase& c, std::ostream* out) { *out << c.name; }

class MaskFieldPolicyTest : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(MaskFieldPolicyTest, FollowsTheUsersChanges)
{
    const PolicyCase& c = GetParam();
    FakeControl control;
    forms::MaskField field(control);
    // The mask is set before the text so the text is laid on its 11 positions. entered() comes
    // last so the text on entry is the program's latitude.
    field.setEditMask(LatitudeMask);
    field.setFieldText("33.92480\xB0 S");
    field.entered();
    bool result = false;
    c.act(field, control);
    // The question asked follows the case's name. Any name holding "Escape" asks escapeTaken and
    // every other asks enterRefused, so renaming a row can change what it tests.
    if (std::string(c.name).find("Escape") != std::string::npos)
        result = field.escapeTaken();
    else
        result = field.enterRefused();
    EXPECT_EQ(control.shown, c.shown);
    EXPECT_EQ(result, c.refused);
    EXPECT_EQ(control.beeps, c.beeps);
    EXPECT_EQ(control.start, c.cursor);
    EXPECT_EQ(control.limit, 11u);
}

INSTANTIATE_TEST_SUITE_P(
    MaskField, MaskFieldPolicyTest,
    ::testing::Values(
        PolicyCase{"EnterUnchanged", [](forms::MaskField&, FakeControl&) {}, "33.92480\xB0 S", false, 0, 0},
        PolicyCase{"EnterAfterABlankedDigit",
                   [](forms::MaskField& f, FakeControl& c) {
                       // Position 4 is the first digit after "33.9". Deleting forward there blanks
                       // it to "_", so the field is no longer full and Enter is refused with one
                       // beep, the cursor staying at 4.
                       c.start = c.end = 4;
                       f.deleteForward();
                   },
                   "33.9_480\xB0 S", true, 1, 4},
        PolicyCase{"EnterAfterAFullEdit",
                   [](forms::MaskField& f, FakeControl& c) {
                       // Typing 4 over the first digit gives "43.92480" with the cursor moved on
                       // to 1. Every position is still filled, so Enter is taken without a beep.
                       c.start = c.end = 0;
                       f.typeCharacter("4");
                   },
                   "43.92480\xB0 S", false, 0, 1},
        PolicyCase{"EscapeGivesBackTheTextOnEntry",
                   [](forms::MaskField& f, FakeControl& c) {
                       // The same keystroke, then Escape: the field shows the text it had on entry
                       // again and reports Escape as its own, since there was a change to undo.
                       c.start = c.end = 0;
                       f.typeCharacter("4");
                   },
                   "33.92480\xB0 S", true, 0, 1},
        PolicyCase{"EscapeUnchangedIsNotTheFields", [](forms::MaskField&, FakeControl&) {}, "33.92480\xB0 S", false, 0,
                   0},
        PolicyCase{"EnterAfterACharacterWindows1252CannotHold",
                   [](forms::MaskField& f, FakeControl& c) {
                       c.start = c.end = 0;
                       // The character is refused with one beep, and the text and the cursor at 0
                       // stay as they were.
                       f.typeCharacter("\xD0\x96");  // a Cyrillic letter: would become "?"
                   },
                   "33.92480\xB0 S", false, 1, 0},
        PolicyCase{"EnterAfterAPastedLetterInADigit",
                   [](forms::MaskField& f, FakeControl& c) {
                       c.start = c.end = 0;
                       // The expected text has 1 in the first place and one beep, so the letter is
                       // dropped where a digit must go and the rest of the paste still goes on.
                       f.paste("x1");
                   },
                   "13.92480\xB0 S", false, 1, 1}),
    [](const ::testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.name); });

// A coordinate pasted (UTF-8) over the whole field: the degree sign's
// look-alikes º and ˚ stand for the mask's °, taken before the text is
// narrowed to Windows-1252 (which has no ˚, and would make it "?").
struct PasteCase {
    const char* name;
    std::string mask;
    std::string pasted;  // UTF-8
    std::string shown;   // Windows-1252, afterwards
    int beeps;
};
void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }

class MaskFieldPasteTest : public ::testing::TestWithParam<PasteCase> {};

// Each row pastes over a selection of the whole field, so the mask alone decides which characters
// land where.
TEST_P(MaskFieldPasteTest, LookAlikesOfTheDegreeSignFitItsPlace)
{
    const PasteCase& c = GetParam();
    FakeControl control;
    forms::MaskField field(control);
    field.setEditMask(c.mask);
    field.entered();
    // Selecting from 0 to the end of whatever the empty mask shows makes the paste replace every
    // position.
    control.start = 0;
    control.end = control.shown.size();
    field.paste(c.pasted);
    EXPECT_EQ(control.shown, c.shown);
    EXPECT_EQ(control.beeps, c.beeps);
}

// A degree-minutes mask, with the degree sign after the second position instead of the eighth, so
// the look-alikes are tried in another place.
const std::string MinutesMask = "00\xB0 00.00000' >L";

INSTANTIATE_TEST_SUITE_P(
    MaskField, MaskFieldPasteTest,
    ::testing::Values(
        PasteCase{"DegreeSign", LatitudeMask, "33.92480\xC2\xB0 S", "33.92480\xB0 S", 0},
        PasteCase{"RingAbove", LatitudeMask, "33.92480\xCB\x9A S", "33.92480\xB0 S", 0},
        PasteCase{"MasculineOrdinal", LatitudeMask, "33.92480\xC2\xBA S", "33.92480\xB0 S", 0},
        PasteCase{"RingAboveInMinutes", MinutesMask, "33\xCB\x9A 55.48800' S", "33\xB0 55.48800' S", 0},
        PasteCase{"MasculineOrdinalInMinutes", MinutesMask, "33\xC2\xBA 55.48800' S", "33\xB0 55.48800' S", 0},
        // Where the mask has no degree sign, a look-alike is left out as ° is.
        PasteCase{"RingAboveWhereNoneGoes", LatitudeMask, "3\xCB\x9A" "3.92480\xC2\xB0 S", "33.92480\xB0 S", 1}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// Text the program sets does not count as the user's change, so even blank digit positions do not
// keep the user in the field.
TEST(MaskField, TheProgramsTextIsNoChangeOfTheUsers)
{
    FakeControl control;
    forms::MaskField field(control);
    field.setEditMask(LatitudeMask);
    field.setFieldText("  .     \xB0  ");
    EXPECT_FALSE(field.mustRefuseLeaving()) << "unfilled, but not the user's";
    EXPECT_EQ(field.fieldText(), "  .     \xB0  ");
}

}  // namespace
