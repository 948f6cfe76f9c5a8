#include "forms/ring_set_logic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "forms/create_texts.h"
#include "forms/ring_set_view.h"
#include "geodesy/DS02GEO.h"
#include "ozi/DS04API.h"
#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/text.h"
#include "rtl/user_folders.h"

namespace forms {

namespace {

using Control = RingSetControl;

// -------------------------------------------------------------- messages
// ASCII, so the same in Windows-1252 and UTF-8; names and paths are UTF-8.
constexpr std::string_view NoCentreFileText = "Error: No waypoint file selected. Please select one.";
constexpr std::string_view NoWaypointText = " holds no waypoint. Please select another file.";
constexpr std::string_view UnreadableStart = "Error: Cannot read the waypoint file ";
constexpr std::string_view UnwritableStart = "Error: Cannot write ";
constexpr std::string_view BadRingCountStart = "Error: The ring count must lie between 1 and ";
constexpr std::string_view BadIntervalStart = "Error: The interval ";
constexpr std::string_view BadRadiusStart = "Error: The radius ";
constexpr std::string_view NotADistanceEnd = " is not a distance. Please give a number other than 0, such as 1.5.";
constexpr std::string_view TooFarEnd = " m either way. Please give a shorter one.";
constexpr std::string_view BadPointsStart = "Error: The points per ring must lie between ";
constexpr std::string_view BadRadialsStart = "Error: The radials must lie between 0 and ";
constexpr std::string_view ReplaceOneEnd = " exists already. Replace it?";
constexpr std::string_view ReplaceManyEnd = " exist already. Replace them?";
constexpr std::string_view SavedOneStart = "Your ring set has been saved as ";
constexpr std::string_view SavedManyMiddle = " ring sets, one a waypoint, have been saved in ";

// The longest radius halomark-ring takes, metres either way.
constexpr double MostRadiusMetres = static_cast<double>(ring::MaxRadiusMetres);  // the file's 32-bit range

std::string quoted(std::string_view text)
{
    return std::string(create_texts::Quote) + std::string(text) + std::string(create_texts::Quote);
}

std::string range(long long least, long long most)
{
    return std::to_string(least) + " and " + std::to_string(most) + ".";
}

const ring::LengthUnit* unitOf(const RingSetChoices& choices)
{
    const ring::LengthUnit* unit = ring::lengthUnitNamed(choices.unit);
    return unit != nullptr ? unit : &ring::lengthUnits().front();
}

// A distance typed as a number of the chosen unit: letters are refused,
// since the unit is chosen beside it.
std::optional<ring::Radius> distanceOf(std::string_view text, const ring::LengthUnit& unit)
{
    const std::string number = rtl::trim(text);
    if (number.empty() || number.find_first_not_of("+-.0123456789") != std::string::npos)
        return std::nullopt;
    return ring::parseRadius(number + std::string(unit.name));
}

bool tooFar(const ring::Radius& radius)
{
    const double metres = static_cast<double>(radius.metres);  // rounded once, stored
    return !(std::fabs(metres) <= MostRadiusMetres);
}

std::string tooFarText(std::string_view start, const std::string& what)
{
    return std::string(start) + quoted(what) + " is more than " +
           std::to_string(static_cast<long long>(MostRadiusMetres)) + std::string(TooFarEnd);
}

// A directory and a name joined by the platform's separator, trimmed as the
// main window trims them.
std::string joined(const std::string& directory, const std::string& name)
{
    const std::string folder = rtl::trim(directory);
    const std::string_view separator = rtl::pathDelimiter();
    const bool separated = folder.ends_with(separator) || folder.ends_with('/');
    return folder + (separated ? "" : std::string(separator)) + rtl::trim(name);
}

// The main window's centre in its format (decimal degrees with none).
std::string centreText(const RingSetStart& start)
{
    const geodesy::PositionFormat* format = geodesy::positionFormatAt(start.formatIndex);
    if (format == nullptr)
        format = geodesy::positionFormatAt(geodesy::position_format::DecimalDegrees);
    // The formatters take doubles: the 80-bit centre is rounded here.
    const auto latitude = static_cast<double>(start.centre.Latitude);
    const auto longitude = static_cast<double>(start.centre.Longitude);
    return rtl::cp1252ToUtf8(format->format(geodesy::coordinate_kind::Latitude, latitude) + "  " +
                             format->format(geodesy::coordinate_kind::Longitude, longitude));
}

bool autoLoadApplies(const RingSetChoices& choices)
{
    return choices.format == formats::FileFormat::Plt && !(choices.centreFromFile && choices.oneFileEach);
}

int indexOfUnit(std::string_view name)
{
    const auto units = ring::lengthUnits();
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].name == name)
            return static_cast<int>(i);
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- helpers

std::string fileNameForFormat(std::string_view fileName, formats::FileFormat format)
{
    if (fileName.empty())
        return {};
    std::string name(fileName);
    if (formats::fileFormatOfPath(name) != nullptr) {
        const std::size_t point = name.rfind('.');
        name.erase(point);
    }
    return name + std::string(formats::fileFormatInfo(format).extension);
}

std::optional<std::vector<ring::Radius>> radiiOf(const RingSetChoices& choices, std::string& fault,
                                                 RingSetControl& faultControl)
{
    const ring::LengthUnit& unit = *unitOf(choices);
    std::vector<ring::Radius> radii;
    if (!choices.ringsByList) {
        if (choices.ringCount < 1 || choices.ringCount > MostRings) {
            fault = std::string(BadRingCountStart) + std::to_string(MostRings) + ".";
            faultControl = Control::RingCount;
            return std::nullopt;
        }
        const std::optional<ring::Radius> interval = distanceOf(choices.interval, unit);
        faultControl = Control::Interval;
        if (!interval) {
            fault = std::string(BadIntervalStart) + quoted(rtl::trim(choices.interval)) + std::string(NotADistanceEnd);
            return std::nullopt;
        }
        const std::optional<ring::Radius> largest = ring::radiusTimes(*interval, choices.ringCount);
        if (!largest || tooFar(*largest)) {
            fault = tooFarText("Error: The last ring at ", std::to_string(choices.ringCount) + " x " + interval->text());
            return std::nullopt;
        }
        for (std::int32_t k = 1; k <= choices.ringCount; ++k)
            radii.push_back(*ring::radiusTimes(*interval, k));
        return radii;
    }
    faultControl = Control::Radii;
    const std::string_view list = choices.radii;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        const std::string_view entry = list.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const std::optional<ring::Radius> radius = distanceOf(entry, unit);
        if (!radius) {
            fault = std::string(BadRadiusStart) + quoted(rtl::trim(entry)) + std::string(NotADistanceEnd);
            return std::nullopt;
        }
        if (tooFar(*radius)) {
            fault = tooFarText(BadRadiusStart, radius->text());
            return std::nullopt;
        }
        radii.push_back(*radius);
        if (comma == std::string_view::npos)
            return radii;
        start = comma + 1;
    }
}

