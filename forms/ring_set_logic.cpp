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
#include "rtl/ordered_work.h"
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
// Where the window's distances take their unit, for a refusal of one written with its own.
constexpr std::string_view UnitChosen = "in the Unit box";
constexpr std::string_view UnwritableStart = "Error: Cannot write ";
constexpr std::string_view ReplaceOneEnd = " exists already. Replace it?";
constexpr std::string_view ReplaceManyEnd = " exist already. Replace them?";
constexpr std::string_view SavedOneStart = "Your ring set has been saved as ";
constexpr std::string_view SavedManyMiddle = " ring sets, one a waypoint, have been saved in ";

std::string quoted(std::string_view text)
{
    return std::string(create_texts::Quote) + std::string(text) + std::string(create_texts::Quote);
}

const ring::LengthUnit* unitOf(const RingSetChoices& choices)
{
    const ring::LengthUnit* unit = ring::lengthUnitNamed(choices.unit);
    return unit != nullptr ? unit : &ring::lengthUnits().front();
}

// The caption a refusal names its field by, as the window labels it.
std::string_view fieldCaption(ring::RingField field)
{
    switch (field) {
    case ring::RingField::Radius: return "Radii";
    case ring::RingField::Rings: return "Rings";
    case ring::RingField::Interval: return "Interval";
    case ring::RingField::Radials: return "Radials";
    case ring::RingField::Points: return "Points per ring";
    case ring::RingField::RadialStart: break;
    }
    return "Radial start";
}

Control controlOf(ring::RingField field)
{
    switch (field) {
    case ring::RingField::Radius: return Control::Radii;
    case ring::RingField::Rings: return Control::RingCount;
    case ring::RingField::Interval: return Control::Interval;
    case ring::RingField::Radials: return Control::Radials;
    case ring::RingField::Points:
    case ring::RingField::RadialStart: break;
    }
    return Control::Points;
}

std::string faultText(ring::RingField field, const std::string& reason)
{
    return "Error: " + std::string(fieldCaption(field)) + ": " + reason + ".";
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

RingSetRequest requestOf(const RingSetChoices& choices)
{
    formats::RingSet set;
    const ring::DistanceWriting writing{unitOf(choices), UnitChosen};
    const auto refused = [](ring::RingField field, const std::string& reason) {
        return RingSetRequest{std::nullopt, faultText(field, reason), controlOf(field)};
    };
    const auto read = [&](ring::RingField field, std::string_view text) {
        return ring::setRingValue(set.rings, field, text, writing);
    };
    std::optional<ring::RingFieldFault> fault;
    if (choices.ringsByList)
        fault = read(ring::RingField::Radius, choices.radii);
    else if (!(fault = read(ring::RingField::Rings, std::to_string(choices.ringCount))))
        fault = read(ring::RingField::Interval, choices.interval);
    if (!fault)
        fault = ring::ringValuesFault(set.rings);
    if (fault)
        return refused(fault->field, fault->reason);
    ring::Reading<int> points = ring::readRingPoints(std::to_string(choices.points));
    if (!points.value)
        return refused(ring::RingField::Points, points.fault);
    set.points = *points.value;
    if (const auto radials = read(ring::RingField::Radials, std::to_string(choices.radials)))
        return refused(radials->field, radials->reason);
    set.threads = rtl::machineThreads();
    return {std::move(set), {}, {}};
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
    // The preview shows what Create would write, and nothing while a value
    // would be refused: the rings and radials of the centre, or of the
    // file's first waypoint with its own values.
    if (RingSetRequest request = requestOf(choices); request.set) {
        formats::RingSet& set = *request.set;
        shape.points = set.points;
        shape.radialStart = static_cast<double>(set.radialStart);
        const formats::Centre mainCentre{start_.centre, {}};
        const formats::Centre* centre = &mainCentre;
        if (choices.centreFromFile) {
            const std::vector<formats::Centre>& fileCentres = previewCentres(rtl::trim(choices.centreFile));
            centre = fileCentres.empty() ? nullptr : &fileCentres.front();
        }
        if (centre != nullptr)
            if (const ring::Reading<ring::CentreRings> rings = formats::centreRings(set, *centre); rings.value) {
                shape.radials = rings.value->radials;
                for (const ring::NumberedRing& each : rings.value->rings)
                    shape.radii.push_back(each.radius);
            }
    }
    // A long set is drawn from its outermost rings only.
    if (shape.radii.size() > PreviewMostRings)
        shape.radii.erase(shape.radii.begin(), shape.radii.end() - PreviewMostRings);
    view_.showPreview(previewDrawing(shape, view_.previewWidth(), view_.previewHeight()));
}

const std::vector<formats::Centre>& RingSetLogic::previewCentres(const std::string& path)
{
    const std::optional<rtl::FileVersion> version = rtl::fileVersion(path);
    if (!previewFile_ || previewFile_->path != path || previewFile_->version != version) {
        previewFile_ = CentreFileRead{path, version, {}};
        if (version) {
            try {
                previewFile_->centres = formats::readCentres(path);
            } catch (const formats::InputError&) {
                // Create names the fault; the preview shows no centre.
            } catch (const rtl::InOutError&) {
            }
        }
    }
    return previewFile_->centres;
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
    std::optional<std::vector<formats::Centre>> centreList = centres(choices);
    if (!centreList)
        return;
    RingSetRequest request = requestOf(choices);
    if (!request.set) {
        fail(request.faultControl, request.fault);
        return;
    }
    formats::RingSet& set = *request.set;
    set.centres = std::move(*centreList);
    // Each waypoint's own values are honoured and refused as halomark-ring
    // honours and refuses them.
    if (const std::optional<formats::CentreFault> fault = formats::firstCentreFault(set)) {
        fail(Control::CentreFile, "Error: " + formats::centreFaultText(rtl::trim(choices.centreFile), set, *fault) + ".");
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
             formats::fileNamesFor(set.centres, formats::fileFormatInfo(choices.format).extension))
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

    std::string message;
    try {
        if (oneFileEach) {
            // Every file complete beside its target before any is moved.
            rtl::ReplacementBatch batch;
            const std::vector<formats::Centre> all = std::move(set.centres);
            for (std::size_t i = 0; i < paths.size(); ++i) {
                set.centres.assign(1, all[i]);
                formats::writeRingFile(choices.format, set, paths[i]);
            }
            batch.commit();
            message = "Your " + std::to_string(paths.size()) + std::string(SavedManyMiddle) +
                      quoted(rtl::trim(choices.directory));
        } else {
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
