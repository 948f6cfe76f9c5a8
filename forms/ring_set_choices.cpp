/*
 * Writes the Ring Set window's choices into the RingSet section of the settings values and reads
 * them back. storeChoices writes every field under its key: the booleans as word pairs or "1"/"0",
 * and the format as its file-format name. It then drops any other key of the section.
 * loadedChoices starts from a default RingSetChoices, and SectionReader overwrites a field only
 * when its key is present and reads as its kind, so a bad or missing value leaves the default.
 */
#include "forms/ring_set_choices.h"

#include <optional>

#include "ring/DS04RING.h"

namespace forms {

namespace {

// The keys of the section.
constexpr std::string_view CentreKey = "Centre";            // "main" or "file"
constexpr std::string_view CentreFileKey = "CentreFile";
constexpr std::string_view RingsKey = "Rings";              // "count" or "list"
constexpr std::string_view RingCountKey = "RingCount";
constexpr std::string_view IntervalKey = "Interval";
constexpr std::string_view RadiiKey = "Radii";
constexpr std::string_view UnitKey = "Unit";
constexpr std::string_view PointsKey = "Points";
constexpr std::string_view RadialsKey = "Radials";
constexpr std::string_view FormatKey = "Format";            // a --to name of halomark-ring
constexpr std::string_view DirectoryKey = "Directory";
constexpr std::string_view FileNameKey = "FileName";
constexpr std::string_view OneFileEachKey = "OneFileEach";  // "1" or "0"
constexpr std::string_view AutoLoadKey = "AutoLoad";
// Every key of the section; any other is dropped at the next write.
constexpr std::string_view Keys[] = {CentreKey,  CentreFileKey, RingsKey,       RingCountKey, IntervalKey,
                                     RadiiKey,   UnitKey,       PointsKey,      RadialsKey,   FormatKey,
                                     DirectoryKey, FileNameKey, OneFileEachKey, AutoLoadKey};

constexpr std::string_view MainCentre = "main";
constexpr std::string_view FileCentre = "file";
constexpr std::string_view CountRings = "count";
constexpr std::string_view ListRings = "list";

// The form that either() reads back with the words "1" and "0".
std::string yesNo(bool value)
{
    return value ? "1" : "0";
}


class SectionReader {
public:
    explicit SectionReader(const settings::IniValues& values) : values_(values) {}

    void text(std::string_view key, std::string& into) const
    {
        // A missing key leaves `into` as it was, which is how a field keeps its default.
        if (const auto value = values_.value(RingSetSection, key))
            into = *value;
    }
    // A whole number from `least` to `most`, as the spin edit shows it.
    void number(std::string_view key, std::int32_t least, std::int32_t most, std::string& into) const
    {
        // A value that does not read, or lies outside [least, most], leaves `into` unchanged. One
        // that reads is stored as to_string renders the number, not as the file wrote it.
        if (const auto value = values_.value(RingSetSection, key))
            if (const ring::Reading<std::int32_t> number = ring::readWholeNumber(*value, least, most); number.value)
                into = std::to_string(*number.value);
    }
    // A value that is one of two words (or "1" and "0" for a tick).
    void either(std::string_view key, std::string_view yes, std::string_view no, bool& into) const
    {
        // The match is exact, so any other value, "FILE" for instance, leaves `into` unchanged.
        if (const auto value = values_.value(RingSetSection, key)) {
            if (*value == yes)
                into = true;
            else if (*value == no)
                into = false;
        }
    }

private:
    const settings::IniValues& values_;
};

}  // namespace

void storeChoices(const RingSetChoices& choices, settings::IniValues& values)
{
    const auto set = [&values](std::string_view key, std::string_view value) {
        values.set(RingSetSection, key, value);
    };
    set(CentreKey, choices.centreFromFile ? FileCentre : MainCentre);
    set(CentreFileKey, choices.centreFile);
    set(RingsKey, choices.ringsByList ? ListRings : CountRings);
    set(RingCountKey, choices.ringCount);
    set(IntervalKey, choices.interval);
    set(RadiiKey, choices.radii);
    set(UnitKey, choices.unit);
    set(PointsKey, choices.points);
    set(RadialsKey, choices.radials);
    set(FormatKey, formats::fileFormatInfo(choices.format).name);
    set(DirectoryKey, choices.directory);
    set(FileNameKey, choices.fileName);
    set(OneFileEachKey, yesNo(choices.oneFileEach));
    set(AutoLoadKey, yesNo(choices.autoLoad));
    // Run after all fourteen keys are set, each of which is in Keys, so keepOnly never drops a
    // value just written.
    values.keepOnly(RingSetSection, Keys);
}

RingSetChoices loadedChoices(const settings::IniValues& values)
{
    RingSetChoices choices;
    const SectionReader read(values);
    // Giving FileCentre as the yes word makes centreFromFile true for "file" and false for "main".
    read.either(CentreKey, FileCentre, MainCentre, choices.centreFromFile);
    read.text(CentreFileKey, choices.centreFile);
    read.either(RingsKey, ListRings, CountRings, choices.ringsByList);
    read.number(RingCountKey, 1, ring::MaxRings, choices.ringCount);
    read.text(IntervalKey, choices.interval);
    read.text(RadiiKey, choices.radii);
    // Read into a local first, so that a unit name lengthUnitNamed does not know never replaces
    // the default "km".
    std::string unit;
    read.text(UnitKey, unit);
    if (ring::lengthUnitNamed(unit) != nullptr)
        choices.unit = unit;
    read.number(PointsKey, ring::MinRingPoints, ring::MaxRingPoints, choices.points);
    // Radials may be 0, while the ring count read above must be at least 1.
    read.number(RadialsKey, 0, ring::MaxRadials, choices.radials);
    // As with the unit, the format changes only for a name fileFormatNamed knows. storeChoices
    // writes fileFormatInfo(format).name, which is the name looked up here.
    std::string format;
    read.text(FormatKey, format);
    if (const formats::FileFormatInfo* info = formats::fileFormatNamed(format))
        choices.format = info->format;
    read.text(DirectoryKey, choices.directory);
    read.text(FileNameKey, choices.fileName);
    read.either(OneFileEachKey, "1", "0", choices.oneFileEach);
    read.either(AutoLoadKey, "1", "0", choices.autoLoad);
    return choices;
}

}  // namespace forms