// ------------------------------------------------------------------ logic

RingSetLogic::RingSetLogic(RingSetView& view, ozi::OziApi& ozi, std::string settingsDirectory, RingSetStart start)
    : view_(view), ozi_(ozi), settingsDirectory_(std::move(settingsDirectory)), start_(std::move(start))
{
}

void RingSetLogic::FormShow()
{
    RingSetChoices choices;
    if (const std::optional<settings::IniValues> values = settings::readIniFile(settingsDirectory_))
        choices = loadedChoices(*values);
    if (choices.directory.empty())
        choices.directory = start_.directory;
    view_.setCentreText(centreText(start_));
    showChoices(choices);
    ValuesChange();
}

void RingSetLogic::FormClose()
{
    // The other sections of the file are kept as they were.
    settings::IniValues values = settings::readIniFile(settingsDirectory_).value_or(settings::IniValues{});
    storeChoices(shownChoices(), values);
    try {
        settings::writeIniFile(values, settingsDirectory_);
    } catch (const rtl::InOutError&) {
        view_.reportCurrentException();
    }
}

void RingSetLogic::ValuesChange()
{
    const RingSetChoices choices = shownChoices();
    enableControls(choices);
    drawPreview(choices);
}

void RingSetLogic::cmbxFormatChange()
{
    const RingSetChoices choices = shownChoices();
    view_.setText(Control::FileName, fileNameForFormat(choices.fileName, choices.format));
    ValuesChange();
}

void RingSetLogic::btnCentreFileLookClick()
{
    std::string path = view_.text(Control::CentreFile);
    if (!view_.askForCentreFile(path))
        return;
    view_.setText(Control::CentreFile, path);
    view_.setTicked(Control::CentreFromFile, true);
    ValuesChange();
}

void RingSetLogic::btnDirLookClick()
{
    std::string directory = view_.text(Control::Directory);
    if (!view_.askForDirectory(create_texts::TrackFileFilter, directory))
        return;
    view_.setText(Control::Directory, directory);
}

void RingSetLogic::btnCloseClick()
{
    view_.closeWindow();
}

RingSetChoices RingSetLogic::shownChoices() const
{
    RingSetChoices choices;
    choices.centreFromFile = view_.ticked(Control::CentreFromFile);
    choices.centreFile = view_.text(Control::CentreFile);
    choices.ringsByList = view_.ticked(Control::RingsByList);
    choices.ringCount = view_.number(Control::RingCount);
    choices.interval = view_.text(Control::Interval);
    choices.radii = view_.text(Control::Radii);
    const auto units = ring::lengthUnits();
    const int unit = view_.item(Control::Unit);
    choices.unit = units[unit >= 0 && static_cast<std::size_t>(unit) < units.size() ? static_cast<std::size_t>(unit) : 0].name;
    choices.points = view_.number(Control::Points);
    choices.radials = view_.number(Control::Radials);
    const auto formatsTable = formats::fileFormats();
    const int format = view_.item(Control::Format);
    if (format >= 0 && static_cast<std::size_t>(format) < formatsTable.size())
        choices.format = formatsTable[static_cast<std::size_t>(format)].format;
    choices.directory = view_.text(Control::Directory);
    choices.fileName = view_.text(Control::FileName);
    choices.oneFileEach = view_.ticked(Control::OneFileEach);
    choices.autoLoad = view_.ticked(Control::AutoLoad);
    return choices;
}

void RingSetLogic::showChoices(const RingSetChoices& choices)
{
    view_.setTicked(choices.centreFromFile ? Control::CentreFromFile : Control::CentreOfMainWindow, true);
    view_.setText(Control::CentreFile, choices.centreFile);
    view_.setTicked(choices.ringsByList ? Control::RingsByList : Control::RingsByCount, true);
    view_.setNumber(Control::RingCount, choices.ringCount);
    view_.setText(Control::Interval, choices.interval);
    view_.setText(Control::Radii, choices.radii);
    view_.setItem(Control::Unit, indexOfUnit(choices.unit));
    view_.setNumber(Control::Points, choices.points);
    view_.setNumber(Control::Radials, choices.radials);
    view_.setItem(Control::Format, static_cast<int>(choices.format));
    view_.setText(Control::Directory, choices.directory);
    view_.setText(Control::FileName, choices.fileName);
    view_.setTicked(Control::OneFileEach, choices.oneFileEach);
    view_.setTicked(Control::AutoLoad, choices.autoLoad);
}

void RingSetLogic::enableControls(const RingSetChoices& choices)
{
    const bool fromFile = choices.centreFromFile;
    view_.setEnabled(Control::CentreFile, fromFile);
    view_.setEnabled(Control::CentreFileLook, fromFile);
    view_.setEnabled(Control::OneFileEach, fromFile);
    view_.setEnabled(Control::FileName, !(fromFile && choices.oneFileEach));
    view_.setEnabled(Control::RingCount, !choices.ringsByList);
    view_.setEnabled(Control::Interval, !choices.ringsByList);
    view_.setEnabled(Control::Radii, choices.ringsByList);
    view_.setEnabled(Control::AutoLoad, autoLoadApplies(choices));
}

void RingSetLogic::drawPreview(const RingSetChoices& choices)
{
    PreviewShape shape;
    shape.unit = unitOf(choices);
    shape.points = choices.points;
    shape.radials = std::clamp(choices.radials, 0, MostRadials);
    std::string fault;
    Control faultControl{};
    // The preview shows what Create would write, and nothing while a value
    // would be refused; a long count is drawn from its outermost rings only.
    RingSetChoices drawn = choices;
    drawn.ringCount = std::min(choices.ringCount, MostRings);
    if (std::optional<std::vector<ring::Radius>> radii = radiiOf(drawn, fault, faultControl))
        shape.radii = std::move(*radii);
    if (shape.radii.size() > PreviewMostRings)
        shape.radii.erase(shape.radii.begin(), shape.radii.end() - PreviewMostRings);
    view_.showPreview(previewDrawing(shape, view_.previewWidth(), view_.previewHeight()));
}

void RingSetLogic::fail(RingSetControl control, const std::string& text)
{
    view_.showMessage(MessageKind::Error, text);
    view_.focus(control);
}

std::optional<std::vector<formats::Centre>> RingSetLogic::centres(const RingSetChoices& choices)
{
    if (!choices.centreFromFile)
        return std::vector<formats::Centre>{{start_.centre, {}}};
    const std::string path = rtl::trim(choices.centreFile);
    if (path.empty()) {
        fail(Control::CentreFile, std::string(NoCentreFileText));
        return std::nullopt;
    }
    try {
        std::vector<formats::Centre> read = formats::readCentres(path);
        if (!read.empty())
            return read;
        fail(Control::CentreFile, "Error: " + quoted(path) + std::string(NoWaypointText));
    } catch (const formats::InputError& error) {
        fail(Control::CentreFile, std::string("Error: ") + error.what() + ".");
    } catch (const rtl::InOutError& error) {
        fail(Control::CentreFile, std::string(UnreadableStart) + quoted(path) + ": " +
                                      rtl::ioFailureExplained(rtl::IoAccess::Read, path, error) + ".");
    }
    return std::nullopt;
}

void RingSetLogic::btnCreateClick()
{
    RingSetChoices choices = shownChoices();
    const std::optional<std::vector<formats::Centre>> centreList = centres(choices);
    if (!centreList)
        return;
    std::string fault;
    Control faultControl{};
    const std::optional<std::vector<ring::Radius>> radii = radiiOf(choices, fault, faultControl);
    if (!radii) {
        fail(faultControl, fault);
        return;
    }
    if (choices.points < ring::MinRingPoints || choices.points > ring::MaxRingPoints) {
        fail(Control::Points, std::string(BadPointsStart) + range(ring::MinRingPoints, ring::MaxRingPoints));
        return;
    }
    if (choices.radials < 0 || choices.radials > MostRadials) {
        fail(Control::Radials, std::string(BadRadialsStart) + std::to_string(MostRadials) + ".");
        return;
    }
    if (rtl::trim(choices.directory).empty()) {
        fail(Control::Directory, std::string(create_texts::NoDirectoryText));
        return;
    }
    const bool oneFileEach = choices.centreFromFile && choices.oneFileEach;
    if (!oneFileEach && rtl::trim(choices.fileName).empty()) {
        fail(Control::FileName, std::string(create_texts::NoFileNameText));
        return;
    }
    if (const std::optional<std::string> fault = create_texts::deviceNameFault(
            oneFileEach ? std::string() : fileNameForFormat(rtl::trim(choices.fileName), choices.format))) {
        fail(Control::FileName, *fault);
        return;
    }
    if (!choices.centreFromFile && start_.centre.Latitude == 0 && start_.centre.Longitude == 0 &&
        view_.showMessage(MessageKind::Confirmation, std::string(create_texts::ZeroCentreText)) != MessageAnswer::Yes)
        return;

    // The paths, each name with the format's extension.
    std::vector<std::string> paths;
    if (oneFileEach) {
        for (const std::string& name :
             formats::fileNamesFor(*centreList, formats::fileFormatInfo(choices.format).extension))
            paths.push_back(joined(choices.directory, name));
    } else {
        choices.fileName = fileNameForFormat(rtl::trim(choices.fileName), choices.format);
        view_.setText(Control::FileName, choices.fileName);
        paths.push_back(joined(choices.directory, choices.fileName));
    }
    std::vector<std::string> existing;
    for (const std::string& path : paths)
        if (rtl::pathExists(path))
            existing.push_back(path);
    if (!existing.empty()) {
        const std::string question = existing.size() == 1
            ? "Warning: " + quoted(existing.front()) + std::string(ReplaceOneEnd)
            : "Warning: " + std::to_string(existing.size()) + " of the files, " + quoted(existing.front()) +
                  " among them," + std::string(ReplaceManyEnd);
        if (view_.showMessage(MessageKind::Confirmation, question) != MessageAnswer::Yes)
            return;
    }

    formats::RingSet set;
    set.radii = *radii;
    set.points = choices.points;
    set.radials = choices.radials;
    std::string message;
    try {
        if (oneFileEach) {
            // Every file complete beside its target before any is moved.
            rtl::ReplacementBatch batch;
            for (std::size_t i = 0; i < paths.size(); ++i) {
                set.centres.assign(1, (*centreList)[i]);
                formats::writeRingFile(choices.format, set, paths[i]);
            }
            batch.commit();
            message = "Your " + std::to_string(paths.size()) + std::string(SavedManyMiddle) +
                      quoted(rtl::trim(choices.directory));
        } else {
            set.centres = *centreList;
            formats::writeRingFile(choices.format, set, paths.front());
            message = std::string(SavedOneStart) + quoted(paths.front());
            if (choices.autoLoad && autoLoadApplies(choices)) {
                if (ozi_.oziLoadTRKfile(ring::CreateTrackNumber, paths.front()) == 0)
                    message += std::string(create_texts::LoadedText) + std::to_string(ring::CreateTrackNumber);
                else
                    message += std::string(create_texts::NotLoadedText);
            }
        }
    } catch (const rtl::InOutError& error) {
        // The file named, and what is wrong with it in words.
        const std::string& path = error.path().empty() ? paths.front() : error.path();
        fail(Control::Directory, std::string(UnwritableStart) + quoted(path) + ": " +
                                     rtl::ioFailureExplained(rtl::IoAccess::Write, path, error) + ".");
        return;
    }
    view_.showMessage(MessageKind::Information, message);
}

}  // namespace forms
